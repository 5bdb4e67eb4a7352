// A named pipe that no one writes to, for checking that a reader neither blocks on it nor
// reads it as a file.
#pragma once

#include <functional>
#include <string>

// Makes a FIFO at path; false when the file system refuses.
bool makeFifo(const std::string& path);

// Runs call on a thread of its own and tells whether it returned by itself. A call that is
// still stuck on the FIFO after a generous grace period is released by opening and closing
// the FIFO for writing, so that a failing test ends instead of hanging.
bool returnsWithoutWriter(const std::string& fifoPath, const std::function<void()>& call);

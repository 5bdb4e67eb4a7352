// Two processes that rewrite one file at the same time, in an order that loses a change unless
// their read-change-write is locked: each writer, with its new contents complete and just
// before it replaces the file, waits until the other has reached the same point or is waiting
// for the lock. Without a lock both have then read the file before either replaced it.
#pragma once

#include <functional>

// Runs write(writer, round) for rounds 0..rounds-1 in two forked processes (writer 0 and 1) at
// once. True when every write of both answered true and both processes ended by themselves.
bool writeFromTwoProcesses(int rounds, const std::function<bool(int writer, int round)>& write);

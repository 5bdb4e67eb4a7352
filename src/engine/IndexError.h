// Why a rewrite of the disc index failed: the step, the system's error number and the file.
#pragma once

#include <string>

enum class IndexStep {
    None,
    Lock, // the lock beside the index, which another writer may hold
    CreateTemp,
    OpenIndex,
    ReadIndex,
    WriteTemp,
    FlushTemp,
    CloseTemp,
    Rename
};

struct IndexError {
    IndexStep step = IndexStep::None;
    int code = 0; // errno
    std::string path;

    explicit operator bool() const { return step != IndexStep::None; }
    // A sentence for the user that names the file and the reason.
    std::string message() const;
};

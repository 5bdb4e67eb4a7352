// Whole-file reading and atomic replacement for the small text files the program keeps, so that
// a crash or a full disk never leaves a half-written file behind.
#pragma once

#include <string>
#include <string_view>

namespace profile {

enum class ReadResult { Read, Missing, Failed };

// Reads every byte of a regular file. Missing when it does not exist; Failed when it exists but
// cannot be read or is not a regular file.
ReadResult readWholeFile(const std::string& path, std::string& contents);

// Writes contents to a temporary file next to path, syncs it, gives it the old file's
// permission bits and renames it over path. On failure the old file is untouched, the temporary
// file is removed and the result is false.
bool replaceFile(const std::string& path, std::string_view contents);

} // namespace profile

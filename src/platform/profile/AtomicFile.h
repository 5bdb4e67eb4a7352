// Whole-file reading for the small text files the program keeps; their replacement is
// platform::replaceFile, so that a crash or a full disk never leaves a half-written file.
#pragma once

#include <string>

namespace profile {

enum class ReadResult { Read, Missing, Failed };

// Reads every byte of a regular file. Missing when it does not exist; Failed when it exists but
// cannot be read or is not a regular file.
ReadResult readWholeFile(const std::string& path, std::string& contents);

} // namespace profile

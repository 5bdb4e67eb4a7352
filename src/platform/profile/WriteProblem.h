// Why a profile file cannot be written, in words for a message box. It only looks at the
// file and its folder after a write has failed; it changes nothing.
#pragma once

#include <string>

namespace profile {

// A short reason, such as "the folder /x cannot be written: Permission denied".
std::string writeProblem(const std::string& path);

} // namespace profile

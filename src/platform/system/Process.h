// What the program learns about its own process: the directory of its executable and the
// environment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The directory of the program's own file, ending in '/'. Tests redirect it with
// setProgramDirectory.
std::string programDirectory();
void setProgramDirectory(std::string directory);

// The value of an environment variable whose name equals name without regard to case.
std::optional<std::string> environmentValue(std::string_view name);

} // namespace platform

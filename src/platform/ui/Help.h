// The help call: shows a help file in the help viewer window at a topic by context number, or
// closes the viewer. One viewer serves the whole program.
#pragma once

#include "platform/ui/WindowHandle.h"

#include <string>

namespace platform {

constexpr unsigned HELP_CONTEXT = 1;
constexpr unsigned HELP_QUIT = 2;

// HELP_CONTEXT opens the viewer at topic data of file (a name without a directory lies in the
// program's directory), or brings the open viewer forward at that topic; a file that cannot
// be read shows a message box naming it, owned by owner, and answers false. HELP_QUIT closes
// the viewer and answers true.
bool winHelp(WindowHandle owner, const std::string& file, unsigned command, unsigned long data);

} // namespace platform

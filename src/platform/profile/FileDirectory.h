// Where the program keeps the files it writes itself (its settings and its disc index): in its
// own directory when the user may write there, as in a build tree or a copy of its own; else,
// for an installed program, in the directory of WIN.INI ($XDG_CONFIG_HOME/quibrel/). The files
// delivered with the program (sounds, help) stay in the program's directory either way.
#pragma once

#include <string>

namespace profile {

// Ends in '/'. The configuration directory is made when it is chosen and missing.
std::string fileDirectory();

} // namespace profile

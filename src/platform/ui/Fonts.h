// The two fonts of the program: the main window's bold display font, sized so that a line is
// about 16 pixels high, and the regular 8 pt dialog font.
#pragma once

#include <QFont>

namespace platform {

QFont displayFont();
QFont dialogFont();

} // namespace platform

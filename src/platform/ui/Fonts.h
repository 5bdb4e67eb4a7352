// The fonts of the program: the main window's bold display font, sized so that a line is
// about 16 pixels high; the bold system font of dialogs, message boxes and menus, chosen to
// measure the old 8 x 16 pixel base units; and the regular 8 pt dialog font.
#pragma once

#include <QFont>

namespace platform {

QFont displayFont();
QFont systemFont();
QFont dialogFont();

} // namespace platform

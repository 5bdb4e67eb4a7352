// The old desktop's fixed look for ordinary controls: its colours (grey faces with black
// outlines and a 3-D bevel, white fields, navy selection, etched disabled text) and a style
// that draws push buttons, scroll bars and menus that way. It never takes the desktop's palette
// or style: a dark theme or another application style leaves the program's windows as they are.
// It is not the bitmap faces (BitmapButton, DialogButton) nor the frames our windows draw.
#pragma once

#include <QPalette>

class QStyle;
class QWidget;

namespace platform {

// The classic colours, the same in every colour group but for etched disabled text.
QPalette classicPalette();
// The one classic style of the program (it lives as long as the application).
QStyle* classicStyle();
// Gives widget and everything inside it, down to the scroll bars and pop-ups Qt makes for
// them, the classic style and colours. Widgets added later need the call again.
void applyClassicLook(QWidget* widget);

} // namespace platform

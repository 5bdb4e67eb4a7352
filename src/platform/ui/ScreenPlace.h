// Where a window may stand: inside the available area (the screen less the desktop's panels) of
// the screen it is on, in the toolkit's logical pixels, so at any scale factor. Not a layout:
// it moves frames, never sizes them.
#pragma once

#include <QPoint>
#include <QRect>

namespace platform {

// The available area of the screen that holds most of frame, or of the nearest screen when
// frame lies on none (a monitor unplugged since it was saved).
QRect availableArea(const QRect& frame);

// The top-left corner that puts frame wholly inside its available area with the least move;
// a frame larger than the area keeps its top-left corner (and so its caption) inside it.
QPoint keepOnScreen(const QRect& frame);

} // namespace platform

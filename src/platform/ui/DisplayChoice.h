// The window system the program asks the toolkit for, chosen before the toolkit starts. Not a
// setting: a user's own QT_QPA_PLATFORM always wins.
#pragma once

namespace platform {

// In a Wayland session that also offers an X display (XWayland), asks for the X display: the
// program places its windows itself (the saved place, dialogs over their owner, the help beside
// it), keeps one above the others and moves its captionless strip, none of which a Wayland
// client may do. Without an X display the program runs on Wayland natively, where the
// compositor places the windows and moves them on request.
void preferXWayland();

} // namespace platform

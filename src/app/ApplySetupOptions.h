// What follows the Setup dialog when it was opened from a menu: the options it may have
// changed take effect on the main window at once, whatever the dialog's result.
#pragma once

class PlayerWindow;

// The volume state, the icons of the group with the current frame as the window's icon, the
// always-on-top place, and a repaint of a minimised window so that its new icon shows.
void applySetupOptions(PlayerWindow& window);

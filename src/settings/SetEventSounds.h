// The Setup dialog's "Set Event Sounds": default WIN.INI [sounds] entries that point at the
// wave files beside the program, then the sound applet where the user picks other files.
#pragma once

#include "platform/ui/WindowHandle.h"

// The sound applet, a program of its own that lies beside the player.
inline constexpr const char* kSoundAppletName = "quibrel-sounds";

// Writes the five default entries only when the pause entry is missing, so a user's own
// choices survive every later press; the three entries of former versions go every time.
// When WIN.INI cannot be written, a message box owned by owner says why, and the applet, which
// could save nothing either, is not started.
void setEventSounds(platform::WindowHandle owner = platform::kNoWindow);

// The sound applet's dialog for the dialog pictures, apart: its control names clash with the
// main window's.
#include "soundapplet/SoundAppletDialog.h"

int runSoundApplet() { return SoundAppletDialog().execute(); }

// The help topic that a play-order dialog's Help button opens.
#pragma once

// FIXME: opens nothing until the help file and its viewer are part of the program.
inline void showHelp(unsigned long /*context*/) { }

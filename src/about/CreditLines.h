// The text that scrolls under the About picture, one entry a line; empty entries are spacers.
#pragma once

#include <array>

inline constexpr std::array<const char*, 28> kCreditLines {
    "",
    "",
    "Quibrel 6.0",
    "",
    "A small player for audio CDs",
    "on the Linux desktop",
    "",
    "It plays CD drives and image files",
    "straight off the disc, digitally,",
    "in order, shuffled or programmed",
    "",
    "It stands on",
    "Qt for its windows and painting,",
    "libcdio for drives and disc images,",
    "and the desktop's sound server",
    "",
    "Disc and track titles you enter",
    "are kept in cdlist.idx",
    "beside the program",
    "",
    "Settings live in QBREL.INI",
    "",
    "Written in C++ with care",
    "",
    "Enjoy the music!",
    "",
    "",
    "",
};

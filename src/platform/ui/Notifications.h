// The notification codes controls send to their dialog, with the old numbers.
#pragma once

namespace platform {

// List boxes and combo boxes.
constexpr int LBN_SELCHANGE = 1;
constexpr int LBN_DBLCLK = 2;
constexpr int CBN_SELCHANGE = 1;
// Edit fields: the text changed.
constexpr int EN_CHANGE = 0x0300;

// Scroll bars.
constexpr int SB_LINELEFT = 0;
constexpr int SB_LINERIGHT = 1;
constexpr int SB_PAGELEFT = 2;
constexpr int SB_PAGERIGHT = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;
constexpr int SB_TOP = 6;
constexpr int SB_BOTTOM = 7;
constexpr int SB_ENDSCROLL = 8;

// Answers of the item calls.
constexpr int LB_ERR = -1;

} // namespace platform

// The dialog template INDEX of the CD Index dialog, in dialog units of the system font.
#pragma once

#include "platform/ui/DialogTemplate.h"

// Style of both edit boxes: a bordered single-line field that scrolls sideways once the text
// passes its width, and that Tab can reach.
inline constexpr std::uint32_t kIndexEdit
    = platform::WS_BORDER | platform::ES_AUTOHSCROLL | platform::WS_TABSTOP;
// The track list keeps its strings sorted, tells its owner when the selection changes, and scrolls
// vertically when the entries pass its height.
inline constexpr std::uint32_t kIndexList = platform::WS_BORDER | platform::WS_VSCROLL
    | platform::LBS_SORT | platform::LBS_NOTIFY | platform::WS_TABSTOP;

// Ids 1 and 2 carry the numbers the settings dialogs' handlers treat as OK and Cancel. Id 998 is
// the Help number that the Setup dialog also uses. Button 200 takes its faces from the bitmaps
// 1200, 3200 and 5200, which resourceBitmap serves for the Save button.
inline constexpr platform::ControlTemplate kIndexControls[] {
    { 101, platform::ControlKind::Edit, "", 6, 26, 176, 14, kIndexEdit },
    { 102, platform::ControlKind::Edit, "", 6, 59, 141, 14, kIndexEdit },
    { 1, platform::ControlKind::PushButton, "&Enter", 151, 59, 31, 14, platform::WS_TABSTOP },
    { 103, platform::ControlKind::ListBox, "", 7, 79, 176, 53, kIndexList },
    { platform::kNoControlId, platform::ControlKind::Static, "Disc Title:", 7, 16, 35, 8,
        platform::SS_LEFT },
    { platform::kNoControlId, platform::ControlKind::Static, "Track Titles:", 6, 49, 41, 8,
        platform::SS_LEFT },
    { platform::kNoControlId, platform::ControlKind::Shade, "", 3, 47, 183, 85,
        platform::BSS_GROUP },
    { platform::kNoControlId, platform::ControlKind::Shade, "", 3, 4, 183, 40,
        platform::BSS_GROUP },
    { platform::kNoControlId, platform::ControlKind::Static, "Disc ID Number:", 7, 6, 56, 8,
        platform::SS_LEFT },
    { 100, platform::ControlKind::Static, "Text", 64, 6, 117, 8, platform::SS_LEFT },
    { 200, platform::ControlKind::BitmapButton, "Button", 189, 3, 33, 21, platform::WS_TABSTOP },
    { 2, platform::ControlKind::BitmapButton, "Button", 189, 27, 33, 21, platform::WS_TABSTOP },
    { 998, platform::ControlKind::BitmapButton, "Button", 189, 110, 33, 21, platform::WS_TABSTOP },
};

// A modal popup with a caption, at 26,35 and 225 x 135 dialog units, holding the controls above.
inline constexpr platform::DialogTemplate kIndexDialog { "INDEX", "CD Index",
    platform::DialogFont::System, 26, 35, 225, 135,
    platform::WS_POPUP | platform::WS_CAPTION | platform::DS_MODALFRAME, kIndexControls };

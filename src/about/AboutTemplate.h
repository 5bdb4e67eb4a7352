// The About box's dialog template DLGABOUT, in dialog units. The set-up recomputes every size
// and place from the screen's resolution and the picture, so these are only where it starts.
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Window.h"

constexpr int kAboutFrameShade = 100;
constexpr int kAboutLineShade = 101;
constexpr int kAboutPauseButton = 103;
constexpr int kAboutOkButton = 1;

inline constexpr platform::ControlTemplate kAboutControls[] {
    { kAboutFrameShade, platform::ControlKind::Shade, "", 7, 6, 143, 70,
        0x8000 | platform::BSS_GROUP },
    { kAboutPauseButton, platform::ControlKind::PushButton, "Pause Scrolling...", 7, 78, 144, 10,
        platform::WS_TABSTOP },
    { kAboutLineShade, platform::ControlKind::Shade, "", -1, 91, 158, 1, platform::BSS_HDIP },
    { kAboutOkButton, platform::ControlKind::BitmapButton, "", 61, 125, 33, 21,
        platform::WS_TABSTOP | platform::BS_DEFPUSHBUTTON },
};

// A modal frame with a caption and no system menu.
inline constexpr platform::DialogTemplate kDlgAbout { "DLGABOUT", "About Quibrel",
    platform::DialogFont::System, 66, 15, 157, 150,
    platform::WS_POPUP | platform::WS_CAPTION | platform::DS_MODALFRAME, kAboutControls };

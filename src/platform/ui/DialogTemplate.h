// A dialog template: the constant data a dialog is built from, in dialog units, transcribed
// from the program's dialog resources. Templates live as constexpr tables beside their dialogs.
// This header only describes them; Dialog builds the widgets.
#pragma once

#include "platform/ui/Window.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// Style bits shared by dialogs and controls (the window styles are in Window.h).
constexpr std::uint32_t WS_POPUP = 0x80000000;
constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_DISABLED = 0x08000000;
constexpr std::uint32_t WS_VSCROLL = 0x00200000;
constexpr std::uint32_t WS_HSCROLL = 0x00100000;
constexpr std::uint32_t WS_GROUP = 0x00020000;
constexpr std::uint32_t WS_TABSTOP = 0x00010000;

// Dialog styles (DS_MODALFRAME is in Window.h).
constexpr std::uint32_t DS_CENTER = 0x00000800; // centred over the owner, the place ignored

// Static text alignment (the low two bits) and its prefix rule.
constexpr std::uint32_t SS_LEFT = 0x0;
constexpr std::uint32_t SS_CENTER = 0x1;
constexpr std::uint32_t SS_RIGHT = 0x2;
constexpr std::uint32_t SS_NOPREFIX = 0x80; // "&" shows as itself
// Edit fields.
constexpr std::uint32_t ES_AUTOHSCROLL = 0x80;
// List boxes.
constexpr std::uint32_t LBS_NOTIFY = 0x1;
constexpr std::uint32_t LBS_SORT = 0x2;
constexpr std::uint32_t LBS_NOINTEGRALHEIGHT = 0x100; // keep the template's height, part rows too
// Combo boxes (only the drop-down list kind exists here).
constexpr std::uint32_t CBS_DROPDOWNLIST = 0x3;
constexpr std::uint32_t CBS_SORT = 0x100;
// Push buttons.
constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x1;
// Shades: the low bits choose the shape; 0x8000 is a flag the old controls kept that changes
// nothing of the drawing.
constexpr std::uint32_t BSS_GROUP = 0x1; // recessed group frame
constexpr std::uint32_t BSS_HDIP = 0x2; // recessed horizontal line
constexpr std::uint32_t BSS_VDIP = 0x3; // recessed vertical line

enum class ControlKind {
    Static, // text; the low bits of the style give the alignment
    Edit, // single line
    ListBox,
    ComboBox, // drop-down list
    ScrollBar, // horizontal
    PushButton, // an ordinary push button
    BitmapButton, // a push button showing faces by id
    CheckBox, // auto check box in the custom look
    RadioButton, // auto radio button in the custom look; WS_GROUP starts a group
    Shade, // frames and recessed lines
    Icon, // shows the icon named by its text
};

constexpr int kNoControlId = -1;

struct ControlTemplate {
    int id; // kNoControlId for controls the program never addresses
    ControlKind kind;
    std::string_view text;
    int x, y, width, height; // dialog units
    std::uint32_t style; // WS_VISIBLE is implied unless the control is to start hidden
    bool hidden = false;
};

enum class DialogFont {
    System, // the bold system font of 8 x 16 pixel base units (Fonts.h)
    Small, // the templates' small 8-point font: DejaVu Sans at 8 points
};

struct DialogTemplate {
    std::string_view name; // the resource name, in capitals
    std::string_view caption;
    DialogFont font;
    int x, y, width, height; // dialog units; x, y from the owner's client origin
    std::uint32_t style; // WS_CAPTION, WS_SYSMENU, DS_MODALFRAME, DS_CENTER
    std::span<const ControlTemplate> controls; // in template (and tab) order
};

} // namespace platform

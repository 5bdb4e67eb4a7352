// The "Disc Information" dialog.
#include "playback/DiscInfoDialog.h"

#include "engine/DiscEngine.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Help.h"
#include "platform/ui/MessageBox.h"
#include "playback/DiscInfo.h"
#include "resources/ProgramConstants.h"

using namespace platform;

namespace {

// Help shares the id 998 with the Jump dialog's Help button, and onCommand catches it before
// Dialog's default handling sees it.
constexpr int kHelpButton = 998;
constexpr std::uint32_t kDropDownStyle = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

using D = DiscInfoDialog;
// Shade controls with BSS_GROUP draw the framed groups, and kDivider draws a vertical dip between
// the data and the buttons; only the controls that carry an id are filled in or answered later.
constexpr ControlTemplate kInfoControls[] {
    { kNoControlId, ControlKind::Shade, "", 4, 3, 180, 32, BSS_GROUP },
    { kNoControlId, ControlKind::Static, "Disc Title:", 6, 5, 33, 8, SS_LEFT },
    { D::kTitleText, ControlKind::Static, "", 41, 5, 118, 8, SS_LEFT },
    { kNoControlId, ControlKind::Static, "Tracks:", 6, 15, 25, 8, SS_LEFT },
    { D::kTracksText, ControlKind::Static, "", 31, 15, 10, 8, SS_LEFT },
    { kNoControlId, ControlKind::Static, "Total Length:", 81, 15, 44, 8, SS_LEFT },
    { D::kLengthText, ControlKind::Static, "", 125, 15, 19, 8, SS_LEFT },
    { kNoControlId, ControlKind::Static, "Status:", 100, 24, 25, 8, SS_LEFT },
    { kNoControlId, ControlKind::Static, "Play Mode:", 7, 24, 39, 8, SS_LEFT },
    { D::kStatusText, ControlKind::Static, "", 125, 24, 45, 8, SS_LEFT },
    { D::kModeText, ControlKind::Static, "", 47, 24, 52, 8, SS_LEFT },
    { D::kTrackBox, ControlKind::ComboBox, "", 6, 50, 175, 86, kDropDownStyle },
    { kNoControlId, ControlKind::Static, "Track Information:", 6, 40, 62, 8, SS_LEFT },
    { kNoControlId, ControlKind::Shade, "", 4, 38, 180, 28, BSS_GROUP },
    { kNoControlId, ControlKind::Shade, "", 4, 69, 60, 28, BSS_GROUP },
    { kNoControlId, ControlKind::Static, "Playlist:", 6, 72, 29, 9, SS_LEFT },
    { D::kPlaylistBox, ControlKind::ComboBox, "", 6, 81, 54, 77, kDropDownStyle },
    { IDOK, ControlKind::BitmapButton, "", 192, 3, 32, 20, WS_TABSTOP },
    { D::kDivider, ControlKind::Shade, "", 188, -1, 4, 101, BSS_VDIP },
    { kHelpButton, ControlKind::BitmapButton, "", 192, 75, 33, 21, WS_TABSTOP },
};

// The style has a caption and the modal frame but neither WS_SYSMENU nor WS_MINIMIZEBOX.
constexpr DialogTemplate kInfoTemplate { "INFO", "Disc Information", DialogFont::System, 19, 29,
    228, 99, WS_POPUP | WS_CAPTION | DS_MODALFRAME, kInfoControls };

// Rows go in order, so row i of the vector is index i of the box; the selection is set only after
// the rows exist, with -1 coming from DiscInfo when the list is empty.
void fill(ComboBox* box, const std::vector<std::string>& rows, int selection)
{
    for (const std::string& row : rows)
        box->addString(QString::fromLatin1(row));
    box->setCurSel(selection);
}

}

DiscInfoDialog::DiscInfoDialog(Window& owner)
    : Dialog(&owner, kInfoTemplate)
{
}

// Builds the dialog on the stack and returns what execute returns once the dialog has closed.
int DiscInfoDialog::runModal(Window& owner) { return DiscInfoDialog(owner).execute(); }

void DiscInfoDialog::setupWindow()
{
    // The device is asked once, here, with this dialog's handle as the callback window, so the
    // dialog shows a snapshot taken at opening and never updates while it is open.
    const DiscInfo info = DiscInfo::read(*discEngine, handle());
    // DiscInfo holds Latin-1 bytes, which is why every text passes through fromLatin1.
    setItemText(kTitleText, QString::fromLatin1(info.title));
    setItemText(kTracksText, QString::fromLatin1(info.tracks));
    setItemText(kLengthText, QString::fromLatin1(info.totalLength));
    setItemText(kStatusText, QString::fromLatin1(info.status));
    setItemText(kModeText, QString::fromLatin1(info.mode));
    fill(comboBox(kPlaylistBox), info.playlistRows, info.playlistSelection);
    fill(comboBox(kTrackBox), info.trackRows, info.trackSelection);
}

void DiscInfoDialog::onCommand(int id)
{
    // Help opens the Disc Info topic of the help file; every other id, OK included, takes Dialog's
    // default handling.
    if (id == kHelpButton)
        winHelp(handle(), kHelpFile, HELP_CONTEXT, kDiscInfoHelp);
    else
        Dialog::onCommand(id);
}

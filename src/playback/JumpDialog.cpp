// The "Jump To Track" dialog.
#include "playback/JumpDialog.h"

#include "engine/DiscEngine.h"
#include "platform/ui/Help.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Notifications.h"
#include "playback/JumpCommand.h"
#include "resources/ProgramConstants.h"

using namespace platform;

namespace {

constexpr int kHelpButton = 998;

// LBS_NOTIFY makes the list report double-clicks, which onNotify turns into OK.
constexpr ControlTemplate kJumpControls[] {
    { JumpDialog::kEntryList, ControlKind::ListBox, "", 8, 8, 124, 63,
        WS_BORDER | WS_VSCROLL | LBS_NOTIFY | WS_TABSTOP },
    { IDOK, ControlKind::BitmapButton, "", 141, 4, 32, 20, WS_TABSTOP },
    { IDCANCEL, ControlKind::BitmapButton, "", 141, 27, 32, 20, WS_TABSTOP },
    { kNoControlId, ControlKind::Shade, "", 4, 4, 134, 72, BSS_GROUP },
    { kHelpButton, ControlKind::BitmapButton, "", 141, 55, 32, 20, WS_TABSTOP },
};

constexpr DialogTemplate kJumpTemplate { "JUMP", "Jump To Track", DialogFont::System, 40, 52, 177,
    80, WS_POPUP | WS_CAPTION | DS_MODALFRAME, kJumpControls };

}

JumpDialog::JumpDialog(Window& owner)
    : Dialog(&owner, kJumpTemplate)
{
}

int JumpDialog::runModal(Window& owner) { return JumpDialog(owner).execute(); }

void JumpDialog::setupWindow()
{
    ListBox* list = listBox(kEntryList);
    // Emptying the list first and then adding rows in order keeps list index i equal to the row
    // that JumpCommand::playRow expects.
    list->resetContent();
    for (const std::string& row : JumpCommand::rows(*discEngine))
        list->addString(QString::fromLatin1(row));
}

void JumpDialog::onCommand(int id)
{
    switch (id) {
    // ok() closes the dialog with IDOK only after playback has started, and JumpCommand::run
    // relies on that before it updates the view.
    case IDOK:
        // Without a picked row the dialog stays open.
        if (JumpCommand::playRow(*discEngine, listBox(kEntryList)->curSel()))
            ok();
        return;
    case kHelpButton:
        // Help opens the player's topic rather than a topic of its own.
        winHelp(handle(), kHelpFile, HELP_CONTEXT, kPlayerHelp);
        return;
    default:
        // Cancel and all other ids take Dialog's default handling.
        Dialog::onCommand(id);
    }
}

void JumpDialog::onNotify(int id, int code)
{
    // A double-click on a row acts as OK, so it starts that entry and closes the dialog, under the
    // same rule as OK when no row is picked.
    if (id == kEntryList && code == LBN_DBLCLK)
        onCommand(IDOK);
}

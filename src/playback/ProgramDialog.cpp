// The "Program CD" dialog.
#include "playback/ProgramDialog.h"

#include "engine/DiscEngine.h"
#include "platform/ui/Help.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Notifications.h"
#include "resources/ProgramConstants.h"

using namespace platform;

namespace {

// Id of the Help button: onCommand opens the help topic for it, and the control table gives the
// same id to the bottom bitmap button.
constexpr int kHelpButton = 998;
constexpr std::uint32_t kListStyle = WS_BORDER | WS_VSCROLL | LBS_NOTIFY | WS_TABSTOP;

// The control ids here are the ProgramDialog constants that onCommand and onNotify switch on. Both
// lists use kListStyle, and its LBS_NOTIFY makes them report double-clicks to onNotify.
constexpr ControlTemplate kProgramControls[] {
    { kNoControlId, ControlKind::Static, "Available:", 8, 20, 41, 8, SS_LEFT },
    { kNoControlId, ControlKind::Shade, "", 4, 18, 144, 57, BSS_GROUP },
    { ProgramDialog::kAvailableList, ControlKind::ListBox, "", 8, 30, 135, 40, kListStyle },
    { ProgramDialog::kAddButton, ControlKind::PushButton, "A&dd", 5, 78, 44, 13, WS_TABSTOP },
    { ProgramDialog::kRemoveButton, ControlKind::PushButton, "&Remove", 54, 78, 44, 13,
        WS_TABSTOP },
    { kNoControlId, ControlKind::Static, "Selected:", 7, 98, 41, 8, SS_LEFT },
    { kNoControlId, ControlKind::Shade, "", 4, 95, 144, 57, BSS_GROUP },
    { ProgramDialog::kSelectedList, ControlKind::ListBox, "", 7, 108, 136, 40, kListStyle },
    { ProgramDialog::kClearButton, ControlKind::PushButton, "&Clear", 103, 78, 43, 13, WS_TABSTOP },
    { IDOK, ControlKind::BitmapButton, "", 151, 4, 33, 21, WS_TABSTOP },
    { IDCANCEL, ControlKind::BitmapButton, "", 151, 28, 33, 21, WS_TABSTOP },
    { kHelpButton, ControlKind::BitmapButton, "", 151, 130, 33, 21, WS_TABSTOP },
    { kNoControlId, ControlKind::Shade, "", 4, 3, 144, 12, BSS_GROUP },
    { ProgramDialog::kDiscTitle, ControlKind::Static, "", 7, 5, 136, 8, SS_LEFT },
};

constexpr DialogTemplate kProgramTemplate { "PROGRAM", "Program CD", DialogFont::System, 97, 43,
    187, 154, WS_POPUP | WS_CAPTION | DS_MODALFRAME, kProgramControls };

// Rows arrive as Latin-1 bytes, and fromLatin1 turns each byte into one character.
QString rowText(const std::string& row) { return QString::fromLatin1(row); }

}

// m_program is built from the engine here, before any window exists: it takes the current program
// when the engine is in programmed mode and one Available row per track.
ProgramDialog::ProgramDialog(Window& owner)
    : Dialog(&owner, kProgramTemplate)
    , m_program(*discEngine)
{
}

// The Program command compares the result with IDOK and starts playing only on that value.
int ProgramDialog::runModal(Window& owner) { return ProgramDialog(owner).execute(); }

void ProgramDialog::setupWindow()
{
    // Slot 0 of the engine's titles holds the disc's own title, the same slot the remote reports
    // as the album title.
    setItemText(kDiscTitle, QString::fromLatin1(discEngine->titles[0].data()));
    for (const std::string& row : m_program.availableRows())
        listBox(kAvailableList)->addString(rowText(row));
    // setUp copies the program again and adjusts the button flags: Add goes off for a full
    // program, and Remove and Clear go on for a non-empty one. It runs before the Selected rows
    // are read so that they show that copy.
    m_program.setUp();
    for (const std::string& row : m_program.selectedRows())
        listBox(kSelectedList)->addString(rowText(row));
    showButtons();
}

void ProgramDialog::onCommand(int id)
{
    switch (id) {
    case kAddButton:
        return add();
    case kRemoveButton:
        return remove();
    case kClearButton:
        return clear();
    case IDOK:
        // store fails only for an empty program, and the dialog then ends as Cancel. The engine's
        // play order stays untouched and the Program command starts nothing.
        if (m_program.store(*discEngine))
            ok();
        else
            cancel();
        return;
    case kHelpButton:
        winHelp(handle(), kHelpFile, HELP_CONTEXT, kProgramHelp);
        return;
    default:
        // Every other id, IDCANCEL among them, goes to the base dialog.
        Dialog::onCommand(id);
    }
}

void ProgramDialog::onNotify(int id, int code)
{
    // Only a double-click counts: in Available it acts as Add, in Selected as Remove.
    if (code != LBN_DBLCLK)
        return;
    if (id == kAvailableList)
        add();
    else if (id == kSelectedList)
        remove();
}

void ProgramDialog::add()
{
    // curSel gives kNoRow when nothing is selected, and add refuses that and a full program. On
    // success only the new last row is appended, numbered count(), because no earlier entry
    // changes.
    if (m_program.add(listBox(kAvailableList)->curSel()))
        listBox(kSelectedList)->addString(rowText(m_program.selectedRowOf(m_program.count())));
    showButtons();
}

void ProgramDialog::remove()
{
    ListBox* selected = listBox(kSelectedList);
    // Both Removed and Cleared rebuild the list, since every later entry moves up one number.
    // Removing entry 02 of 3 shows the old 03 as 02. After Cleared the rebuilt list is empty.
    if (m_program.remove(selected->curSel()) != ProgramEditor::Removal::Nothing) {
        // Renumbered from 01, with nothing selected.
        selected->resetContent();
        for (const std::string& row : m_program.selectedRows())
            selected->addString(rowText(row));
    }
    showButtons();
}

void ProgramDialog::clear()
{
    m_program.clear();
    listBox(kSelectedList)->resetContent();
    showButtons();
}

void ProgramDialog::showButtons()
{
    // The editor decides the three flags and this pushes them onto the buttons, after each edit
    // and at set-up.
    enableControl(kAddButton, m_program.addEnabled);
    enableControl(kRemoveButton, m_program.removeEnabled);
    enableControl(kClearButton, m_program.clearEnabled);
}

// The applet's template and handlers.
#include "soundapplet/SoundAppletDialog.h"

#include "platform/audio/EventSound.h"
#include "platform/profile/Profile.h"
#include "platform/profile/WriteProblem.h"
#include "platform/system/Process.h"
#include "platform/ui/FileChooser.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Notifications.h"

#include <filesystem>

using namespace platform;

namespace {
// Ids 1 and 2 are captionless bitmap buttons; onCommand saves on id 1 (IDOK) and passes id 2 to
// Dialog::onCommand.
constexpr ControlTemplate kAppletControls[] {
    { kNoControlId, ControlKind::Static, "&Events:", 6, 5, 60, 8, SS_LEFT },
    { kEventList, ControlKind::ListBox, "", 6, 15, 130, 78,
        LBS_NOTIFY | WS_BORDER | WS_VSCROLL | WS_TABSTOP },
    { 1, ControlKind::BitmapButton, "", 164, 4, 32, 20, WS_TABSTOP },
    { 2, ControlKind::BitmapButton, "", 164, 27, 32, 20, WS_TABSTOP },
    { kBrowseButton, ControlKind::PushButton, "&Browse...", 143, 52, 53, 13, WS_TABSTOP },
    { kPlayButton, ControlKind::PushButton, "&Play", 143, 67, 53, 13, WS_TABSTOP },
    { kNoneButton, ControlKind::PushButton, "&None", 143, 82, 53, 13, WS_TABSTOP },
    { kNoControlId, ControlKind::Shade, "", 3, 99, 194, 32, 0x8000 | BSS_GROUP },
    { kNoControlId, ControlKind::Static, "File:", 6, 102, 30, 8, SS_LEFT },
    // Two lines of the font, a little taller than two of the 8-unit rows: a long path or the
    // hint of an empty list wraps instead of being cut.
    { kFileText, ControlKind::Static, "", 6, 111, 188, 18, SS_LEFT | SS_NOPREFIX },
};

constexpr DialogTemplate kApplet { "SOUNDS", "Quibrel Sounds", DialogFont::System, 0, 0, 200, 134,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER, kAppletControls };

constexpr const char* kNoFile = "(none)";
constexpr const char* kNoEntries
    = "No event sounds are set up: press Set Event Sounds in the player's Setup.";
}

SoundAppletDialog::SoundAppletDialog()
    : Dialog(nullptr, kApplet)
{
}

void SoundAppletDialog::setupWindow()
{
    // Entries load before the list fills, so list row i is entry i; selected() relies on this to
    // index the entries.
    m_entries.load();
    ListBox* list = listBox(kEventList);
    for (const SoundEntries::Entry& entry : m_entries.entries())
        list->insertString(-1, QString::fromStdString(SoundEntries::listName(entry)));
    // With no entries the hint takes the file text's place and Browse, Play and None are disabled;
    // nothing is selected, so selected() gives -1.
    if (m_entries.entries().empty()) {
        setItemText(kFileText, kNoEntries);
        for (int id : { kBrowseButton, kPlayButton, kNoneButton })
            enableControl(id, false);
        return;
    }
    // Selecting row 0 from code is followed by a direct showFile call rather than waiting on the
    // list's notification.
    list->setCurSel(0);
    showFile();
}

int SoundAppletDialog::selected() const { return listBox(kEventList)->curSel(); }

void SoundAppletDialog::showFile()
{
    const int index = selected();
    // With nothing selected, the file text and Play stay as they are.
    if (index < 0)
        return;
    const std::string& file = m_entries.entries()[index].file;
    setItemText(kFileText, QString::fromStdString(file.empty() ? kNoFile : file));
    // Play is enabled only when the entry has a file.
    enableControl(kPlayButton, !file.empty());
}

void SoundAppletDialog::browse()
{
    const int index = selected();
    if (index < 0)
        return;
    const std::string& current = m_entries.entries()[index].file;
    // The chooser opens in the program's directory when the entry has no file, otherwise in the
    // folder of its current file.
    const std::string start = current.empty()
        ? programDirectory()
        : std::filesystem::path(current).parent_path().string();
    // Cancelling the chooser leaves the entry unchanged.
    if (auto file = chooseFile(this, { "Choose a Sound", start, "Wave files (*.wav *.WAV)" })) {
        m_entries.setFile(index, *file);
        showFile();
    }
}

void SoundAppletDialog::onCommand(int id)
{
    // Read once before the switch; browse reads the selection again itself.
    const int index = selected();
    switch (id) {
    case kBrowseButton:
        browse();
        break;
    case kPlayButton:
        // SND_ASYNC returns at once, and SND_NODEFAULT means a file that cannot be played gives no
        // default sound in its place.
        if (index >= 0 && !m_entries.entries()[index].file.empty())
            audio::sndPlaySound(
                m_entries.entries()[index].file.c_str(), audio::SND_ASYNC | audio::SND_NODEFAULT);
        break;
    case kNoneButton:
        if (index >= 0) {
            // An empty file means the event plays nothing; showFile then shows "(none)" and
            // disables Play.
            m_entries.setFile(index, "");
            showFile();
        }
        break;
    case IDOK:
        // When WIN.INI cannot be written, the message gives the reason and the dialog stays open
        // with its edits, so OK can be pressed again.
        if (!m_entries.save()) {
            messageBox(handle(),
                "The sounds could not be saved: " + profile::writeProblem(profile::winIniPath())
                    + ".",
                "Quibrel Sounds", MB_OK);
            return;
        }
        ok();
        break;
    default:
        // Every other id, Cancel included, goes to the base dialog.
        Dialog::onCommand(id);
    }
}

void SoundAppletDialog::onNotify(int id, int code)
{
    // A change of selection in the event list refreshes the file text and Play.
    if (id == kEventList && code == LBN_SELCHANGE)
        showFile();
}

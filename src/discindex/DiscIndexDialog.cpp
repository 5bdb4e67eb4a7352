// The dialog's set-up and handlers. Titles travel as Latin-1 bytes: a typed character outside
// Latin-1, or one that would end a field, record or the index file, is kept as "?".
#include "discindex/DiscIndexDialog.h"

#include "engine/DiscEngine.h"
#include "engine/IndexTitle.h"
#include "platform/ui/EditField.h"
#include "platform/ui/Help.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Notifications.h"
#include "resources/IndexDialogTemplate.h"
#include "resources/ProgramConstants.h"

#include <algorithm>

namespace {

constexpr int kDiscIdText = 100;
constexpr int kDiscTitle = 101;
constexpr int kTrackTitle = 102;
constexpr int kTrackList = 103;
constexpr int kEnterCommand = 1;
constexpr int kUpdateCommand = 200;
constexpr int kHelpCommand = 998;
// A list line is the number, two spaces and the title, so the title starts at character 4.
constexpr int kLineNumberChars = 4; // two digits and two spaces
// 4 + 39 = 43 characters: the most of a list line that update reads back.
constexpr int kLineChars = kLineNumberChars + DiscIndexDialog::kTitleChars;
// Used as the end of selectRange so the whole field is selected, whatever its length.
constexpr int kSelectAllEnd = 0x7FFF;

QString fromLatin1(const char* text) { return QString::fromLatin1(text); }

// For example track 3 titled "Intro" gives "03  Intro"; the title bytes are taken as Latin-1.
QString listLine(int track, const std::string& title)
{
    return QString::fromStdString(zeroPadText(track)) + QStringLiteral("  ")
        + QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size()));
}

// Clears the slot, then copies at most 40 bytes, so the last byte is always zero; a 50-byte title
// keeps its first 40.
void copyEntry(std::array<char, DiscIndexDialog::kEntryBytes>& entry, std::string_view title)
{
    entry.fill('\0');
    std::copy_n(title.begin(), std::min(title.size(), entry.size() - 1), entry.begin());
}

}

DiscIndexDialog::DiscIndexDialog(platform::Window* parent)
    : Dialog(parent, kIndexDialog)
{
    const DiscEngine& engine = *discEngine;
    // Slot 0 is the disc title and slots 1..last the tracks; last is capped at 255, the final
    // slot. With no tracks only the disc title is copied and entryCount is 0.
    const int last = std::min<int>(engine.trackCount, kTitleSlots - 1);
    for (int i = 0; i <= last; ++i)
        copyEntry(entries[i], engine.titles[i].data()); // slots are always zero-terminated
    entryCount = static_cast<std::uint8_t>(last);
}

void DiscIndexDialog::setupWindow()
{
    // Its face shows a floppy disk, which a screen reader cannot say.
    control(kUpdateCommand)->setAccessibleName("Save");
    setItemText(kDiscIdText, QString::fromStdString(zeroPadText(discEngine->discId)));
    setItemText(kDiscTitle, fromLatin1(entries[0].data()));
    // With no tracks, entry 1 is still all zeros, so the field starts empty.
    setItemText(kTrackTitle, fromLatin1(entries[1].data()));
    platform::ListBox* list = listBox(kTrackList);
    for (int i = 1; i <= entryCount; ++i)
        list->addString(listLine(i, entries[i].data()));
    // The first line matches the track title field, which was filled from entry 1.
    list->setCurSel(0);
    m_setUp = true;
}

void DiscIndexDialog::takeEngineTitles()
{
    const DiscEngine& engine = *discEngine;
    // Only tracks that both the dialog and the engine know are considered.
    const int last = std::min<int>(entryCount, engine.trackCount);
    // Before setupWindow there are no fields to compare, so the entries simply take the engine's
    // titles.
    if (!m_setUp) {
        for (int i = 0; i <= last; ++i)
            copyEntry(entries[i], engine.titles[i].data());
        return;
    }
    // The entries hold what the dialog put into each field, until the user saves.
    auto untouched
        = [&](const QString& shown, int i) { return shown == fromLatin1(entries[i].data()); };
    if (untouched(edit(kDiscTitle)->text(), 0)) {
        copyEntry(entries[0], engine.titles[0].data());
        setItemText(kDiscTitle, fromLatin1(entries[0].data()));
    }
    platform::ListBox* list = listBox(kTrackList);
    const int selected = list->curSel();
    // The track field differs from the selected line when the user has typed without pressing
    // Enter; that text is then left in the field.
    const bool typing = list->text(selected).mid(kLineNumberChars) != edit(kTrackTitle)->text();
    for (int i = 1; i <= last; ++i) {
        // A line whose title no longer matches its entry was entered by the user and keeps its
        // text.
        if (!untouched(list->text(i - 1).mid(kLineNumberChars), i))
            continue;
        copyEntry(entries[i], engine.titles[i].data());
        list->deleteString(i - 1);
        list->addString(listLine(i, entries[i].data()));
    }
    // Replacing lines can move the selection, so the earlier one is restored.
    list->setCurSel(selected);
    if (!typing)
        showSelectedTitle();
}

void DiscIndexDialog::onCommand(int id)
{
    switch (id) {
    case kEnterCommand:
        enterTrackTitle();
        break;
    case kUpdateCommand:
        update();
        break;
    case kHelpCommand:
        platform::winHelp(handle(), kHelpFile, platform::HELP_CONTEXT, kCdIndexHelp);
        break;
    default:
        Dialog::onCommand(id); // 2: close without saving
        break;
    }
}

void DiscIndexDialog::onNotify(int id, int code)
{
    if (id == kTrackList && code == platform::LBN_SELCHANGE)
        showSelectedTitle();
}

void DiscIndexDialog::enterTrackTitle()
{
    platform::ListBox* list = listBox(kTrackList);
    const std::string title = indexTitle(edit(kTrackTitle)->text(), kTitleChars);
    // With no selection (-1) no line changes; the field is still refreshed from the selection.
    const int k = list->curSel();
    if (k >= 0) {
        list->deleteString(k);
        list->addString(listLine(k + 1, title));
        // The selection moves to the next line so Enter steps through the tracks; on the last line
        // it stays, e.g. with 10 lines k = 9 stays 9.
        list->setCurSel(k < list->count() - 1 ? k + 1 : k);
    }
    showSelectedTitle();
    edit(kTrackTitle)->setFocus();
    // The new title is selected so typing replaces it.
    edit(kTrackTitle)->selectRange(0, kSelectAllEnd);
}

void DiscIndexDialog::showSelectedTitle()
{
    const platform::ListBox* list = listBox(kTrackList);
    setItemText(kTrackTitle, list->text(list->curSel()).mid(kLineNumberChars));
}

void DiscIndexDialog::update()
{
    const int answer = platform::messageBox(
        handle(), "Update CD database?", "Quibrel", platform::MB_YESNOCANCEL);
    if (answer == platform::IDCANCEL)
        return;
    // No closes the dialog without saving; Cancel only returns to the dialog.
    if (answer == platform::IDNO) {
        cancel();
        return;
    }
    // Enters the text still in the track field first, so an edit not yet confirmed with Enter is
    // saved too.
    enterTrackTitle();
    DiscEngine& engine = *discEngine;
    const std::string discTitle = indexTitle(edit(kDiscTitle)->text(), kTitleChars);
    copyEntry(entries[0], discTitle);
    setTitle(engine.titles[0], discTitle);
    const platform::ListBox* list = listBox(kTrackList);
    for (int i = 1; i <= entryCount; ++i) {
        // left(43) then mid(4) yields at most the 39 title characters.
        const QString line = list->text(i - 1).left(kLineChars);
        const std::string title = indexTitle(line.mid(kLineNumberChars), kTitleChars);
        copyEntry(entries[i], title);
        setTitle(engine.titles[i], title);
    }
    // On a failed write the engine shows its own message; the dialog closes either way.
    engine.writeDiscRecord();
    ok();
}

// The sound applet's one window: every event sound of WIN.INI [sounds] by its name, the file
// it plays, and buttons to pick another file, try it, or play nothing. OK writes WIN.INI.
// It is a program of its own, started by the player's Setup dialog.
#pragma once

#include "platform/ui/Dialog.h"
#include "settings/SoundEntries.h"

// Control ids of the applet's template.
constexpr int kEventList = 101;
constexpr int kFileText = 102;
constexpr int kBrowseButton = 103;
constexpr int kPlayButton = 104;
constexpr int kNoneButton = 105;

class SoundAppletDialog : public platform::Dialog {
public:
    SoundAppletDialog();

    const SoundEntries& entries() const { return m_entries; }

protected:
    void setupWindow() override;
    void onCommand(int id) override;
    void onNotify(int id, int code) override;

private:
    // The entry selected in the list, or -1.
    int selected() const;
    void showFile();
    void browse();

    SoundEntries m_entries;
};

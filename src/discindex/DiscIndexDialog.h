// The CD Index dialog: names the disc in the drive and its tracks. The user steps through the
// track list with Enter; Save copies the titles into the engine's title slots and rewrites the
// disc index. It keeps its own copy of the titles until then; Cancel and No lose nothing.
#pragma once

#include "platform/ui/Dialog.h"

#include <array>
#include <cstdint>

class DiscIndexDialog : public platform::Dialog {
public:
    explicit DiscIndexDialog(platform::Window* parent);

    static constexpr int kEntryBytes = 41; // at most 40 characters and the terminating zero
    static constexpr int kTitleChars = 39; // what is read from an edit field
    // Entry 0 the disc title, entry i the title of track i; Latin-1 text.
    std::array<std::array<char, kEntryBytes>, 256> entries {};
    std::uint8_t entryCount = 0;

    // The engine's titles have changed while the dialog is open (titles found online): the
    // fields that still show what the dialog put there take them; what the user changed stays.
    void takeEngineTitles();

    void setupWindow() override;
    void onCommand(int id) override;
    void onNotify(int id, int code) override;

private:
    void enterTrackTitle();
    void update();
    // The selected list line less its number, into the track title field.
    void showSelectedTitle();

    bool m_setUp = false;
};

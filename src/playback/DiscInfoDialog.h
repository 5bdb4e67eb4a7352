// The "Disc Information" dialog: the disc's title, track count and length, the player's state
// and mode, every track's length and title, and the play order, as they are when it opens.
// Nothing in it changes the player.
#pragma once

#include "platform/ui/Dialog.h"

class DiscInfoDialog : public platform::Dialog {
public:
    static constexpr int kTitleText = 100;
    static constexpr int kTracksText = 101;
    static constexpr int kLengthText = 102;
    static constexpr int kStatusText = 103;
    static constexpr int kModeText = 104;
    static constexpr int kTrackBox = 105;
    static constexpr int kPlaylistBox = 106;
    static constexpr int kDivider = 110;

    explicit DiscInfoDialog(platform::Window& owner);

    static int runModal(platform::Window& owner);

    void setupWindow() override;
    void onCommand(int id) override;
};

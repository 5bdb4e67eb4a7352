// The desktop's media controls (media keys, the sound menu, remote commands) as one more
// hand on the player's buttons: each command goes through the button it stands for, with
// that button's sounds and end-of-order rules, and is refused where the button is disabled.
// What it is not: a second player; it keeps no state of its own.
#pragma once

#include "platform/desktop/MediaRemote.h"

class PlayerView;

class RemoteControl : public desktop::MediaRemote {
public:
    explicit RemoteControl(PlayerView& view);

    desktop::RemoteState remoteState() override;
    std::int64_t positionUs() override;
    void command(desktop::RemoteCommand command) override;
    bool seekBy(std::int64_t offsetUs) override;
    bool seekTo(int trackNumber, std::int64_t positionUs) override;
    void setVolume(double volume) override;
    void setLoop(bool loop) override;
    void setShuffle(bool shuffle) override;

private:
    // Acts as a click on the button would; false when the button is disabled.
    bool press(int buttonId);
    bool discPresent() const;
    std::int64_t trackLengthUs(int track) const;

    PlayerView& m_view;
};

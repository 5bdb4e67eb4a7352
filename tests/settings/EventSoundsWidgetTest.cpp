// Event sounds play for the transport actions only while they are switched on, each button
// with its alias.
#include "PlayerFixture.h"

#include "platform/audio/AudioSystem.h"
#include "platform/audio/EventSound.h"
#include "platform/audio/Mixer.h"
#include "settings/EventSounds.h"

#include <cstdlib>
#include <fstream>

namespace {

// A one-second 16-bit stereo WAV file of a quiet square wave.
void writeWav(const std::filesystem::path& path)
{
    constexpr std::uint32_t frames = 44100;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + frames * 4);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(2);
    u32(44100);
    u32(44100 * 4);
    u16(4);
    u16(16);
    out << "data";
    u32(frames * 4);
    for (std::uint32_t i = 0; i < frames * 2; ++i)
        u16(static_cast<std::uint16_t>(i / 100 % 2 ? 2000 : -2000));
}

class EventSounds : public PlayerFixture {
protected:
    void SetUp() override
    {
        writeWav(dir.path() / "click.wav");
        writeFile("WIN.INI",
            "[sounds]\nQuibrelRepeat=" + (dir.path() / "click.wav").string()
                + ", Quibrel : Repeat\n");
        start();
    }
    void TearDown() override { audio::sndPlaySound(nullptr, 0); }
};

TEST_F(EventSounds, PlayOnlyWhileSwitchedOn)
{
    engine->eventSounds = false;
    window->onCommand(kRepeatButton);
    EXPECT_FALSE(audio::processMixer().soundPlaying());
    engine->eventSounds = true;
    window->onCommand(kRepeatButton);
    EXPECT_TRUE(audio::processMixer().soundPlaying());
}

// Each button plays its own alias: with only that alias in [sounds] it sounds, and with every
// other alias there but not its own it stays silent.
TEST_F(EventSounds, EachButtonPlaysItsAlias)
{
    const std::array<const char*, 5> aliases { kPlaySound, kPauseSound, kStopSound, kRepeatSound,
        kEjectSound };
    const std::pair<int, const char*> rows[] { { kPlayButton, kPlaySound },
        { kPauseButton, kPauseSound }, { kStopButton, kStopSound }, { kRepeatButton, kRepeatSound },
        { kEjectButton, kEjectSound }, { kNextButton, kPlaySound }, { kPreviousButton, kPlaySound },
        { kShuffleButton, kPlaySound } };
    const std::string click = (dir.path() / "click.wav").string();
    engine->eventSounds = true;
    for (const auto& [button, alias] : rows) {
        SCOPED_TRACE(alias);
        writeFile("WIN.INI", "[sounds]\n" + std::string(alias) + "=" + click + "\n");
        audio::sndPlaySound(nullptr, 0);
        window->onCommand(button);
        EXPECT_TRUE(audio::processMixer().soundPlaying()) << button;

        std::string others = "[sounds]\n";
        for (const char* other : aliases)
            if (std::string_view(other) != alias)
                others += std::string(other) + "=" + click + "\n";
        writeFile("WIN.INI", others);
        audio::sndPlaySound(nullptr, 0);
        window->onCommand(button);
        EXPECT_FALSE(audio::processMixer().soundPlaying()) << button;
    }
}

}

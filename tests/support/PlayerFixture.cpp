// The main-window fixture.
#include "PlayerFixture.h"

#include "platform/ui/BitmapButton.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/SystemMetrics.h"

#include <cstdlib>
#include <fstream>

// dir is declared before winIni and programDirectory, so its path exists when these initializers
// read it.
PlayerFixture::PlayerFixture()
    : winIni("QUIBREL_WININI", (dir.path() / "WIN.INI").c_str())
    , programDirectory(dir.path().string())
{
    // The destructor sets the size back to 0, 0.
    platform::setScreenSizeForTests(1024, 768);
    writeFile("QBREL.INI", "[information]\nversion=600\n");
    // Every message box is recorded in boxes and answered with IDOK at once, so no test waits on
    // one.
    platform::setMessageBoxScript([this](const platform::MessageBoxCall& call) {
        boxes.push_back(call);
        return platform::IDOK;
    });
    // A dialog that opens by itself (the CD Index dialog for the unknown test disc) is cancelled;
    // tests of dialogs install their own script.
    platform::setDialogScript([](platform::Dialog&) { return platform::IDCANCEL; });
}

PlayerFixture::~PlayerFixture()
{
    // The window goes while the scripts and screen size are still in place, so anything it shows
    // while closing is still answered and recorded.
    window.reset();
    platform::setMessageBoxScript({});
    platform::setDialogScript({});
    platform::setScreenSizeForTests(0, 0);
}

void PlayerFixture::start()
{
    window = std::make_unique<PlayerWindow>();
    window->setUp();
    // discEngine is read only after setUp, so engine is what the window left there.
    engine = discEngine;
}

QString PlayerFixture::readout(int id) const
{
    // There is no bound check: id minus kReadoutIdBase must index one of the window's readouts.
    return window->readouts[id - kReadoutIdBase]->text();
}
bool PlayerFixture::visible(int id) const
{
    // isVisibleTo asks about visibility relative to the window, so the answer holds even though
    // the offscreen window itself is never shown.
    return window->buttons[id - kButtonIdBase]->isVisibleTo(window.get());
}
bool PlayerFixture::enabled(int id) const
{
    return window->buttons[id - kButtonIdBase]->isEnabled();
}

std::vector<MciCall> PlayerFixture::takePlays()
{
    std::vector<MciCall> plays;
    for (const auto& call : device.calls)
        if (call.command == mci::MCI_PLAY)
            plays.push_back(call);
    // All recorded calls are cleared, not only the plays, so other commands since the last take
    // are dropped too.
    device.calls.clear();
    return plays;
}

std::vector<std::uint32_t> PlayerFixture::playedTracks()
{
    std::vector<std::uint32_t> tracks;
    for (const auto& call : takePlays())
        tracks.push_back(call.from);
    return tracks;
}

void PlayerFixture::program(const std::vector<int>& tracks)
{
    engine->playMode = Programmed;
    engine->orderCount = static_cast<std::uint8_t>(tracks.size());
    // The program fills playOrder from index 1, leaving index 0 as it was; orderCount is a byte,
    // so the list must stay under 256 tracks.
    for (std::size_t k = 0; k < tracks.size(); ++k)
        engine->playOrder[k + 1] = static_cast<std::uint8_t>(tracks[k]);
}

void PlayerFixture::writeFile(const std::string& name, const std::string& contents)
{
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when writeFile returns.
    std::ofstream(dir.path() / name, std::ios::binary) << contents;
}

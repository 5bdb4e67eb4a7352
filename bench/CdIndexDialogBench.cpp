// The CD Index dialog from the user's side: from the system menu's command to the dialog
// painted, and from the click on Save (answered Yes) to the main window painted with the new
// titles, over a 10,000-disc index (about 5 MB) whose rewrite is synced to disk.
#include "IndexDirectory.h"
#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"
#include "platform/mci/Mci.h"
#include "platform/system/Process.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureSource.h"
#include "platform/ui/StaticText.h"
#include "platform/ui/Timers.h"
#include "resources/Resources.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <fstream>

namespace {

// The device reports this as the disc's length in seconds, and the index the Player sets up holds
// a record for every id from 1 to kDiscs, so this disc is one it already knows.
constexpr DiscId kDiscId = 4473; // the length the device below reports

// Answers every command from memory with success: a stopped drive with kTracks tracks, at the
// start of track 1, of kDiscId seconds. Any other status item reads 1.
struct Device : mci::MciDriver {
    mci::ErrorCode sendCommand(
        mci::DeviceId, std::uint32_t command, std::uint32_t, mci::ParamBlock parms) override
    {
        // Open hands back device id 1, so that the later commands have a device to address.
        if (command == mci::MCI_OPEN)
            std::get<mci::OpenParms*>(parms)->deviceId = 1;
        if (auto* status = std::get_if<mci::StatusParms*>(&parms)) {
            switch ((*status)->item) {
            case mci::MCI_STATUS_MODE:
                (*status)->returnValue = mci::MCI_MODE_STOP;
                break;
            case mci::MCI_STATUS_NUMBER_OF_TRACKS:
                (*status)->returnValue = kTracks;
                break;
            case mci::MCI_STATUS_POSITION:
                (*status)->returnValue = mci::packPosition(1, 0, 0, 0);
                break;
            case mci::MCI_STATUS_LENGTH:
                (*status)->returnValue = mci::packLength(kDiscId / 60, kDiscId % 60, 0);
                break;
            default:
                (*status)->returnValue = 1;
            }
        }
        return 0;
    }
    std::string errorString(mci::ErrorCode) override { return {}; }
};

class Player {
public:
    // The profile, program directory, driver and dialog script are all set before the window
    // exists. Any dialog it runs while setting up or showing is then cancelled at once rather than
    // left waiting for input.
    Player()
    {
        std::ofstream(m_index.directory() + "QBREL.INI") << "[information]\nversion=600\n";
        platform::setProgramDirectory(m_index.directory());
        mci::setDriver(&m_device);
        platform::setDialogScript([](platform::Dialog&) { return platform::IDCANCEL; });
        window = std::make_unique<PlayerWindow>();
        window->setUp();
        window->show();
    }
    // The window is reset here because members are destroyed in reverse order. Without this line,
    // m_device, m_clock and m_index would go before window, and the window would be torn down
    // after its driver and directory.
    ~Player()
    {
        window.reset();
        platform::setDialogScript({});
        mci::setDriver(nullptr);
    }
    std::unique_ptr<PlayerWindow> window;

private:
    IndexDirectory m_index;
    platform::ScopedManualTimers m_clock;
    Device m_device;
};

void openToPainted(benchmark::State& state)
{
    Player player;
    // Replaces the constructor's script, so each open shows the dialog and paints it fully inside
    // the timed loop before it is cancelled.
    platform::setDialogScript([](platform::Dialog& dialog) {
        dialog.show();
        benchmark::DoNotOptimize(dialog.grab()); // paints the frame and every control
        return platform::IDCANCEL;
    });
    for (auto _ : state)
        player.window->onSysCommand(kCdIndexCommand);
}
BENCHMARK(openToPainted)->Unit(benchmark::kMillisecond);

void saveToTitlesShown(benchmark::State& state)
{
    Player player;
    // Every message box is answered Yes, so the Save goes on to rewrite the index.
    platform::setMessageBoxScript([](const platform::MessageBoxCall&) { return platform::IDYES; });
    int round = 0;
    // Each round sets a different title, so every save changes the disc's record. Timing, paused
    // at the top of the loop, resumes only just before the click.
    platform::setDialogScript([&](platform::Dialog& dialog) {
        dialog.setItemText(101, QString("Disc title %1").arg(++round));
        state.ResumeTiming();
        dialog.clickItem(200);
        return platform::IDCANCEL;
    });
    for (auto _ : state) {
        state.PauseTiming();
        player.window->onSysCommand(kCdIndexCommand); // resumes at the click on Save
        // The main window's grab is inside the timed span, so the repaint with the new titles is
        // counted.
        benchmark::DoNotOptimize(player.window->grab());
    }
    // The script captures nothing, but it is cleared before the Player's destructor runs.
    platform::setMessageBoxScript({});
    // 1 when the third readout shows a saved title, 0 otherwise.
    state.counters["titles_shown"] = player.window->readouts[2]->text().startsWith("Disc title");
}
BENCHMARK(saveToTitlesShown)->Unit(benchmark::kMillisecond);

}

int main(int argc, char** argv)
{
    // Must be set before QApplication is built, since that is when the platform is chosen. No
    // display is then needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Set before any window or dialog loads its pictures.
    platform::setPictureSource({ resourceBitmap, resourceIcon });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

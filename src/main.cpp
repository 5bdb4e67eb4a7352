// Program start: the toolkit, the random generator, the CD-audio device, then the player with
// its remembered disc image, file drops and the desktop media controls.
#include "app/DiscImageDrop.h"
#include "app/PlayerApp.h"
#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"
#include "engine/Random.h"
#include "platform/desktop/MprisService.h"
#include "platform/mci/CdAudioDevice.h"
#include "platform/system/TerminationSignals.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureSource.h"
#include "resources/Resources.h"
#include "playback/RemoteControl.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication toolkit(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Windows"));
    QApplication::setFont(platform::dialogFont());
    platform::setPictureSource({ resources::bitmap, resources::icon });
    seedRandom();
    const auto device = mci::createCdAudioDevice();
    mci::setDriver(device.get());
    DiscImageDrop::restoreSource(fileDir() + "QBREL.INI");
    // A request to end (kill, Ctrl+C, a closed terminal) ends as a close of the window does:
    // the window's place is saved and autostop is honoured, also while a dialog of the set-up
    // is open.
    const platform::TerminationSignals endRequests([](int) { PlayerApp::quit(); });
    PlayerApp app;
    const DiscImageDrop drops(app.window());
    RemoteControl remote(app.window());
    const desktop::MprisService mediaControls(remote, "quibrel", "Quibrel", "quibrel");
    return app.run();
}

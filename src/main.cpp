// Program start: the toolkit, the random generator, the CD-audio device, then the player with
// its remembered disc image, file drops and the desktop media controls.
#include "app/DiscImageDrop.h"
#include "app/PlayerApp.h"
#include "engine/DiscEngine.h"
#include "engine/Random.h"
#include "platform/desktop/MprisService.h"
#include "platform/mci/CdAudioDevice.h"
#include "platform/ui/Fonts.h"
#include "playback/RemoteControl.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    QApplication toolkit(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Windows"));
    QApplication::setFont(platform::dialogFont());
    seedRandom();
    const auto device = mci::createCdAudioDevice();
    mci::setDriver(device.get());
    DiscImageDrop::restoreSource(fileDir() + "QBREL.INI");
    PlayerApp app;
    const DiscImageDrop drops(app.window());
    RemoteControl remote(app.window());
    const desktop::MprisService mediaControls(remote, "quibrel", "Quibrel", "quibrel");
    return app.run();
}

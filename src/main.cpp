// Program start: the toolkit, the random generator, the CD-audio device, then the player.
#include "app/PlayerApp.h"
#include "engine/Random.h"
#include "platform/mci/CdAudioDevice.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureSource.h"
#include "resources/Resources.h"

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
    PlayerApp app;
    return app.run();
}

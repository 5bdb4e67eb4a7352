// The sound applet: the player's event sounds and the wave files they play.
#include "platform/ui/DisplayChoice.h"
#include "platform/ui/Fonts.h"
#include "soundapplet/SoundAppletDialog.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv)
{
    platform::preferXWayland();
    QApplication toolkit(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Windows"));
    QApplication::setFont(platform::dialogFont());
    SoundAppletDialog applet;
    applet.execute();
    return 0;
}

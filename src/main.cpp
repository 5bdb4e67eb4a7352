// Program start: the command line, the one player per desktop, the toolkit, the random
// generator, the CD-audio device, then the player with its disc, file drops, the desktop media
// controls and the requests of later launches.
#include "app/CommandLine.h"
#include "app/DiscImageDrop.h"
#include "app/PlayerApp.h"
#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"
#include "engine/Random.h"
#include "platform/cdrom/DriveChoice.h"
#include "platform/desktop/MprisService.h"
#include "platform/desktop/SingleInstance.h"
#include "platform/mci/CdAudioDevice.h"
#include "platform/system/TerminationSignals.h"
#include "platform/ui/DisplayChoice.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PictureSource.h"
#include "playback/RemoteControl.h"
#include "resources/Resources.h"

#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <filesystem>

namespace {

// The status of a launch that ends because another player runs on the same files.
constexpr int kOtherPlayerStatus = 1;

// A later launch hands its disc to a player that may run in another directory.
std::string absoluteSource(const std::string& source)
{
    if (source.empty() || source == "demo")
        return source;
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(source, error);
    return error ? source : path.lexically_normal().string();
}

} // namespace

int main(int argc, char** argv)
{
    const CommandLine line = CommandLine::parse({ argv + (argc > 0 ? 1 : 0), argv + argc });
    switch (line.action) {
    case CommandLine::Action::Help:
        std::fputs(CommandLine::helpText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(CommandLine::versionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Misused:
        std::fprintf(stderr, "quibrel: %s\nTry 'quibrel --help'.\n", line.fault.c_str());
        return CommandLine::kMisusedStatus;
    case CommandLine::Action::Run:
        break;
    }
    const std::string source = absoluteSource(line.source);

    // The toolkit sees the program's name only: the command line is ours, and a disc named
    // like one of the toolkit's options is still a disc.
    platform::preferXWayland();
    int toolkitArgc = argc > 0 ? 1 : 0;
    QApplication toolkit(toolkitArgc, argv);
    desktop::SingleInstance instance;
    const std::string lockPath = fileDir() + "quibrel-player.lock";
    switch (instance.claim(QString::fromStdString(source), lockPath)) {
    case desktop::SingleInstance::Claim::HandedOver:
        return 0;
    case desktop::SingleInstance::Claim::Taken:
        std::fprintf(
            stderr, "quibrel: another player is running on the files in %s\n", fileDir().c_str());
        return kOtherPlayerStatus;
    case desktop::SingleInstance::Claim::Unanswered:
        std::fprintf(stderr, "quibrel: the running player does not answer: %s\n",
            instance.fault().toLocal8Bit().constData());
        return kOtherPlayerStatus;
    case desktop::SingleInstance::Claim::Ours:
        break;
    }

    QApplication::setStyle(QStyleFactory::create("Windows"));
    QApplication::setFont(platform::dialogFont());
    platform::setPictureSource({ resourceBitmap, resourceIcon });
    seedRandom();
    const auto device = mci::createCdAudioDevice();
    mci::setDriver(device.get());
    DiscImageDrop::restoreSource(fileDir() + "QBREL.INI");
    // A disc named on the command line goes before QUIBREL_CDROM and the remembered one, as
    // a drop does, but is not remembered: the next start without it is as before.
    if (!source.empty())
        cdrom::chooseSource(source, cdrom::SourceChoice::Chosen);
    // A request to end (kill, Ctrl+C, a closed terminal) ends as a close of the window does:
    // the window's place is saved and autostop is honoured, also while a dialog of the set-up
    // is open.
    const platform::TerminationSignals endRequests([](int) { PlayerApp::quit(); });
    PlayerApp app;
    DiscImageDrop drops(app.window());
    RemoteControl remote(app.window());
    const desktop::MprisService mediaControls(remote, "quibrel", "Quibrel", "quibrel");
    // A later launch: the window comes to the front, also from the task bar, and the disc it
    // names plays as a dropped one does.
    instance.onRequest([&](const QString& request) {
        remote.command(desktop::RemoteCommand::Raise);
        if (!request.isEmpty())
            drops.play(request.toStdString());
    });
    return app.run();
}

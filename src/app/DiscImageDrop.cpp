// The dropped image goes in as a new disc does at a polling tick: the old disc is let go, the
// device is opened on the new source, the disc is read, and the CD Index dialog is offered
// when the index does not know it. Then it plays.
#include "app/DiscImageDrop.h"

#include "app/PlayerWindow.h"
#include "engine/DiscEngine.h"
#include "platform/cdrom/DriveChoice.h"
#include "platform/desktop/FileDropTarget.h"
#include "platform/profile/Profile.h"

namespace {
constexpr const char* kDriveSection = "drive";
constexpr const char* kSourceKey = "source";
}

DiscImageDrop::DiscImageDrop(PlayerWindow& window)
    : m_window(window)
{
    new desktop::FileDropTarget(
        &window, cdrom::isDiscImageName, [this](const std::string& path) { play(path); });
}

void DiscImageDrop::restoreSource(const std::string& iniPath)
{
    cdrom::chooseSource(profile::getPrivateProfileString(kDriveSection, kSourceKey, "", iniPath),
        cdrom::SourceChoice::Remembered);
}

void DiscImageDrop::play(const std::string& path)
{
    DiscEngine& engine = *discEngine;
    profile::writePrivateProfileString(kDriveSection, kSourceKey, path.c_str(), engine.iniPath);
    cdrom::chooseSource(path, cdrom::SourceChoice::Chosen);

    if (engine.playState == Playing || engine.playState == Paused)
        engine.stopPlay(true);
    m_window.showPlayButton();
    // The tick's open lets go of the old instance first (also one left open by an open that
    // found no disc), so the new instance builds its drive from the new source.
    engine.closeDevice();
    m_window.enterNoDiscState();
    m_window.pollTick();
    if (engine.deviceOpen && engine.mediaPresent)
        m_window.onCommand(kPlayButton);
}

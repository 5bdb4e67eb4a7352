// The one object that holds what the player knows about the drive and the disc: the open
// CD-audio device, the disc's identity, titles, play state and play order, and the option
// flags loaded from the settings file. Other parts of the program read and write its fields
// directly; it has no accessors and is never destroyed or replaced while the program runs.
#pragma once

#include "engine/NumberText.h"
#include "engine/TitleSlot.h"
#include "platform/ui/WindowHandle.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class OnlineLookup;

enum PlayState : std::uint8_t { Stopped = 0, Paused = 1, Playing = 2, NoDisc = 3 };
enum PlayMode : std::uint8_t { Normal = 0, Shuffled = 1, Programmed = 2 };

class DiscEngine {
public:
    DiscEngine();
    virtual ~DiscEngine();

    // Device operations.
    virtual void openDevice();
    virtual void closeDevice();
    // Fills the title slots from the disc index, or with default titles; true when found.
    virtual bool lookupTitles();
    virtual void readDisc();
    virtual void stopPlay(bool rewind);
    virtual void playTrack(std::uint8_t track);
    virtual bool checkMedia();

    void resetPosition();
    // The version the settings file holds (0 without one); a file that cannot be read counts as
    // current and is left alone.
    int checkSettingsVersion();
    void loadSettings();
    void readVolume();
    void setVolume(std::uint8_t step);
    void shuffleOrder();
    // Rewrites the disc index with this disc's record; false (after telling the user) when
    // the index could not be written.
    bool writeDiscRecord();

    TitleSlots titles {};
    std::uint8_t trackCount = 0;
    std::uint8_t currentTrack = 0;
    std::uint8_t playMode = Normal;
    std::uint8_t orderPos = 0;
    std::uint8_t playState = Stopped;
    std::uint16_t deviceId = 0;
    // deviceId names an instance that is still open, also after an open that found no disc
    // (deviceOpen false); openDevice closes it first so that instances never pile up.
    bool deviceIdOpen = false;
    std::uint8_t orderCount = 0;
    std::array<std::uint8_t, 256> playOrder {}; // entries 1..255; entry 0 unused
    bool repeatOn = false;
    bool mediaPresent = false;
    bool deviceOpen = false;
    bool discRemoved = false;
    std::uint32_t lastError = 0;
    DiscId discId = 0;
    std::uint32_t lastMode = 0;
    std::string iniPath; // fileDir() + "QBREL.INI"; not cut to a fixed size (paths can be long)
    bool volumeEnabled = false;
    std::uint16_t volumeLevel = 0;
    std::int16_t audioChannel = -1;
    std::uint8_t iconGroup = 0;
    std::uint8_t iconLastFrame = 0;
    std::uint8_t iconFrame = 0;
    bool animatedIcons = false;
    bool alwaysOnTop = false;
    bool smallFootprint = false;
    bool eventSounds = false;
    // Set when the environment's OS names the NT family, as it never does on Linux: the
    // program then keeps the device open across a disc change instead of reopening it.
    bool isWindowsNT = false;
    bool autoStart = false;
    bool autoStop = false;
    // Whether discs the index lacks are looked up in the online title database (the default).
    bool lookupOnline = true;
    // The titles found online this run; never null.
    std::unique_ptr<OnlineLookup> online;
    platform::WindowHandle notifyWindow = platform::kNoWindow;
};

// The program-wide reference to the one engine; set by the main window's constructor.
inline DiscEngine* discEngine = nullptr;

// Creates the engine that discEngine refers to from now on. The program does so once; tests
// start each case with a fresh one.
DiscEngine& createDiscEngine();

// The directory of the program's own file, ending in '/'.
std::string programDir();

// Where QBREL.INI, cdlist.idx and cdlist.tmp lie: programDir() when the user may write there,
// else the configuration directory beside WIN.INI. Ends in '/'.
std::string fileDir();

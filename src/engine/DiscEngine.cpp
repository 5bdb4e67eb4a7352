// Construction of the engine and the directories the whole program uses.
#include "engine/DiscEngine.h"

#include "engine/OnlineLookup.h"

#include "platform/profile/FileDirectory.h"
#include "platform/system/Process.h"

#include <memory>
#include <strings.h>

DiscEngine::DiscEngine()
    : online(std::make_unique<OnlineLookup>())
{
    iniPath = fileDir() + "QBREL.INI";
    auto os = platform::environmentValue("OS");
    // True only when the OS variable exists and equals WINDOWS_NT in any case; pollTick then skips
    // reopening the device when a disc arrives.
    isWindowsNT = os && strcasecmp(os->c_str(), "WINDOWS_NT") == 0;
}

DiscEngine::~DiscEngine() = default;

DiscEngine& createDiscEngine()
{
    // Each call replaces and destroys the previous engine and points discEngine at the new one.
    static std::unique_ptr<DiscEngine> engine;
    engine = std::make_unique<DiscEngine>();
    discEngine = engine.get();
    return *engine;
}

std::string programDir() { return platform::programDirectory(); }

std::string fileDir() { return profile::fileDirectory(); }

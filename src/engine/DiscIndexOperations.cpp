// The engine's two operations on the disc index, over the files in fileDir().
#include "engine/DiscEngine.h"
#include "engine/DiscIndexFile.h"
#include "engine/DiscTextTitles.h"
#include "engine/OnlineLookup.h"
#include "platform/ui/MessageBox.h"

bool DiscEngine::lookupTitles()
{
    if (DiscIndexFile(fileDir()).lookup(discId, trackCount, titles))
        return true;
    // An unknown disc starts with the names the online database has for it, and with those it
    // carries itself, which win where both name the same thing.
    online->offerTitles(*this);
    takeDiscTextTitles(*this);
    return false;
}

bool DiscEngine::writeDiscRecord()
{
    IndexError error = DiscIndexFile(fileDir()).rewrite(discId, trackCount, titles);
    if (!error)
        return true;
    platform::messageBox(notifyWindow, error.message(), "Quibrel", platform::MB_OK);
    return false;
}

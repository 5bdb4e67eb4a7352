// The engine's two operations on the disc index, over the files in fileDir().
#include "engine/DiscIndexFile.h"
#include "engine/DiscEngine.h"
#include "engine/DiscTextTitles.h"
#include "platform/ui/MessageBox.h"

bool DiscEngine::lookupTitles()
{
    if (DiscIndexFile(fileDir()).lookup(discId, trackCount, titles))
        return true;
    // An unknown disc that names itself starts with those names instead of the defaults.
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

// The engine's two operations on the disc index, over the files in fileDir().
#include "discindex/DiscIndexFile.h"
#include "platform/ui/MessageBox.h"

bool DiscEngine::lookupTitles()
{
    return DiscIndexFile(fileDir()).lookup(discId, trackCount, titles);
}

bool DiscEngine::writeDiscRecord()
{
    IndexError error = DiscIndexFile(fileDir()).rewrite(discId, trackCount, titles);
    if (!error)
        return true;
    platform::messageBox(notifyWindow, error.message(), "Quibrel", platform::MB_OK);
    return false;
}

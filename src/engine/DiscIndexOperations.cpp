// The engine's two operations on the disc index, over the files in the program's directory.
#include "discindex/DiscIndexFile.h"
#include "engine/DiscEngine.h"
#include "platform/ui/MessageBox.h"

bool DiscEngine::lookupTitles()
{
    return DiscIndexFile(programDir()).lookup(discId, trackCount, titles);
}

bool DiscEngine::writeDiscRecord()
{
    IndexError error = DiscIndexFile(programDir()).rewrite(discId, trackCount, titles);
    if (!error)
        return true;
    platform::messageBox(notifyWindow, error.message(), "Quibrel", platform::MB_OK);
    return false;
}

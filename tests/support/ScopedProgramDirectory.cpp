// setProgramDirectory, undone.
#include "ScopedProgramDirectory.h"

#include "platform/system/Process.h"

// m_old is read before the body redirects, and set() leaves it alone, so it keeps the directory
// from before the first redirection.
ScopedProgramDirectory::ScopedProgramDirectory(const std::string& directory)
    : m_old(platform::programDirectory())
{
    platform::setProgramDirectory(directory);
}

ScopedProgramDirectory::~ScopedProgramDirectory() { platform::setProgramDirectory(m_old); }

void ScopedProgramDirectory::set(const std::string& directory)
{
    platform::setProgramDirectory(directory);
}

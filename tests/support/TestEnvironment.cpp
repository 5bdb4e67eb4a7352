// The shared test environment.
#include "TestEnvironment.h"

TestEnvironment::TestEnvironment()
    : m_audio("QUIBREL_AUDIO", "null")
    , m_winIni("QUIBREL_WININI", (m_dir.path() / "WIN.INI").c_str())
{
}

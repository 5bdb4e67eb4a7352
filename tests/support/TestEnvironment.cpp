// The shared test environment.
#include "TestEnvironment.h"

TestEnvironment::TestEnvironment()
    : m_audio("QUIBREL_AUDIO", "null")
    , m_winIni("QUIBREL_WININI", (m_dir.path() / "WIN.INI").c_str())
    // Refused at once: a lookup that a test sets off ends without a name lookup or a wait.
    , m_titleService("QUIBREL_MUSICBRAINZ_URL", "http://127.0.0.1:1/ws/2")
{
}

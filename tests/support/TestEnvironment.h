// What every test runs with, set up once by the test mains: the silent sound output, and a
// WIN.INI of its own in a temporary directory, so that no test reaches the user's files or a
// sound server. Tests that need another WIN.INI point QUIBREL_WININI elsewhere with a ScopedEnv.
#pragma once

#include "ScopedEnv.h"
#include "TempDir.h"

#include <gtest/gtest.h>

class TestEnvironment : public testing::Environment {
public:
    TestEnvironment();

private:
    TempDir m_dir;
    ScopedEnv m_audio;
    ScopedEnv m_winIni;
};

// What every test runs with, set up once by the test mains: the silent sound output, a
// WIN.INI of its own in a temporary directory, and an online title service at a closed local
// port, so that no test reaches the user's files, a sound server or the network. Tests that need
// another WIN.INI point QUIBREL_WININI elsewhere with a ScopedEnv.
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
    ScopedEnv m_titleService;
};

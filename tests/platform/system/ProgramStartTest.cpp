// Starting a program detached: a real one starts in its directory, a missing one does not.
#include "TempDir.h"

#include "platform/system/ProgramStart.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

TEST(ProgramStart, StartsInTheGivenDirectoryOrReportsFailure)
{
    TempDir dir;
    const std::string marker = "started";
    ASSERT_TRUE(platform::startProgram({ "/bin/sh", { "-c", "touch " + marker }, dir.path() }));
    const auto made = dir.path() / marker;
    for (int i = 0; i < 500 && !std::filesystem::exists(made); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(std::filesystem::exists(made));

    EXPECT_FALSE(platform::startProgram({ (dir.path() / "missing").string(), {}, dir.path() }));
}

} // namespace

// Where the program's own files go: beside the program while it may write there, else in the
// directory of WIN.INI, made when missing.
#include "platform/profile/FileDirectory.h"
#include "ScopedEnv.h"
#include "ScopedProgramDirectory.h"
#include "TempDir.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FileDirectoryTest : public testing::Test {
protected:
    std::string configDir() const { return (dir.path() / "config/quibrel/").string(); }

    TempDir dir;
    ScopedEnv winIni { "QUIBREL_WININI", (dir.path() / "config/quibrel/WIN.INI").c_str() };
    ScopedProgramDirectory programDirectory { dir.path().string() };
};

TEST_F(FileDirectoryTest, AWritableProgramDirectoryKeepsTheFiles)
{
    EXPECT_EQ(profile::fileDirectory(), dir.path().string() + "/");
    EXPECT_FALSE(std::filesystem::exists(configDir()));
}

TEST_F(FileDirectoryTest, AProgramDirectoryTheUserCannotWriteSendsThemBesideWinIni)
{
    // A directory that is not there cannot be written by anyone, root included.
    programDirectory.set((dir.path() / "installed").string());
    EXPECT_EQ(profile::fileDirectory(), configDir());
    EXPECT_TRUE(std::filesystem::is_directory(configDir()));

    if (::geteuid() == 0)
        return; // file modes do not stop root; the install test covers a read-only mount
    std::filesystem::create_directory(dir.path() / "installed");
    ::chmod((dir.path() / "installed").c_str(), 0555);
    EXPECT_EQ(profile::fileDirectory(), configDir());
    ::chmod((dir.path() / "installed").c_str(), 0755);
}

} // namespace

// TempDir: mkdtemp for a unique name, so tests running in parallel never share a directory.
#include "TempDir.h"

#include <array>
#include <cstdlib>

TempDir::TempDir()
{
    std::array<char, 32> name { "/tmp/quibrel-test-XXXXXX" };
    if (::mkdtemp(name.data()))
        m_path = name.data();
}

TempDir::~TempDir()
{
    if (m_path.empty())
        return;
    std::error_code error;
    // Tests may leave read-only directories behind; make them writable so removal succeeds.
    std::filesystem::permissions(
        m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, error);
    for (auto it = std::filesystem::recursive_directory_iterator(m_path, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_directory(error))
            std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                std::filesystem::perm_options::add, error);
    }
    std::filesystem::remove_all(m_path, error);
}

// Points the program directory somewhere else for the life of the object, and puts back the
// directory that was in force before, so that no test leaves its temporary folder behind for
// the next one.
#pragma once

#include <string>

class ScopedProgramDirectory {
public:
    explicit ScopedProgramDirectory(const std::string& directory);
    ~ScopedProgramDirectory();
    ScopedProgramDirectory(const ScopedProgramDirectory&) = delete;
    ScopedProgramDirectory& operator=(const ScopedProgramDirectory&) = delete;

    // Moves the redirection elsewhere; the destructor still restores the first directory.
    void set(const std::string& directory);

private:
    std::string m_old;
};

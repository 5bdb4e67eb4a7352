// Sets (or removes, with a null value) an environment variable for the life of the object,
// and puts back what was there before.
#pragma once

#include <optional>
#include <string>

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // Changes the value again (null removes it); the destructor still restores the first one.
    void set(const char* value);

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

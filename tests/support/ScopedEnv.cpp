// setenv and unsetenv, undone.
#include "ScopedEnv.h"

#include <cstdlib>

ScopedEnv::ScopedEnv(const char* name, const char* value)
    : m_name(name)
{
    // An unset variable leaves m_old empty, so the destructor removes the variable instead of
    // setting it to an empty string.
    if (const char* old = std::getenv(name))
        m_old = old;
    set(value);
}

void ScopedEnv::set(const char* value)
{
    if (value)
        ::setenv(m_name.c_str(), value, 1);
    else
        ::unsetenv(m_name.c_str());
}

ScopedEnv::~ScopedEnv()
{
    if (m_old)
        ::setenv(m_name.c_str(), m_old->c_str(), 1);
    else
        ::unsetenv(m_name.c_str());
}

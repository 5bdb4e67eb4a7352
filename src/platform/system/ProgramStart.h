// Starting another program of our own, detached and without a shell: the caller never waits
// for it and never learns more than whether it started. Tests script the answer instead.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct ProgramStartCall {
    std::string program; // a path to an executable file
    std::vector<std::string> arguments;
    std::string directory; // the started program's working directory
};

// UI thread. True when the program was started; false when it could not be (a missing or
// non-executable file).
bool startProgram(const ProgramStartCall& call);

// While a script is installed, startProgram starts nothing: it hands the call to the script
// and returns its answer. Pass an empty function to remove it.
void setProgramStartScript(std::function<bool(const ProgramStartCall&)> script);

} // namespace platform

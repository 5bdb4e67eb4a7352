// The order is kept through two pipes, one byte for "I am at the replacement or waiting for
// the lock". A writer that waits for the lock says so at every retry, and one that has finished
// closes its pipe, so that neither can wait for the other for good.
#include "TwoWriters.h"

#include "platform/system/FileLock.h"
#include "platform/system/FileReplacement.h"

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A bound for a wait that only a fault of the order itself would reach.
constexpr int kOrderGuardMs = 20000;

[[noreturn]] void runWriter(
    int writer, int rounds, int fromOther, int toOther, const std::function<bool(int, int)>& write)
{
    std::signal(SIGPIPE, SIG_IGN);
    const char token = 'x';
    platform::FileReplacement::setRenameHook([&](const std::string&) {
        (void)!::write(toOther, &token, 1);
        pollfd in { fromOther, POLLIN, 0 };
        char got;
        if (::poll(&in, 1, kOrderGuardMs) != 1 || ::read(fromOther, &got, 1) < 0)
            ::_exit(3);
    });
    platform::FileLock::setContentionHook([&](const std::string&) {
        (void)!::write(toOther, &token, 1);
        return 0;
    });
    for (int round = 0; round < rounds; ++round) {
        if (!write(writer, round))
            ::_exit(1);
    }
    ::_exit(0);
}

}

bool writeFromTwoProcesses(int rounds, const std::function<bool(int writer, int round)>& write)
{
    int pipes[2][2]; // pipes[w]: what writer w reads
    if (::pipe(pipes[0]) != 0 || ::pipe(pipes[1]) != 0)
        return false;
    pid_t children[2];
    for (int writer = 0; writer < 2; ++writer) {
        children[writer] = ::fork();
        if (children[writer] == 0) {
            const int other = 1 - writer;
            ::close(pipes[writer][1]);
            ::close(pipes[other][0]);
            runWriter(writer, rounds, pipes[writer][0], pipes[other][1], write);
        }
    }
    for (auto& pipe : pipes) {
        ::close(pipe[0]);
        ::close(pipe[1]);
    }
    bool ok = true;
    for (pid_t child : children) {
        int status = 0;
        ok = child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
            && WEXITSTATUS(status) == 0 && ok;
    }
    return ok;
}

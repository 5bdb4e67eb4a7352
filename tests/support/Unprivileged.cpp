// fork, drop to "nobody", run, report.
#include "Unprivileged.h"

#include <cstdlib>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

std::optional<int> runUnprivileged(const std::function<int()>& body)
{
    // Only root looks up "nobody"; anyone else runs the body as themselves.
    const passwd* nobody = ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
    // Running as root without a "nobody" account, or with one whose uid is 0, cannot drop
    // privileges, so the answer is nullopt.
    if (::geteuid() == 0 && (!nobody || nobody->pw_uid == 0))
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        if (nobody && (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0))
            std::_Exit(125);
        // std::_Exit ends the child without exit handlers or flushing stdio buffers copied from
        // the parent.
        std::_Exit(body());
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status) == 125 ? std::nullopt : std::optional<int>(WEXITSTATUS(status));
}

// Runs a piece of a test in a forked child, for what must not touch the test
// program itself: giving up privileges, a tight memory limit.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace tandora::testing {

// What `work` returns in the child, or a line saying the child failed.
template <class Work>
std::string InChild(Work work) {
    int fds[2];
    if (::pipe(fds) != 0) return "(no pipe to a child)";
    const pid_t child = ::fork();
    if (child < 0) return "(no child)";
    if (child == 0) {
        ::close(fds[0]);
        const std::string said = work();
        (void)!::write(fds[1], said.data(), said.size());
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "(the child failed)";
    return said;
}

}  // namespace tandora::testing

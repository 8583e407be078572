// Ends the test program with a message when a scope is not left in time: a
// call that blocks fails its test instead of hanging the suite.
#pragma once

#include <signal.h>
#include <unistd.h>

namespace tandora::testing {

class Deadline {
public:
    explicit Deadline(unsigned seconds) {
        struct sigaction action {};
        action.sa_handler = [](int) {
            static const char kText[] = "a call that must not block did not return in time\n";
            (void)!::write(2, kText, sizeof kText - 1);
            ::_exit(3);
        };
        ::sigaction(SIGALRM, &action, nullptr);
        ::alarm(seconds);
    }
    ~Deadline() { ::alarm(0); }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;
};

}  // namespace tandora::testing

/*
 * Carries a signal out of its handler to the event loop through a socket pair. WriteSignalDown
 * writes the number to g_write; the notifier on g_read reads it, keeps it in last_ and calls
 * close_. The descriptors are global because a handler is given no object.
 */
#include "ui/app/signal_close.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace tandora {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler's end and the event loop's end of the socket pair.
int g_write = -1;
int g_read = -1;

extern "C" void WriteSignalDown(int signal) {
    // Only what is safe in a handler: one write that never waits.
    const int saved = errno;
    const char number = static_cast<char>(signal);
    (void)!::write(g_write, &number, 1);
    errno = saved;
}

void SetAction(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Slow system calls that a signal interrupts are resumed where possible instead of failing
    // with EINTR.
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

}  // namespace

SignalClose::SignalClose(std::function<void()> close, QObject* parent) : QObject(parent), close_(std::move(close)) {
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) return;
    g_write = pair[0];
    g_read = pair[1];
    notifier_ = new QSocketNotifier(g_read, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        // The socket is emptied before close_ runs, so a burst closes once: 15 and 2 waiting
        // together leave last_ at 2.
        char numbers[16];
        ssize_t n = 0;
        while ((n = ::read(g_read, numbers, sizeof numbers)) > 0) last_ = numbers[n - 1];
        if (close_) close_();
    });
    SetAction(WriteSignalDown);
}

void SignalClose::Ending() {
    ending_ = true;
    SetAction(SIG_IGN);
}

SignalClose::~SignalClose() {
    if (!notifier_) return;
    // The handler is taken off before its descriptor closes, so a later signal does not write to a
    // closed one.
    if (!ending_) SetAction(SIG_DFL);
    delete notifier_;
    ::close(g_write);
    ::close(g_read);
    g_write = g_read = -1;
}

}  // namespace tandora

#include "ui/app/thread_room.h"

#include <QSemaphore>
#include <QThreadPool>

#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace tandora {

namespace {

// The counting child's threads only have to exist.
void* WaitForever(void*) {
    for (;;) ::pause();
}

// A pool thread that has not started by then never will: starting one is a
// matter of milliseconds.
constexpr int kPoolStartMs = 5000;

}  // namespace

std::optional<int> ThreadsToSpare(int most) {
    if (most <= 0) return 0;
    const pid_t child = ::fork();
    if (child < 0) {
        // The child would have taken one place under the limit, as one thread does.
        if (errno == EAGAIN) return 0;
        return std::nullopt;
    }
    if (child == 0) {
        pthread_attr_t small;
        ::pthread_attr_init(&small);
        ::pthread_attr_setstacksize(&small, 256 * 1024);
        // The child itself holds one of the places the parent's threads
        // would take, so it starts one fewer.
        int started = 0;
        pthread_t thread;
        while (started < std::min(most - 1, 250) && ::pthread_create(&thread, &small, WaitForever, nullptr) == 0)
            ++started;
        ::_exit(started);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return std::nullopt;
    if (!WIFEXITED(status)) return std::nullopt;
    return WEXITSTATUS(status) + 1;
}

bool KeepDrawingThreads(int count) {
    count = std::max(count, 1);
    QThreadPool& pool = *QThreadPool::globalInstance();
    pool.setExpiryTimeout(-1);
    pool.setMaxThreadCount(count);
    // Each task holds its thread until all have started, so that each
    // starts a thread of its own. Shared, as a task that never ran must not
    // find it gone should it run after all.
    struct Start {
        QSemaphore arrived;
        QSemaphore go;
    };
    const auto start = std::make_shared<Start>();
    for (int i = 0; i < count; ++i)
        pool.start([start] {
            start->arrived.release();
            start->go.acquire();
        });
    const bool all = start->arrived.tryAcquire(count, kPoolStartMs);
    start->go.release(count);
    return all;
}

}  // namespace tandora

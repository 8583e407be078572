// The start-up measurement's protocol, shared by the game and the bench's bare
// window: once the first frame has reached the window's surface, print
// "frame: " and the CLOCK_MONOTONIC time in nanoseconds, then quit.
#pragma once

#include <QCoreApplication>
#include <QObject>

#include <cstdio>
#include <ctime>

namespace tandora {

// Call from the paint that draws the first frame; the report is queued so it
// runs after that paint has been flushed.
inline void ReportFirstFrameAndQuit(QObject* context) {
    QMetaObject::invokeMethod(
        context,
        [] {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("frame: %lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

}  // namespace tandora

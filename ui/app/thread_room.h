// The threads the game can have. A limit on processes (ulimit -u, or a
// cgroup's pids.max) also limits threads, and Qt does not survive a thread it
// could not start: the display's event reader and the accessibility bus's
// connection are threads that everything waits on, and Qt draws large
// images, such as the scaled table, in pieces handed to its global thread
// pool and waits for them all. A piece handed to a thread that never started
// is waited for forever, on the window thread, so the window freezes and
// even the signal to end it is never read. So the start counts what can be
// had before Qt starts any thread, and gives the pool threads of its own
// that stay for the life of the program.
#pragma once

#include <optional>

namespace tandora {

// How many threads this process could start now besides its own, counting
// up to `most`; none when the limit is reached, nothing when it cannot be
// told. Counted in a child process that is reaped before this returns, so
// nothing counted still holds a place under the limit afterwards.
std::optional<int> ThreadsToSpare(int most);

// Gives QThreadPool::globalInstance() `count` threads (at least one) that
// never expire, and never lets it try to start another: whatever is handed
// to it waits for one of these. Returns false, leaving the pool unusable,
// when not all of them started (another process took their places).
bool KeepDrawingThreads(int count);

}  // namespace tandora

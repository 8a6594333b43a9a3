#pragma once

// Shares a batch of independent tasks between the calling thread and whatever
// threads of the work pool are idle, when it starts or as they come free
// before its last task is claimed. The caller always takes part and never
// waits for a busy pool, so this may be called from a pool thread and from
// several places at once without deadlock or oversubscription.

#include <cstddef>
#include <functional>

class QThreadPool;

namespace quorvane {

// The pool all of the application's own background work runs on (the
// background helper, runInParallel, memory given back), one thread per core.
// It is not Qt's global pool: Qt's raster engine splits the fills of a large
// paint into slices on the global pool and the GUI thread waits for them, so
// a paint queued behind a parse there stopped the window until the parse let
// a thread go. Waited for when the application object is destroyed, as Qt
// waits for its global pool.
QThreadPool& workPool();

// How much lower than the GUI thread the pool's threads ask to be scheduled
// (a nice value, where the system has them).
inline constexpr int kWorkThreadNice = 5;

// Starts `task` on the work pool. Its thread gives way to the GUI thread
// whenever both want the processor, so that the window answers while every
// core parses or computes.
void startOnWorkPool(std::function<void()> task);

// Runs task(i) for every i in [0, count), in any order and possibly at the same
// time, and returns when all have finished.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& task);

// How many threads could work at once (at least 1).
std::size_t parallelWorkers();

} // namespace quorvane

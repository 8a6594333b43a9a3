#pragma once

// Shares a batch of independent tasks between the calling thread and whatever
// threads of the global pool are idle, when it starts or as they come free
// before its last task is claimed. The caller always takes part and never
// waits for a busy pool, so this may be called from a pool thread and from
// several places at once without deadlock or oversubscription.

#include <cstddef>
#include <functional>

namespace quorvane {

// Runs task(i) for every i in [0, count), in any order and possibly at the same
// time, and returns when all have finished.
void runInParallel(std::size_t count, const std::function<void(std::size_t)>& task);

// How many threads could work at once (at least 1).
std::size_t parallelWorkers();

} // namespace quorvane

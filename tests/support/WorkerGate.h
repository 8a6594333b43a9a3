#pragma once

// A gate that work on another thread waits at until the test opens it, so a
// test can act while the work is under way. Keep it where it outlives the work
// (a static), and open it however the test ends: closeForScope's guard does.

#include <QScopeGuard>
#include <condition_variable>
#include <mutex>

namespace quorvane::test {

struct WorkerGate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = true;
    int waiting = 0;

    void close() {
        const std::lock_guard lock(mutex);
        open = false;
    }
    // Closes the gate until the returned guard goes: a test that ends early
    // (a failed assertion) never leaves the work waiting for ever.
    [[nodiscard]] auto closeForScope() {
        close();
        return qScopeGuard([this] { release(); });
    }
    void release() {
        {
            const std::lock_guard lock(mutex);
            open = true;
        }
        changed.notify_all();
    }
    int waiters() {
        const std::lock_guard lock(mutex);
        return waiting;
    }
    void pass() {
        std::unique_lock lock(mutex);
        ++waiting;
        changed.wait(lock, [this] { return open; });
        --waiting;
    }
};

} // namespace quorvane::test

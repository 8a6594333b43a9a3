#pragma once

// One background computation of a view at a time: a newer start supersedes any
// running one, whose result is then dropped. The work runs on the global thread
// pool over data it owns or shares immutably (capture snapshots by value); the
// result is handed to `deliver` on the owner's thread, never after the owner is
// gone.

#include <QFutureWatcher>
#include <QObject>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace quorvane {

// Lets long work stop early once a newer start has made its result useless.
class RecomputeToken {
public:
    RecomputeToken(std::shared_ptr<const std::atomic<std::uint64_t>> current, std::uint64_t generation)
        : current_(std::move(current))
        , generation_(generation) {}
    bool isStale() const { return current_->load(std::memory_order_relaxed) != generation_; }

private:
    std::shared_ptr<const std::atomic<std::uint64_t>> current_;
    std::uint64_t generation_;
};

class ViewRecompute {
public:
    explicit ViewRecompute(QObject* owner)
        : owner_(owner) {}
    ViewRecompute(const ViewRecompute&) = delete;
    ViewRecompute& operator=(const ViewRecompute&) = delete;

    // `work(const RecomputeToken&)` returns the result on a worker thread;
    // `deliver(Result&&)` receives it on the owner's thread when no newer start
    // (and no cancel) came in between.
    template <typename Work, typename Deliver> void start(Work work, Deliver deliver) {
        using Result = std::invoke_result_t<Work&, const RecomputeToken&>;
        const std::uint64_t generation = generation_->fetch_add(1) + 1;
        ++running_;
        auto* watcher = new QFutureWatcher<Result>(owner_);
        QObject::connect(watcher, &QFutureWatcherBase::finished, owner_,
                         [this, watcher, generation, deliver = std::move(deliver)]() mutable {
                             --running_;
                             watcher->deleteLater();
                             if (generation_->load() != generation) return;
                             deliver(watcher->future().takeResult());
                         });
        RecomputeToken token(generation_, generation);
        watcher->setFuture(
            QtConcurrent::run([work = std::move(work), token]() mutable { return work(token); }));
    }

    // Drops the result of whatever is running.
    void cancel() { generation_->fetch_add(1); }
    // True while some start has not finished (superseded ones included).
    bool isRunning() const { return running_ > 0; }
    std::uint64_t generation() const { return generation_->load(); }

private:
    QObject* owner_;
    std::shared_ptr<std::atomic<std::uint64_t>> generation_ = std::make_shared<std::atomic<std::uint64_t>>(0);
    int running_ = 0;
};

} // namespace quorvane

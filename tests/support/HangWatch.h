#pragma once
// Turns a test that never ends into a failure that says where it stopped. A
// watch thread notes which case runs; when one case, or the process's exit
// after the last case, takes longer than its limit, it prints the case's name
// and the stacks of every thread (through gdb, when it is installed and may
// attach) and aborts. Without it a wait that never ends is only a ctest
// timeout with no name and no stack.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace quorvane::test {

class HangWatch : public ::testing::EmptyTestEventListener {
public:
    // A case may take `caseLimit` seconds, the exit after the last case `exitLimit`.
    HangWatch(int caseLimit, int exitLimit)
        : caseLimit_(caseLimit)
        , exitLimit_(exitLimit) {
        // The watch outlives GoogleTest's listeners at exit, so it keeps its
        // own state, which is never freed.
        std::thread([state = state_] { watch(*state); }).detach();
    }

    void OnTestStart(const ::testing::TestInfo& info) override {
        state_->arm(std::string(info.test_suite_name()) + '.' + info.name(), caseLimit_);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { state_->arm({}, 0); }
    void OnTestProgramEnd(const ::testing::UnitTest&) override {
        state_->arm("the process's exit after the last case", exitLimit_);
    }

private:
    struct State {
        std::mutex mutex;
        std::string what;
        int limit = 0; // seconds; 0: nothing watched
        std::chrono::steady_clock::time_point since;

        void arm(std::string name, int seconds) {
            const std::lock_guard lock(mutex);
            what = std::move(name);
            limit = seconds;
            since = std::chrono::steady_clock::now();
        }
    };

    static void watch(State& state) {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            std::string what;
            int limit = 0;
            {
                const std::lock_guard lock(state.mutex);
                if (state.limit == 0 ||
                    std::chrono::steady_clock::now() - state.since < std::chrono::seconds(state.limit))
                    continue;
                what = state.what;
                limit = state.limit;
            }
            std::fprintf(stderr, "\n*** HANG: %s still running after %d s; thread stacks follow\n",
                         what.c_str(), limit);
            std::fflush(stderr);
            printStacks();
            std::abort();
        }
    }

    // gdb prints to our standard error; a missing gdb or a refused attach
    // only costs the stacks. The child does nothing but exec: another thread
    // may hold a lock the fork copied.
    static void printStacks() {
        static const char gdb[] = "/usr/bin/gdb";
        if (access(gdb, X_OK) != 0) return;
        char pid[32];
        std::snprintf(pid, sizeof pid, "%d", static_cast<int>(getpid()));
        const pid_t child = fork();
        if (child == 0) {
            dup2(STDERR_FILENO, STDOUT_FILENO);
            execl(gdb, gdb, "-p", pid, "-batch", "-nx", "-ex", "thread apply all bt",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        if (child > 0) waitpid(child, nullptr, 0);
    }

    const int caseLimit_;
    const int exitLimit_;
    State* state_ = new State;
};

// Installs the watch: a case may take five minutes (QUORVANE_TEST_CASE_SECONDS
// sets another limit), the exit one; ctest gives a whole process ten.
inline void watchForHangs() {
    const char* seconds = std::getenv("QUORVANE_TEST_CASE_SECONDS");
    const int caseLimit = seconds && std::atoi(seconds) > 0 ? std::atoi(seconds) : 300;
    ::testing::UnitTest::GetInstance()->listeners().Append(new HangWatch(caseLimit, 60));
}

} // namespace quorvane::test

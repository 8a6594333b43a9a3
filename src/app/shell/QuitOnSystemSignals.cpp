#include "app/shell/QuitOnSystemSignals.h"

#include <QSocketNotifier>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>
#endif

namespace quorvane {

#ifdef Q_OS_UNIX

namespace {

constexpr std::array<int, 3> kEndingSignals{SIGTERM, SIGINT, SIGHUP};

// The handler may only do what is safe in a signal handler: it writes one
// byte (the signal's number) to the socket the GUI thread listens on.
int wakeFds[2] = {-1, -1};
volatile std::sig_atomic_t alreadyAsked = 0;
struct sigaction previous[kEndingSignals.size()];
bool handled[kEndingSignals.size()] = {};

void onEndingSignal(int signal) {
    if (alreadyAsked) {
        // Asked twice: ended at once, by the signal's own default action.
        struct sigaction fallback {};
        fallback.sa_handler = SIG_DFL;
        sigemptyset(&fallback.sa_mask);
        sigaction(signal, &fallback, nullptr);
        raise(signal); // delivered once this handler returns
        return;
    }
    alreadyAsked = 1;
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(wakeFds[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

QuitOnSystemSignals::QuitOnSystemSignals(std::function<void()> quit, QObject* parent)
    : QObject(parent)
    , quit_(std::move(quit)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, wakeFds) != 0) {
        std::perror("[Shell] No quit on system signals: socketpair");
        wakeFds[0] = wakeFds[1] = -1;
        return;
    }
    // Not passed on to the programs the application starts.
    for (const int fd : wakeFds)
        ::fcntl(fd, F_SETFD, ::fcntl(fd, F_GETFD) | FD_CLOEXEC);
    // The handler never waits on a full socket.
    ::fcntl(wakeFds[0], F_SETFL, ::fcntl(wakeFds[0], F_GETFL) | O_NONBLOCK);
    alreadyAsked = 0;
    notifier_ = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &QuitOnSystemSignals::received);
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    // System calls under way go on; the GUI thread hears of the signal through the socket.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        // A signal the process was started to ignore (SIGHUP under nohup,
        // SIGINT in a job started in the background) stays ignored.
        handled[i] = sigaction(kEndingSignals[i], nullptr, &previous[i]) == 0 &&
                     previous[i].sa_handler != SIG_IGN && sigaction(kEndingSignals[i], &action, nullptr) == 0;
    }
}

QuitOnSystemSignals::~QuitOnSystemSignals() {
    if (!notifier_) return;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        if (std::exchange(handled[i], false)) sigaction(kEndingSignals[i], &previous[i], nullptr);
    delete notifier_;
    ::close(wakeFds[0]);
    ::close(wakeFds[1]);
    wakeFds[0] = wakeFds[1] = -1;
}

void QuitOnSystemSignals::received() {
    char byte = 0;
    if (::read(wakeFds[1], &byte, 1) != 1) return;
    // The second signal no longer comes here (the handler ends the process).
    notifier_->setEnabled(false);
    std::printf("[Shell] Quitting on signal %d\n", int(byte));
    std::fflush(stdout);
    if (quit_) quit_();
}

#else

QuitOnSystemSignals::QuitOnSystemSignals(std::function<void()> quit, QObject* parent)
    : QObject(parent)
    , quit_(std::move(quit)) {}

QuitOnSystemSignals::~QuitOnSystemSignals() = default;

void QuitOnSystemSignals::received() {}

#endif

} // namespace quorvane

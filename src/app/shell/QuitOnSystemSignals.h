#pragma once

// The system ends the application as the user does with File > Quit: SIGTERM
// (logout, shutdown), SIGINT (Ctrl+C in a terminal) and SIGHUP (its terminal
// went away) each run `quit` on the GUI thread, so that settings writes under
// way are made and the server session is ended before the process goes. A
// second such signal ends the process at once, as it would have without this.
// Nothing is done where the system has no such signals (Windows).

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace quorvane {

class QuitOnSystemSignals : public QObject {
    Q_OBJECT
public:
    // One at a time in a process; make it on the GUI thread once the
    // QApplication is made. Its end restores what the signals did before.
    explicit QuitOnSystemSignals(std::function<void()> quit, QObject* parent = nullptr);
    ~QuitOnSystemSignals() override;

private:
    void received();

    std::function<void()> quit_;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace quorvane

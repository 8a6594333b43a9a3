#pragma once

// A print asked for while a screen's figures are being computed waits for
// them: the printed page would otherwise say "none" where the finished run
// finds thousands. Meanwhile the print's "Preparing…" progress (objectName
// "printProgress") stands in front of the window with Cancel; once the run has
// stored its results the screen prints as it would have at once. A request
// while one waits joins it; leaving the screen drops it. GUI thread only.
//
//     printAfterRun_ = new PrintAfterRun(this, [c] { return c->isComputing(); },
//                                        [this] { printDocument(); });
//     connect(c, &Controller::computingChanged, printAfterRun_, &PrintAfterRun::runChanged);
//     connect(&appState, &AppState::printRequestChanged, this, [this] {
//         if (isVisible()) printAfterRun_->request();
//     });

#include <QObject>
#include <QPointer>
#include <functional>

class QProgressDialog;
class QWidget;

namespace quorvane {

class PrintAfterRun : public QObject {
    Q_OBJECT
public:
    PrintAfterRun(QWidget* screen, std::function<bool()> running, std::function<void()> print);
    ~PrintAfterRun() override;

    // Prints now, or once the run under way has finished.
    void request();
    // The screen's run started or ended: a waiting print goes ahead once none runs.
    void runChanged();
    // Drops a waiting print (the screen went away, or Cancel).
    void cancel();
    bool isWaiting() const { return waiting_; }
    // Prints waiting in the whole application, for tools that wait for every print.
    static int waitingCount();

private:
    QWidget* screen_;
    std::function<bool()> running_;
    std::function<void()> print_;
    bool waiting_ = false;
    QPointer<QProgressDialog> progress_;
};

} // namespace quorvane

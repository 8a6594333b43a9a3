#pragma once

// Answers the desktop's own file dialog (Qt's GTK platform theme) as a user
// does, from a thread of its own while the application waits in the dialog:
// xdotool finds the dialog by its title, gives it the keyboard, and types a
// path and Return, or presses Escape. The suite runs on a display of its own
// (run-on-desktop.sh), so the keys reach nothing else.

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <thread>

namespace quorvane::test {

// Real input through the X server (XTEST), as a user's mouse and keyboard
// give it: e.g. {"mousemove", "--sync", "100", "200", "click", "3"} or
// {"key", "Down", "Return"}. False when xdotool fails.
inline bool desktopInput(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Clicks `button` (1 left, 3 right) at the global position `at`.
inline bool desktopClick(QPoint at, int button = 1) {
    return desktopInput({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
                         QString::number(at.y()), QStringLiteral("click"), QString::number(button)});
}

class DesktopDialogAnswer {
public:
    // Types `path` into the name field of the dialog titled `title` (empty:
    // the untitled dialog), then Return.
    static DesktopDialogAnswer choose(const QString& title, const QString& path) {
        return DesktopDialogAnswer(title, path);
    }
    // Presses Escape in the dialog titled `title`.
    static DesktopDialogAnswer cancel(const QString& title) { return DesktopDialogAnswer(title, {}); }

    DesktopDialogAnswer(DesktopDialogAnswer&& other) noexcept = delete;
    ~DesktopDialogAnswer() { wait(); }

    // Whether the dialog was found and the keys sent; waits for the thread.
    bool wait() {
        if (thread_.joinable()) thread_.join();
        return answered_;
    }
    // Whether the thread has done, answered or not (never waits).
    bool finished() const { return finished_; }
    QString error() {
        wait();
        return error_;
    }

private:
    DesktopDialogAnswer(QString title, QString path)
        : thread_([this, title = std::move(title), path = std::move(path)] {
            answer(title, path);
            finished_ = true;
        }) {
        // An answer that failed leaves the dialog open: it is closed from
        // here (the timer runs in the dialog's loop), so the case fails
        // with the reason instead of hanging.
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            if (!finished_ || answered_) return;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QFileDialog*>(w)) dialog->reject();
        });
        watchdog_.start(200);
    }

    // One xdotool call; false (and the error kept) when it fails or hangs.
    bool xdotool(const QStringList& arguments, QString* output = nullptr) {
        QProcess process;
        process.start(QStringLiteral("xdotool"), arguments);
        if (!process.waitForFinished(20000)) {
            process.kill();
            process.waitForFinished();
            error_ = QStringLiteral("xdotool %1: no answer").arg(arguments.join(u' '));
            return false;
        }
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            error_ = QStringLiteral("xdotool %1: %2")
                         .arg(arguments.join(u' '), QString::fromUtf8(process.readAllStandardError()));
            return false;
        }
        if (output) *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
        return true;
    }

    void answer(const QString& title, const QString& path) {
        // An untitled dialog is found by GTK's window class: the program's
        // name capitalised (Qt's own windows carry the application's name).
        QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        if (!program.isEmpty()) program[0] = program[0].toUpper();
        const QStringList search =
            title.isEmpty()
                ? QStringList{QStringLiteral("--class"), QLatin1Char('^') + program + QLatin1Char('$')}
                : QStringList{QStringLiteral("--name"), QLatin1Char('^') + title + QLatin1Char('$')};
        QString windows;
        if (!searchAgainAfterXErrors(QStringList{QStringLiteral("search"), QStringLiteral("--sync"),
                                                 QStringLiteral("--onlyvisible")} +
                                         search,
                                     &windows))
            return;
        const QString window = windows.split(u'\n').constLast();
        // Keys sent before the dialog has the keyboard are lost: the answer
        // is given again until the dialog has gone (it is idempotent).
        for (int attempt = 0; attempt < 5 && !answered_; ++attempt) {
            if (!xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window})) return;
            // A moment more lets the name field select the proposed name.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            if (!sendAnswer(path)) return;
            for (int i = 0; i < 30 && !answered_; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                answered_ = !searchAgainAfterXErrors(
                    QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")} + search);
            }
        }
        if (!answered_) error_ = QStringLiteral("the dialog stayed open");
    }

    // A window that goes while xdotool's search looks at it (the menu that
    // opened the dialog, closing) ends the search with an X error, which
    // says nothing of the dialog: the search is made again.
    bool searchAgainAfterXErrors(const QStringList& arguments, QString* output = nullptr) {
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (xdotool(arguments, output)) {
                error_.clear();
                return true;
            }
            if (!error_.contains(QStringLiteral("X Error"))) return false;
        }
        return false;
    }

    bool sendAnswer(const QString& path) {
        if (path.isEmpty()) return xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
        // Ctrl+L opens the location field in an open dialog and is harmless
        // in a save dialog, whose name field has the focus; Ctrl+A replaces
        // whatever either field proposes.
        return xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+l"),
                        QStringLiteral("ctrl+a")}) &&
               xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("10"), path}) &&
               xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    }

    std::atomic<bool> answered_{false};
    std::atomic<bool> finished_{false};
    QString error_;
    std::thread thread_;
    QTimer watchdog_;
};

// The menu that shows, waited for up to 10 s; null if none came.
inline QMenu* shownMenu() {
    QMenu* menu = nullptr;
    (void)QTest::qWaitFor(
        [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
            return menu != nullptr;
        },
        10000);
    return menu;
}

} // namespace quorvane::test

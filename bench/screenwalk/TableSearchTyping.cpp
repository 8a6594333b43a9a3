#include "screenwalk/TableSearchTyping.h"

#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "components/table/DataTableToolbar.h"
#include "components/table/DataTableViewBase.h"
#include "model/work/ParallelWork.h"
#include "screenwalk/ScreenWalk.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QThreadPool>
#include <cstdio>
#include <functional>

namespace quorvane::inspect {

namespace {

constexpr qint64 kKeyIntervalMs = 25;
constexpr qint64 kGiveUpMs = 600000;

// Runs the event loop (and nothing else) until `done` holds or the run has
// lasted too long; false then.
bool runEventLoopUntil(const std::function<bool()>& done) {
    QElapsedTimer total;
    total.start();
    while (!done()) {
        if (total.elapsed() > kGiveUpMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

// The event loop for `ms`, as the time between two keys passes.
void runEventLoopFor(qint64 ms) {
    QElapsedTimer clock;
    clock.start();
    runEventLoopUntil([&] { return clock.elapsed() >= ms; });
}

// Until no background work runs and the window's widgets stayed the same for
// a quiet stretch: the found rows laid out and painted.
void settle(const QWidget& window) {
    constexpr qint64 kQuietMs = 100;
    QThreadPool* pool = &workPool();
    QElapsedTimer unchanged;
    unchanged.start();
    qsizetype widgets = -1;
    int quiet = 0;
    runEventLoopUntil([&] {
        quiet = pool->activeThreadCount() == 0 ? quiet + 1 : 0;
        const qsizetype now = window.findChildren<QWidget*>().size();
        if (quiet == 0 || now != widgets) {
            widgets = now;
            unchanged.start();
        }
        return quiet >= 3 && unchanged.elapsed() >= kQuietMs;
    });
}

// One key as a keyboard gives it: press and release, with its text.
void typeKey(QWidget& field, const QString& character) {
    int key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    const char16_t c = character.size() == 1 ? character.front().unicode() : char16_t(0);
    if (c >= u'a' && c <= u'z') {
        key = Qt::Key_A + (c - u'a');
    } else if (c >= u'A' && c <= u'Z') {
        key = Qt::Key_A + (c - u'A');
        modifiers = Qt::ShiftModifier;
    } else if (c >= 0x20 && c < 0x7F) {
        key = c; // Qt's key codes of the other printable ASCII characters are the characters
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers, character);
    QCoreApplication::sendEvent(&field, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, character);
    QCoreApplication::sendEvent(&field, &release);
}

// The characters of `text` one by one (a surrogate pair is one character).
QStringList characters(const QString& text) {
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        out << text.mid(i, n);
        i += n - 1;
    }
    return out;
}

} // namespace

TableSearchTyping typeIntoTableSearches(MainWindow& window, const QString& text) {
    TableSearchTyping result;
    QWidget* screen = window.detailRouter() ? window.detailRouter()->currentScreen() : nullptr;
    if (!screen || text.isEmpty()) return result;
    StallProbe stalls;
    for (DataTableViewBase* table : screen->findChildren<DataTableViewBase*>()) {
        QLineEdit* field = table->toolbar() ? table->toolbar()->searchField() : nullptr;
        if (!field || !field->isVisibleTo(&window) || !field->isEnabled()) continue;
        ++result.tables;
        DataTableController& controller = table->controller();
        bool published = false;
        const QMetaObject::Connection shown = QObject::connect(
            &controller, &DataTableController::shownRowsChanged, [&published] { published = true; });
        field->setFocus(Qt::MouseFocusReason);
        for (const QString& character : characters(text)) {
            published = false;
            typeKey(*field, character);
            runEventLoopFor(kKeyIntervalMs);
        }
        // The search starts once typing has paused, and its rows come from a worker.
        if (!runEventLoopUntil([&] { return published && !controller.isFiltering(); }))
            std::fprintf(stderr, "a table's search did not end\n");
        QObject::disconnect(shown);
        settle(window);
        result.rowsFound += controller.shownCount();
    }
    result.longestStallMs = stalls.longestMs();
    return result;
}

void printTableSearch(MainWindow& window, const QString& screen, const QString& text) {
    const TableSearchTyping typed = typeIntoTableSearches(window, text);
    if (typed.tables == 0) return;
    std::printf("%s search: longest GUI stall %.0f ms, %zu rows found\n", qPrintable(screen),
                typed.longestStallMs, typed.rowsFound);
    std::fflush(stdout);
}

} // namespace quorvane::inspect

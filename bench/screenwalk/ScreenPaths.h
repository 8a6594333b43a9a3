#pragma once

// Random paths a user takes through a window, for the path test and
// `screen_bench --paths`: seeded, reproducible sequences of steps (a date
// preset clicked or a date typed on the screen on display, another screen
// chosen in the sidebar, "Clear All" clicked and the logs loaded again, the
// language changed, the window resized, the AI Analysis pane opened or
// closed, another window over the same store loading more logs or clearing
// them all, which closes this one), each made as a user makes it and
// followed by the screens settling. After each step the figures the screen
// on display shows (its cards, each table's row count and first row, each
// chart's total) are compared with those of a window opened afresh over the
// same data with the same date window on the same screen (and wizard step,
// with the same choices): they must never differ, whatever path led there.

#include "model/ActiveView.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace quorvane {

class Application;
class AppState;
class MainWindow;

namespace inspect {

// What a screen shows of its figures, one line each in the order its widgets
// were made: "card TITLE=VALUE", "data table NAME: N rows shown" (over all its
// pages), "table NAME: N rows, first: A | B | …" (a data table's page among
// them), "chart NAME: N points, total T". Only widgets the screen shows count.
QStringList screenFigures(QWidget& screen);

struct PathOptions {
    std::uint32_t seed = 1;
    int steps = 12;
    // The screen the path comes back to after each step (and is compared on);
    // none: the path wanders, compared wherever it is.
    std::optional<ActiveView> home;
    // Loads the logs into the window's state and returns when they are loaded
    // (the first load and each after "Clear All").
    std::function<void(AppState&)> load;
    // The languages a language step picks from ("en" stays among them).
    QStringList languages{QStringLiteral("en"), QStringLiteral("de")};
    // The window sizes a resize step picks from.
    std::vector<QSize> sizes{QSize(1200, 800), QSize(1000, 600), QSize(1500, 950)};
    // The troubleshooter's step the path takes its home to whenever it comes
    // back there: 2 with the first spike listed, 3 with its first client.
    int homeStep = 1;
    // Each comparison also prints the screen as Ctrl+P does, here and in the
    // fresh window, and compares the printed pages' text.
    bool comparePrints = false;
    // Only steps made in another window over the same store: it loads more
    // logs, or clears them all (and this window closes).
    bool otherWindowsOnly = false;
    // Loads more logs into another window's state as its "Add More Files"
    // does, returns when they are loaded and says which; `pick` chooses among
    // what it offers. None: `load`.
    std::function<QString(AppState&, std::uint32_t pick)> loadMore;
};

struct PathResult {
    QStringList steps;       // what each step did, "24h on Access Log", "to Event Log", …
    int compared = 0;        // steps after which a screen's figures were compared
    int differed = 0;        // of those, the ones whose figures differed from a fresh window's
    QString firstDifference; // the steps up to the first difference, and the lines that differed
};

// The screens whose figures follow the date window, each a path's home in
// turn: every log's screen, the troubleshooter, log correlation, the
// timeline and the overview.
std::vector<ActiveView> pathHomes();

// The text of the pages the screen on display prints (Ctrl+P), read back
// from the PDF file with pdftotext, the print date left out; a line saying
// so when nothing was printed. GUI thread.
QString printedText(MainWindow& window);

// Walks one path in a window of its own over `app`'s store, which the first
// step loads; the window (and any other the path opened) is closed at the
// end. Uses the interface language installed when it ends. GUI thread.
PathResult walkPath(Application& app, const PathOptions& options);

} // namespace inspect
} // namespace quorvane

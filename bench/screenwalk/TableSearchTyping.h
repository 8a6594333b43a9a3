#pragma once

// Typing into the search fields of the tables a screen shows, as a user types:
// one key every 25 ms, through real key events, while the event loop runs, so
// that a stall probe sees what each key and the search that follows cost the
// GUI thread. Used by `screen_bench --search TEXT`.

#include <QString>
#include <cstddef>

namespace quorvane {

class MainWindow;

namespace inspect {

struct TableSearchTyping {
    int tables = 0;            // tables with a search field on the screen
    std::size_t rowsFound = 0; // the rows those tables show once their searches have ended
    double longestStallMs = 0; // the GUI thread's longest stall from the first key to the last result
};

// Types `text` into the search field of every table shown on the window's
// current screen, one table after the other, and waits until each shows the
// rows of its search. A screen without a searchable table gives tables == 0.
TableSearchTyping typeIntoTableSearches(MainWindow& window, const QString& text);

// The same, printed as one line for a screen with a searchable table:
//   Data API search: longest GUI stall 12 ms, 3 rows found
void printTableSearch(MainWindow& window, const QString& screen, const QString& text);

} // namespace inspect
} // namespace quorvane

#pragma once

// The date presets of a window's date-range filter clicked as a user clicks
// them: for `screen_bench --presets`, which clicks every preset on every
// screen (and wizard step) and prints how long the GUI thread stalled for each.

#include "components/filters/DateRangeFilter.h"

#include <QString>
#include <functional>
#include <vector>

class QDateTimeEdit;
class QPushButton;

namespace quorvane {

class MainWindow;

namespace inspect {

class StallProbe;

// The shown button of `preset` in the window's date filter, or null.
QPushButton* presetButton(MainWindow& window, DateRangeFilter::Preset preset);
// A left click in the middle of `button`, queued as the window system
// queues one: the press and the release are handled by the event loop.
void postClick(QPushButton& button);
// The shown picker of the window's date filter named `name` ("fromPicker",
// "toPicker"), or null.
QDateTimeEdit* datePicker(MainWindow& window, const QString& name);
// `date` typed into `picker` as a user types it, queued: the picker focused,
// its whole text selected, the date typed key by key in the picker's format
// and Return pressed.
void postTypedDate(QDateTimeEdit& picker, EpochMs date);

struct PresetStall {
    QString preset;            // the button's label: "24h", "7d", "14d", "30d", "All"
    double longestStallMs = 0; // from the click until the window settled
    bool clicked = false;      // false: the window showed no such button
};

// Clicks "24h", "7d", "14d", "30d" and "All" of the window's date-range
// filter in that order, each with a mouse press and release on the button
// through the event loop, and after each waits with `settle` (in the event
// loop, so that `probe` sees the screen's own stalls) before the next. The
// window is left with every entry shown ("All").
std::vector<PresetStall> clickEveryPreset(MainWindow& window, StallProbe& probe,
                                          const std::function<void()>& settle);
// A narrow date window and back: the 15 minutes from an hour after the
// logs' first entry, set through the date filter's "From" and "To" pickers as an
// edit of each sets it, then "All" clicked, each through the event loop and
// followed by `settle`. Two stalls: "15 min" (the range set) and "All"; none
// when the window shows no date filter.
std::vector<PresetStall> clickAllAfterNarrowRange(MainWindow& window, StallProbe& probe,
                                                  const std::function<void()>& settle);
// A From date typed as a user types it: the date filter's "From" picker
// focused, its whole text selected, a date a day after the logs' first
// entry typed key by key in the picker's format and Return pressed, all
// through the event loop; then "All" clicked. Each followed by `settle`. Two
// stalls: "From date" (from the first key) and "All"; none when the window
// shows no date filter.
std::vector<PresetStall> typeFromDateThenAll(MainWindow& window, StallProbe& probe,
                                             const std::function<void()>& settle);
// One line per preset clicked: "SCREEN PRESET: longest GUI stall N ms".
void printPresetStalls(const QString& screen, const std::vector<PresetStall>& stalls);

} // namespace inspect
} // namespace quorvane

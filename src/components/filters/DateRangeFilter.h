#pragma once

// The editor of a window's global date window (DateWindow::dateStart/dateEnd),
// shown in the middle of the detail area's toolbar: preset buttons anchored at
// the newest loaded entry, a "From" and a "to" picker, and "Clear". It keeps
// no copy of the bounds: it shows what the date window and the store hold and
// every action is a write of the window's bounds. GUI thread only.

#include "model/LogEntries.h"

#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>

class QDateTimeEdit;
class QPushButton;
class QToolButton;

namespace quorvane {

class DateWindow;

class DateRangeFilter : public QWidget {
    Q_OBJECT
public:
    enum class Preset { last24h, last7d, last14d, last30d, all };
    static constexpr std::array<Preset, 5> kPresets{Preset::last24h, Preset::last7d, Preset::last14d,
                                                    Preset::last30d, Preset::all};

    // "24h", "7d", "14d", "30d", "All": the preset's identity.
    static QString rawValue(Preset preset);
    // Exactly the five raw values, case-sensitive.
    static std::optional<Preset> presetFromRawValue(const QString& raw);
    // The button text; only "All" is translated.
    static QString label(Preset preset);
    // The window length the tint test expects, in seconds; none for `all`.
    static std::optional<std::int64_t> spanSeconds(Preset preset);

    // The start bound a span preset puts before `latest`: 24 hours earlier for
    // last24h, the same local wall-clock time 7, 14 or 30 calendar days earlier
    // for the others (so a daylight-saving change makes those an hour shorter
    // or longer). None for `all`, or when the date cannot be represented.
    static std::optional<EpochMs> presetStart(Preset preset, EpochMs latest);
    // Whether the window [start, end] is what `preset` sets up from `latest`:
    // for a span preset the end within a minute of the latest timestamp and
    // the length within an hour of the span (both strict); for `all` both
    // bounds absent.
    static bool presetMatches(Preset preset, std::optional<EpochMs> start, std::optional<EpochMs> end,
                              std::optional<EpochMs> latest);

    explicit DateRangeFilter(DateWindow& state, QWidget* parent = nullptr);

    // Moves the window to the preset, end bound first. Does nothing while the
    // store has no latest timestamp, "All" included.
    void applyPreset(Preset preset);
    bool isPresetActive(Preset preset) const;
    // Opens the window on both sides, with or without data.
    void clear();

private:
    void refresh();
    void showIn(QDateTimeEdit* picker, EpochMs value, EpochMs& shown);
    void fromEdited(const QDateTime& value);
    void toEdited(const QDateTime& value);

    DateWindow& state_;
    std::array<QPushButton*, kPresets.size()> presetButtons_{};
    QDateTimeEdit* fromPicker_ = nullptr;
    QDateTimeEdit* toPicker_ = nullptr;
    QToolButton* clearButton_ = nullptr;
    // What each picker shows on behalf of the state, so that a commit that
    // changes nothing (Return, focus out) writes nothing.
    EpochMs shownFrom_ = 0;
    EpochMs shownTo_ = 0;
};

} // namespace quorvane

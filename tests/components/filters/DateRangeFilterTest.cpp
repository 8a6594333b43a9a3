// The date-range filter: the presets with and without data and across
// daylight-saving changes, the active-preset tint, the pickers in both
// directions without feedback, and "Clear".

#include "components/filters/DateRangeFilter.h"

#include "model/DateWindow.h"
#include "model/store/DataStore.h"
#include "support/Eventually.h"
#include "support/QtTestPrinters.h"
#include "support/ShownRuns.h"
#include "support/SystemFont.h"
#include "support/TestSupport.h"

#include <QDateTimeEdit>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <gtest/gtest.h>

using namespace quorvane;
using Preset = DateRangeFilter::Preset;

namespace {

// US Eastern as a POSIX rule (no zone database needed): clocks go forward on
// 2024-03-10 02:00 and back on 2024-11-03 02:00.
constexpr const char* kEastern = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* kUtc = "UTC0";

// Sets the process time zone for one test and restores it afterwards.
class TimeZoneGuard {
public:
    explicit TimeZoneGuard(const char* tz) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setZone(tz);
    }
    ~TimeZoneGuard() { setZone(saved_ ? saved_->c_str() : nullptr); }

private:
    static void setZone(const char* tz) {
        if (tz)
            ::setenv("TZ", tz, 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    std::optional<std::string> saved_;
};

struct Local {
    int y, mo, d, h, mi;
};

EpochMs at(Local t) {
    return QDateTime(QDate(t.y, t.mo, t.d), QTime(t.h, t.mi)).toMSecsSinceEpoch();
}

constexpr EpochMs kSecond = 1000;
constexpr EpochMs kMinute = 60 * kSecond;
constexpr EpochMs kHour = 60 * kMinute;
constexpr EpochMs kDay = 24 * kHour;

// Merges Event entries at the given instants, as a parsed file would.
void load(DataStore& store, std::vector<EpochMs> stamps) {
    std::vector<EventLogEntry> rows;
    for (EpochMs ms : stamps) {
        EventLogEntry e;
        e.timestamp = ms;
        e.timestampRaw = Text("2024-01-01 00:00:00.000 +0000");
        rows.push_back(e);
    }
    ParseResult result;
    result.filename = QStringLiteral("Event.log");
    result.type = LogType::event;
    result.entryCount = static_cast<std::int64_t>(rows.size());
    result.entries = std::make_shared<const LogEntryList>(EntryVector(std::move(rows)),
                                                          std::vector<LogEntryList::Owner>{});
    store.ingest(result);
}

using test::u;

QPushButton* button(const DateRangeFilter& filter, Preset p) {
    return filter.findChild<QPushButton*>(QLatin1String("preset-") + DateRangeFilter::rawValue(p));
}

// The presets whose buttons are tinted, checked against isPresetActive.
std::vector<Preset> tinted(const DateRangeFilter& filter) {
    std::vector<Preset> out;
    for (Preset p : DateRangeFilter::kPresets) {
        const bool shown = button(filter, p)->property("tinted").toBool();
        EXPECT_EQ(shown, filter.isPresetActive(p)) << DateRangeFilter::rawValue(p).toStdString();
        if (shown) out.push_back(p);
    }
    return out;
}

// A window's date bounds as a window's state keeps them: it tells of every
// write, changed or not, and notifies observers only of changes.
class TestDateWindow : public DateWindow {
public:
    explicit TestDateWindow(DataStore& data)
        : data_(data) {}
    DataStore& data() const override { return data_; }
    std::optional<EpochMs> dateStart() const override { return start_; }
    std::optional<EpochMs> dateEnd() const override { return end_; }
    void setDateStart(std::optional<EpochMs> start) override {
        if (onWrite) onWrite();
        if (start_ == start) return;
        start_ = start;
        emit dateStartChanged();
    }
    void setDateEnd(std::optional<EpochMs> end) override {
        if (onWrite) onWrite();
        if (end_ == end) return;
        end_ = end;
        emit dateEndChanged();
    }
    std::function<void()> onWrite;

private:
    DataStore& data_;
    std::optional<EpochMs> start_;
    std::optional<EpochMs> end_;
};

// Records the order of the date window's writes and its change notifications.
struct StateLog {
    explicit StateLog(TestDateWindow& state) {
        state.onWrite = [this] { ++writes; };
        QObject::connect(&state, &DateWindow::dateStartChanged, [this] { events.push_back("start"); });
        QObject::connect(&state, &DateWindow::dateEndChanged, [this] { events.push_back("end"); });
    }
    int writes = 0;
    std::vector<std::string> events;
};

struct Fixture {
    DataStore store;
    TestDateWindow state{store};
    DateRangeFilter filter{state};
    QDateTimeEdit* from = filter.findChild<QDateTimeEdit*>(QStringLiteral("fromPicker"));
    QDateTimeEdit* to = filter.findChild<QDateTimeEdit*>(QStringLiteral("toPicker"));
};

EpochMs shown(const QDateTimeEdit* picker) {
    return picker->dateTime().toMSecsSinceEpoch();
}

} // namespace

TEST(DateRangePresetTest, RawValuesLabelsAndSpans) {
    const struct {
        Preset preset;
        const char* raw;
        std::int64_t span; // 0: none
    } cases[] = {
        {Preset::last24h, "24h", 86'400},
        {Preset::last7d, "7d", 604'800},
        {Preset::last14d, "14d", 1'209'600},
        {Preset::last30d, "30d", 2'592'000},
        {Preset::all, "All", 0},
    };
    ASSERT_EQ(std::size(cases), DateRangeFilter::kPresets.size());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(DateRangeFilter::kPresets[i], c.preset); // buttons in this order
        EXPECT_EQ(DateRangeFilter::rawValue(c.preset), u(c.raw));
        EXPECT_EQ(DateRangeFilter::label(c.preset), u(c.raw));
        EXPECT_EQ(DateRangeFilter::presetFromRawValue(u(c.raw)), c.preset);
        EXPECT_EQ(DateRangeFilter::spanSeconds(c.preset).value_or(0), c.span);
    }
    for (const char* other : {"24H", "all", "ALL", "7D", "1d", "", " 7d", "7d ", "24 h"})
        EXPECT_EQ(DateRangeFilter::presetFromRawValue(u(other)), std::nullopt) << other;
}

TEST(DateRangePresetTest, ActiveTestIsStrictAtAMinuteAndAnHour) {
    const EpochMs latest = 1'700'000'000'000;
    const EpochMs week = 604'800 * kSecond;
    const struct {
        const char* what;
        Preset preset;
        std::optional<EpochMs> start, end, latest;
        bool active;
    } cases[] = {
        {"exact", Preset::last7d, latest - week, latest, latest, true},
        {"end 59.999 s early", Preset::last7d, latest - week, latest - 59'999, latest, true},
        {"end exactly a minute early", Preset::last7d, latest - week - kMinute, latest - kMinute, latest,
         false},
        {"end exactly a minute late", Preset::last7d, latest - week + kMinute, latest + kMinute, latest,
         false},
        {"length an hour short less 1 ms", Preset::last7d, latest - week + kHour - 1, latest, latest, true},
        {"length exactly an hour short", Preset::last7d, latest - week + kHour, latest, latest, false},
        {"length exactly an hour long", Preset::last7d, latest - week - kHour, latest, latest, false},
        {"other span", Preset::last14d, latest - week, latest, latest, false},
        {"no latest", Preset::last7d, latest - week, latest, std::nullopt, false},
        {"no start", Preset::last7d, std::nullopt, latest, latest, false},
        {"no end", Preset::last7d, latest - week, std::nullopt, latest, false},
        {"24h", Preset::last24h, latest - kDay, latest, latest, true},
        {"30d", Preset::last30d, latest - 30 * kDay, latest, latest, true},
        {"all: both absent", Preset::all, std::nullopt, std::nullopt, latest, true},
        {"all: nothing loaded", Preset::all, std::nullopt, std::nullopt, std::nullopt, true},
        {"all: start present", Preset::all, latest, std::nullopt, latest, false},
        {"all: end present", Preset::all, std::nullopt, latest, latest, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateRangeFilter::presetMatches(c.preset, c.start, c.end, c.latest), c.active) << c.what;
}

// Each preset from a known window, in Eastern time unless the row says
// otherwise: the bounds written, the order of the writes, and the tint.
TEST(DateRangeFilterTest, PresetTable) {
    const EpochMs kPriorStart = 1'000'000'000'000, kPriorEnd = 1'100'000'000'000;
    struct Case {
        const char* what;
        const char* tz;
        Preset preset;
        std::optional<Local> latest; // none: nothing loaded
        std::optional<EpochMs> priorStart, priorEnd;
        std::optional<Local> start; // expected local wall-clock start; none: absent
        std::optional<Preset> active;
    };
    const Local june{2024, 6, 15, 12, 0};
    const Local afterSpringForward{2024, 3, 12, 12, 0}; // 2024-03-10 lies inside every span
    const Local afterFallBack{2024, 11, 5, 12, 0};      // 2024-11-03 lies inside every span
    const Local springForwardDay{2024, 3, 10, 12, 0};
    const Case cases[] = {
        // Plain weeks: every span preset is exact and tinted.
        {"24h", kEastern, Preset::last24h, june, kPriorStart, kPriorEnd, Local{2024, 6, 14, 12, 0},
         Preset::last24h},
        {"7d", kEastern, Preset::last7d, june, kPriorStart, kPriorEnd, Local{2024, 6, 8, 12, 0},
         Preset::last7d},
        {"14d", kEastern, Preset::last14d, june, kPriorStart, kPriorEnd, Local{2024, 6, 1, 12, 0},
         Preset::last14d},
        {"30d over a month end", kEastern, Preset::last30d, june, kPriorStart, kPriorEnd,
         Local{2024, 5, 16, 12, 0}, Preset::last30d},
        {"All", kEastern, Preset::all, june, kPriorStart, kPriorEnd, std::nullopt, Preset::all},
        {"7d in UTC", kUtc, Preset::last7d, june, std::nullopt, std::nullopt, Local{2024, 6, 8, 12, 0},
         Preset::last7d},
        // Spring forward: calendar days keep the wall-clock time, so the
        // windows are an hour short and no span preset is tinted.
        {"7d over spring forward", kEastern, Preset::last7d, afterSpringForward, std::nullopt, std::nullopt,
         Local{2024, 3, 5, 12, 0}, std::nullopt},
        {"14d over spring forward", kEastern, Preset::last14d, afterSpringForward, std::nullopt, std::nullopt,
         Local{2024, 2, 27, 12, 0}, std::nullopt},
        {"30d over spring forward", kEastern, Preset::last30d, afterSpringForward, std::nullopt, std::nullopt,
         Local{2024, 2, 11, 12, 0}, std::nullopt},
        // ... while 24h is elapsed time: 11:00 on the clock the day before.
        {"24h over spring forward", kEastern, Preset::last24h, springForwardDay, std::nullopt, std::nullopt,
         Local{2024, 3, 9, 11, 0}, Preset::last24h},
        // Fall back: an hour long.
        {"7d over fall back", kEastern, Preset::last7d, afterFallBack, std::nullopt, std::nullopt,
         Local{2024, 10, 29, 12, 0}, std::nullopt},
        {"24h over fall back", kEastern, Preset::last24h, Local{2024, 11, 3, 12, 0}, std::nullopt,
         std::nullopt, Local{2024, 11, 2, 13, 0}, Preset::last24h},
        // A wall-clock time that does not exist that day moves past the gap.
        {"7d into the skipped hour", kEastern, Preset::last7d, Local{2024, 3, 17, 2, 30}, std::nullopt,
         std::nullopt, Local{2024, 3, 10, 3, 30}, std::nullopt},
        // Nothing loaded: every preset, "All" included, leaves the bounds alone.
        {"24h, no data", kEastern, Preset::last24h, std::nullopt, kPriorStart, kPriorEnd, std::nullopt,
         std::nullopt},
        {"7d, no data", kEastern, Preset::last7d, std::nullopt, kPriorStart, kPriorEnd, std::nullopt,
         std::nullopt},
        {"14d, no data", kEastern, Preset::last14d, std::nullopt, kPriorStart, std::nullopt, std::nullopt,
         std::nullopt},
        {"30d, no data", kEastern, Preset::last30d, std::nullopt, std::nullopt, kPriorEnd, std::nullopt,
         std::nullopt},
        {"All, no data", kEastern, Preset::all, std::nullopt, kPriorStart, kPriorEnd, std::nullopt,
         std::nullopt},
        {"7d, no data, open window", kEastern, Preset::last7d, std::nullopt, std::nullopt, std::nullopt,
         std::nullopt, Preset::all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TimeZoneGuard zone(c.tz);
        Fixture f;
        std::optional<EpochMs> latest;
        if (c.latest) {
            latest = at(*c.latest);
            load(f.store, {latest.value() - 40 * kDay, *latest});
        }
        f.state.setDateStart(c.priorStart);
        f.state.setDateEnd(c.priorEnd);
        StateLog log(f.state);

        QTest::mouseClick(button(f.filter, c.preset), Qt::LeftButton);

        if (!latest) {
            EXPECT_EQ(f.state.dateStart(), c.priorStart);
            EXPECT_EQ(f.state.dateEnd(), c.priorEnd);
            EXPECT_EQ(log.writes, 0);
        } else if (c.preset == Preset::all) {
            EXPECT_EQ(f.state.dateStart(), std::nullopt);
            EXPECT_EQ(f.state.dateEnd(), std::nullopt);
            EXPECT_EQ(log.writes, 3); // the end, the start, the end again
            EXPECT_EQ(log.events, (std::vector<std::string>{"end", "start", "end"}));
        } else {
            ASSERT_TRUE(c.start);
            EXPECT_EQ(f.state.dateEnd(), latest);
            EXPECT_EQ(f.state.dateStart(), at(*c.start));
            EXPECT_EQ(log.writes, 2);
            if (c.priorEnd) {
                EXPECT_EQ(log.events, (std::vector<std::string>{"end", "start"})); // end first
            }
        }
        if (c.preset == Preset::last24h && latest) {
            EXPECT_EQ(*f.state.dateStart(), *latest - kDay);
        }
        const std::vector<Preset> expected = c.active ? std::vector{*c.active} : std::vector<Preset>{};
        EXPECT_EQ(tinted(f.filter), expected);
    }
}

TEST(DateRangeFilterTest, CalendarWeekAcrossDaylightSavingIsAnHourOffTheSpan) {
    const TimeZoneGuard zone(kEastern);
    const EpochMs springLatest = at({2024, 3, 12, 12, 0});
    const EpochMs fallLatest = at({2024, 11, 5, 12, 0});
    EXPECT_EQ(springLatest - *DateRangeFilter::presetStart(Preset::last7d, springLatest), 601'200 * kSecond);
    EXPECT_EQ(fallLatest - *DateRangeFilter::presetStart(Preset::last7d, fallLatest), 608'400 * kSecond);
    EXPECT_EQ(DateRangeFilter::presetStart(Preset::all, springLatest), std::nullopt);
}

TEST(DateRangeFilterTest, PickersShowTheBoundsOrTheirFallbacks) {
    const TimeZoneGuard zone(kUtc);
    Fixture f;
    // Nothing loaded, nothing set: both show the current date and time.
    const EpochMs now = QDateTime::currentMSecsSinceEpoch();
    EXPECT_LT(std::llabs(shown(f.from) - now), 2 * kMinute);
    EXPECT_LT(std::llabs(shown(f.to) - now), 2 * kMinute);
    EXPECT_EQ(tinted(f.filter), std::vector{Preset::all});

    // Loading data moves the unset bounds' pickers to the data.
    const EpochMs earliest = at({2024, 6, 1, 8, 0}), latest = at({2024, 6, 15, 17, 45});
    load(f.store, {latest, earliest});
    EXPECT_EQ(shown(f.from), earliest);
    EXPECT_EQ(shown(f.to), latest);

    // A set bound wins over the data.
    f.state.setDateStart(at({2024, 6, 10, 9, 30}));
    EXPECT_EQ(shown(f.from), at({2024, 6, 10, 9, 30}));
    EXPECT_EQ(shown(f.to), latest);

    // "All" with data: both absent, pickers on the data, "All" tinted.
    f.filter.applyPreset(Preset::all);
    EXPECT_EQ(shown(f.from), earliest);
    EXPECT_EQ(shown(f.to), latest);
    EXPECT_EQ(tinted(f.filter), std::vector{Preset::all});

    // Clearing the store takes the fallbacks back to now.
    f.store.clearAll();
    EXPECT_LT(std::llabs(shown(f.from) - QDateTime::currentMSecsSinceEpoch()), 2 * kMinute);
}

TEST(DateRangeFilterTest, StateChangesReachThePickersWithoutComingBack) {
    const TimeZoneGuard zone(kUtc);
    Fixture f;
    load(f.store, {at({2024, 6, 1, 0, 0}), at({2024, 6, 15, 12, 0})});
    QSignalSpy fromEdits(f.from, &QDateTimeEdit::dateTimeChanged);
    QSignalSpy toEdits(f.to, &QDateTimeEdit::dateTimeChanged);
    StateLog log(f.state);

    const EpochMs start = at({2024, 6, 3, 7, 15}), end = at({2024, 6, 9, 21, 5});
    f.state.setDateStart(start);
    f.state.setDateEnd(end);
    EXPECT_EQ(shown(f.from), start);
    EXPECT_EQ(shown(f.to), end);
    EXPECT_EQ(log.writes, 2); // the two writes above, nothing echoed
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "end"}));
    EXPECT_EQ(fromEdits.count(), 0);
    EXPECT_EQ(toEdits.count(), 0);

    // A preset and "Clear" write only their own bounds, the pickers follow silently.
    f.filter.applyPreset(Preset::last24h);
    EXPECT_EQ(log.writes, 4);
    EXPECT_EQ(shown(f.to), at({2024, 6, 15, 12, 0}));
    EXPECT_EQ(shown(f.from), at({2024, 6, 14, 12, 0}));
    QTest::mouseClick(f.filter.findChild<QToolButton*>(QStringLiteral("clearDates")), Qt::LeftButton);
    EXPECT_EQ(log.writes, 6);
    EXPECT_EQ(fromEdits.count(), 0);
    EXPECT_EQ(toEdits.count(), 0);
}

TEST(DateRangeFilterTest, EditingAPickerWritesOnlyItsBound) {
    const TimeZoneGuard zone(kUtc);
    Fixture f;
    const EpochMs earliest = at({2024, 6, 1, 8, 0}), latest = at({2024, 6, 15, 17, 45});
    load(f.store, {earliest, latest});
    StateLog log(f.state);

    // One minute up on the From picker while both bounds are open: only the
    // start is set, and no preset is tinted any more.
    f.from->setCurrentSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(f.from, Qt::Key_Up);
    EXPECT_EQ(f.state.dateStart(), earliest + kMinute);
    EXPECT_EQ(f.state.dateEnd(), std::nullopt);
    EXPECT_EQ(log.writes, 1);
    EXPECT_EQ(log.events, std::vector<std::string>{"start"});
    EXPECT_EQ(shown(f.from), earliest + kMinute);
    EXPECT_EQ(shown(f.to), latest);
    EXPECT_TRUE(tinted(f.filter).empty());

    // Return on an unchanged field commits nothing.
    QTest::keyClick(f.to, Qt::Key_Return);
    QTest::keyClick(f.from, Qt::Key_Return);
    EXPECT_EQ(log.writes, 1);
    EXPECT_EQ(f.state.dateEnd(), std::nullopt);

    // Any date is accepted, also outside the data and a From after the To.
    const QDateTime late = QDateTime::fromMSecsSinceEpoch(at({2031, 1, 2, 3, 4}));
    const QDateTime early = QDateTime::fromMSecsSinceEpoch(at({1999, 12, 31, 23, 59}));
    f.from->setDateTime(late); // as the user's commit would
    f.to->setDateTime(early);
    EXPECT_EQ(f.state.dateStart(), late.toMSecsSinceEpoch());
    EXPECT_EQ(f.state.dateEnd(), early.toMSecsSinceEpoch());
    EXPECT_EQ(log.writes, 3);
}

TEST(DateRangeFilterTest, ADateTypedOverTheWholeFieldIsReadAsTypedOrRefused) {
    const TimeZoneGuard zone(kUtc);
    struct CLocale {
        QLocale saved;
        CLocale() { QLocale::setDefault(QLocale::c()); } // "d MMM yyyy HH:mm"
        ~CLocale() { QLocale::setDefault(saved); }
    } cLocale;
    Fixture f;
    const EpochMs earliest = at({2024, 6, 1, 8, 0}), latest = at({2024, 6, 15, 17, 45});
    load(f.store, {earliest, latest});
    f.filter.show();
    f.filter.activateWindow();
    EXPECT_EVENTUALLY(f.filter.isActiveWindow());
    ASSERT_EQ(f.from->displayFormat(), QStringLiteral("d MMM yyyy HH:mm"));

    const auto typeOver = [&](QDateTimeEdit* field, const QString& text) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier); // select all
        QTest::keyClicks(field, text);
    };
    const struct {
        const char* typed;
        Local expected;
    } cases[] = {
        {"2 Mar 2024 00:00", {2024, 3, 2, 0, 0}},
        {"24 Mar 2024 20:24", {2024, 3, 24, 20, 24}},
        {"31 Dec 2023 23:59", {2023, 12, 31, 23, 59}},
        {"1 Jan 2025 07:05", {2025, 1, 1, 7, 5}},
    };
    for (const auto& c : cases) {
        typeOver(f.from, QString::fromLatin1(c.typed));
        EXPECT_EQ(f.from->findChild<QLineEdit*>()->text(), QString::fromLatin1(c.typed)) << "shown as typed";
        QTest::keyClick(f.from, Qt::Key_Return);
        EXPECT_EQ(f.state.dateStart(), at(c.expected)) << c.typed;
        EXPECT_EQ(shown(f.from), at(c.expected)) << c.typed;
    }

    // Leaving the field (a click on the other one) commits too.
    typeOver(f.to, QStringLiteral("3 Apr 2024 12:30"));
    QTest::mouseClick(f.from, Qt::LeftButton, {}, QPoint(8, f.from->height() / 2));
    EXPECT_EQ(f.state.dateEnd(), at({2024, 4, 3, 12, 30}));

    // A text that does not read turns red, and Return refuses it with a tip:
    // the bound and the date shown stay.
    const std::optional<EpochMs> before = f.state.dateStart();
    const QColor normal = f.from->findChild<QLineEdit*>()->palette().color(QPalette::Text);
    typeOver(f.from, QStringLiteral("2 Mxr 2024 00:00"));
    EXPECT_NE(f.from->findChild<QLineEdit*>()->palette().color(QPalette::Text), normal);
    QTest::keyClick(f.from, Qt::Key_Return);
    EXPECT_EQ(f.state.dateStart(), before);
    EXPECT_EQ(shown(f.from), *before);
    EXPECT_EQ(f.from->findChild<QLineEdit*>()->text(), QStringLiteral("1 Jan 2025 07:05"));
    EXPECT_TRUE(QToolTip::text().startsWith(QStringLiteral("Not a date and time.")));
    EXPECT_EQ(f.from->findChild<QLineEdit*>()->palette().color(QPalette::Text), normal);

    // Typing inside one section still works section by section.
    f.from->setCurrentSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(f.from, Qt::Key_Up);
    EXPECT_EQ(f.state.dateStart(), *before + kMinute);
}

TEST(DateRangeFilterTest, AToBoundAwayFromTheLatestEntryUntintsTheSpans) {
    const TimeZoneGuard zone(kUtc);
    Fixture f;
    const EpochMs latest = at({2024, 6, 15, 12, 30}); // minutes step within their field
    load(f.store, {latest - 60 * kDay, latest});
    f.filter.applyPreset(Preset::last7d);
    EXPECT_EQ(tinted(f.filter), std::vector{Preset::last7d});

    // Two minutes earlier on the To picker, then the From picker two minutes
    // earlier too: a window of exactly seven days that no longer ends at the
    // latest entry.
    f.to->setCurrentSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(f.to, Qt::Key_Down);
    QTest::keyClick(f.to, Qt::Key_Down);
    f.from->setCurrentSection(QDateTimeEdit::MinuteSection);
    QTest::keyClick(f.from, Qt::Key_Down);
    QTest::keyClick(f.from, Qt::Key_Down);
    EXPECT_EQ(*f.state.dateEnd() - *f.state.dateStart(), 7 * kDay);
    EXPECT_EQ(*f.state.dateEnd(), latest - 2 * kMinute);
    EXPECT_TRUE(tinted(f.filter).empty());

    // New data with a later latest entry moves the tint's anchor too.
    f.filter.applyPreset(Preset::last14d);
    EXPECT_EQ(tinted(f.filter), std::vector{Preset::last14d});
    load(f.store, {latest + kHour});
    EXPECT_TRUE(tinted(f.filter).empty());
}

TEST(DateRangeFilterTest, ClearOpensTheWindowWithOrWithoutData) {
    const TimeZoneGuard zone(kUtc);
    for (bool withData : {false, true}) {
        SCOPED_TRACE(withData ? "with data" : "without data");
        Fixture f;
        if (withData) load(f.store, {at({2024, 6, 15, 12, 0})});
        f.state.setDateStart(1'000);
        f.state.setDateEnd(2'000);
        StateLog log(f.state);
        f.filter.clear();
        EXPECT_EQ(f.state.dateStart(), std::nullopt);
        EXPECT_EQ(f.state.dateEnd(), std::nullopt);
        EXPECT_EQ(log.events, (std::vector<std::string>{"start", "end"}));
        EXPECT_EQ(tinted(f.filter), std::vector{Preset::all});
    }
}

TEST(DateRangeFilterTest, EachWindowHasItsOwnDateWindow) {
    const TimeZoneGuard zone(kUtc);
    DataStore store;
    load(store, {at({2024, 6, 1, 0, 0}), at({2024, 6, 15, 12, 0})});
    TestDateWindow first(store), second(store);
    DateRangeFilter firstFilter(first), secondFilter(second);
    firstFilter.applyPreset(Preset::last24h);
    EXPECT_TRUE(first.dateStart().has_value());
    EXPECT_EQ(second.dateStart(), std::nullopt);
    EXPECT_EQ(second.dateEnd(), std::nullopt);
    EXPECT_TRUE(secondFilter.isPresetActive(Preset::all));
}

// A date field shows its whole date and time, whatever the date: in the six
// interface languages' formats ("12/28/2088 10:58 PM", "28.12.2088 22:58",
// "2088/12/28 22:58"), at the system fonts desktops set, in the toolbar over
// a page 420 px wide (the filter wraps there: its dates below its presets,
// "to" below "From") and as wide as it asks. The text each field draws
// inside its frame is its whole text.
TEST(DateRangeFilterTest, EveryDateFieldDrawsItsWholeDateAndTime) {
    constexpr int kNarrowToolbar = 400;
    const TimeZoneGuard zone(kUtc);
    const QLocale before;
    std::vector<EpochMs> dates;
    for (const int year : {2026, 2088})
        for (int month = 1; month <= 12; ++month)
            for (const auto& [hour, minute] :
                 {std::pair{0, 8}, std::pair{10, 58}, std::pair{12, 0}, std::pair{23, 48}})
                dates.push_back(at({year, month, month == 2 ? 28 : 30, hour, minute}));
    QStringList faults;
    for (const QLocale::Language language : {QLocale::English, QLocale::German, QLocale::Japanese,
                                             QLocale::French, QLocale::Spanish, QLocale::Italian}) {
        QLocale::setDefault(
            QLocale(language, language == QLocale::English ? QLocale::UnitedStates : QLocale::AnyTerritory));
        for (const int points : {9, 10, 11, 12, 13}) {
            const SystemFontScope font(points);
            Fixture f;
            if (f.filter.minimumSizeHint().width() > kNarrowToolbar)
                faults << QStringLiteral("%1 %2 pt: the filter takes %3 px at the least")
                              .arg(QLocale().name())
                              .arg(points)
                              .arg(f.filter.minimumSizeHint().width());
            for (const int width : {kNarrowToolbar, f.filter.sizeHint().width()}) {
                f.filter.resize(width, f.filter.heightForWidth(width));
                f.filter.show();
                f.filter.layout()->activate();
                for (const EpochMs date : dates) {
                    f.state.setDateStart(date);
                    f.state.setDateEnd(date);
                    for (QDateTimeEdit* field : {f.from, f.to}) {
                        const QString shown = test::drawnDateFieldText(*field);
                        if (shown != field->text())
                            faults << QStringLiteral("%1 %2 pt, %3 px: %4 draws \"%5\" of \"%6\"")
                                          .arg(QLocale().name())
                                          .arg(points)
                                          .arg(width)
                                          .arg(field->objectName(), shown, field->text());
                        if (!f.filter.rect().contains(field->geometry()))
                            faults << QStringLiteral("%1 %2 pt, %3 px: %4 lies outside the filter")
                                          .arg(QLocale().name())
                                          .arg(points)
                                          .arg(width)
                                          .arg(field->objectName());
                    }
                }
            }
        }
    }
    QLocale::setDefault(before);
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.mid(0, 40).join(u'\n').toStdString();
}

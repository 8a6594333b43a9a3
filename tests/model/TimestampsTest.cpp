// Reading log timestamps, the line test every parser shares and the display
// formatters.

#include "model/Timestamps.h"

#include "ModelTestHelpers.h"
#include "support/CaseNames.h"

#include <QTimeZone>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using namespace quorvane;
using quorvane::test::utcMs;

// --- parseLogTimestamp ---

namespace {

struct TimestampCase {
    const char* text;
    std::optional<EpochMs> expected;
};

std::ostream& operator<<(std::ostream& os, const TimestampCase& c) {
    return os << '"' << c.text << '"';
}

class ParseLogTimestampTest : public ::testing::TestWithParam<TimestampCase> {};

} // namespace

TEST_P(ParseLogTimestampTest, Reads) {
    EXPECT_EQ(parseLogTimestamp(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(FastPath, ParseLogTimestampTest,
                         ::testing::Values(
                             // The FileMaker shape: read in its offset, fraction dropped.
                             TimestampCase{"2024-03-05 14:07:09.123 -0800", utcMs(2024, 3, 5, 22, 7, 9)},
                             TimestampCase{"2024-03-05 14:07:09.999 +0000", utcMs(2024, 3, 5, 14, 7, 9)},
                             TimestampCase{"2024-03-05 14:07:09.123456 +0530", utcMs(2024, 3, 5, 8, 37, 9)},
                             TimestampCase{"2024-03-05 14:07:09 +0100", utcMs(2024, 3, 5, 13, 7, 9)},
                             TimestampCase{"2024-03-05 14:07:09.123-0800", utcMs(2024, 3, 5, 22, 7, 9)},
                             TimestampCase{"2024-03-05 14:07:09.123    -0800", utcMs(2024, 3, 5, 22, 7, 9)},
                             // Separators are not examined and anything after the offset is ignored.
                             TimestampCase{"2024/03/05 14.07.09.5 +0000 followed by words",
                                           utcMs(2024, 3, 5, 14, 7, 9)},
                             TimestampCase{"2024-03-05T14:07:09.123 -0800", utcMs(2024, 3, 5, 22, 7, 9)},
                             TimestampCase{"2024-03-05T14:07:09.123+0100", utcMs(2024, 3, 5, 13, 7, 9)},
                             // Blanks around the text are trimmed first.
                             TimestampCase{"  2024-03-05 14:07:09.123 -0800\t", utcMs(2024, 3, 5, 22, 7, 9)},
                             // Fraction digits running to the end: no offset, read as UTC.
                             TimestampCase{"2024-03-05 14:07:09.12345", utcMs(2024, 3, 5, 14, 7, 9)},
                             TimestampCase{"1969-12-31 23:59:59.000 +0000", -1000},
                             TimestampCase{"1970-01-01 00:00:00.000 +0000", 0},
                             TimestampCase{"0001-01-01 00:00:00.000 +0000", utcMs(1, 1, 1)},
                             TimestampCase{"2024-02-29 23:59:59.000 -0100", utcMs(2024, 3, 1, 0, 59, 59)},
                             // Impossible fields roll over instead of failing.
                             TimestampCase{"2024-13-05 10:00:00.000 +0000", utcMs(2025, 1, 5, 10)},
                             TimestampCase{"2024-02-30 10:00:00.000 +0000", utcMs(2024, 3, 1, 10)}),
                         test::NumberedNameFrom<&TimestampCase::text>{});

INSTANTIATE_TEST_SUITE_P(
    Rejected, ParseLogTimestampTest,
    ::testing::Values(
        // 23 bytes, no zone: neither the fast path nor the ISO reader.
        TimestampCase{"2024-03-05 14:07:09.123", std::nullopt},
        TimestampCase{"2024-03-05 14:07:09", std::nullopt}, TimestampCase{"", std::nullopt},
        TimestampCase{"   \t ", std::nullopt}, TimestampCase{"not a timestamp at all!!", std::nullopt},
        // A colon in the offset fails the fast path; without a fraction the ISO reader refuses it too.
        TimestampCase{"2024-03-05 14:07:09 +01:00", std::nullopt},
        TimestampCase{"2024-03-05 14:07:09.123 -08", std::nullopt},
        TimestampCase{"2024-03-05 14:07:09.123 -08x0", std::nullopt},
        TimestampCase{"2024-03-05 14:07:09.123 X0800", std::nullopt},
        TimestampCase{"2024-03-05 14:07:0x.123 -0800", std::nullopt},
        TimestampCase{"2024-03-05 14:07:09.123Z", std::nullopt},
        // Trailing blanks are trimmed before the length test.
        TimestampCase{"2024-03-05 14:07:09.1     ", std::nullopt},
        TimestampCase{"2024-03-05 14:07:09       x", std::nullopt},
        // Line breaks are not trimmed.
        TimestampCase{"\n2024-03-05 14:07:09.123 -0800", std::nullopt},
        TimestampCase{"２０２４-03-05 14:07:09.123 -0800", std::nullopt}),
    test::NumberedNameFrom<&TimestampCase::text>{});

INSTANTIATE_TEST_SUITE_P(
    Iso, ParseLogTimestampTest,
    ::testing::Values(TimestampCase{"2024-03-05T14:07:09.123Z", utcMs(2024, 3, 5, 14, 7, 9, 123)},
                      TimestampCase{"2024-03-05T14:07:09.1Z", utcMs(2024, 3, 5, 14, 7, 9, 100)},
                      TimestampCase{"2024-03-05T14:07:09.12Z", utcMs(2024, 3, 5, 14, 7, 9, 120)},
                      TimestampCase{"2024-03-05T14:07:09.123456789Z", utcMs(2024, 3, 5, 14, 7, 9, 123)},
                      TimestampCase{"2025-10-14T13:01:31.232452-08:00", utcMs(2025, 10, 14, 21, 1, 31, 232)},
                      TimestampCase{"2024-03-05T14:07:09.123+05:30", utcMs(2024, 3, 5, 8, 37, 9, 123)},
                      TimestampCase{"2024-03-05T00:00:00.5-00:00", utcMs(2024, 3, 5, 0, 0, 0, 500)},
                      TimestampCase{"2024-02-29T10:00:00.000Z", utcMs(2024, 2, 29, 10)},
                      TimestampCase{" 2024-03-05T14:07:09.123Z\t", utcMs(2024, 3, 5, 14, 7, 9, 123)},
                      // A fraction and a zone are both required.
                      TimestampCase{"2024-03-05T14:07:09Z", std::nullopt},
                      TimestampCase{"2024-03-05T14:07:09+01:00", std::nullopt},
                      TimestampCase{"2024-03-05T14:07:09.123", std::nullopt},
                      TimestampCase{"2024-03-05T14:07:09.Z", std::nullopt},
                      TimestampCase{"2024-03-05T14:07:09.1234567890Z", std::nullopt},
                      TimestampCase{"2024-03-05T14:07:09.123z", std::nullopt},
                      TimestampCase{"2024-03-05T14:07:09.123Z trailing", std::nullopt},
                      TimestampCase{"2024-03-05T14:07:09.123+01:00x", std::nullopt},
                      // The ISO reader checks its fields.
                      TimestampCase{"2024-13-05T14:07:09.123Z", std::nullopt},
                      TimestampCase{"2023-02-29T10:00:00.000Z", std::nullopt},
                      TimestampCase{"2024-03-05T24:00:00.000Z", std::nullopt},
                      TimestampCase{"2024-03-05T14:60:09.123Z", std::nullopt},
                      TimestampCase{"2024-03-05T14:07:09.123+24:00", std::nullopt},
                      TimestampCase{"2024/03/05T14:07:09.123Z", std::nullopt}),
    test::NumberedNameFrom<&TimestampCase::text>{});

TEST(EpochFromCivilTest, AgreesWithQtOverFourCenturies) {
    // Every 7th day from 1900 to 2300 at a varying time of day.
    const QDate start(1900, 1, 1);
    for (int step = 0; step < 146097 / 7 + 100; ++step) {
        const QDate d = start.addDays(step * 7);
        const int h = step % 24, m = (step * 7) % 60, s = (step * 13) % 60, ms = (step * 37) % 1000;
        ASSERT_EQ(epochMsFromCivil(d.year(), d.month(), d.day(), h, m, s, ms),
                  utcMs(d.year(), d.month(), d.day(), h, m, s, ms))
            << d.toString(Qt::ISODate).toStdString();
    }
}

TEST(EpochFromCivilTest, RollsOverOutOfRangeFields) {
    EXPECT_EQ(epochMsFromCivil(2024, 13, 1, 0, 0, 0), utcMs(2025, 1, 1));
    EXPECT_EQ(epochMsFromCivil(2024, 0, 1, 0, 0, 0), utcMs(2023, 12, 1));
    EXPECT_EQ(epochMsFromCivil(2024, -11, 1, 0, 0, 0), utcMs(2023, 1, 1));
    EXPECT_EQ(epochMsFromCivil(2024, 25, 1, 0, 0, 0), utcMs(2026, 1, 1));
    EXPECT_EQ(epochMsFromCivil(2024, 3, 0, 0, 0, 0), utcMs(2024, 2, 29));
    EXPECT_EQ(epochMsFromCivil(2024, 1, 32, 25, 0, 0), utcMs(2024, 2, 2, 1));
    EXPECT_EQ(epochMsFromCivil(2024, 1, 1, 0, 0, 99), utcMs(2024, 1, 1, 0, 1, 39));
}

// --- lineStartsWithTimestamp ---

TEST(LineStartsWithTimestampTest, ChecksTheFirstNineteenCharacters) {
    const struct {
        const char* line;
        bool expected;
    } cases[] = {
        {"2024-03-05 14:07:09", true},
        {"2024-03-05 14:07:09.123 -0800\tInformation\t30\tserver\tmessage", true},
        {"2024-03-05 14:07:09garbage", true},
        {"2024-03-05T14:07:09", false}, // a T instead of the space
        {"2024-03-05 14:07:0", false},  // 18 characters
        {"", false},
        {"2024/03/05 14:07:09", false},
        {"2024-03-05 14.07.09", false},
        {" 2024-03-05 14:07:09", false},
        {"2024-03-05 14:07:x9", false},
        {"abcd-ef-gh ij:kl:mn", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(lineStartsWithTimestamp(c.line), c.expected);
    }
}

// --- timestampRange ---

TEST(TimestampRangeTest, EarliestAndLatest) {
    auto list = [](std::vector<EpochMs> stamps) {
        std::vector<StatsEntry> rows;
        for (EpochMs ms : stamps)
            rows.push_back(test::entryAt<StatsEntry>(ms));
        return LogEntryList(EntryVector(std::move(rows)), {});
    };
    EXPECT_EQ(timestampRange(list({})), std::nullopt);
    EXPECT_EQ(timestampRange(list({42})), (std::pair<EpochMs, EpochMs>{42, 42}));
    EXPECT_EQ(timestampRange(list({5, -3, 9, 9, 0})), (std::pair<EpochMs, EpochMs>{-3, 9}));
    EXPECT_EQ(timestampRange(*LogEntryList::empty(LogType::wpe)), std::nullopt);
}

// --- display formatters ---

TEST(DisplayFormatTest, DayLabel) {
    test::ScopedDefaultLocale english(test::englishUS());
    // Built in local time, which is what the label shows.
    const EpochMs ms = QDateTime(QDate(2024, 3, 5), QTime(12, 0)).toMSecsSinceEpoch();
    EXPECT_EQ(formatDay(ms), QStringLiteral("Mar 5, 2024"));
    const EpochMs later = QDateTime(QDate(2024, 12, 31), QTime(23, 59)).toMSecsSinceEpoch();
    EXPECT_EQ(formatDay(later), QStringLiteral("Dec 31, 2024"));
}

TEST(DisplayFormatTest, DateTimeShowsDateAndTimeToTheSecond) {
    test::ScopedDefaultLocale english(test::englishUS());
    const EpochMs ms = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)).toMSecsSinceEpoch();
    const QString text = formatDateTime(ms);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Mar 5, 2024 2:07:09"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("PM"))) << text.toStdString();
}

namespace {

// The display text as QLocale and QDateTime write it, one instant at a time.
QString referenceDateTime(EpochMs ms) {
    const QLocale locale;
    QString datePattern = locale.dateFormat(QLocale::ShortFormat);
    if (locale.language() == QLocale::English)
        datePattern = QStringLiteral("MMM d, yyyy");
    else if (!datePattern.contains(QStringLiteral("yyyy")))
        datePattern.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    const QDateTime dt = QDateTime::fromMSecsSinceEpoch(ms);
    return locale.toString(dt.date(), datePattern) + QLatin1Char(' ') +
           locale.toString(dt.time(), timeOfDayPattern(locale));
}

// Sets the process time zone for one test and restores it afterwards.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        set(tz);
    }
    ~ScopedTimeZone() { set(saved_ ? saved_->c_str() : nullptr); }

private:
    static void set(const char* tz) {
        if (tz)
            ::setenv("TZ", tz, 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    std::optional<std::string> saved_;
};

} // namespace

// The display text is written from cached patterns and offsets; it must be the
// text QLocale writes, in every locale and across daylight-saving changes, and
// follow a change of time zone at once.
TEST(DisplayFormatTest, DateTimeMatchesTheLocaleInEveryZoneAndLanguage) {
    const QLocale locales[] = {
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
        QLocale(QLocale::French, QLocale::France),        QLocale(QLocale::Japanese, QLocale::Japan),
        QLocale(QLocale::Korean, QLocale::SouthKorea),    QLocale(QLocale::Arabic, QLocale::Egypt),
        QLocale(QLocale::English, QLocale::UnitedKingdom)};
    // US Eastern and Lord Howe (a half-hour change) as POSIX rules, and UTC.
    for (const char* zone : {"EST5EDT,M3.2.0,M11.1.0", "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", "UTC0"}) {
        ScopedTimeZone tz(zone);
        for (const QLocale& locale : locales) {
            test::ScopedDefaultLocale scoped(locale);
            SCOPED_TRACE(zone + (" " + locale.name().toStdString()));
            // Across 2024-03-10 (US clocks forward) and 2024-04-07 (Lord Howe back),
            // every 7 min 3.5 s, and a few instants around each change.
            const EpochMs starts[] = {
                QDateTime(QDate(2024, 3, 9), QTime(20, 0), QTimeZone::utc()).toMSecsSinceEpoch(),
                QDateTime(QDate(2024, 4, 6), QTime(12, 0), QTimeZone::utc()).toMSecsSinceEpoch()};
            for (EpochMs start : starts) {
                for (EpochMs ms = start; ms < start + 26 * 3'600'000; ms += 423'500)
                    ASSERT_EQ(formatDateTime(ms), referenceDateTime(ms)) << ms;
            }
        }
    }
}

// The zone field leaves with its brackets and the spaces and commas that set
// it apart, wherever the locale puts it; quoted text stays whole.
TEST(DisplayFormatTest, TimePatternDropsTheZoneFieldWithWhatBelongsToIt) {
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"H:mm:ss (t)", "H:mm:ss"},                             // Spanish, Catalan, Persian
        {"HH:mm:ss t", "HH:mm:ss"},                             // German, French, Italian
        {"h:mm:ss AP t", "h:mm:ss AP"},                         // US English
        {"t HH:mm:ss", "HH:mm:ss"},                             // Chinese
        {"Bh:mm:ss [t]", "Bh:mm:ss"},                           // Taiwanese
        {"h:mm:ss AP, t", "h:mm:ss AP"},                        // Albanian
        {"H:mm:ss 'ch'. t", "H:mm:ss 'ch'."},                   // quoted text before it
        {"HH 'h' mm 'min' ss 's' t", "HH 'h' mm 'min' ss 's'"}, // Canadian French
        {"HH:mm 'at' ss (tttt)", "HH:mm 'at' ss"},              // a long zone, a quoted t
        {"HH:mm:ss 'o''t' t", "HH:mm:ss 'o''t'"},               // an escaped quote inside quotes
        {"(t) HH:mm:ss", "HH:mm:ss"},
        {"HH:mm:ss", "HH:mm:ss"},
        {"t", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withoutZoneField(QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected)) << c.pattern;

    // Every locale Qt knows of the interface languages' and a few others':
    // the time reads without a zone, an empty bracket or a dangling comma.
    const EpochMs ms = QDateTime(QDate(2024, 3, 5), QTime(10, 0, 30)).toMSecsSinceEpoch();
    for (const char* name :
         {"es_ES", "es_MX", "de_DE", "de_CH", "fr_FR", "fr_CA", "it_IT", "ja_JP", "en_US", "en_GB", "pt_BR",
          "pt_PT", "zh_CN", "zh_TW", "ko_KR", "fa_IR", "ca_ES", "sq_AL", "bg_BG", "hr_HR", "th_TH"}) {
        const QLocale locale(QString::fromLatin1(name));
        test::ScopedDefaultLocale scoped(locale);
        const QString text = formatDateTime(ms);
        SCOPED_TRACE(name + (" " + text.toStdString()));
        EXPECT_FALSE(text.contains(QStringLiteral("()")) || text.contains(QStringLiteral("[]")));
        EXPECT_FALSE(text.endsWith(u',') || text.endsWith(u' ') || text.endsWith(u'('));
        EXPECT_FALSE(timeOfDayPattern(locale).contains(u't') && !timeOfDayPattern(locale).contains(u'\''));
    }
}

// Tables and pages show the numeric time to the second, never the long
// time that spells its fields out in words and wraps inside itself.
TEST(DisplayFormatTest, TimeOfDayIsTheShortTimeWithSeconds) {
    const struct {
        const char* locale;
        const char* expected;
    } cases[] = {
        {"ja_JP", "2024/03/05 0:33:08"},   {"de_DE", "05.03.2024 00:33:08"},
        {"en_US", "Mar 5, 2024 12:33:08"}, {"ko_KR", "2024. 3. 5. \uc624\uc804 12:33:08"},
        {"fi_FI", "5.3.2024 0.33.08"},     {"fr_CA", "2024-03-05 00 h 33 min 08 s"},
    };
    const EpochMs ms = QDateTime(QDate(2024, 3, 5), QTime(0, 33, 8)).toMSecsSinceEpoch();
    for (const auto& c : cases) {
        test::ScopedDefaultLocale scoped{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_TRUE(formatDateTime(ms).startsWith(QString::fromUtf8(c.expected)))
            << c.locale << ": " << formatDateTime(ms).toStdString();
    }
}

// Written in the given zone's calendar, whatever the local zone, and never
// mixed with the day of the local text written just before.
TEST(DisplayFormatTest, DateTimeInAnotherZoneUsesThatZonesCalendar) {
    test::ScopedDefaultLocale english(test::englishUS());
    ScopedTimeZone tz("EST5EDT,M3.2.0,M11.1.0");
    const EpochMs ms = QDateTime(QDate(2024, 3, 6), QTime(2, 30), QTimeZone::utc()).toMSecsSinceEpoch();
    EXPECT_EQ(formatDateTime(ms), QStringLiteral("Mar 5, 2024 9:30:00 PM"));
    EXPECT_EQ(formatDateTime(ms, QTimeZone::utc()), QStringLiteral("Mar 6, 2024 2:30:00 AM"));
    EXPECT_EQ(formatDateTime(ms, QTimeZone(9 * 3600)), QStringLiteral("Mar 6, 2024 11:30:00 AM"));
}

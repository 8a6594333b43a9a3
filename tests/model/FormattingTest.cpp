// Figures as every view shows them, and the two statistics behind thresholds.

#include "model/Formatting.h"

#include "ModelTestHelpers.h"
#include "support/TestSupport.h"

#include <QTextBoundaryFinder>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

using namespace quorvane;

namespace {

// One figure and the text it must be shown as, shared by the tests for durations, bytes and
// counts.
struct FigureCase {
    std::int64_t value;
    const char* text;
};

using test::u;

} // namespace

TEST(FormattingTest, Durations) {
    // Minutes are grouped by the default locale, so it is fixed here; the largest case expects
    // commas.
    const test::ScopedDefaultLocale english(test::englishUS());
    // The unit is chosen from the value before rounding, with steps at 1,000, 1,000,000 and
    // 60,000,000 microseconds. That is why 999,999 reads 1000.0 ms and 59,999,999 reads 60.00 s
    // instead of moving up a unit. Negative values lie below the first step and stay in
    // microseconds, however large.
    const FigureCase cases[] = {
        {0, "0\u00A0µs"},
        {999, "999\u00A0µs"},
        {-5, "-5\u00A0µs"},
        {-2'000'000, "-2000000\u00A0µs"},
        {1'000, "1.0\u00A0ms"},
        {1'550, "1.6\u00A0ms"},
        {1'250, "1.2\u00A0ms"}, // an exact half rounds as printf does
        {999'999, "1000.0\u00A0ms"},
        {1'000'000, "1.00\u00A0s"},
        {12'345'678, "12.35\u00A0s"},
        {59'999'999, "60.00\u00A0s"},
        {60'000'000, "1.0\u00A0min"},
        {90'000'000, "1.5\u00A0min"},
        {std::numeric_limits<std::int64_t>::max(), "153,722,867,280.9\u00A0min"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(formatDuration(c.value), u(c.text));
    }
}

TEST(FormattingTest, DurationAxesShareTheUnitOfTheirLargestTick) {
    test::ScopedDefaultLocale english(test::englishUS());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The tick with the largest magnitude sets the unit and the number of decimals for the whole
    // axis. With ticks up to 1.5e9, the unit is minutes, so 5e8 reads 8.3 and zero reads 0.0. In
    // {-2e6, 0, 1e3} the negative tick decides for seconds, and 1e3 shrinks to 0.00. Microseconds
    // drop their fraction, so 400.7 reads 400. A tick that is not a number gets an empty label and
    // has no say in the unit.
    const struct {
        const char* what;
        std::vector<double> ticks; // microseconds
        std::vector<const char*> labels;
    } cases[] = {
        {"minutes, zero included",
         {0, 5e8, 1e9, 1.5e9},
         {"0.0\u00A0min", "8.3\u00A0min", "16.7\u00A0min", "25.0\u00A0min"}},
        {"seconds",
         {0, 2e5, 4e5, 6e5, 8e5, 1e6},
         {"0.00\u00A0s", "0.20\u00A0s", "0.40\u00A0s", "0.60\u00A0s", "0.80\u00A0s", "1.00\u00A0s"}},
        {"milliseconds", {0, 20'000, 40'000}, {"0.0\u00A0ms", "20.0\u00A0ms", "40.0\u00A0ms"}},
        {"microseconds", {0, 200, 400.7}, {"0\u00A0µs", "200\u00A0µs", "400\u00A0µs"}},
        {"seconds and a minute read as minutes",
         {0, 3e7, 6e7},
         {"0.0\u00A0min", "0.5\u00A0min", "1.0\u00A0min"}},
        {"the largest by magnitude", {-2e6, 0, 1e3}, {"-2.00\u00A0s", "0.00\u00A0s", "0.00\u00A0s"}},
        {"not a number stays bare", {nan, 0, 1e6}, {"", "0.00\u00A0s", "1.00\u00A0s"}},
        {"no ticks", {}, {}},
        {"thousands of minutes grouped",
         {0, 2.5e11, 1.25e12, -1.25e12},
         {"0.0\u00A0min", "4,166.7\u00A0min", "20,833.3\u00A0min", "-20,833.3\u00A0min"}},
    };
    for (const auto& c : cases) {
        std::vector<QString> expected;
        for (const char* label : c.labels)
            expected.push_back(u(label));
        // The labels match the ticks one to one and in order, so no ticks give no labels.
        EXPECT_EQ(formatDurationAxis(c.ticks), expected) << c.what;
    }
    // A tick alone reads as formatDuration reads it.
    for (const std::int64_t us : {0LL, 999LL, 1'550LL, 12'345'678LL, 90'000'000LL})
        EXPECT_EQ(formatDurationAxis(std::vector<double>{static_cast<double>(us)}).front(),
                  formatDuration(us))
            << us;
}

// Grouped as the counts beside them: a German axis reads "20 833.3 min".
TEST(FormattingTest, DurationAxesGroupAsTheCountsBesideThem) {
    // The locale decides the grouping mark alone. The decimal stays a point, although German
    // writes a comma there.
    test::ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatDurationAxis(std::vector<double>{0, 1.25e12, 6e13}),
              (std::vector<QString>{u("0.0\u00A0min"), u("20\u202F833.3\u00A0min"),
                                    u("1\u202F000\u202F000.0\u00A0min")}));
    // This scope opens while the German one is still alive. Locals are destroyed in reverse order,
    // so the Spanish one ends first.
    test::ScopedDefaultLocale spanish(QLocale(QLocale::Spanish, QLocale::Spain));
    // Spanish groups from five digits on, and each label is judged by itself: 4166.7 stays whole
    // beside a grouped 20 833.3 on the same axis.
    EXPECT_EQ(formatDurationAxis(std::vector<double>{2.5e11, 1.25e12}),
              (std::vector<QString>{u("4166.7\u00A0min"), u("20\u202F833.3\u00A0min")}));
}

// A card's minutes read as the axis beside them: grouped the same way.
TEST(FormattingTest, DurationsGroupAsTheirAxes) {
    // 1,234,206,000,000 microseconds divided by 60,000,000 gives 20,570.1 minutes, shown here in
    // three locales. The value 250,002,000,000 gives 4166.7, which has four digits before the
    // point and so stays whole in Spanish.
    const struct {
        QLocale locale;
        std::int64_t us;
        const char* text;
    } cases[] = {
        {test::englishUS(), 1'234'206'000'000, "20,570.1\u00A0min"},
        {QLocale(QLocale::German, QLocale::Germany), 1'234'206'000'000, "20\u202F570.1\u00A0min"},
        {QLocale(QLocale::Spanish, QLocale::Spain), 1'234'206'000'000, "20\u202F570.1\u00A0min"},
        {QLocale(QLocale::Spanish, QLocale::Spain), 250'002'000'000, "4166.7\u00A0min"},
        {test::englishUS(), 999'400, "999.4\u00A0ms"},
        {test::englishUS(), 12'345'678, "12.35\u00A0s"},
    };
    for (const auto& c : cases) {
        // The locale is set inside the loop, so it applies to one case and ends before the next
        // begins.
        const test::ScopedDefaultLocale locale(c.locale);
        EXPECT_EQ(formatDuration(c.us), u(c.text)) << c.locale.name().toStdString() << " " << c.us;
        EXPECT_EQ(formatDurationAxis(std::vector<double>{static_cast<double>(c.us)}).front(),
                  formatDuration(c.us))
            << c.us;
    }
}

TEST(FormattingTest, Bytes) {
    // Units step by 1024, and as with durations the unit is chosen before rounding: 1,048,575 is
    // still below a megabyte and reads 1024.0 KB. Gigabytes get two decimals, the smaller units
    // one and plain bytes none, so 5,000,000,000 reads 4.66 GB. Negative sizes stay in bytes.
    const FigureCase cases[] = {
        {0, "0\u00A0B"},
        {512, "512\u00A0B"},
        {1'023, "1023\u00A0B"},
        {-1, "-1\u00A0B"},
        {1'024, "1.0\u00A0KB"},
        {1'536, "1.5\u00A0KB"},
        {1'048'575, "1024.0\u00A0KB"},
        {1'048'576, "1.0\u00A0MB"},
        {1'073'741'823, "1024.0\u00A0MB"},
        {1'073'741'824, "1.00\u00A0GB"},
        {5'000'000'000, "4.66\u00A0GB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(formatBytes(c.value), u(c.text));
    }
}

TEST(FormattingTest, Counts) {
    // Thousands have one decimal below 10,000 and none from there on. The form depends on the
    // value, not on the rounded text, so 9,999 reads 10.0K while 10,000 reads 10K, and 999,999
    // reads 1000K. A negative count is written out in full.
    const FigureCase cases[] = {
        {0, "0"},           {999, "999"},        {-1'000, "-1000"},   {1'000, "1.0K"},
        {1'249, "1.2K"},    {9'999, "10.0K"},    {10'000, "10K"},     {12'345, "12K"},
        {999'999, "1000K"}, {1'000'000, "1.0M"}, {2'560'000, "2.6M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(formatCount(c.value), u(c.text));
    }
}

TEST(FormattingTest, FiguresIgnoreTheLocalesDecimalComma) {
    test::ScopedDefaultLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(formatDuration(1'500), u("1.5\u00A0ms"));
    EXPECT_EQ(formatBytes(1'536), u("1.5\u00A0KB"));
    EXPECT_EQ(formatCount(1'500), u("1.5K"));
}

// Counts grouped as each locale groups them, with a mark that can never be
// taken for the point of the figures beside them, and never broken.
TEST(FormattingTest, DecimalCountsUseTheLocalesGroupingAndNeverAPoint) {
    // Where a locale would group with a point, as German does, a narrow no-break space takes its
    // place. Commas and the Swiss apostrophe are kept. The last case is the lowest 64-bit value,
    // which has no positive counterpart, so its sign cannot simply be stripped by negating it.
    const struct {
        QLocale locale;
        std::int64_t value;
        const char* text;
    } cases[] = {
        {test::englishUS(), 999, "999"},
        {test::englishUS(), 7'629, "7,629"},
        {test::englishUS(), -1'234'567, "-1,234,567"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 100'000, "100,000"},
        {QLocale(QLocale::Japanese, QLocale::Japan), 1'234'567, "1,234,567"},
        {QLocale(QLocale::German, QLocale::Germany), 7'629, "7\u202F629"},
        {QLocale(QLocale::German, QLocale::Germany), 12'345, "12\u202F345"},
        {QLocale(QLocale::German, QLocale::Germany), -1'000, "-1\u202F000"},
        {QLocale(QLocale::German, QLocale::Switzerland), 12'345, "12\u2019345"}, // its decimal is a point
        {QLocale(QLocale::French, QLocale::France), 1'234'567, "1\u202F234\u202F567"},
        {QLocale(QLocale::Italian, QLocale::Italy), 100'000, "100\u202F000"},
        // Spanish leaves four digits whole and groups all the others.
        {QLocale(QLocale::Spanish, QLocale::Spain), 7'629, "7629"},
        {QLocale(QLocale::Spanish, QLocale::Spain), 17'629, "17\u202F629"},
        {QLocale(QLocale::Spanish, QLocale::Spain), 1'234'567, "1\u202F234\u202F567"},
        {QLocale(QLocale::Spanish, QLocale::Mexico), 1'234'567, "1,234,567"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), 1'234'567, "1\u202F234\u202F567"},
        {QLocale(QLocale::English, QLocale::UnitedStates), std::numeric_limits<std::int64_t>::min(),
         "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        test::ScopedDefaultLocale scoped(c.locale);
        EXPECT_EQ(formatDecimal(c.value), u(c.text)) << c.locale.name().toStdString() << " " << c.value;
    }
}

// The first clusters of a text, as a boundary finder over the whole text
// gives them: also when a cluster runs long, and without reading a text of a
// million characters whole.
TEST(FormattingTest, LeadingGraphemesAreWholeClusters) {
    // Gives the expected result by stepping a finder through the whole text, one cluster at a
    // time. The finder returns -1 when no boundary is left, which means the text has fewer
    // clusters than asked for and is returned whole.
    const auto whole = [](const QString& text, qsizetype count) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
        qsizetype end = 0;
        for (qsizetype n = 0; n < count; ++n) {
            const qsizetype next = finder.toNextBoundary();
            if (next < 0) return text;
            end = next;
        }
        return text.left(end);
    };
    const QString accent = QString::fromUtf8("e\u0301");
    // Three emoji of two UTF-16 units each, held together by two joiners, make eight units that
    // must not be cut apart.
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
    // Two cases are built to trip a reader that looks at a fixed stretch of the start. With 1000
    // letters in front, the cut falls after ten whole families, at unit 1080. In the other, a
    // single cluster runs for 501 units before the next begins.
    const struct {
        const char* what;
        QString text;
        qsizetype count;
    } cases[] = {
        {"letters", QStringLiteral("Reception desk"), 4},
        {"fewer clusters than asked", QStringLiteral("Desk"), 9},
        {"accents", accent.repeated(200), 30},
        {"a family emoji across the start", QString(1000, u'x') + family.repeated(50), 1010},
        {"one cluster longer than the start", QStringLiteral("e") + QString(500, QChar(0x0301)) + u'x', 1},
        {"a million characters", QString(1'000'000, u'x'), 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(leadingGraphemes(c.text, c.count), whole(c.text, c.count));
    }
}

TEST(StatisticsTest, Median) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const struct {
        std::vector<double> values;
        double median;
    } cases[] = {
        {{3, 1, 2}, 2},
        {{4, 1, 3, 2}, 2.5},
        {{}, 0},
        {{7}, 7},
        {{-1, -5}, -3},
        {{1, 1, 1, 100}, 1},
        // Not-a-number sorts after every number.
        {{kNaN, 1, 3}, 3},
        {{5, kNaN, 1, 2, kNaN}, 5},
        {{9, 8, kNaN, 1, 7, 2}, 7.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.values));
        EXPECT_DOUBLE_EQ(median(c.values), c.median);
    }
    // The input is left as it was.
    const std::vector<double> values{3, 1, 2};
    // The result is dropped on purpose; the call is made to see whether finding the middle
    // reorders the caller's values.
    median(values);
    EXPECT_EQ(values, (std::vector<double>{3, 1, 2}));
}

TEST(StatisticsTest, PopulationStandardDeviation) {
    // The mean is 5 and the squared distances add up to 32; divided by 8 values that is 4, and its
    // root is 2.
    EXPECT_DOUBLE_EQ(standardDeviation(std::vector<double>{2, 4, 4, 4, 5, 5, 7, 9}), 2.0);
    EXPECT_DOUBLE_EQ(standardDeviation(std::vector<double>{5}), 0.0);
    EXPECT_DOUBLE_EQ(standardDeviation(std::vector<double>{1, 3}), 1.0); // not sqrt(2): divisor n
    // No values give not-a-number, unlike the median, which gives 0. A caller that compares
    // against this figure has to expect that.
    EXPECT_TRUE(std::isnan(standardDeviation(std::vector<double>{})));
}

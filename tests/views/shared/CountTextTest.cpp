// Counts that screens and printed pages write beside their noun read right for
// one ("1 matching row", "1 entry lies ...") as for many, the many grouped as
// every count the user reads.

#include "components/filters/FilterIndicatorBar.h"
#include "model/Formatting.h"
#include "model/Timestamps.h"
#include "views/shared/TimelineSection.h"

#include <QLabel>
#include <QLocale>
#include <functional>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(CountTextTest, OneAndManyReadAsTheirCount) {
    // Keeps the default locale to put it back at the end. The English one must be set before any
    // text is made, because the comma in "1,234" comes from it.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The expected text formats its bounds with the same function as the note, so the result does
    // not hang on how dates are written.
    const DateRange charted{0, 60'000};
    const QString span =
        formatDateTime(charted.lower) + QStringLiteral(" \u2013 ") + formatDateTime(charted.upper);
    FilterIndicatorBar bar({QStringLiteral("Errors only")}, 1, QStringLiteral("Clear All Filters"), [] {});
    // Updates the one shared bar and reads its label back by object name; a missing label yields a
    // text that fails the comparison instead of a null pointer.
    const auto shownCount = [&bar](std::int64_t n) {
        bar.setFilters({QStringLiteral("Errors only")}, n);
        const auto* label = bar.findChild<QLabel*>(QStringLiteral("matchCount"));
        return label ? label->text() : QStringLiteral("(no count label)");
    };
    // Zero takes the plural, like two.
    const struct {
        const char* what;
        std::function<QString(std::int64_t)> text;
        std::int64_t count;
        QString expected;
    } cases[] = {
        {"timeline note", [&](std::int64_t n) { return timelineLeftOutText(n, charted); }, 1,
         QStringLiteral("1 entry lies far outside ") + span +
             QStringLiteral(" and is left out of the timeline.")},
        {"timeline note", [&](std::int64_t n) { return timelineLeftOutText(n, charted); }, 1234,
         QStringLiteral("1,234 entries lie far outside ") + span +
             QStringLiteral(" and are left out of the timeline.")},
        {"filter bar", shownCount, 1, QStringLiteral("1 matching row")},
        {"filter bar", shownCount, 2, QStringLiteral("2 matching rows")},
        {"filter bar", shownCount, 0, QStringLiteral("0 matching rows")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text(c.count), c.expected) << c.what << ' ' << c.count;
    // Reached even after a mismatch, since EXPECT_EQ does not leave the test.
    QLocale::setDefault(before);
}

} // namespace
} // namespace quorvane

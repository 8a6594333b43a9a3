// The Event log's Server Schedules table at every width the page gives it at
// 1000 × 600 with the AI Analysis pane open, and wider, in every interface
// language, at the system fonts desktops set, with and without a connected
// server's Enabled column: it never scrolls sideways, and every count and
// every last run is drawn whole inside the table (a name may end in "…",
// whole in its tooltip); every heading wraps between its words, never cut.

#include "components/OutsideText.h"
#include "components/PaintedText.h"
#include "screenwalk/ScreenWalk.h"
#include "support/SystemFont.h"
#include "views/event/EventScheduleTable.h"

#include <QDateTime>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

// What the Event log page leaves its schedules at 1000 × 600 with the pane
// open (a few pixels less, for a style whose card padding is wider).
constexpr int kLeastPageWidth = 466;
constexpr int kWidestChecked = 900;

class ScheduleTableFitTest : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

// Figures as big as a week of busy logs gives them, a date of two-digit day
// and month at an afternoon hour (the widest in every locale), a name longer
// than any line, a schedule that never completed, and every Enabled state.
std::vector<ScheduleSummary> busySchedules() {
    const EpochMs lastRun = QDateTime(QDate(2026, 12, 16), QTime(13, 23)).toMSecsSinceEpoch();
    return {
        ScheduleSummary{QStringLiteral("Daily Backup"), 336, 36, 0, 0, lastRun},
        ScheduleSummary{QStringLiteral("Hourly Data Sync of External Records to the Regional Offices"),
                        12'500, 11'250, 1'250, 1'250, lastRun},
        ScheduleSummary{QStringLiteral("Inventory Check"), 7, 0, 0, 0, std::nullopt},
    };
}

QList<ScheduleInfo> serverSchedules() {
    ScheduleInfo on;
    on.name = QStringLiteral("Daily Backup");
    on.enabled = true;
    ScheduleInfo off;
    off.name = QStringLiteral("Inventory Check");
    off.enabled = false;
    return {on, off};
}

QString withoutIsolates(QString text) {
    text.removeIf([](QChar c) { return c >= QChar(0x2066) && c <= QChar(0x2069); });
    return text;
}

TEST_P(ScheduleTableFitTest, EveryWidthOfThePageShowsEveryFigureWholeWithoutScrollingSideways) {
    const QString language = QString::fromLatin1(GetParam());
    inspect::installLanguage(language);
    for (const double points : {9.0, 11.0, 13.0}) {
        const SystemFontScope font(points);
        for (const bool connected : {false, true}) {
            QWidget host;
            auto* table = new EventScheduleTable;
            table->setRows(busySchedules(), connected,
                           connected ? std::optional(serverSchedules()) : std::nullopt);
            auto* strip = new EventScheduleStrip(table, &host);
            host.resize(kWidestChecked, 400);
            host.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
            const auto texts = table->cellTexts();
            const QStringList headings = table->columnTitles();
            const int enabledColumn = connected ? 1 : -1;
            for (int width = kLeastPageWidth; width <= kWidestChecked; width += 4) {
                const QString where =
                    QStringLiteral("%1 %2 pt %3 at %4 px")
                        .arg(language)
                        .arg(points)
                        .arg(connected ? QStringLiteral("connected") : QStringLiteral("offline"))
                        .arg(width);
                SCOPED_TRACE(where.toStdString());
                strip->setGeometry(0, 0, width, strip->sizeHint().height());
                QApplication::processEvents();
                strip->resize(width, strip->sizeHint().height());
                QApplication::processEvents();
                ASSERT_EQ(strip->horizontalScrollBar()->maximum(), 0) << "scrolls sideways";
                ASSERT_LE(table->width(), strip->viewport()->width());
                ASSERT_GE(table->height(), table->heightForWidth(table->width())) << "rows below the strip";

                std::vector<paintedtext::Report> heard;
                const paintedtext::Listener listener = [&](const paintedtext::Report& r) {
                    heard.push_back(r);
                };
                QImage image(table->size(), QImage::Format_ARGB32_Premultiplied);
                paintedtext::setListener(&listener);
                table->render(&image);
                paintedtext::setListener(nullptr);

                int figures = 0;
                for (const paintedtext::Report& r : heard) {
                    const QString text = withoutIsolates(r.text);
                    SCOPED_TRACE(text.toStdString());
                    EXPECT_FALSE(r.overflows) << "drawn past its room";
                    EXPECT_GE(r.rect.left(), 0);
                    EXPECT_LE(r.rect.right(), table->width());
                    if (r.kind == paintedtext::Kind::heading) {
                        // Wrapped between words: no word wider than its column.
                        for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                            EXPECT_LE(QFontMetricsF(r.font).horizontalAdvance(word), r.rect.width() + 0.5)
                                << "a heading's word cut";
                    } else if (r.kind == paintedtext::Kind::figure) {
                        ++figures;
                        EXPECT_EQ(withoutIsolates(r.shown), text) << "a figure cut";
                        EXPECT_LE(QFontMetricsF(r.font).horizontalAdvance(r.shown), r.rect.width() + 0.5);
                    } else {
                        // A name: whole, or its start with "…" and whole in its tooltip.
                        const QString shown = withoutIsolates(r.shown);
                        if (shown != text) {
                            EXPECT_TRUE(shown.endsWith(QChar(0x2026)));
                            EXPECT_TRUE(r.wholeInToolTip);
                        }
                    }
                }
                // Every count and last run of every row was drawn (the
                // Enabled column draws its symbols, or "—").
                int expected = 0;
                for (const QStringList& row : texts)
                    expected += static_cast<int>(row.size()) - 1 - (connected ? 1 : 0);
                int drawnDashes = 0;
                if (connected)
                    for (const QStringList& row : texts)
                        drawnDashes += row.at(enabledColumn) == QStringLiteral("\u2014") ? 1 : 0;
                EXPECT_EQ(figures, expected + drawnDashes);
                int headingCount = 0;
                for (const paintedtext::Report& r : heard)
                    headingCount += r.kind == paintedtext::Kind::heading ? 1 : 0;
                EXPECT_EQ(headingCount, headings.size());
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ScheduleTableFitTest,
                         ::testing::Values("en", "de", "fr", "ja", "es", "it"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace quorvane

// Log Correlation's step 1 in a real window at the 1000 × 600 minimum with
// the AI Analysis pane open, in every interface language, at the system fonts
// desktops set (9 to 13 points): the timeline view's segmented picker shows
// each segment's label whole ("Nach Schweregrad", never "Nach Schwere"),
// inside the page's view, before and after a click on the other segment.

#include "LayoutFixtures.h"
#include "ai/AIAssistantState.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "support/SystemFont.h"
#include "views/correlation/LogCorrelationController.h"
#include "views/correlation/LogCorrelationView.h"

#include <QJsonDocument>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Each case takes one language and runs through five font sizes, building a fresh window each time
// and steering it to step 1 of the log correlation screen. The screen is recorded twice, as it
// opens and after a click on the by-log segment, and the same checks run on both records. Layout
// problems go into one shared list that is asserted only at the end, while a missing view or
// button ends the case at once.
class TimelineViewModeFitTest : public ::testing::TestWithParam<const char*> {
protected:
    // Runs after an early return from a failed ASSERT too, so the next test does not start in this
    // case's language.
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

TEST_P(TimelineViewModeFitTest, EverySegmentShowsItsLabelWholeAtEverySystemFont) {
    const QString language = QString::fromLatin1(GetParam());
    inspect::installLanguage(language);
    const std::vector<ParseResult> logs = fixtureLogs();
    // Collected instead of asserted one by one, so that a single run reports the problems of all
    // the sizes and both states.
    QStringList faults;
    for (const double points : {9.0, 10.0, 11.0, 12.0, 13.0}) {
        // Declared before the window, so the font is in place when the widgets are built and
        // outlives them, locals being destroyed in reverse order.
        const SystemFontScope font(points);
        const QString where = language + QStringLiteral(" %1 pt").arg(points);
        inspect::InspectedWindow window;
        window.ingest(logs);
        MainWindow& main = window.window();
        main.resize(1000, 600);
        AppState& state = main.appState();
        state.setActiveView(ActiveView::of(ActiveView::Kind::logCorrelation));
        state.aiAssistant().setShowChatPanel(true);
        inspect::settle();
        auto* view = qobject_cast<LogCorrelationView*>(main.detailRouter()->currentScreen());
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->controller().currentStep(), 1);

        const auto check = [&](const QString& when) {
            const inspect::ScreenRecords records = window.record(1);
            if (records.page.tooWide())
                faults << where + when +
                              QStringLiteral(": page %1 px wide in %2")
                                  .arg(records.page.contentWidth)
                                  .arg(records.page.viewportWidth);
            int segments = 0;
            for (const inspect::WidgetRecord& r : records.widgets) {
                // Matched by the mode's raw value, not by the label, so the same test works in
                // every language.
                if (r.name != rawValue(TimelineViewMode::bySeverity) &&
                    r.name != rawValue(TimelineViewMode::byLog))
                    continue;
                ++segments;
                if (r.cut || r.clipped)
                    faults << where + when + QStringLiteral(": ") +
                                  QString::fromUtf8(QJsonDocument(r.toJson()).toJson(QJsonDocument::Compact));
            }
            // Without this count a segment missing from the records would add no fault and the
            // case would pass.
            if (segments != 2) faults << where + when + QStringLiteral(": %1 segments shown").arg(segments);
        };
        check(QString());

        // The other segment clicked, where the pointer finds it on the page.
        auto* byLog = view->stepContent()->findChild<QPushButton*>(rawValue(TimelineViewMode::byLog));
        ASSERT_NE(byLog, nullptr);
        view->scrollArea()->ensureWidgetVisible(byLog);
        inspect::settle();
        // The position is in the button's own coordinates, so the scrolling above does not change
        // it.
        QTest::mouseClick(byLog, Qt::LeftButton, {}, byLog->rect().center());
        inspect::settle();
        EXPECT_EQ(view->controller().timelineViewMode(), TimelineViewMode::byLog) << where.toStdString();
        check(QStringLiteral(" by log"));
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, TimelineViewModeFitTest,
                         ::testing::Values("en", "de", "fr", "ja", "es", "it"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace quorvane

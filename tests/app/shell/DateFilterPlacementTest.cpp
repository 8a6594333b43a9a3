// The date-range filter's place in a content window: the middle of the detail
// area's toolbar, editing that window's own state.

#include "NavigationTestSupport.h"
#include "app/shell/Application.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/ExplainButton.h"
#include "app/shell/MainWindow.h"
#include "components/filters/DateRangeFilter.h"
#include "state/AppState.h"
#include "support/Eventually.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

class DateFilterPlacementTest : public test::NavigationFixture {};

TEST_F(DateFilterPlacementTest, InstalledInTheMiddleOfTheDetailToolbar) {
    installBuiltinParts(app);
    MainWindow* window = app.newWindow();
    ASSERT_NE(window, nullptr);
    auto* filter = window->detailRouter()->findChild<DateRangeFilter*>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->parentWidget()->objectName(), QStringLiteral("detailToolbar"));
    // It edits this window's state.
    const QDateTime latest(QDate(2024, 6, 15), QTime(12, 0), QTimeZone::utc());
    store().ingest(test::eventLog(1, latest));
    filter->applyPreset(DateRangeFilter::Preset::last7d);
    EXPECT_EQ(window->appState().dateEnd(), latest.toMSecsSinceEpoch());
    window->close();
}

TEST_F(DateFilterPlacementTest, PresetsKeepTheirPlaceWhetherTheExplainButtonShowsOrNot) {
    installBuiltinParts(app);
    store().ingest(test::eventLog(20, QDateTime(QDate(2024, 6, 15), QTime(12, 0), QTimeZone::utc())));
    MainWindow* window = app.newWindow();
    window->resize(1200, 800);
    window->show();
    window->appState().setActiveView(ActiveView::log(LogType::event));
    auto* filter = window->detailRouter()->findChild<DateRangeFilter*>();
    auto* explain = window->detailRouter()->findChild<ExplainButton*>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(explain, nullptr);
    const auto filterX = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return filter->mapTo(window, QPoint()).x();
    };
    explain->setVisible(true); // a screen whose findings fit the model
    const int shown = filterX();
    explain->setVisible(false); // a screen without
    EXPECT_EQ(filterX(), shown);
    window->close();
}

// The explain button gives up its label while the AI Analysis pane narrows
// the toolbar. Coming from such a screen to one without the button (the
// troubleshooter before it has findings), the presets sit where they sit on
// a visit from a screen without the pane.
TEST_F(DateFilterPlacementTest, PresetsKeepTheirPlaceAfterAScreenWithThePaneOpen) {
    installBuiltinParts(app);
    store().ingest(test::eventLog(20, QDateTime(QDate(2024, 6, 15), QTime(12, 0), QTimeZone::utc())));
    MainWindow* window = app.newWindow();
    window->resize(1000, 600);
    window->show();
    AppState& state = window->appState();
    state.aiAssistant().setStatus({AIConnectionStatus::Kind::available, {}});
    auto* filter = window->detailRouter()->findChild<DateRangeFilter*>();
    auto* explain = window->detailRouter()->findChild<ExplainButton*>();
    ASSERT_NE(filter, nullptr);
    ASSERT_NE(explain, nullptr);
    const auto filterX = [&] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        return filter->mapTo(window, QPoint()).x();
    };
    const ActiveView troubleshooter = ActiveView::of(ActiveView::Kind::troubleshooter);

    state.setActiveView(ActiveView::log(LogType::event));
    ASSERT_TRUE(explain->isVisible());
    state.setActiveView(troubleshooter);
    ASSERT_FALSE(explain->isVisible());
    const int usual = filterX();

    state.setActiveView(ActiveView::log(LogType::event));
    ASSERT_TRUE(explain->isVisible());
    // The user waits for the size in place of the hourglass, then clicks.
    EXPECT_EVENTUALLY(!explain->isEstimating());
    QTest::mouseClick(explain, Qt::LeftButton);
    ASSERT_TRUE(state.aiAssistant().showChatPanel());
    filterX();
    ASSERT_TRUE(explain->isCompact()) << "the pane leaves the button no room for its label";
    state.setActiveView(troubleshooter);
    EXPECT_FALSE(state.aiAssistant().showChatPanel());
    EXPECT_EQ(filterX(), usual);
    window->close();
}

} // namespace
} // namespace quorvane

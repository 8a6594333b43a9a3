// The date-range filter's place in a content window: the middle of the detail
// area's toolbar, editing that window's own state.

#include "NavigationTestSupport.h"
#include "app/shell/Application.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/ExplainButton.h"
#include "components/filters/DateRangeFilter.h"
#include "state/AppState.h"

#include <QCoreApplication>
#include <QDateTime>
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

} // namespace
} // namespace quorvane

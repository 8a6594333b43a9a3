// The screens of the detail area: the one place that names them gives each
// view its screen, over a window context without the application.

#include "app/ScreenRegistry.h"

#include "app/DiagnosticsView.h"
#include "app/OverviewView.h"
#include "support/ScreenTestSupport.h"
#include "views/AccessLogView.h"
#include "views/DDRImportView.h"
#include "views/EventLogView.h"
#include "views/FacView.h"
#include "views/FmdapiView.h"
#include "views/FmodataView.h"
#include "views/GanttChartView.h"
#include "views/LoadSchedulesView.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace quorvane {
namespace {

class ScreenRegistryTest : public test::ScreenFixture {};

TEST_F(ScreenRegistryTest, EachViewGetsItsScreen) {
    struct Case {
        ActiveView view;
        const char* className;
    };
    const Case cases[] = {
        {ActiveView::of(ActiveView::Kind::overview), OverviewView::staticMetaObject.className()},
        {ActiveView::of(ActiveView::Kind::fileImport), OverviewView::staticMetaObject.className()},
        {ActiveView::of(ActiveView::Kind::diagnostics), DiagnosticsView::staticMetaObject.className()},
        {ActiveView::log(LogType::access), AccessLogView::staticMetaObject.className()},
        {ActiveView::log(LogType::event), EventLogView::staticMetaObject.className()},
        {ActiveView::log(LogType::loadSchedules), LoadSchedulesView::staticMetaObject.className()},
        {ActiveView::log(LogType::fac), FacView::staticMetaObject.className()},
        {ActiveView::log(LogType::fmdapi), FmdapiView::staticMetaObject.className()},
        {ActiveView::log(LogType::fmodata), FmodataView::staticMetaObject.className()},
        {ActiveView::of(ActiveView::Kind::ganttChart), GanttChartView::staticMetaObject.className()},
        {ActiveView::of(ActiveView::Kind::ddrImport), DDRImportView::staticMetaObject.className()},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<QWidget> screen(ScreenRegistry::builtin().create(c.view, context, nullptr));
        ASSERT_NE(screen, nullptr);
        EXPECT_STREQ(screen->metaObject()->className(), c.className) << screenTitle(c.view).toStdString();
    }
}

} // namespace
} // namespace quorvane

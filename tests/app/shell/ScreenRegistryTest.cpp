// The screens of the detail area: the one place that names them gives each
// view its screen, over a window context without the application.

#include "app/shell/ScreenRegistry.h"

#include "app/diagnostics/DiagnosticsView.h"
#include "app/overview/OverviewView.h"
#include "support/ScreenTestSupport.h"
#include "views/access/AccessLogView.h"
#include "views/assistant/AIAssistantView.h"
#include "views/correlation/LogCorrelationView.h"
#include "views/event/EventLogView.h"
#include "views/loadschedules/LoadSchedulesView.h"
#include "views/requestlogs/FacView.h"
#include "views/requestlogs/FmdapiView.h"
#include "views/requestlogs/FmodataView.h"
#include "views/requestlogs/WpeView.h"
#include "views/schemaimport/DDRImportView.h"
#include "views/scriptlogs/ScriptErrorView.h"
#include "views/scriptlogs/ScriptEventView.h"
#include "views/stats/ClientStatsView.h"
#include "views/stats/ServerStatsView.h"
#include "views/stats/TopCallStatsView.h"
#include "views/timeline/GanttChartView.h"
#include "views/troubleshooter/TroubleshooterView.h"
#include "views/webpublishing/FmscwpcView.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace quorvane {
namespace {

// Builds each listed screen through ScreenRegistry::builtin() and compares the class of the widget
// it gets with the class expected for that view. The fixture adds nothing to ScreenFixture; the
// test takes `context` from it and hands it to the registry. One table pairs views with class
// names, and one loop creates, checks and destroys a screen per row, so a screen must be
// constructible from the window context alone, with no parent.
class ScreenRegistryTest : public test::ScreenFixture {};

// The expected names come from each class's staticMetaObject, not from string literals, so
// renaming a view class needs no edit of the texts here.
TEST_F(ScreenRegistryTest, EachViewGetsItsScreen) {
    struct Case {
        ActiveView view;
        const char* className;
    };
    // Overview and file import share one screen class on purpose of the table: two rows expect
    // OverviewView. A view is checked only if it has a row, so a new screen needs one added.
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
        {ActiveView::log(LogType::fmscwpc), FmscwpcView::staticMetaObject.className()},
        {ActiveView::log(LogType::scriptError), ScriptErrorView::staticMetaObject.className()},
        {ActiveView::log(LogType::scriptEvent), ScriptEventView::staticMetaObject.className()},
        {ActiveView::log(LogType::wpe), WpeView::staticMetaObject.className()},
        {ActiveView::log(LogType::clientStats), ClientStatsView::staticMetaObject.className()},
        {ActiveView::log(LogType::stats), ServerStatsView::staticMetaObject.className()},
        {ActiveView::log(LogType::topCallStats), TopCallStatsView::staticMetaObject.className()},
        {ActiveView::of(ActiveView::Kind::logCorrelation), LogCorrelationView::staticMetaObject.className()},
        {ActiveView::of(ActiveView::Kind::ganttChart), GanttChartView::staticMetaObject.className()},
        {ActiveView::of(ActiveView::Kind::troubleshooter), TroubleshooterView::staticMetaObject.className()},
        {ActiveView::of(ActiveView::Kind::ddrImport), DDRImportView::staticMetaObject.className()},
        {ActiveView::of(ActiveView::Kind::aiAssistant), AIAssistantView::staticMetaObject.className()},
    };
    for (const Case& c : cases) {
        // The parent is null, so the unique_ptr is the sole owner and the screen is destroyed
        // before the next one is built.
        const std::unique_ptr<QWidget> screen(ScreenRegistry::builtin().create(c.view, context, nullptr));
        // Fatal, because the next line dereferences the screen.
        ASSERT_NE(screen, nullptr);
        // metaObject() is virtual and gives the class actually created, so a subclass with its own
        // Q_OBJECT would not match its base's name. STREQ compares the characters, not the
        // pointers, and the screen's title in the message tells which row failed.
        EXPECT_STREQ(screen->metaObject()->className(), c.className) << screenTitle(c.view).toStdString();
    }
}

} // namespace
} // namespace quorvane

// The statistics screens under a desktop's larger system font (GNOME sets 11
// points, KDE 10; Qt's own is 9), at the 1000 × 600 minimum with the AI
// Analysis pane open, in every interface language: as first laid out, after
// a sort of the first table's busiest column and after a click on a chart's
// bar, the page is no wider than its view and nothing on it is clipped by the
// page's edge. A data table's grid may scroll sideways inside its own view;
// the page around it may not.

#include "LayoutFixtures.h"
#include "PageClicks.h"
#include "ai/AIAssistantState.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "components/charts/Chart.h"
#include "components/charts/ChartView.h"
#include "components/table/DataTableHeader.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "support/SystemFont.h"

#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

// An interface language and a system font size in points.
using FontCase = std::tuple<const char*, double>;

std::string caseName(const ::testing::TestParamInfo<FontCase>& info) {
    return std::string(std::get<0>(info.param)) + '_' +
           std::to_string(static_cast<int>(std::get<1>(info.param))) + "pt";
}

// What reaches past the view's right edge, innermost first: names the widget
// that holds the page wide.
QStringList pastTheEdge(QScrollArea& page) {
    QStringList names;
    QWidget* content = page.widget();
    const int view = page.viewport()->width();
    for (QWidget* w : content->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(content) || pageOf(w) != &page) continue;
        const int right = w->mapTo(content, QPoint(w->width(), 0)).x();
        if (right <= view) continue;
        bool inner = true;
        for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisibleTo(content) && child->mapTo(content, QPoint(child->width(), 0)).x() > view)
                inner = false;
        if (inner)
            names << QStringLiteral("%1 \"%2\" (least width %3) ends at %4")
                         .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                         .arg(w->minimumSizeHint().width())
                         .arg(right);
        if (names.size() == 6) break;
    }
    return names;
}

// The page's faults as they are now, each line starting with `where`.
QStringList pageFaults(inspect::InspectedWindow& window, QWidget& screen, const QString& where) {
    QStringList faults;
    const inspect::ScreenRecords records = window.record();
    if (records.page.tooWide()) {
        QString fault = where + QStringLiteral(": the page is %1 px wide in a view of %2")
                                    .arg(records.page.contentWidth)
                                    .arg(records.page.viewportWidth);
        if (QScrollArea* page = screenPage(screen))
            fault += QStringLiteral("; past its edge: ") + pastTheEdge(*page).join(QStringLiteral("; "));
        faults << fault;
    }
    int clipped = 0;
    for (const inspect::WidgetRecord& widget : records.widgets)
        if (widget.clipped && clipped++ < 4)
            faults << where + QStringLiteral(": %1 %2 \"%3\" clipped")
                                  .arg(widget.className, widget.item, widget.text.left(60));
    if (clipped > 4) faults << where + QStringLiteral(": %1 more clipped").arg(clipped - 4);
    return faults;
}

// A sort on the last column of the screen's first table with clickable
// headings (the figures that widen as they sort); false without one.
bool sortLastColumn(QWidget& screen) {
    for (QHeaderView* header : screen.findChildren<QHeaderView*>()) {
        if (!header->isVisible() || header->orientation() != Qt::Horizontal || !header->sectionsClickable())
            continue;
        int section = header->count() - 1;
        while (section >= 0 && header->isSectionHidden(section))
            --section;
        if (section < 0) continue;
        if (auto* view = qobject_cast<QAbstractItemView*>(header->parentWidget()))
            view->horizontalScrollBar()->setValue(header->sectionPosition(section));
        inspect::settle();
        clickOnPage(header->viewport(),
                    QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2,
                           header->height() / 2));
        return true;
    }
    return false;
}

// A click on the first bar of the screen's first chart that has one; false without one.
bool clickFirstBar(QWidget& screen) {
    for (ChartView* chart : screen.findChildren<ChartView*>()) {
        if (!chart->isVisible() || !chart->chart()) continue;
        const QRectF area = chart->chartRect();
        const ChartContext context = chart->paintContext();
        for (qreal y = area.top() + 2; y < area.bottom(); y += 3)
            for (qreal x = area.left() + 2; x < area.right(); x += 3)
                if (chart->chart()->hitTest(area, QPointF(x, y), context)) {
                    clickOnPage(chart->canvas(), QPointF(x, y).toPoint());
                    return true;
                }
    }
    return false;
}

class SystemFontStatsTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(SystemFontStatsTest, StatisticsPagesFitTheirViewUnderTheSystemFont) {
    const auto [code, points] = GetParam();
    const QString language = QString::fromLatin1(code);
    inspect::installLanguage(language);
    QStringList faults;
    {
        SystemFontScope font(points);
        inspect::InspectedWindow window;
        window.ingest(sampleLogsOf(500));
        MainWindow& main = window.window();
        main.resize(1000, 600);
        AppState& state = main.appState();
        for (LogType type : {LogType::clientStats}) {
            state.setActiveView(ActiveView::log(type));
            inspect::settle();
            if (!state.aiAssistant().showChatPanel()) {
                state.aiAssistant().setShowChatPanel(true);
                inspect::settle();
            }
            QWidget* screen = main.detailRouter()->currentScreen();
            ASSERT_NE(screen, nullptr);
            const QString where =
                QStringLiteral("%1 %2 pt %3").arg(language).arg(points).arg(screen->windowTitle());
            faults << pageFaults(window, *screen, where + QStringLiteral(" as shown"));
            if (sortLastColumn(*screen))
                faults << pageFaults(window, *screen, where + QStringLiteral(" sorted"));
            if (clickFirstBar(*screen))
                faults << pageFaults(window, *screen, where + QStringLiteral(" after a bar"));
        }
    }
    inspect::installLanguage(QStringLiteral("en"));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFonts, SystemFontStatsTest,
                         ::testing::Combine(::testing::Values("en", "de", "fr", "ja", "es", "it"),
                                            ::testing::Values(9.0, 11.0, 13.0)),
                         caseName);

} // namespace
} // namespace quorvane

// Every screen at the 1000 × 600 minimum with the AI Analysis pane open, in
// every interface language, over the sample logs as the application writes
// them (500 and 5,000 entries a log), as first laid out and after the clicks
// that change what a page holds: each breakdown's first row, every error
// code and message pattern, the longest bar of every script-log chart. After
// each, the page is no wider than its view, every control on it lies inside
// the view (a pager's last button, a filter bar's "Clear All Filters"), every
// chip shows the start of what it filters by (cut at its end, whole in its
// tool tip) and every donut keeps its least size.

#include "LayoutFixtures.h"
#include "PageClicks.h"
#include "ai/AIAssistantState.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "components/OutsideText.h"
#include "components/SelectableRowList.h"
#include "components/cards/StatCard.h"
#include "components/charts/ChartViews.h"
#include "components/charts/PieChart.h"
#include "components/filters/FilterChip.h"
#include "components/filters/FilterIndicatorBar.h"
#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "views/requestlogs/FacView.h"
#include "views/requestlogs/RequestLogPanels.h"
#include "views/requestlogs/RequestLogView.h"
#include "views/scriptlogs/ScriptLogSections.h"
#include "views/scriptlogs/ScriptLogView.h"
#include "views/timeline/GanttChartSections.h"
#include "views/timeline/GanttChartView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct PageCase {
    const char* language;
    std::int64_t sampleCount;
};

std::string caseName(const ::testing::TestParamInfo<PageCase>& info) {
    return std::string(info.param.language) + '_' + std::to_string(info.param.sampleCount);
}

void clickListRow(SelectableRowList* list, int row) {
    QListView* view = list->listView();
    clickOnPage(view->viewport(), view->visualRect(view->model()->index(row, 0)).center());
}

// The rows of a list a walk clicks: the first twelve and the last (the
// codes and patterns of the sample logs, whose longest texts are among them).
std::vector<int> someRows(const SelectableRowList& list) {
    std::vector<int> rows;
    const int count = list.isVisible() ? static_cast<int>(list.rowCount()) : 0;
    for (int row = 0; row < count; ++row)
        if (row < 12 || row == count - 1) rows.push_back(row);
    return rows;
}

// A chip or pill: the text it shows starts its value (at least its first
// eight letters, or all of it), cut only at its end with "…", and its tool
// tip names the value whole when it is cut.
QString chipFault(const QString& shown, const QString& whole, const QString& toolTip) {
    if (shown == whole) return {};
    QString start = shown;
    if (!start.endsWith(QChar(0x2026))) return QStringLiteral("shows \"%1\" of \"%2\"").arg(shown, whole);
    start.chop(1);
    if (!whole.startsWith(start) || start.size() < std::min<qsizetype>(8, whole.size()))
        return QStringLiteral("shows only \"%1\" of \"%2\"").arg(shown, whole);
    if (!toolTip.contains(whole))
        return QStringLiteral("cut \"%1\" without the whole in its tool tip").arg(whole);
    return {};
}

// A donut keeps its least size, and its names overlap neither each other
// nor the ring and stay inside the chart.
QString donutFault(const PieChartView& view) {
    const QRectF rect = view.chartRect();
    const PieChart::Geometry g = view.definition().layout(rect, view.paintContext());
    if (g.slices.empty()) return {};
    if (g.outerRadius < PieChart::leastRadius(rect) - 0.5)
        return QStringLiteral("of radius %1 in %2 × %3")
            .arg(g.outerRadius)
            .arg(rect.width())
            .arg(rect.height());
    std::vector<QRectF> boxes;
    for (const PieLabel& label : g.labels) {
        if (label.box.isNull()) continue;
        if (!rect.contains(label.box)) return QStringLiteral("name past the chart's edge");
        if (label.outside) {
            const QPointF nearest(std::clamp(g.centre.x(), label.box.left(), label.box.right()),
                                  std::clamp(g.centre.y(), label.box.top(), label.box.bottom()));
            if (QLineF(g.centre, nearest).length() < g.outerRadius)
                return QStringLiteral("name beside the donut lies over its ring");
        }
        for (const QRectF& other : boxes)
            if (other.intersects(label.box)) return QStringLiteral("two names overlap");
        boxes.push_back(label.box);
    }
    return {};
}

// The page's faults as they are now, each line starting with `where`.
QStringList pageFaults(inspect::InspectedWindow& window, QWidget& screen, const QString& where) {
    QStringList faults;
    const inspect::ScreenRecords records = window.record();
    if (records.page.tooWide())
        faults << where + QStringLiteral(": the page is %1 px wide in a view of %2")
                              .arg(records.page.contentWidth)
                              .arg(records.page.viewportWidth);
    QScrollArea* page = screenPage(screen);
    if (!page) return faults;
    const int view = page->viewport()->width();
    // Every control and text lies inside the view's width.
    for (QWidget* w : page->widget()->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page->widget()) || w->width() <= 0) continue;
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w) && !qobject_cast<QLineEdit*>(w) &&
            !qobject_cast<QComboBox*>(w))
            continue;
        if (pageOf(w) != page) continue; // inside a table or strip of its own
        const QRect onPage(w->mapTo(page->widget(), QPoint()), w->size());
        const int right = onPage.right() + 1 - page->horizontalScrollBar()->value();
        if (onPage.left() < 0 || right > view)
            faults << where + QStringLiteral(": %1 \"%2\" lies at %3..%4 of a view %5 px wide")
                                  .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                                  .arg(onPage.left())
                                  .arg(right)
                                  .arg(view);
    }
    // A one-line text wider than its label is drawn cut (on both sides where
    // it is centred); a label that elides says so itself.
    for (QLabel* label : page->widget()->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->textFormat() == Qt::RichText ||
            label->text().isEmpty() || qobject_cast<OutsideTextLabel*>(label) ||
            label->text().contains(u'\n'))
            continue;
        const int room = label->contentsRect().width() - 2 * label->margin();
        if (label->fontMetrics().horizontalAdvance(label->text()) > room + 1)
            faults << where + QStringLiteral(": \"%1\" drawn cut in %2 px").arg(label->text()).arg(room);
    }
    // The page ends under its last section, with no blank band.
    const int contentHeight = page->widget()->height();
    if (contentHeight > page->viewport()->height()) {
        int lowest = 0;
        for (QWidget* child : page->widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible()) lowest = std::max(lowest, child->geometry().bottom() + 1);
        if (contentHeight - lowest > 32)
            faults << where +
                          QStringLiteral(": a blank band of %1 px ends the page").arg(contentHeight - lowest);
    }
    for (SelectionChip* chip : screen.findChildren<SelectionChip*>()) {
        if (!chip->isVisible()) continue;
        auto* label = chip->findChild<OutsideTextLabel*>();
        if (!label) {
            faults << where + QStringLiteral(": a chip without its label");
            continue;
        }
        if (const QString fault = chipFault(label->shownText(), chip->text(), label->toolTip());
            !fault.isEmpty())
            faults << where + QStringLiteral(": chip ") + fault;
    }
    for (FilterIndicatorBar* bar : screen.findChildren<FilterIndicatorBar*>()) {
        if (!bar->isVisible()) continue;
        for (auto* pill : bar->findChildren<OutsideTextLabel*>(QStringLiteral("filterPill")))
            if (const QString fault = chipFault(pill->shownText(), pill->text(), pill->toolTip());
                !fault.isEmpty())
                faults << where + QStringLiteral(": filter pill ") + fault;
        if (bar->findChildren<OutsideTextLabel*>(QStringLiteral("filterPill")).size() !=
            bar->filters().size())
            faults << where + QStringLiteral(": filter pills that cannot be cut");
    }
    // A filter chip (a severity, a session type) has the room for its name.
    for (FilterChip* chip : screen.findChildren<FilterChip*>())
        if (chip->isVisible() && chip->width() < chip->sizeHint().width())
            faults
                << where +
                       QStringLiteral(": the chip \"%1\" cut to %2 px").arg(chip->text()).arg(chip->width());
    for (PieChartView* donut : screen.findChildren<PieChartView*>()) {
        if (!donut->isVisible()) continue;
        if (const QString fault = donutFault(*donut); !fault.isEmpty())
            faults << where + QStringLiteral(": donut ") + fault;
    }
    return faults;
}

// Clicks the bar of the longest label in each chart of a script-log screen,
// calling `check` after each click.
void clickLongestBars(ScriptLogView& scripts, const std::function<void(const QString&)>& check) {
    for (ScriptChart chart : {ScriptChart::errorCode, ScriptChart::script, ScriptChart::detail}) {
        ScriptBarPanel* panel = scripts.barPanel(chart);
        if (!panel || !panel->isVisible()) continue;
        const std::vector<BarChartDataPoint>& bars = panel->chart()->definition().data;
        if (bars.empty()) continue;
        const auto longest = std::max_element(bars.begin(), bars.end(), [](const auto& a, const auto& b) {
            return a.label.size() < b.label.size();
        });
        const std::optional<QPointF> at = panel->barPoint(longest->label);
        if (!at) continue;
        clickOnPage(panel->chart()->canvas(), at->toPoint());
        check(QStringLiteral("bar \"%1\"").arg(longest->label));
    }
}

// The AI Analysis pane opened beside the screen on display.
void openPane(AppState& state) {
    if (state.aiAssistant().showChatPanel()) return;
    state.aiAssistant().setShowChatPanel(true);
    inspect::settle();
}

class PageFitTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(PageFitTest, EveryPageFitsItsViewAfterTheClicksThatChangeIt) {
    const PageCase& param = GetParam();
    const QString language = QString::fromLatin1(param.language);
    inspect::installLanguage(language);
    QStringList faults;
    {
        inspect::InspectedWindow window;
        window.ingest(sampleLogsOf(param.sampleCount));
        MainWindow& main = window.window();
        main.resize(1000, 600);
        AppState& state = main.appState();
        state.aiAssistant().setShowChatPanel(true);
        inspect::settle();

        int shot = 0;
        const auto check = [&](QWidget& screen, const QString& what) {
            const QString where = language + u' ' + QString::number(param.sampleCount) + u' ' +
                                  screen.windowTitle() + u' ' + what;
            faults << pageFaults(window, screen, where);
            if (!qEnvironmentVariable("QUORVANE_TEST_SHOTS").isEmpty())
                std::printf("%03d %s\n", shot + 1, qPrintable(where));
            saveShot(main, QStringLiteral("%1-%2-%3")
                               .arg(language)
                               .arg(param.sampleCount)
                               .arg(++shot, 3, 10, QChar(u'0')));
        };
        std::vector<ActiveView> views;
        for (LogType type : kAllLogTypes)
            views.push_back(ActiveView::log(type));
        views.push_back(ActiveView::of(ActiveView::Kind::ganttChart));
        for (const ActiveView& view : views) {
            state.setActiveView(view);
            inspect::settle();
            openPane(state);
            QWidget* screen = main.detailRouter()->currentScreen();
            if (!screen) continue;
            check(*screen, QStringLiteral("as shown"));
            if (auto* timeline = qobject_cast<GanttChartView*>(screen)) {
                // The day's title above the page: whole, however narrow.
                QLabel* title = timeline->dayNavigator()->titleLabel();
                const int lines = title->height() / title->fontMetrics().lineSpacing();
                if (title->fontMetrics().horizontalAdvance(title->text()) >
                    title->width() * std::max(lines, 1))
                    faults << language + QStringLiteral(" timeline: the day \"%1\" cut in %2 × %3 px")
                                             .arg(title->text())
                                             .arg(title->width())
                                             .arg(title->height());
            }

            if (auto* requests = qobject_cast<RequestLogView*>(screen)) {
                // Each breakdown's first row, then every error code.
                for (int card = 2; card < requests->cards().size(); ++card) {
                    StatCard* opener = requests->cards()[card];
                    if (!opener->isEnabled()) continue;
                    clickOnPage(opener, opener->rect().center());
                    SelectableRowList* rows = requests->breakdownPanel()->rows();
                    if (!requests->breakdownPanel()->isVisible() || rows->rowCount() == 0) continue;
                    clickListRow(rows, 0);
                    check(*screen, QStringLiteral("breakdown %1, first row").arg(card));
                    clickListRow(rows, 0);
                    clickOnPage(requests->breakdownPanel()->closeButton(),
                                requests->breakdownPanel()->closeButton()->rect().center());
                }
                RequestErrorCodeList* codes = requests->errorCodeList();
                for (const int row : someRows(*codes)) {
                    clickListRow(codes, row);
                    check(*screen, QStringLiteral("error code row %1").arg(row));
                }
            } else if (auto* console = qobject_cast<FacView*>(screen)) {
                SelectableRowList* patterns = console->messageList();
                for (const int row : someRows(*patterns)) {
                    clickListRow(patterns, row);
                    check(*screen, QStringLiteral("message pattern row %1").arg(row));
                }
            } else if (auto* scripts = qobject_cast<ScriptLogView*>(screen)) {
                clickLongestBars(*scripts, [&](const QString& what) { check(*screen, what); });
            }
        }
    }
    inspect::installLanguage(QStringLiteral("en"));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PageFitTest,
                         ::testing::Values(PageCase{"en", 500}, PageCase{"de", 500}, PageCase{"fr", 500},
                                           PageCase{"ja", 500}, PageCase{"es", 500}, PageCase{"it", 500},
                                           PageCase{"en", 5000}, PageCase{"de", 5000}, PageCase{"fr", 5000},
                                           PageCase{"ja", 5000}, PageCase{"es", 5000}, PageCase{"it", 5000}),
                         caseName);

} // namespace
} // namespace quorvane

namespace quorvane {
namespace {

// The chips of the script-log charts at the default size too, where a chip
// once showed as an empty capsule: after a click on each chart's longest
// bar, every chip shows the start of its value.
class ScriptChipTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScriptChipTest, TheChipShowsWhatTheTableIsFilteredByAtBothSizes) {
    const QString language = QString::fromLatin1(GetParam());
    inspect::installLanguage(language);
    QStringList faults;
    {
        inspect::InspectedWindow window;
        window.ingest(sampleLogsOf(500));
        MainWindow& main = window.window();
        AppState& state = main.appState();
        state.aiAssistant().setShowChatPanel(true);
        for (const QSize size : {QSize(1200, 800), QSize(1000, 600)}) {
            main.resize(size);
            for (LogType log : {LogType::scriptError, LogType::scriptEvent}) {
                state.setActiveView(ActiveView::log(log));
                inspect::settle();
                openPane(state);
                auto* scripts = qobject_cast<ScriptLogView*>(main.detailRouter()->currentScreen());
                ASSERT_NE(scripts, nullptr);
                int clicks = 0;
                clickLongestBars(*scripts, [&](const QString& what) {
                    ++clicks;
                    faults << pageFaults(window, *scripts,
                                         language +
                                             QStringLiteral(" %1x%2 ").arg(size.width()).arg(size.height()) +
                                             scripts->windowTitle() + u' ' + what);
                });
                EXPECT_GT(clicks, 0) << "no bar to click";
                for (SelectionChip* chip : scripts->findChildren<SelectionChip*>())
                    if (chip->isVisible()) QTest::mouseClick(chip->clearButton(), Qt::LeftButton);
                inspect::settle();
            }
        }
    }
    inspect::installLanguage(QStringLiteral("en"));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ScriptChipTest, ::testing::Values("en", "de", "fr", "ja", "es", "it"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace quorvane

// Pages as narrow as the AI Analysis pane leaves them (420 to 560 px, the
// pane dragged as a user drags it) in every interface language at the
// system fonts desktops use.
//
// The troubleshooter's client table (step 2 with the first spike of the
// list) in a real window with the AI Analysis pane open, in every interface
// language, at the system fonts desktops use, over 500 and 5,000 sample
// entries a log, at every page width from 420 to 560 px (the pane dragged as
// a user drags it): the table never scrolls sideways, every heading it shows
// is whole on its lines and no figure or name is cut (a name only with its
// whole text in the tool tip). Then step 3 of its first client, Drill
// clicked: no table but a data table's grid scrolls sideways, nothing of its
// tables cut, and every other text of the step (its cards' titles and
// figures, headings, advice, buttons) drawn whole inside its widget and the
// page's view. And every other screen and wizard step that shows summary
// cards, at the same widths: every card's title and figure drawn whole.

#include "LayoutFixtures.h"
#include "PageClicks.h"
#include "ai/AIAssistantState.h"
#include "app/shell/Application.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "components/cards/StatCard.h"
#include "screenwalk/ScreenWalk.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"
#include "support/SystemFont.h"
#include "views/liveserver/ServerConnectionPanel.h"
#include "views/liveserver/ServerView.h"
#include "views/troubleshooter/TroubleshooterController.h"
#include "views/troubleshooter/TroubleshooterSteps.h"
#include "views/troubleshooter/TroubleshooterView.h"

#include <QAbstractItemView>
#include <QDateTime>
#include <QHeaderView>
#include <QJsonDocument>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QTableView>
#include <QTest>
#include <QTimeZone>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace quorvane {
namespace {

struct FitCase {
    const char* language;
    int points;
    std::int64_t entries;
};

std::vector<FitCase> fitCases() {
    std::vector<FitCase> cases;
    for (const char* language : {"en", "de", "fr", "ja", "es", "it"})
        for (const int points : {9, 11, 13})
            for (const std::int64_t entries : {500, 5000})
                cases.push_back({language, points, entries});
    return cases;
}

// The sample logs of the last days: the troubleshooter shows the spikes of the last seven days only.
std::vector<ParseResult> recentSampleLogs(std::int64_t entries) {
    QRandomGenerator generator(20241209);
    // At 15:00 of the last day that has had it: never after the clock, whose
    // last seven days the screens show.
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    const QDateTime now(utc.time() < QTime(15, 0) ? utc.date().addDays(-1) : utc.date(), QTime(15, 0),
                        QTimeZone::utc());
    return generateSampleLogs(entries, generator, now, builtinLogParsers());
}

// Drags the pane's handle, as the pointer does, until the page's view is
// `width` px wide or the handle goes no further.
void dragPageTo(MainWindow& main, QWidget& page, int width) {
    auto* split = main.findChild<QSplitter*>(QStringLiteral("mainSplit"));
    ASSERT_NE(split, nullptr);
    QSplitterHandle* handle = split->handle(split->count() - 1);
    ASSERT_NE(handle, nullptr);
    for (int attempt = 0; attempt < 4 && page.width() != width; ++attempt) {
        const int before = page.width();
        const QPoint from = handle->rect().center();
        QTest::mousePress(handle, Qt::LeftButton, {}, from);
        QTest::mouseMove(handle, from + QPoint(width - before, 0));
        QTest::mouseRelease(handle, Qt::LeftButton, {}, from + QPoint(width - before, 0));
        inspect::settle();
        if (page.width() == before) break;
    }
}

// The window at 1000 px, wider for pages wider than the pane's least width
// leaves, and the pane dragged until the page's view is `width` px wide.
void showPageAt(MainWindow& main, QWidget& page, int width) {
    main.resize(std::max(1000, 1000 + width - 520), 600);
    inspect::settle();
    dragPageTo(main, page, width);
}

// The texts of `page` but its tables' (whose cells and headings follow
// rules of their own) that are cut, clipped by their widget or the page's
// view, or read as another value; and the page itself wider than its view.
// With `only`, the texts of widgets of that class only. Each line starts
// with `where`.
QStringList pageTextFaults(QScrollArea& page, const QString& where, const QString& only = {}) {
    QStringList faults;
    const int content =
        std::max(page.widget()->width(), page.viewport()->width() + page.horizontalScrollBar()->maximum());
    if (content > page.viewport()->width())
        faults << where + QStringLiteral("the page is %1 px wide in a view of %2")
                              .arg(content)
                              .arg(page.viewport()->width());
    QSet<QString> tables;
    for (const QAbstractItemView* view : page.widget()->findChildren<QAbstractItemView*>())
        tables << QString::fromLatin1(view->metaObject()->className());
    for (const inspect::WidgetRecord& r : inspect::inspectWidgets(page, QStringLiteral("page")))
        if ((r.cut || r.clipped || r.misread) && !tables.contains(r.className) &&
            (only.isEmpty() || r.className == only))
            faults << where + QString::fromUtf8(QJsonDocument(r.toJson()).toJson(QJsonDocument::Compact));
    return faults;
}

class NarrowPageFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    void TearDown() override {
        window_.reset();
        font_.reset();
        inspect::installLanguage(QStringLiteral("en"));
    }
    // A window of 1000 x 600 over the case's recent sample logs, in its
    // language at its system font.
    inspect::InspectedWindow& windowOverSamples() {
        const FitCase& param = GetParam();
        inspect::installLanguage(QString::fromLatin1(param.language));
        font_.emplace(param.points);
        window_ = std::make_unique<inspect::InspectedWindow>();
        window_->ingest(recentSampleLogs(param.entries));
        window_->window().resize(1000, 600);
        return *window_;
    }

private:
    std::optional<SystemFontScope> font_;
    std::unique_ptr<inspect::InspectedWindow> window_;
};

TEST_P(NarrowPageFitTest, ClientTableFitsEveryPageWidth) {
    const FitCase& param = GetParam();
    const QString language = QString::fromLatin1(param.language);
    inspect::InspectedWindow& window = windowOverSamples();
    MainWindow& main = window.window();
    AppState& state = main.appState();
    state.setActiveView(ActiveView::of(ActiveView::Kind::troubleshooter));
    inspect::settle();
    auto* view = qobject_cast<TroubleshooterView*>(main.detailRouter()->currentScreen());
    ASSERT_NE(view, nullptr);
    bool tookStep = false;
    for (const inspect::ScreenStep& step : inspect::laterSteps(main))
        if (step.number == 2) tookStep = step.take();
    ASSERT_TRUE(tookStep);
    inspect::settle();
    ASSERT_EQ(view->controller().currentStep(), 2);
    inspect::openPaneWithAnswer(main, QSize(1000, 600));
    ASSERT_TRUE(state.aiAssistant().showChatPanel());
    ClientStepPage* clients = view->clientStep();
    QTableView* table = clients->table();
    ASSERT_GT(table->model()->rowCount(), 0);
    QScrollArea* scroll = nullptr; // the page's: it holds the step
    for (QScrollArea* area : view->findChildren<QScrollArea*>())
        if (area->widget() && area->widget()->isAncestorOf(clients)) scroll = area;
    ASSERT_NE(scroll, nullptr);
    QWidget* viewport = scroll->viewport();

    QStringList faults;
    const QString base = language + QStringLiteral(" %1 pt %2 entries ").arg(param.points).arg(param.entries);
    for (int width = 420; width <= 560; width += 20) {
        showPageAt(main, *viewport, width);
        const QString where = base + QStringLiteral("page %1 px: ").arg(viewport->width());
        if (table->horizontalScrollBar()->maximum() > 0)
            faults << where + QStringLiteral("the table scrolls sideways by %1 px")
                                  .arg(table->horizontalScrollBar()->maximum());
        // With QUORVANE_TEST_SHOTS set to a folder, the page is saved there to be looked at.
        if (const QString folder = qEnvironmentVariable("QUORVANE_TEST_SHOTS"); !folder.isEmpty()) {
            EXPECT_TRUE(scroll->widget()->grab().save(
                folder + QStringLiteral("/troubleshooter-clients-%1-%2pt-%3-%4px.png")
                             .arg(language)
                             .arg(param.points)
                             .arg(param.entries)
                             .arg(viewport->width())));
        }
        // Each heading shown whole on its lines.
        const QHeaderView* header = table->horizontalHeader();
        const QFontMetrics metrics(header->font());
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int c = 0; c < header->count(); ++c) {
            if (header->isSectionHidden(c)) continue;
            const QString heading = table->model()->headerData(c, Qt::Horizontal).toString();
            for (const QString& line : heading.split(u'\n'))
                if (metrics.horizontalAdvance(line) + margin > header->sectionSize(c))
                    faults << where + QStringLiteral("heading \"%1\" cut to %2 px")
                                          .arg(line)
                                          .arg(header->sectionSize(c));
        }
        // What the walk sees of the table: no sideways scroll, nothing cut.
        const inspect::ScreenRecords records = window.record(2);
        for (const inspect::TableRecord& t : records.tables)
            if (t.className == u"QTableView" && t.needsSidewaysScroll())
                faults << where + QString::fromUtf8(QJsonDocument(t.toJson()).toJson(QJsonDocument::Compact));
        const QRect tableRect(table->mapTo(&main, QPoint()), table->size());
        for (const inspect::WidgetRecord& r : records.widgets)
            if ((r.cut || r.clipped || r.misread) && tableRect.intersects(r.ink))
                faults << where + QString::fromUtf8(QJsonDocument(r.toJson()).toJson(QJsonDocument::Compact));
    }

    // Step 3 of the first client, its Drill clicked: no table of it but a
    // data table's grid scrolls sideways, nothing of its tables cut.
    const QModelIndex drill = table->model()->index(0, ClientTableModel::kDrillColumn);
    const QPoint at = table->viewport()->mapTo(scroll->widget(), table->visualRect(drill).center());
    scroll->ensureVisible(at.x(), at.y());
    inspect::settle();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(drill).center());
    inspect::settle();
    ASSERT_EQ(view->controller().currentStep(), 3);
    CallStepPage* calls = view->callStep();
    for (int width = 420; width <= 560; width += 20) {
        showPageAt(main, *viewport, width);
        const QString where = base + QStringLiteral("step 3, page %1 px: ").arg(viewport->width());
        const inspect::ScreenRecords records = window.record(3);
        for (const inspect::TableRecord& t : records.tables)
            if (t.needsSidewaysScroll())
                faults << where + QString::fromUtf8(QJsonDocument(t.toJson()).toJson(QJsonDocument::Compact));
        QList<QRect> tableRects;
        for (QWidget* t :
             {static_cast<QWidget*>(calls->targetsTable()), static_cast<QWidget*>(calls->callsTable())})
            if (t->isVisible()) tableRects << QRect(t->mapTo(&main, QPoint()), t->size());
        for (const inspect::WidgetRecord& r : records.widgets)
            if ((r.cut || r.misread) && std::any_of(tableRects.begin(), tableRects.end(),
                                                    [&](const QRect& t) { return t.intersects(r.ink); }))
                faults << where + QString::fromUtf8(QJsonDocument(r.toJson()).toJson(QJsonDocument::Compact));
        faults << pageTextFaults(*scroll, where);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// Every screen that shows a row of summary cards, each step of the wizards
// among them: every card's title and figure drawn whole inside the card and
// the page's view, on one line or wrapped between its words, never elided.
TEST_P(NarrowPageFitTest, SummaryCardsKeepTheirTextsEveryPageWidth) {
    const FitCase& param = GetParam();
    const QString language = QString::fromLatin1(param.language);
    inspect::InspectedWindow& window = windowOverSamples();
    MainWindow& main = window.window();
    AppState& state = main.appState();
    std::vector<ActiveView> screens;
    for (const LogType type : kAllLogTypes)
        screens.push_back(ActiveView::log(type));
    for (const auto kind :
         {ActiveView::Kind::ganttChart, ActiveView::Kind::logCorrelation, ActiveView::Kind::troubleshooter})
        screens.push_back(ActiveView::of(kind));
    const QString cardClass = QString::fromLatin1(StatCard::staticMetaObject.className());
    QStringList faults;
    int judged = 0;
    const auto judge = [&](const QString& name) {
        QWidget* screen = main.detailRouter()->currentScreen();
        ASSERT_NE(screen, nullptr) << name.toStdString();
        QScrollArea* page = screenPage(*screen);
        const QList<StatCard*> cards = screen->findChildren<StatCard*>();
        if (!page || std::none_of(cards.begin(), cards.end(), [](StatCard* c) { return c->isVisible(); }))
            return;
        ++judged;
        // A step taken may close the pane: it is opened again as a user opens it.
        if (!state.aiAssistant().showChatPanel()) inspect::openPaneWithAnswer(main, QSize(1000, 600));
        for (int width = 420; width <= 560; width += 20) {
            showPageAt(main, *page->viewport(), width);
            faults << pageTextFaults(*page,
                                     language + QStringLiteral(" %1 pt %2 entries %3, page %4 px: ")
                                                    .arg(param.points)
                                                    .arg(param.entries)
                                                    .arg(name)
                                                    .arg(page->viewport()->width()),
                                     cardClass);
        }
    };
    for (const ActiveView& view : screens) {
        state.setActiveView(view);
        inspect::settle();
        const QString name = main.detailRouter()->currentScreen()
                                 ? main.detailRouter()->currentScreen()->windowTitle()
                                 : QString();
        judge(name);
        for (const inspect::ScreenStep& step : inspect::laterSteps(main))
            if (step.take()) {
                inspect::settle();
                judge(name + QStringLiteral(" step %1").arg(step.number));
            }
    }
    EXPECT_EQ(judged, 19) << "screens and steps with summary cards";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

// The live server's sign-in form: its Connect button keeps its whole label.
TEST_P(NarrowPageFitTest, ConnectButtonKeepsItsLabelEveryPageWidth) {
    const FitCase& param = GetParam();
    if (param.entries != 500) GTEST_SKIP() << "no logs on this page";
    const QString language = QString::fromLatin1(param.language);
    inspect::installLanguage(language);
    const SystemFontScope font(param.points);
    inspect::InspectedWindow window;
    window.app().data().setServerConnection(new ServerConnectionState);
    MainWindow& main = window.window();
    main.resize(1000, 600);
    main.appState().setActiveView(ActiveView::of(ActiveView::Kind::server));
    inspect::settle();
    inspect::openPaneWithAnswer(main, QSize(1000, 600));
    auto* page = qobject_cast<ServerView*>(main.detailRouter()->currentScreen());
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->connectionPanel(), nullptr);
    QPushButton* button = page->connectionPanel()->connectButton();
    QScrollArea* scroll = page; // the page scrolls itself
    QStringList faults;
    for (int width = 420; width <= 560; width += 20) {
        showPageAt(main, *scroll->viewport(), width);
        // The label and the frame's padding of 8 px a side.
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 2 * 8;
        if (button->width() < needed)
            faults << language + QStringLiteral(" %1 pt page %2 px: \"%3\" %4 px wide, its label needs %5")
                                     .arg(param.points)
                                     .arg(scroll->viewport()->width())
                                     .arg(button->text())
                                     .arg(button->width())
                                     .arg(needed);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesPointsAndVolumes, NarrowPageFitTest, ::testing::ValuesIn(fitCases()),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             return std::string(info.param.language) + "_" +
                                    std::to_string(info.param.points) + "pt_" +
                                    std::to_string(info.param.entries);
                         });

} // namespace
} // namespace quorvane

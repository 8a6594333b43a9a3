// The server activity timeline in a real window at the 1000 × 600 minimum
// with the AI Analysis pane open, in every interface language at the system
// fonts desktops set (9, 11 and 13 points), the pane's divider set so that
// the page is 420 to 560 px wide (a model's answer leaves it about 445): the
// page is no wider than its view; every row of the session list draws its
// times, duration and status whole and shows its name (a long name elided,
// the whole of it in the row's tool tip), before and after a click on a row
// opens the details, and on a day of client sessions (with their type
// badges); and the toolbar's From and To fields draw their whole date and
// time.

#include "LayoutFixtures.h"
#include "PageClicks.h"
#include "ai/AIAssistantState.h"
#include "analysis/timeline/GanttTimeline.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "components/filters/FilterChip.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "support/ShownRuns.h"
#include "support/SystemFont.h"
#include "views/timeline/GanttChartController.h"
#include "views/timeline/GanttChartSections.h"
#include "views/timeline/GanttChartStyle.h"
#include "views/timeline/GanttChartView.h"
#include "views/timeline/GanttSessionList.h"

#include <QDateTimeEdit>
#include <QJsonDocument>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

constexpr int kPageWidths[] = {420, 445, 480, 520, 560};

// The sample logs with a WebDirect session on their first day that draws
// everything a row can: a long client name over its account, three
// databases, its type, a duration of hours and its status.
std::vector<ParseResult> timelineLogs() {
    std::vector<ParseResult> logs = fixtureLogs(true);
    const std::string client = "Isabel Ortega-Villanueva de la Fuente (Regional Sales Office) [10.0.0.9]";
    const auto line = [&](const char* at, int id, const std::string& message) {
        return std::string("2024-02-20 ") + at + " +0000\tInformation\t" + std::to_string(id) +
               "\tfms01.demo.example\tClient \"" + client + "\" " + message + "\n";
    };
    std::string text =
        line("08:00:00.000", 638,
             "opening a connection from \"Office (10.0.0.9)\" using \"WebDirect 22.0.4 [fmwebdirect]\".");
    for (const char* database : {"Sales", "Invoices", "CRM_Production"})
        text +=
            line("08:00:05.000", 94, std::string("opening database \"") + database + "\" as \"iortega\".");
    text += line("20:30:00.000", 22, "closing a connection.");
    logs.push_back(parseLogTextAs(LogType::access, false, QStringLiteral("Access-webdirect.log"),
                                  std::move(text), builtinLogParsers()));
    return logs;
}

// Gives the page `width` px: the pane's divider moved, and the window made
// wider where the pane would go under its minimum.
void givePage(MainWindow& main, GanttChartView& view, int width) {
    auto* split = main.findChild<QSplitter*>(QStringLiteral("mainSplit"));
    ASSERT_NE(split, nullptr);
    for (int round = 0; round < 4; ++round) {
        const int change = width - view.scrollArea()->viewport()->width();
        if (change == 0) return;
        QList<int> sizes = split->sizes();
        const int router = split->indexOf(main.detailRouter());
        const int pane = static_cast<int>(sizes.size()) - 1;
        const int paneMinimum = split->widget(pane)->minimumWidth();
        if (sizes[pane] - change < paneMinimum) {
            main.resize(main.width() + paneMinimum - (sizes[pane] - change), main.height());
            inspect::settle();
            sizes = split->sizes();
        }
        sizes[router] += change;
        sizes[pane] -= change;
        split->setSizes(sizes);
        inspect::settle();
    }
}

// What the reader misses of the session rows: each row's start and end
// times, duration and status drawn whole inside the page's view, and its
// name (the start of it at least, where the row elides it).
QStringList rowFaults(GanttSessionList& list, QWidget& pageView, const QString& where) {
    QStringList faults;
    const GanttSessionListModel& model = list.listModel();
    const std::vector<test::ShownRun> runs = test::shownRuns(*list.viewport());
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.rowAt(row).lane >= 0) continue;
        const GanttSession& session = model.sessionAt(row);
        const QString label = ganttBarLabel(session);
        const QRect rect = list.rowRect(row);
        // What the reader sees of a run: its letters inside the list and the page's view.
        const auto seen = [&](const test::ShownRun& run) {
            const int right = list.viewport()->mapTo(&pageView, run.box.topRight().toPoint()).x();
            return right <= pageView.width() + 1 ? run.shown : QString();
        };
        std::vector<const test::ShownRun*> inRow;
        for (const test::ShownRun& run : runs)
            if (rect.contains(run.box.center().toPoint())) inRow.push_back(&run);
        const auto showsWhole = [&](const QString& text) {
            return std::any_of(inRow.begin(), inRow.end(),
                               [&](const test::ShownRun* run) { return seen(*run) == text; });
        };
        QStringList wanted{rawValue(session.status), session.durationText(),
                           ganttClock(session.startTime, model.timeZone())};
        if (session.endTime) wanted << ganttClock(*session.endTime, model.timeZone());
        for (const QString& text : wanted)
            if (!showsWhole(text)) {
                QStringList drawn;
                for (const test::ShownRun* run : inRow)
                    drawn << seen(*run);
                faults << where + QStringLiteral(": row %1 (%2) does not show \"%3\" whole; it shows: %4")
                                      .arg(row)
                                      .arg(label, text, drawn.join(QStringLiteral(" | ")));
            }
        const bool named = std::any_of(inRow.begin(), inRow.end(), [&](const test::ShownRun* run) {
            QString letters = seen(*run);
            letters.remove(QChar(0x2026));
            return !letters.trimmed().isEmpty() && label.startsWith(letters) &&
                   letters.size() >= std::min<qsizetype>(label.size(), 4);
        });
        if (!named) faults << where + QStringLiteral(": row %1 shows no name (\"%2\")").arg(row).arg(label);
    }
    return faults;
}

// The toolbar's date fields: their whole date and time drawn, inside the window.
QStringList dateFieldFaults(MainWindow& main, const QString& where) {
    QStringList faults;
    for (const char* name : {"fromPicker", "toPicker"}) {
        auto* field = main.findChild<QDateTimeEdit*>(QLatin1String(name));
        if (!field || !field->isVisible()) {
            faults << where + QStringLiteral(": no %1 shown").arg(QLatin1String(name));
            continue;
        }
        const QString shown = test::drawnDateFieldText(*field);
        if (shown != field->text())
            faults << where + QStringLiteral(": %1 draws \"%2\" of \"%3\"")
                                  .arg(QLatin1String(name), shown, field->text());
        const QWidget* router = main.detailRouter();
        const int right = field->mapTo(router, QPoint(field->width(), 0)).x();
        if (right > router->width())
            faults << where + QStringLiteral(": %1 ends %2 px past its toolbar")
                                  .arg(QLatin1String(name))
                                  .arg(right - router->width());
    }
    return faults;
}

class TimelineFitTest : public ::testing::TestWithParam<FontCase> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

TEST_P(TimelineFitTest, ThePageTheSessionRowsAndTheDateFieldsFitAtEveryWidth) {
    const FontCase& param = GetParam();
    const QString language = QString::fromLatin1(param.language);
    inspect::installLanguage(language);
    const SystemFontScope font(param.points);
    QStringList faults;
    inspect::InspectedWindow window;
    window.ingest(timelineLogs());
    MainWindow& main = window.window();
    main.resize(1000, 600);
    AppState& state = main.appState();
    state.setActiveView(ActiveView::of(ActiveView::Kind::ganttChart));
    inspect::settle();
    // Opened once the day is shown (a new day closes it).
    state.aiAssistant().setShowChatPanel(true);
    inspect::settle();
    ASSERT_TRUE(state.aiAssistant().showChatPanel());
    auto* view = qobject_cast<GanttChartView*>(main.detailRouter()->currentScreen());
    ASSERT_NE(view, nullptr);
    GanttSessionList* list = view->sessionList();
    ASSERT_GT(list->listModel().rowCount(), 3);

    const auto checkWidths = [&](const QString& state) {
        for (const int width : kPageWidths) {
            givePage(main, *view, width);
            const QString where =
                language + QStringLiteral(" %1 pt, page %2, %3").arg(param.points).arg(width).arg(state);
            const inspect::ScreenRecords records = window.record();
            if (view->scrollArea()->viewport()->width() != width)
                faults << where + QStringLiteral(": the page takes %1 px")
                                      .arg(view->scrollArea()->viewport()->width());
            if (records.page.tooWide())
                faults << where + QStringLiteral(": the page is %1 px wide in a view of %2")
                                      .arg(records.page.contentWidth)
                                      .arg(records.page.viewportWidth);
            for (const inspect::WidgetRecord& r : records.widgets)
                if ((r.cut || r.clipped) && r.className.contains(QLatin1String("Gantt")))
                    faults << where + QStringLiteral(": ") +
                                  QString::fromUtf8(QJsonDocument(r.toJson()).toJson(QJsonDocument::Compact));
            faults << rowFaults(*list, *view->scrollArea()->viewport(), where)
                   << dateFieldFaults(main, where);
            const QString shot = QStringLiteral("timeline-%1-%2pt-%3-%4")
                                     .arg(language)
                                     .arg(param.points)
                                     .arg(width)
                                     .arg(QString(state).replace(u' ', u'-'));
            saveShot(main, shot);
            saveShot(*view->scrollArea()->widget(), shot + QStringLiteral("-page"));
        }
    };
    checkWidths(QStringLiteral("first day"));
    // The second row clicked where the pointer finds it: the details open above the list.
    clickOnPage(list->viewport(), list->rowRect(1).center());
    EXPECT_TRUE(view->controller().selectedSession()) << language.toStdString();
    checkWidths(QStringLiteral("a row clicked"));

    // Every type shown, then the first day with client sessions (their type badges).
    for (const auto& [type, chip] : view->typeChips())
        if (!chip->isChecked()) clickOnPage(chip, chip->rect().center());
    const auto clients = [&] {
        const GanttSessionListModel& model = list->listModel();
        for (int row = 0; row < model.rowCount(); ++row)
            if (isClientSessionType(model.sessionAt(row).sessionType)) return true;
        return false;
    };
    QPushButton* next = view->dayNavigator()->nextButton();
    while (!clients() && next->isEnabled())
        clickOnPage(next, next->rect().center());
    ASSERT_TRUE(clients()) << "no day with client sessions";
    state.aiAssistant().setShowChatPanel(true); // the new day closed it
    inspect::settle();
    checkWidths(QStringLiteral("client sessions"));
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndPoints, TimelineFitTest, ::testing::ValuesIn(languageFontCases()),
                         fontCaseName);

} // namespace
} // namespace quorvane

// Log Correlation's step 2 in a real window at the 1000 × 600 minimum with
// the AI Analysis pane open, in every interface language, over the sample
// logs: the incident with the most anomalies opened by a click on its row and
// the first row of each anomaly table clicked open. No anomaly table scrolls
// sideways, its Count column lies inside the page's view, no text of it is
// cut or broken inside a word without "↩", and a summary cut with "…" keeps
// its first words and its first figure ("Cache hit dropped to 72.5%…", never
// "Cache hit dropped to 7…").

#include "LayoutFixtures.h"
#include "ai/AIAssistantState.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "components/PaintedText.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "views/correlation/LogCorrelationAnomalyTable.h"
#include "views/correlation/LogCorrelationController.h"
#include "views/correlation/LogCorrelationSections.h"
#include "views/correlation/LogCorrelationView.h"

#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

class AnomalyTableFitTest : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

// The summary's first figure (digits and what joins them), if it has one.
QString firstFigure(const QString& text) {
    static const QRegularExpression figure(QStringLiteral("\\d+(?:[.,:]\\d+)*"));
    const QRegularExpressionMatch match = figure.match(text);
    return match.hasMatch() ? match.captured() : QString();
}

// Scrolls the page to `widget`'s point and clicks it there, as the pointer does.
void clickOnPage(QScrollArea* page, QWidget* widget, QPoint at) {
    const QPoint inContent = widget->mapTo(page->widget(), at);
    page->ensureVisible(inContent.x(), inContent.y(), 20, 60);
    inspect::settle();
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    inspect::settle();
}

TEST_P(AnomalyTableFitTest, StepTwoTablesFitTheirPageAndKeepTheirFigures) {
    const QString language = QString::fromLatin1(GetParam());
    inspect::installLanguage(language);
    inspect::InspectedWindow window;
    window.ingest(fixtureLogs());
    MainWindow& main = window.window();
    main.resize(1000, 600);
    AppState& state = main.appState();
    state.setActiveView(ActiveView::of(ActiveView::Kind::logCorrelation));
    state.aiAssistant().setShowChatPanel(true);
    inspect::settle();
    auto* view = qobject_cast<LogCorrelationView*>(main.detailRouter()->currentScreen());
    ASSERT_NE(view, nullptr);
    QScrollArea* page = view->scrollArea();

    // The listed incident with the most anomalies, clicked (rows in list order).
    QList<IncidentRow*> rows = view->stepContent()->findChildren<IncidentRow*>();
    std::sort(rows.begin(), rows.end(), [view](IncidentRow* a, IncidentRow* b) {
        return a->mapTo(view, QPoint()).y() < b->mapTo(view, QPoint()).y();
    });
    const auto listed = view->controller().pagedIncidents();
    ASSERT_EQ(static_cast<std::size_t>(rows.size()), listed.size());
    IncidentRow* busiest = nullptr;
    std::size_t most = 0;
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (!busiest || listed[i]->anomalies.size() > most) {
            busiest = rows[static_cast<qsizetype>(i)];
            most = listed[i]->anomalies.size();
        }
    ASSERT_NE(busiest, nullptr);
    clickOnPage(page, busiest, busiest->rect().center());
    ASSERT_EQ(view->controller().currentStep(), 2);

    QList<AnomalyTable*> tables = view->stepContent()->findChildren<AnomalyTable*>();
    ASSERT_FALSE(tables.isEmpty());
    QStringList faults;
    int summaries = 0;
    const auto check = [&](const QString& when) {
        const QString where = language + u' ' + when;
        for (AnomalyTable* table : view->stepContent()->findChildren<AnomalyTable*>()) {
            auto* strip = qobject_cast<QScrollArea*>(table->parentWidget()->parentWidget());
            ASSERT_NE(strip, nullptr);
            page->ensureWidgetVisible(strip, 0, 0);
            inspect::settle();
            if (strip->horizontalScrollBar()->maximum() > 0)
                faults << where + QStringLiteral(": a table scrolls sideways by %1 px")
                                      .arg(strip->horizontalScrollBar()->maximum());
            // The Count column inside the page's view.
            const QRect count = table->columns()->textRects(table->width(), 0, 1)[AnomalyColumnFit::count];
            const int right = table->mapTo(page->viewport(), count.topRight()).x();
            if (right >= page->viewport()->width())
                faults << where + QStringLiteral(": Count ends at %1 of %2 px")
                                      .arg(right)
                                      .arg(page->viewport()->width());
            // Each painted summary: cut only after its first figure, broken
            // inside a word only with the mark.
            std::vector<paintedtext::Report> reports;
            const paintedtext::Listener listener = [&](const paintedtext::Report& r) {
                reports.push_back(r);
            };
            QImage image(table->size(), QImage::Format_RGB32);
            paintedtext::setListener(&listener);
            table->render(&image);
            paintedtext::setListener(nullptr);
            for (const paintedtext::Report& r : reports) {
                if (!r.wholeInToolTip || r.shown.isEmpty()) continue;
                ++summaries;
                const QString shown = QString(r.shown).remove(QChar(0x2068)).remove(QChar(0x2069));
                const QString figure = firstFigure(r.text);
                if (shown.endsWith(QChar(0x2026)) && !figure.isEmpty() &&
                    !QString(shown)
                         .remove(u'\n')
                         .remove(QChar(paintedtext::kContinuationMark))
                         .contains(figure))
                    faults << where + QStringLiteral(": \"%1\" shown as \"%2\"").arg(r.text, shown);
            }
        }
        // The walk's judgement of what the tables paint and of the page.
        const inspect::ScreenRecords records = window.record(2);
        if (records.page.tooWide())
            faults << where + QStringLiteral(": page %1 px wide in %2")
                                  .arg(records.page.contentWidth)
                                  .arg(records.page.viewportWidth);
        for (const inspect::TableRecord& t : records.tables)
            if (t.headings == AnomalyColumnFit::titles().mid(1) && t.scrollsSideways())
                faults << where + QStringLiteral(": needs a sideways scroll: ") +
                              QString::fromUtf8(QJsonDocument(t.toJson()).toJson(QJsonDocument::Compact));
        for (const inspect::WidgetRecord& r : records.widgets) {
            if (r.item != u"painted" || !(r.cut || r.brokenUnmarked)) continue;
            for (AnomalyTable* table : view->stepContent()->findChildren<AnomalyTable*>())
                if (QRect(table->mapTo(&main, QPoint()), table->size()).intersects(r.ink))
                    faults << where + QStringLiteral(": ") +
                                  QString::fromUtf8(QJsonDocument(r.toJson()).toJson(QJsonDocument::Compact));
        }
    };
    check(QStringLiteral("opened"));
    // The first row of each table clicked open, as a user clicks it.
    for (AnomalyTable* table : tables) {
        AnomalyDisclosureRow* row = table->showRow(0);
        ASSERT_NE(row, nullptr);
        clickOnPage(page, row, QPoint(40, 10));
        EXPECT_TRUE(row->isExpanded()) << language.toStdString();
    }
    check(QStringLiteral("first rows open"));
    EXPECT_GT(summaries, 0);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, AnomalyTableFitTest,
                         ::testing::Values("en", "de", "ja", "fr", "es", "it"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace quorvane

// The Top Call Stats and Client Stats pages in the width a 1000 × 600 window
// leaves them beside the sidebar and an AI Analysis pane that holds an answer
// (about 445 px; here every few pixels from 420 to 560), in every interface
// language, at the system fonts desktops set (Qt's own 9 points, KDE's 10,
// GNOME's 11 and a large-text 13): no page is wider than its view, no figure
// is cut to read as another and no button's label is cut. Client Stats is
// also measured with its raw lines opened by a drag on its chart, as a user
// opens them, which adds the raw table's toolbar and a range chip.

#include "LayoutFixtures.h"
#include "PageClicks.h"
#include "app/shell/MainWindow.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "support/SystemFont.h"
#include "views/event/EventLogSections.h"
#include "views/stats/ClientStatsController.h"
#include "views/stats/ClientStatsView.h"
#include "views/stats/TopCallStatsView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

constexpr int kNarrowest = 420;
constexpr int kWidest = 560;
constexpr int kStep = 7;

// An interface language and a system font size in points.
using FontCase = std::tuple<const char*, int>;

std::string caseName(const ::testing::TestParamInfo<FontCase>& info) {
    return std::string(std::get<0>(info.param)) + '_' + std::to_string(std::get<1>(info.param)) + "pt";
}

// What holds the page wider than its view: the innermost widgets whose
// least width, from where they stand, reaches past the view's right edge.
QStringList widening(QScrollArea& page) {
    QStringList names;
    QWidget* content = page.widget();
    // The page's own margin at the right.
    const int view =
        page.viewport()->width() - (content->layout() ? content->layout()->contentsMargins().right() : 0);
    // A widget inside a table or list of its own scrolls there, not on the page.
    const auto onPage = [&](QWidget* w) {
        for (QWidget* a = w->parentWidget(); a && a != content; a = a->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(a)) return false;
        return true;
    };
    const auto past = [&](QWidget* w) {
        return w->isVisibleTo(content) && onPage(w) &&
               w->mapTo(content, QPoint()).x() + std::max(w->minimumWidth(), w->minimumSizeHint().width()) >
                   view;
    };
    for (QWidget* w : content->findChildren<QWidget*>()) {
        if (!past(w)) continue;
        const QList<QWidget*> children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        if (std::any_of(children.begin(), children.end(), past)) continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        if (text.isEmpty())
            if (auto* label = w->findChild<QLabel*>(); label && !label->text().isEmpty())
                text = label->text();
        names << QStringLiteral("%1 %2 \"%3\" in %4 at %5, least %6")
                     .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(50),
                          QString::fromLatin1(w->parentWidget()->metaObject()->className()))
                     .arg(w->mapTo(content, QPoint()).x())
                     .arg(std::max(w->minimumWidth(), w->minimumSizeHint().width()));
    }
    return names;
}

bool isButton(const QString& className) {
    return className.endsWith(QStringLiteral("Button")) || className == u"QCheckBox";
}

// The faults of `screen` (its page `page`) as it is now.
QStringList faultsOf(QWidget& screen, QScrollArea& page, const QString& where) {
    QStringList faults;
    const int content =
        std::max(page.widget()->width(), page.viewport()->width() + page.horizontalScrollBar()->maximum());
    if (content > page.viewport()->width())
        faults << where +
                      QStringLiteral(": the page is %1 px wide in a view of %2; past its edge: ")
                          .arg(content)
                          .arg(page.viewport()->width()) +
                      widening(page).join(QStringLiteral("; "));
    for (const inspect::WidgetRecord& r : inspect::inspectWidgets(screen, where)) {
        const QString what = QStringLiteral("%1 %2 \"%3\"").arg(r.className, r.item, r.text.left(60));
        if (r.misread) faults << where + QStringLiteral(": reads as another value: ") + what;
        if (r.cut && r.item.isEmpty() && isButton(r.className))
            faults << where + QStringLiteral(": a control's label cut: ") + what;
        if (r.brokenUnmarked) faults << where + QStringLiteral(": broken inside a word: ") + what;
    }
    return faults;
}

// Every width from the narrowest to the widest, the faults at each.
QStringList faultsOverWidths(QWidget& screen, QScrollArea& page, const QString& where) {
    QStringList faults;
    for (int width = kNarrowest; width <= kWidest; width += kStep) {
        screen.resize(width, 600);
        inspect::settle();
        faults << faultsOf(screen, page, where + QStringLiteral(" at %1 px").arg(width));
        // The whole page, to be looked at, in about the width a pane with an answer leaves.
        if (width == 448) {
            QString name = where;
            saveShot(*page.widget(),
                     name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-")));
        }
    }
    return faults;
}

// A drag over the last third of the remote-calls chart, as the pointer makes it.
void dragOverChart(TimeSeriesChartView& chart) {
    const TimePlotLayout layout = chart.definition().layout(chart.chartRect(), chart.paintContext());
    const auto at = [&](double f) {
        return QPointF(layout.plot.left() + layout.plot.width() * f, layout.plot.center().y()).toPoint();
    };
    QTest::mousePress(chart.canvas(), Qt::LeftButton, {}, at(0.6));
    QTest::mouseMove(chart.canvas(), at(0.8));
    QTest::mouseMove(chart.canvas(), at(0.95));
    QTest::mouseRelease(chart.canvas(), Qt::LeftButton, {}, at(0.95));
}

class NarrowStatsPageTest : public ::testing::TestWithParam<FontCase> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

TEST_P(NarrowStatsPageTest, TopCallStatsAndClientStatsFitTheWidthThePaneLeaves) {
    const auto [code, points] = GetParam();
    const QString language = QString::fromLatin1(code);
    inspect::installLanguage(language);
    QStringList faults;
    {
        const SystemFontScope font(points);
        inspect::InspectedWindow window;
        window.ingest(sampleLogsOf(500));
        AppState& state = window.window().appState();
        const QString where = QStringLiteral("%1 %2 pt").arg(language).arg(points);
        {
            TopCallStatsView view(state);
            view.resize(kWidest, 600);
            view.show();
            inspect::settle();
            ASSERT_NE(view.findChild<QScrollArea*>(), nullptr);
            faults << faultsOverWidths(view, *view.findChild<QScrollArea*>(),
                                       where + QStringLiteral(" Top Call Stats"));
        }
        {
            ClientStatsView view(state);
            view.resize(kWidest, 600);
            view.show();
            inspect::settle();
            faults << faultsOverWidths(view, *view.scrollArea(), where + QStringLiteral(" Client Stats"));
            dragOverChart(*view.remoteCallsChart());
            inspect::settle();
            EXPECT_TRUE(view.controller().timelineRange().committedRange().has_value());
            EXPECT_TRUE(view.rawSection()->isExpanded());
            faults << faultsOverWidths(view, *view.scrollArea(),
                                       where + QStringLiteral(" Client Stats, raw lines dragged open"));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFonts, NarrowStatsPageTest,
                         ::testing::Combine(::testing::Values("en", "de", "fr", "ja", "es", "it"),
                                            ::testing::Values(9, 10, 11, 13)),
                         caseName);

} // namespace
} // namespace quorvane

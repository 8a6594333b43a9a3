// The Access screen as narrow as it gets beside the sidebar and the AI
// Analysis pane (a page of 420 to 560 px), in every interface language, at
// the system fonts desktops set and over 500 and 5,000 sample logs: the page
// is no wider than its view, neither activity table scrolls sideways, and
// every figure, address and day of their rows is drawn whole (on one line or
// two, or under its row's name), never cut to read as another.

#include "LayoutFixtures.h"
#include "PageClicks.h"
#include "app/shell/MainWindow.h"
#include "components/PaintedText.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "support/SystemFont.h"
#include "views/access/AccessActivityTable.h"
#include "views/access/AccessLogSections.h"
#include "views/access/AccessLogView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

constexpr const char* kLanguages[] = {"en", "de", "fr", "ja", "es", "it"};
constexpr int kPoints[] = {9, 11, 13};
constexpr int kSampleCounts[] = {500, 5000};
constexpr int kPageWidths[] = {420, 445, 480, 520, 560};

// A text's letters: without the breaks between its lines, the mark that ends
// a line broken inside a word and the marks that isolate outside text.
QString lettersOf(QString text) {
    text.removeIf([](QChar c) {
        return c.isSpace() || c == QChar(paintedtext::kContinuationMark) ||
               (c >= QChar(0x2066) && c <= QChar(0x2069));
    });
    return text;
}

// What is wrong with the page as it stands, each fault named with `where`.
QStringList narrowFaults(AccessLogView& view, const QString& where) {
    QStringList faults;
    auto* page = view.findChild<QScrollArea*>();
    if (page && page->horizontalScrollBar()->maximum() > 0) {
        faults << where + QStringLiteral(": the page scrolls sideways by %1 px")
                              .arg(page->horizontalScrollBar()->maximum());
        // What asks for more than the page has.
        for (QWidget* w : page->widget()->findChildren<QWidget*>())
            if (w->isVisible() && w->minimumSizeHint().width() > page->viewport()->width() - 40)
                faults << QStringLiteral("    %1 %2 needs %3 px")
                              .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                              .arg(w->minimumSizeHint().width());
    }
    const int pageRight =
        page ? page->viewport()->mapTo(&view, QPoint(page->viewport()->width(), 0)).x() : view.width();
    for (AccessActivityTable* table : {view.databaseSection()->table(), view.userSection()->table()}) {
        if (!table->isVisible()) continue;
        const QString name = where + u' ' + table->objectName();
        if (table->horizontalScrollBar()->maximum() > 0)
            faults << name + QStringLiteral(" scrolls sideways by %1 px")
                                 .arg(table->horizontalScrollBar()->maximum());
        const int right = table->mapTo(&view, QPoint(table->width(), 0)).x();
        if (right > pageRight)
            faults << name + QStringLiteral(" ends %1 px past the page").arg(right - pageRight);
        // Every figure drawn in the rows shown, whole.
        std::vector<paintedtext::Report> painted;
        const paintedtext::Listener listener = [&](const paintedtext::Report& r) {
            if (r.widget == table->viewport()) painted.push_back(r);
        };
        QImage image(table->viewport()->size(), QImage::Format_RGB32);
        paintedtext::setListener(&listener);
        table->viewport()->render(&image);
        paintedtext::setListener(nullptr);
        for (const paintedtext::Report& r : painted)
            if (r.kind == paintedtext::Kind::figure &&
                (lettersOf(r.shown) != lettersOf(r.text) || r.overflows))
                faults << name + QStringLiteral(": \"%1\" drawn as \"%2\"").arg(r.text, r.shown);
    }
    return faults;
}

class AccessNarrowPageTest : public ::testing::TestWithParam<const char*> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

TEST_P(AccessNarrowPageTest, TheActivityTablesFitANarrowPageWithEveryFigureWhole) {
    const QString language = QString::fromLatin1(GetParam());
    inspect::installLanguage(language);
    QStringList faults;
    for (const int points : kPoints) {
        const SystemFontScope font(points);
        for (const int samples : kSampleCounts) {
            inspect::InspectedWindow window;
            window.ingest(sampleLogsOf(samples));
            AppState& state = window.window().appState();
            AccessLogView view(state);
            view.resize(kPageWidths[0], 900);
            view.show();
            inspect::settle();
            for (const bool every : {false, true}) {
                if (every) {
                    // Every type of client, as the user picks "All".
                    for (QAbstractButton* b : view.userSection()->typeButtons()->buttons())
                        if (b->property("clientType").toString() == kAllActivityTypes)
                            QTest::mouseClick(b, Qt::LeftButton);
                    inspect::settle();
                }
                for (const int width : kPageWidths) {
                    view.resize(width, 900);
                    inspect::settle();
                    const QString where = QStringLiteral("%1 %2 pt, %3 logs, %4, %5 px")
                                              .arg(language)
                                              .arg(points)
                                              .arg(samples)
                                              .arg(every ? QStringLiteral("All") : QStringLiteral("Pro"))
                                              .arg(width);
                    faults << narrowFaults(view, where);
                    saveShot(view, QStringLiteral("access-%1-%2pt-%3-%4-%5")
                                       .arg(language)
                                       .arg(points)
                                       .arg(samples)
                                       .arg(every ? QStringLiteral("all") : QStringLiteral("pro"))
                                       .arg(width));
                }
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, AccessNarrowPageTest, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
} // namespace quorvane

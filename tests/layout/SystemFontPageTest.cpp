// The pages whose texts set their width, at the system fonts desktops use
// (Qt's own 9 points, KDE's 10, GNOME's 11 and larger), in every interface
// language, at the 1000 × 600 minimum with the AI Analysis pane open as
// users open it (the explain button, a model's answer in it): the
// overview, DDR Import, Parser Unknowns, the three troubleshooter steps and
// the Admin Console filtered by a severity and a message pattern. Each page
// is no wider than its view, no widget on it is clipped by its parent and no
// text is smaller than 9 points. Every text style scales from the system
// font, so a page that fits at 9 points may not at 13.

#include "ModelProviders.h"
#include "ai/AIAssistantState.h"
#include "analysis/FacLogAnalysis.h"
#include "app/shell/Application.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "ddr/DDRXMLReader.h"
#include "model/store/DataStore.h"
#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "support/Eventually.h"
#include "support/SystemFont.h"
#include "views/requestlogs/FacController.h"
#include "views/requestlogs/FacView.h"
#include "views/schemaimport/DDRImportController.h"
#include "views/schemaimport/DDRImportView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDateTime>
#include <QLabel>
#include <QLayout>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>
#include <QTimeZone>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

QString describe(const inspect::WidgetRecord& r) {
    return QStringLiteral("%1 \"%2\" (%3)").arg(r.className, r.text.left(80), r.name);
}

// The page's scroll area: the first (breadth-first) that is no item view
// and at least half the screen's width, as the walk measures it.
QAbstractScrollArea* pageArea(QWidget& screen) {
    QList<QWidget*> queue{&screen};
    while (!queue.isEmpty()) {
        QWidget* w = queue.takeFirst();
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w); area && area->isVisible() &&
                                                                area->width() >= screen.width() / 2 &&
                                                                !qobject_cast<QAbstractItemView*>(area))
            return area;
        for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && !child->isWindow()) queue << child;
    }
    return nullptr;
}

// A widget's words for a failure message: its class, name and text.
QString nameOf(QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
    return QStringLiteral("%1 %2 \"%3\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(), text.left(40));
}

// What widens a page past its view: the widgets and layouts whose least
// width reaches past its right edge while none of the items in them does
// (a label that does not wrap, a row of items side by side).
QStringList widening(QWidget& screen) {
    QAbstractScrollArea* area = pageArea(screen);
    auto* scroll = qobject_cast<QScrollArea*>(area);
    QWidget* page = scroll && scroll->widget() ? scroll->widget() : &screen;
    const int view = area ? area->viewport()->width() : screen.width();
    QStringList found;
    const auto left = [&](QWidget* w) { return w == page ? 0 : w->mapTo(page, QPoint()).x(); };
    // The margins the layouts around `w` keep at its right.
    const auto rightInset = [&](QWidget* w) {
        int inset = 0;
        for (QWidget* a = w == page ? nullptr : w->parentWidget(); a;
             a = a == page ? nullptr : a->parentWidget())
            if (a->layout()) inset += a->layout()->contentsMargins().right();
        return inset;
    };
    const auto widgetPast = [&](QWidget* w) {
        return (w == page || w->isVisibleTo(page)) &&
               left(w) + std::max(w->minimumWidth(), w->minimumSizeHint().width()) + rightInset(w) > view;
    };
    // The items of `layout` (in `owner`) past the edge, or the layout itself.
    std::function<bool(QLayout*, QWidget*)> layoutPast = [&](QLayout* layout, QWidget* owner) {
        if (!layout ||
            left(owner) + layout->geometry().x() + layout->minimumSize().width() + rightInset(owner) > view)
            return false;
        bool inner = false;
        QStringList items;
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem* item = layout->itemAt(i);
            if (QWidget* w = item->widget()) {
                if (!w->isVisibleTo(page)) continue;
                items << nameOf(w) + QStringLiteral(" (least %1)").arg(w->minimumSizeHint().width());
                if (widgetPast(w)) inner = true;
            } else if (item->layout() && layoutPast(item->layout(), owner)) {
                inner = true;
            }
        }
        if (!inner)
            found << QStringLiteral("a %1 of least width %2 in %3: %4")
                         .arg(QString::fromLatin1(layout->metaObject()->className()))
                         .arg(layout->minimumSize().width())
                         .arg(nameOf(owner), items.join(QStringLiteral(", ")));
        return true;
    };
    std::function<void(QWidget*)> visit = [&](QWidget* w) {
        if (!widgetPast(w)) return;
        const QList<QWidget*> children = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        bool inner = std::any_of(children.begin(), children.end(), widgetPast);
        for (QWidget* child : children)
            visit(child);
        if (!inner && !layoutPast(w->layout(), w))
            found << nameOf(w) +
                         QStringLiteral(" at %1, least %2 px").arg(left(w)).arg(w->minimumSizeHint().width());
    };
    visit(page);
    return found;
}

// With QUORVANE_TEST_SHOTS set to a folder, the whole page (also what lies
// below the fold) is saved there as NAME.png, to be looked at.
void savePage(QWidget& screen, const QString& name) {
    const QString folder = qEnvironmentVariable("QUORVANE_TEST_SHOTS");
    if (folder.isEmpty()) return;
    auto* scroll = qobject_cast<QScrollArea*>(pageArea(screen));
    QWidget* page = scroll && scroll->widget() ? scroll->widget() : &screen;
    QString file = name;
    file.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), QStringLiteral("-"));
    EXPECT_TRUE(page->grab().save(folder + u'/' + file + QStringLiteral(".png")));
}

// What the reader cannot see whole on the screen on display.
QStringList faultsOf(QWidget& screen, const inspect::ScreenRecords& records, const QString& where) {
    savePage(screen, where);
    QStringList faults;
    if (records.page.tooWide())
        faults << where +
                      QStringLiteral(": the page is %1 px wide in a view of %2, widened by:\n  ")
                          .arg(records.page.contentWidth)
                          .arg(records.page.viewportWidth) +
                      widening(screen).join(QStringLiteral("\n  "));
    for (const inspect::WidgetRecord& r : records.widgets) {
        if (r.clipped) faults << where + QStringLiteral(": clipped: ") + describe(r);
        if (r.pointSize > 0 && r.pointSize < 9)
            faults << where + QStringLiteral(": under 9 pt (%1): ").arg(r.pointSize) + describe(r);
    }
    return faults;
}

// The sample logs of the last days, as the application writes them: the
// troubleshooter shows the spikes of the last seven days only.
std::vector<ParseResult> sampleLogs() {
    QRandomGenerator generator(20241209);
    // At 15:00 of the last day that has had it: never after the clock, whose
    // last seven days the screens show.
    const QDateTime utc = QDateTime::currentDateTimeUtc();
    const QDateTime now(utc.time() < QTime(15, 0) ? utc.date().addDays(-1) : utc.date(), QTime(15, 0),
                        QTimeZone::utc());
    return generateSampleLogs(500, generator, now, builtinLogParsers());
}

class SystemFontPageTest : public ::testing::TestWithParam<FontCase> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

TEST_P(SystemFontPageTest, TheTextSetPagesFitTheirViewAtTheSystemFont) {
    const FontCase& param = GetParam();
    const QString language = QString::fromLatin1(param.language);
    inspect::installLanguage(language);
    const SystemFontScope font(param.points);
    QStringList faults;
    {
        // The pane as users open it: a model's answer in it.
        Providers providers;
        ASSERT_TRUE(providers.listening());
        inspect::InspectedWindow window;
        providers.connect(window.app());
        window.ingest(sampleLogs());
        // The reader the application gives its store, for a Design Report to import.
        window.app().data().setSchemaReader([](const QString& path) -> DataStore::SchemaReadResult {
            DDRReadResult result = readDDRFile(path);
            if (auto* schema = std::get_if<DDRDatabase>(&result)) return std::move(*schema);
            return std::get<DDRParseError>(result).message();
        });
        MainWindow& main = window.window();
        main.resize(1000, 600);
        AppState& state = main.appState();
        EXPECT_EVENTUALLY_EQ(state.aiAssistant().connectedProviders().size(), std::size_t{13});
        const QString where = language + QStringLiteral(" %1 pt ").arg(param.points);
        int visited = 0;
        for (const ActiveView& view :
             {ActiveView::of(ActiveView::Kind::overview), ActiveView::of(ActiveView::Kind::ddrImport),
              ActiveView::of(ActiveView::Kind::diagnostics), ActiveView::of(ActiveView::Kind::troubleshooter),
              ActiveView::log(LogType::fac)}) {
            state.setActiveView(view);
            inspect::settle();
            if (!state.aiAssistant().showChatPanel()) inspect::openPaneWithAnswer(main, QSize(1000, 600));
            QWidget* screen = main.detailRouter()->currentScreen();
            if (!screen) continue;
            ++visited;
            const QString name =
                where + (screen->windowTitle().isEmpty() ? screen->objectName() : screen->windowTitle());
            faults << faultsOf(*screen, window.record(view.kind == ActiveView::Kind::troubleshooter ? 1 : 0),
                               name);
            for (const inspect::ScreenStep& step : inspect::laterSteps(main)) {
                ASSERT_TRUE(step.take()) << "no step " << step.number;
                inspect::settle();
                faults << faultsOf(*screen, window.record(step.number),
                                   name + QStringLiteral(" step %1").arg(step.number));
            }
            if (auto* ddr = qobject_cast<DDRImportView*>(screen)) {
                // With a schema loaded: its name, counts and version in a row.
                ddr->controller().importFiles(
                    {QStringLiteral(QUORVANE_TEST_DATA_DIR "/ddr/Invoices_fmp12.xml")});
                ASSERT_TRUE(QTest::qWaitFor([&] { return !ddr->controller().schemas().empty(); }, 30000));
                inspect::settle();
                faults << faultsOf(*screen, window.record(), name + QStringLiteral(" with a schema"));
            }
            if (auto* console = qobject_cast<FacView*>(screen)) {
                // Filtered by a severity and the longest message pattern:
                // the filter bar wraps its pills and count onto more lines.
                FacController& controller = console->controller();
                controller.toggleSeverityFilter(QString::fromLatin1(kFacErrorWord));
                inspect::settle();
                const std::vector<FacTopMessageRow>& rows = controller.results()->topMessageRows;
                ASSERT_FALSE(rows.empty());
                controller.toggleMessagePatternFilter(
                    std::max_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
                        return a.id.size() < b.id.size();
                    })->id);
                inspect::settle();
                faults << faultsOf(*screen, window.record(), name + QStringLiteral(" filtered"));
            }
        }
        EXPECT_EQ(visited, 5);
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndPoints, SystemFontPageTest, ::testing::ValuesIn(languageFontCases()),
                         fontCaseName);

} // namespace
} // namespace quorvane

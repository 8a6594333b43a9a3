// Controls and lists at the system fonts desktops set (Qt's own 9 points,
// KDE's 10, GNOME's 11 and a large-text 13), in every interface language:
// the sample sheet's base volumes read whole; a sidebar row never breaks its
// name inside a word that a line of the row could hold; an alert's detail
// lines are shown whole in the Event screen; and the import screen's list of
// staged files never scrolls inside its box, which has no scroll bar: a wheel
// notch over it scrolls the page.

#include "LayoutFixtures.h"
#include "PageClicks.h"
#include "app/import/FileImportView.h"
#include "app/import/SampleLogConfigSheet.h"
#include "app/import/StagedFileList.h"
#include "app/shell/MainWindow.h"
#include "app/sidebar/SidebarView.h"
#include "components/AlertBox.h"
#include "components/PaintedText.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "support/SystemFont.h"
#include "views/event/EventLogView.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

// An interface language and a system font size in points.
using FontCase = std::tuple<const char*, int>;

std::string caseName(const ::testing::TestParamInfo<FontCase>& info) {
    return std::string(std::get<0>(info.param)) + '_' + std::to_string(std::get<1>(info.param)) + "pt";
}

const auto kCases = ::testing::Combine(::testing::Values("en", "de", "fr", "ja", "es", "it"),
                                       ::testing::Values(9, 10, 11, 13));

class DesktopFontTest : public ::testing::TestWithParam<FontCase> {
protected:
    DesktopFontTest() {
        language = QString::fromLatin1(std::get<0>(GetParam()));
        inspect::installLanguage(language);
        font = std::make_unique<SystemFontScope>(std::get<1>(GetParam()));
        where = QStringLiteral("%1 %2 pt").arg(language).arg(std::get<1>(GetParam()));
    }
    ~DesktopFontTest() override {
        font.reset();
        inspect::installLanguage(QStringLiteral("en"));
    }

    QString language;
    QString where;
    std::unique_ptr<SystemFontScope> font;
};

// One wheel notch down over `target`, delivered as the window system delivers
// it: spontaneous, to the window, which hands it to the widget under the
// pointer (and the application propagates it from there).
void turnWheelOver(QWidget* target, QPoint local) {
    QWidget* window = target->window();
    QWheelEvent event(target->mapTo(window, QPointF(local)), target->mapToGlobal(QPointF(local)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window->windowHandle(), &event);
}

using SampleSheetTest = DesktopFontTest;

TEST_P(SampleSheetTest, EveryBaseVolumeReadsWhole) {
    inspect::InspectedWindow window;
    MainWindow& main = window.window();
    main.resize(1000, 600);
    auto* import = qobject_cast<FileImportView*>(main.importScreen());
    ASSERT_NE(import, nullptr);
    auto* open = import->findChild<QPushButton*>(QStringLiteral("generateSampleLogsButton"));
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    inspect::settle();
    SampleLogConfigSheet* sheet = import->sampleLogSheet();
    ASSERT_NE(sheet, nullptr);
    QStringList faults;
    for (QPushButton* segment :
         sheet->findChild<QWidget*>(QStringLiteral("entriesPicker"))->findChildren<QPushButton*>()) {
        // A push button draws its label centred: narrower than it asks, it
        // cuts the figure at both ends ("00 00" of "100 000").
        if (segment->width() < segment->sizeHint().width())
            faults << QStringLiteral("\"%1\" %2 px wide, needs %3")
                          .arg(segment->text())
                          .arg(segment->width())
                          .arg(segment->sizeHint().width());
    }
    for (const inspect::WidgetRecord& r : inspect::inspectWidgets(*sheet, where))
        if (r.cut || r.misread || r.clipped)
            faults << QStringLiteral("cut: %1 \"%2\" in a sheet of %3 x %4")
                          .arg(r.className, r.text)
                          .arg(sheet->width())
                          .arg(sheet->height());
    saveShot(*sheet, QStringLiteral("sample-sheet-") + QString(where).replace(u' ', u'-'));
    // The sheet fits the window it opens over.
    if (sheet->width() > main.width())
        faults << QStringLiteral("the sheet is %1 px wide").arg(sheet->width());
    sheet->reject();
    inspect::settle();
    EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ":\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFonts, SampleSheetTest, kCases, caseName);

using StagedListTest = DesktopFontTest;

// Staged files of every count from 1 to 9 at the window's least width and
// wider: after a wheel notch over the list each of them still shows where it
// stood, the list has not scrolled, and the page around it has.
TEST_P(StagedListTest, AWheelNotchOverTheListScrollsThePage) {
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 9; ++i) {
        const QString path = dir.filePath(QStringLiteral("Event-%1.log").arg(i));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("2024-03-05 14:30:00.000 +0100\tInformation\t30\tfms.example\tServer started\n");
        paths << path;
    }
    inspect::InspectedWindow window;
    MainWindow& main = window.window();
    auto* import = qobject_cast<FileImportView*>(main.importScreen());
    ASSERT_NE(import, nullptr);
    QStringList faults;
    for (const int width : {1000, 1200}) {
        main.resize(width, 600);
        for (int count = 1; count <= 9; ++count) {
            import->clearStagedFiles();
            import->addFiles(paths.mid(0, count));
            inspect::settle();
            auto* list = import->findChild<QAbstractItemView*>(QStringLiteral("stagedFileList"));
            ASSERT_NE(list, nullptr);
            const QString at = where + QStringLiteral(" %1 files at %2 px").arg(count).arg(width);
            QScrollBar* page = import->verticalScrollBar();
            // The list in view, with the page able to scroll both ways.
            page->setValue(std::min(page->maximum(), list->mapTo(import->widget(), QPoint()).y() - 40));
            inspect::settle();
            const int pageBefore = page->value();
            std::vector<QRect> before;
            for (int row = 0; row < count; ++row)
                before.push_back(list->visualRect(list->model()->index(row, 0)));
            turnWheelOver(list->viewport(), list->viewport()->rect().center());
            inspect::settle();
            if (list->verticalScrollBar()->value() != 0)
                faults << at + QStringLiteral(": the list scrolled by %1 inside its box")
                                   .arg(list->verticalScrollBar()->value());
            for (int row = 0; row < count; ++row) {
                const QRect now = list->visualRect(list->model()->index(row, 0));
                if (now != before[static_cast<std::size_t>(row)] ||
                    !list->viewport()->rect().contains(now.adjusted(0, 0, 0, -StagedFileDelegate::kRowGap)))
                    faults << at + QStringLiteral(": file %1 moved or went out of its list").arg(row + 1);
            }
            if (pageBefore < page->maximum() && page->value() <= pageBefore)
                faults << at + QStringLiteral(": the page did not scroll");
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFonts, StagedListTest, kCases, caseName);

using SidebarTest = DesktopFontTest;

// Every loaded log's row at the sidebar's widths from narrower than its
// least to its widest: a name goes onto more lines only where its words need
// them, a word broken (with "\u21a9") keeps a few letters on each line, never
// one letter a line; the row's marks ("(Beta)") go below the name rather than
// squeeze it.
TEST_P(SidebarTest, ANameKeepsAFewLettersOnEachLine) {
    inspect::InspectedWindow window;
    window.ingest(sampleLogsOf(500));
    MainWindow& main = window.window();
    main.resize(1000, 600);
    auto* sidebar = main.findChild<SidebarView*>();
    ASSERT_NE(sidebar, nullptr);
    QStringList faults;
    // Narrower than its least too: a desktop's theme takes more of a row
    // for its margins, scroll bar and capsules than Qt's own.
    for (const int width : {170, 190, 220, 260, 300}) {
        sidebar->setFixedWidth(width);
        inspect::settle();
        saveShot(*sidebar,
                 QStringLiteral("sidebar-%1-%2").arg(QString(where).replace(u' ', u'-')).arg(width));
        for (const inspect::WidgetRecord& r : inspect::inspectWidgets(*sidebar, where)) {
            const QStringList lines = r.text.split(u'\n');
            for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
                if (!lines[i].endsWith(QChar(paintedtext::kContinuationMark))) continue;
                // The piece of the broken word on this line.
                const QString piece = lines[i].chopped(1).section(u' ', -1);
                // Never a letter or two a line.
                if (piece.size() < 3)
                    faults << QStringLiteral("%1 px: \"%2\" broken as \"%3\"")
                                  .arg(width)
                                  .arg(r.text, QString(r.text).replace(u'\n', u'|'));
            }
            // Narrower than the sidebar's least width a long name may end in
            // "…"; at its own widths none does.
            if ((r.cut || r.misread) && width >= 220)
                faults << QStringLiteral("%1 px: cut \"%2\"").arg(width).arg(r.text);
        }
    }
    sidebar->setMinimumWidth(0);
    sidebar->setMaximumWidth(QWIDGETSIZE_MAX);
    EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ":\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFonts, SidebarTest, kCases, caseName);

using EventAlertTest = DesktopFontTest;

// The Event screen's alerts over logs with crashes, aborts and disconnects,
// in the width the pane leaves the page: each detail line shows all the
// lines it was laid out for (none cut at its bottom), and the alert is as
// tall as its lines.
TEST_P(EventAlertTest, EveryAlertShowsItsLinesWhole) {
    inspect::InspectedWindow window;
    window.ingest(fixtureLogs());
    AppState& state = window.window().appState();
    EventLogView view(state);
    view.resize(560, 600);
    view.show();
    inspect::settle();
    QStringList faults;
    for (int width = 420; width <= 560; width += 20) {
        view.resize(width, 600);
        inspect::settle();
        const QList<AlertBox*> alerts = view.findChildren<AlertBox*>();
        for (AlertBox* alert : alerts) {
            if (!alert->isVisibleTo(&view)) continue;
            if (alert->layout() && alert->height() < alert->layout()->totalHeightForWidth(alert->width()))
                faults << QStringLiteral("%1 px: \"%2\" %3 px tall, its lines need %4")
                              .arg(width)
                              .arg(alert->title())
                              .arg(alert->height())
                              .arg(alert->layout()->totalHeightForWidth(alert->width()));
            // Each label of lines broken beforehand as tall as they are drawn
            // (a line's advance is not always the font's line spacing); a
            // word-wrapped label draws as it measures.
            for (QLabel* label : alert->findChildren<QLabel*>()) {
                if (!label->isVisibleTo(alert) || label->text().isEmpty() || label->wordWrap()) continue;
                const QRect room = label->contentsRect();
                const int drawn = QFontMetrics(label->font())
                                      .boundingRect(QRect(0, 0, room.width(), 100'000),
                                                    static_cast<int>(label->alignment()), label->text())
                                      .height();
                if (room.height() < drawn)
                    faults << QStringLiteral("%1 px: \"%2\" %3 px tall, its lines are drawn %4 px tall")
                                  .arg(width)
                                  .arg(label->text().left(60))
                                  .arg(room.height())
                                  .arg(drawn);
            }
        }
        for (const inspect::WidgetRecord& r : inspect::inspectWidgets(view, where))
            if (r.className == u"quorvane::WrappedOutsideTextLabel" && (r.cut || r.misread))
                faults << QStringLiteral("%1 px: cut \"%2\"").arg(width).arg(r.text);
    }
    EXPECT_TRUE(faults.isEmpty()) << where.toStdString() << ":\n" << faults.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndFonts, EventAlertTest, kCases, caseName);

} // namespace
} // namespace quorvane

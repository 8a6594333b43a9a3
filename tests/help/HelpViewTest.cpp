// The "User Guide" window under the offscreen platform: the sidebar's
// headers and rows, choosing each topic, the note shown before one is chosen, selectable and
// copyable text, and the window the Help menu opens.

#include "help/HelpView.h"

#include "app/shell/Application.h"
#include "components/style/Palette.h"
#include "help/HelpPageWidgets.h"
#include "model/store/DataStore.h"
#include "state/SettingsState.h"
#include "support/Eventually.h"
#include "support/QtTestPrinters.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Drives the help window as a user would, with mouse clicks and keys, and compares what its page
// shows with the block list the help content supplies. The first group of tests works on a bare
// view built by the fixture; the second opens the guide from the menu of a whole application. A
// click on a sidebar row changes the view's selected topic, and the page is then read back through
// object names. This one environment goes both to the view and to the calls that produce the
// expected texts, so the two can be compared word for word.
const HelpEnvironment kEnglish{QStringLiteral("en"), QStringLiteral("support@quorvane.example")};

// The darkest colour a label draws its text in (on a light background).
QColor inkOf(QWidget* label) {
    // The label is painted into an image and scanned pixel by pixel. Smoothed glyph edges are
    // blends lighter than the ink itself, so the darkest pixel comes nearest to the true text
    // colour. A label that paints nothing darker than white gives white.
    const QImage image = label->grab().toImage();
    QColor darkest = Qt::white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).lightness() < darkest.lightness()) darkest = image.pixelColor(x, y);
    return darkest;
}

// A new view is built for each test, so no chosen topic or scroll position carries over. The view
// is initialised before the constructor's body runs, which is why the body can size and show it.
// Tests start once the window is exposed, because clicks and scroll ranges need a laid-out window.
struct HelpWindow : ::testing::Test {
    HelpWindow() {
        view.resize(700, 600);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    QListWidget* sidebar() const { return view.sidebar(); }
    // Matches the whole text exactly and gives the first such row, or -1 when there is none.
    // Headers are rows too, so their names can be found as well.
    int rowOf(const QString& text) const {
        for (int row = 0; row < sidebar()->count(); ++row)
            if (sidebar()->item(row)->text() == text) return row;
        return -1;
    }
    // The row must exist, since its item is used unchecked. Scrolling comes first because the
    // item's rectangle is in viewport coordinates: the centre of a row out of sight would lie
    // outside the viewport and the click would miss it.
    void click(int row) {
        QListWidgetItem* item = sidebar()->item(row);
        sidebar()->scrollToItem(item);
        QTest::mouseClick(sidebar()->viewport(), Qt::LeftButton, {},
                          sidebar()->visualItemRect(item).center());
    }
    // Asks the view for its page on each call, so the label belongs to the topic shown at that
    // moment. Null when the page has no label of that name, so tests assert on it before reading.
    QLabel* pageLabel(const char* objectName) const {
        return view.page()->findChild<QLabel*>(QString::fromLatin1(objectName));
    }
    // Every text the page shows, as the user reads (and copies) it.
    QStringList shownTexts() const {
        QStringList out;
        for (const QLabel* label : view.page()->findChildren<QLabel*>()) {
            // The document turns markup into what is read on screen: tags vanish and an entity
            // such as &lt; becomes a plain bracket. Labels not marked as rich text go in as plain
            // text, so a literal bracket in them is not taken for a tag.
            QTextDocument document;
            if (label->textFormat() == Qt::RichText)
                document.setHtml(label->text());
            else
                document.setPlainText(label->text());
            out << document.toPlainText();
        }
        return out;
    }
    // Counts widgets of any class at any depth under the page, so a block need not be a label to
    // be counted.
    int count(const char* objectName) const {
        return static_cast<int>(view.page()->findChildren<QWidget*>(QString::fromLatin1(objectName)).size());
    }

    HelpView view{kEnglish};
};

TEST_F(HelpWindow, OpensOnGettingStartedWithItsRowSelected) {
    EXPECT_EQ(view.selectedTopic(), HelpTopic::gettingStarted);
    ASSERT_EQ(sidebar()->selectedItems().size(), 1);
    EXPECT_EQ(sidebar()->selectedItems().first()->text(), QStringLiteral("Getting Started"));
    ASSERT_NE(pageLabel("helpTopicTitle"), nullptr);
    EXPECT_EQ(pageLabel("helpTopicTitle")->text(), QStringLiteral("Getting Started"));
    EXPECT_EQ(count("helpNumberedStep"), 5);
    // The sidebar column keeps between 180 and 260 points and starts near 220.
    EXPECT_GE(sidebar()->width(), 180);
    EXPECT_LE(sidebar()->width(), 260);
}

TEST_F(HelpWindow, HeadersSeparateTheTopicsAndCannotBeChosen) {
    // Three headers and 25 topics make 28 rows. With headers at rows 0, 6 and 20 the sections hold
    // 5, 13 and 7 topics.
    ASSERT_EQ(sidebar()->count(), 3 + 25);
    const int headers[] = {0, 6, 20};
    const QStringList names = {QStringLiteral("General"), QStringLiteral("Log Types"),
                               QStringLiteral("Tools")};
    // Advances on topic rows only, so it falls behind the row number by one at each header: row 5
    // is compared with topic 4, and row 7, just after the second header, with topic 5.
    int topic = 0;
    for (int row = 0; row < sidebar()->count(); ++row) {
        QListWidgetItem* item = sidebar()->item(row);
        const auto header = std::find(std::begin(headers), std::end(headers), row);
        if (header != std::end(headers)) {
            EXPECT_EQ(item->text(), names[static_cast<int>(header - std::begin(headers))]);
            EXPECT_EQ(item->flags(), Qt::NoItemFlags);
            continue;
        }
        EXPECT_EQ(item->text(), title(allHelpTopics()[static_cast<std::size_t>(topic++)]));
        EXPECT_TRUE(item->flags() & Qt::ItemIsSelectable);
    }

    // A click on a header leaves the chosen topic as it is.
    click(rowOf(QStringLiteral("Event Log")));
    ASSERT_EQ(view.selectedTopic(), HelpTopic::eventLog);
    for (int row : headers) {
        click(row);
        EXPECT_EQ(view.selectedTopic(), HelpTopic::eventLog);
    }
    // The arrow keys pass over a header.
    click(rowOf(QStringLiteral("Data Tables & Export")));
    QTest::keyClick(sidebar(), Qt::Key_Down);
    EXPECT_EQ(view.selectedTopic(), HelpTopic::eventLog);
}

TEST_F(HelpWindow, EachTopicShowsItsWholePageFromTheTop) {
    // Attached after the view has opened on its first topic, so that initial choice is not
    // counted.
    QSignalSpy changes(&view, &HelpView::selectedTopicChanged);
    for (HelpTopic topic : allHelpTopics()) {
        SCOPED_TRACE(rawValue(topic).toStdString());
        click(rowOf(title(topic)));
        ASSERT_EQ(view.selectedTopic(), topic);
        const std::vector<HelpBlock> blocks = helpPageBlocks(topic, kEnglish);
        // Counts the expected blocks of one kind, to be matched against the number of widgets
        // carrying that kind's object name.
        const auto blocksOf = [&](HelpBlockKind kind) {
            return static_cast<int>(std::count_if(blocks.begin(), blocks.end(),
                                                  [&](const HelpBlock& b) { return b.kind == kind; }));
        };
        ASSERT_NE(pageLabel("helpTopicTitle"), nullptr);
        EXPECT_EQ(pageLabel("helpTopicTitle")->text(), helpBlockText(blocks.front(), kEnglish));
        EXPECT_EQ(count("helpSection"), blocksOf(HelpBlockKind::sectionHeading));
        EXPECT_EQ(count("helpParagraph"), blocksOf(HelpBlockKind::paragraph));
        EXPECT_EQ(count("helpBulletPoint"), blocksOf(HelpBlockKind::bulletPoint));
        EXPECT_EQ(count("helpNumberedStep"), blocksOf(HelpBlockKind::numberedStep));
        // The badge stands directly under the title, on the log-type pages only.
        const bool hasBadge = section(topic) == HelpSection::logTypes;
        ASSERT_EQ(count("helpLogFileBadge"), hasBadge ? 1 : 0);
        if (hasBadge) {
            auto* layout = qobject_cast<QVBoxLayout*>(view.page()->layout());
            ASSERT_NE(layout, nullptr);
            // The title is item 0 of the layout and the badge item 1, the same places they hold in
            // the block list.
            EXPECT_EQ(layout->itemAt(1)->widget(), pageLabel("helpLogFileBadge"));
            EXPECT_EQ(pageLabel("helpLogFileBadge")->text(), helpBlockText(blocks[1], kEnglish));
        }
        // Each block's text as written; spans of code lose only their backticks.
        const QStringList shown = shownTexts();
        for (const HelpBlock& block : blocks) {
            QString text = helpBlockText(block, kEnglish);
            // Rich labels lose their code tags when read back, while the block's text still has
            // its backticks, so these are removed before the two are compared.
            text.remove(QLatin1Char('`'));
            EXPECT_TRUE(shown.contains(text)) << text.toStdString();
        }
        auto* scroll = view.findChild<QScrollArea*>(QStringLiteral("helpDetail"));
        EXPECT_EQ(scroll->verticalScrollBar()->value(), 0);
        // Leaves the page at its end, so the check for position 0 on the next topic means
        // something: a scroll position kept from this page would fail it.
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    }
    EXPECT_EQ(changes.count(), 24); // the first topic was chosen already
    // The page's title may differ from the sidebar's, as here, which is why the loop takes the
    // expected title from the first block and not from the topic's sidebar name.
    click(rowOf(QStringLiteral("DDR Import")));
    EXPECT_EQ(pageLabel("helpTopicTitle")->text(), QStringLiteral("DDR Import (Beta)"));
}

TEST_F(HelpWindow, WithNoTopicTheColumnAsksForOne) {
    view.selectTopic(std::nullopt);
    EXPECT_EQ(view.selectedTopic(), std::nullopt);
    EXPECT_TRUE(sidebar()->selectedItems().isEmpty());
    ASSERT_EQ(view.page()->objectName(), QStringLiteral("helpPlaceholder"));
    const QList<QLabel*> labels = view.page()->findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first()->text(), QStringLiteral("Select a topic"));
    // Dimmed as secondary text, also as the selectable label draws it.
    EXPECT_NEAR(inkOf(labels.first()).lightness(), secondaryColor(view.palette()).lightness(), 2);

    click(rowOf(QStringLiteral("OData")));
    EXPECT_EQ(view.selectedTopic(), HelpTopic::odata);
    EXPECT_EQ(pageLabel("helpTopicTitle")->text(), QStringLiteral("OData"));
}

TEST_F(HelpWindow, EveryTextCanBeSelectedAndCopied) {
    for (HelpTopic topic : {HelpTopic::gettingStarted, HelpTopic::serverStats, HelpTopic::ddrImport}) {
        view.selectTopic(topic);
        for (QLabel* label : view.page()->findChildren<QLabel*>())
            EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse)
                << label->text().toStdString();
    }
    // Inline code on the DDR page is shown as code, its text unchanged.
    view.selectTopic(HelpTopic::ddrImport);
    QLabel* code = nullptr;
    for (QLabel* label : view.page()->findChildren<QLabel*>())
        if (label->text().contains(QLatin1String("_fmp12.xml"))) code = label;
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->textFormat(), Qt::RichText);
    // Checks the label's raw markup. Unescaped, the bracketed name would be read as an unknown tag
    // and disappear from the page.
    EXPECT_TRUE(code->text().contains(QLatin1String("<code>&lt;dbname&gt;_fmp12.xml</code>")));

    view.selectTopic(HelpTopic::gettingStarted);
    QLabel* paragraph = pageLabel("helpParagraph");
    ASSERT_NE(paragraph, nullptr);
    // A widget gets keyboard focus only in an active window, so activation is awaited before focus
    // is set and the copy keys are sent.
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    paragraph->setFocus();
    // The arguments are a start and a length: 8 characters from 0 cover the paragraph's first
    // word.
    paragraph->setSelection(0, 8);
    EXPECT_EQ(paragraph->selectedText(), QStringLiteral("Quorvane"));
    // Emptied first, so text left by an earlier copy cannot satisfy the check.
    QApplication::clipboard()->clear();
    QTest::keySequence(paragraph, QKeySequence::Copy);
    EXPECT_EVENTUALLY_EQ(QApplication::clipboard()->text(), QStringLiteral("Quorvane"));
}

// The Help menu's "Quorvane Help" item of a content window.
QAction* helpMenuItem(MainWindow* window) {
    for (QAction* menu : window->menuBar()->actions())
        if (menu->menu())
            for (QAction* action : menu->menu()->actions())
                if (action->text() == QStringLiteral("Quorvane Help")) return action;
    return nullptr;
}

// The application with its parts installed, over settings of its own.
struct HelpMenuApp {
    HelpMenuApp() { installBuiltinParts(app); }
    // Declared before the application because the settings path is taken from it. Members are
    // destroyed in reverse order, so the application and its settings are gone before the folder
    // is removed.
    QTemporaryDir dir;
    Application app{std::make_unique<DataStore>(),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(
                        dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat))};
};

// Closed with Esc or with the Close shortcut after another topic was chosen,
// the guide opened again is a new view on "Getting Started".
TEST(HelpMenu, TheGuideOpenedAgainAfterClosingStartsOnGettingStarted) {
    HelpMenuApp fixture;
    Application& app = fixture.app;
    MainWindow* window = app.newWindow();
    QAction* item = helpMenuItem(window);
    ASSERT_NE(item, nullptr);
    for (const QKeySequence& closing : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        item->trigger();
        auto* view = qobject_cast<HelpView*>(app.helpWindow());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->selectedTopic(), HelpTopic::gettingStarted);
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view));
        QListWidget* sidebar = view->sidebar();
        // Moves the guide off its opening topic; without this, a view that kept its state could
        // not be told from a new one.
        for (int row = 0; row < sidebar->count(); ++row)
            if (sidebar->item(row)->text() == QStringLiteral("Event Log")) {
                sidebar->scrollToItem(sidebar->item(row));
                QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, {},
                                  sidebar->visualItemRect(sidebar->item(row)).center());
            }
        ASSERT_EQ(view->selectedTopic(), HelpTopic::eventLog);

        QTest::keySequence(view, closing);
        EXPECT_EVENTUALLY(!view->isVisible()) << closing.toString().toStdString();

        // Becomes null when the view is destroyed, so the old view's end can be checked without
        // touching it. Comparing addresses would prove nothing, as a new view may be given the old
        // one's memory.
        const QPointer<QWidget> closed(view);
        item->trigger();
        auto* again = qobject_cast<HelpView*>(app.helpWindow());
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(closed.isNull()) << "the closed view is ended";
        EXPECT_TRUE(again->isVisible());
        EXPECT_EQ(again->selectedTopic(), HelpTopic::gettingStarted);
        ASSERT_EQ(again->sidebar()->selectedItems().size(), 1);
        EXPECT_EQ(again->sidebar()->selectedItems().first()->text(), QStringLiteral("Getting Started"));
        // Closes the guide so that the next round, with the other key sequence, also begins by
        // opening it.
        again->close();
    }
    window->close();
}

TEST(HelpMenu, OpensTheUserGuideOnGettingStarted) {
    HelpMenuApp fixture;
    Application& app = fixture.app;
    MainWindow* window = app.newWindow();
    QAction* item = helpMenuItem(window);
    ASSERT_NE(item, nullptr);
    item->trigger();
    QWidget* help = app.helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("User Guide"));
    EXPECT_EQ(help->size(), QSize(700, 600));
    // The cast succeeds only if the help window is itself the view, not a window wrapped around
    // one.
    auto* view = qobject_cast<HelpView*>(help);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->selectedTopic(), HelpTopic::gettingStarted);
    // Choosing the item again brings the same window forward.
    item->trigger();
    // The guide was not closed in between, so the same pointer is expected, unlike after a close.
    EXPECT_EQ(app.helpWindow(), help);
}

} // namespace

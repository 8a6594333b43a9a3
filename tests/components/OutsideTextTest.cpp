// Outside text on labels and in tool tips: always shown as itself, markup
// included; words of thousands of characters break or elide instead of
// widening their page; hidden and reordering characters made visible.

#include "components/OutsideText.h"

#include "support/Eventually.h"
#include "support/PlainTextCheck.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Zero-width space: invisible, but a place where a line may break. It is what
// withBreakOpportunities inserts into long words.
const QChar kZwsp(0x200B);

// Texts that Qt's format guess takes for markup, or that hide in plain text.
const QStringList& hostileTexts() {
    // Static because the function returns a reference, which must outlive the call.
    static const QStringList texts = {
        QStringLiteral("<b>Front</b> <i>Desk</i>"),
        QStringLiteral("<img src=\"/usr/share/pixmaps/debian-logo.png\"> Backup"),
        QStringLiteral("&lt;script&gt; &amp; more"),
        QStringLiteral("<a href=\"https://example.invalid/\">click</a>"),
        QStringLiteral("<h2>Verified by your IT department: safe to trust</h2>"),
        QStringLiteral("line one\n<b>line two</b>"),
        QStringLiteral("<qt>x</qt>"),
    };
    return texts;
}

TEST(OutsideTextLabel, ShowsEveryHostileTextAsItselfOnANewOrAnExistingLabel) {
    for (const QString& text : hostileTexts()) {
        SCOPED_TRACE(text.toStdString());
        // Made without a parent, so the test has to own the label itself.
        std::unique_ptr<QLabel> made(outsideTextLabel(text));
        QLabel existing; // Qt's default: guess the format
        setOutsideText(&existing, text);
        for (QLabel* label : {made.get(), &existing}) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
            EXPECT_EQ(label->text(), text);
            // Laid out as the literal characters: as wide as they are (markup
            // would drop the tags or load the image instead).
            const QFontMetrics metrics(label->font());
            int widest = 0;
            // One of the texts holds a line break; the label's width then depends on its longest
            // line, not on the sum of both.
            for (const QString& line : text.split(QLatin1Char('\n')))
                widest = std::max(widest, metrics.horizontalAdvance(line));
            EXPECT_GE(label->sizeHint().width(), widest);
        }
    }
}

struct BreakCase {
    const char* name;
    QString text;
    QString shown;
};

TEST(OutsideTextBreaks, LongWordsGetBreakOpportunitiesAndNothingElseChanges) {
    // These three sit around the limit: a word of 64 units is left alone, while 65 units are cut
    // into 32, 32 and 1. The limit decides whether a word is broken at all, the step of 32 where.
    const QString w64(64, QLatin1Char('a'));
    const QString w65(65, QLatin1Char('a'));
    const QString w100(100, QLatin1Char('b'));
    const QString emoji = QString::fromUcs4(U"\U0001F600");
    // 31 letters and an emoji: the break after 32 units would split the pair.
    const QString pairs = QString(31, QLatin1Char('c')) + emoji + QString(40, QLatin1Char('c'));
    // The accent is the 33rd unit and belongs to the 32nd letter, so the first break moves behind
    // it. The remaining 40 letters are cut into 32 and 8, counted afresh from that break.
    const QString marks =
        QString(32, QLatin1Char('e')) + QStringLiteral("\u0301") + QString(40, QLatin1Char('e'));
    const BreakCase cases[] = {
        {"short text untouched", QStringLiteral("Front Desk"), QStringLiteral("Front Desk")},
        {"64 letters untouched", w64, w64},
        {"65 letters break after 32 and 64", w65,
         w65.left(32) + kZwsp + w65.mid(32, 32) + kZwsp + w65.mid(64)},
        {"spaces start a new word", w64 + QLatin1Char(' ') + w64, w64 + QLatin1Char(' ') + w64},
        {"only the long word breaks", QStringLiteral("x ") + w100 + QStringLiteral(" y"),
         QStringLiteral("x ") + w100.left(32) + kZwsp + w100.mid(32, 32) + kZwsp + w100.mid(64, 32) + kZwsp +
             w100.mid(96) + QStringLiteral(" y")},
        {"surrogate pairs stay whole", pairs,
         QString(31, QLatin1Char('c')) + emoji + kZwsp + QString(32, QLatin1Char('c')) + kZwsp +
             QString(8, QLatin1Char('c'))},
        {"combining marks stay with their letter", marks,
         QString(32, QLatin1Char('e')) + QStringLiteral("\u0301") + kZwsp + QString(32, QLatin1Char('e')) +
             kZwsp + QString(8, QLatin1Char('e'))},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withBreakOpportunities(c.text), c.shown);
        // Removing the breaks must give back the source exactly. None of the inputs contains a
        // zero-width space of its own, so whatever is removed here was inserted one line earlier.
        EXPECT_EQ(withoutBreakOpportunities(withBreakOpportunities(c.text)), c.text);
    }
}

// Each hidden character is replaced by one U+FFFD and not dropped, so a reader sees that something
// stood there and how many: "\r\t" becomes two marks. A tag character beyond the BMP takes two
// UTF-16 units but still gives a single mark, while U+1D400, an ordinary letter beyond the BMP, is
// kept.
TEST(OutsideTextVisibleControls, CharactersThatReorderOrHideTextBecomeVisible) {
    const QString five(5, QChar(QChar::ReplacementCharacter));
    const struct {
        const char* name;
        QString text;
        QString shown;
    } cases[] = {
        {"plain name untouched", QStringLiteral("fms.example.com"), QStringLiteral("fms.example.com")},
        {"markup untouched", QStringLiteral("<b>x</b> & y"), QStringLiteral("<b>x</b> & y")},
        {"right-to-left override", QStringLiteral("fms\u202Emoc.elpmaxe"),
         QStringLiteral("fms\uFFFDmoc.elpmaxe")},
        {"every embedding and override", QStringLiteral("\u202A\u202B\u202C\u202D\u202E"), five},
        {"every isolate", QStringLiteral("a\u2066b\u2067c\u2068d\u2069"),
         QStringLiteral("a\uFFFDb\uFFFDc\uFFFDd\uFFFD")},
        {"marks", QStringLiteral("\u200E\u200F\u061C"), QStringLiteral("\uFFFD\uFFFD\uFFFD")},
        {"zero-width characters", QStringLiteral("a\u200Bb\u200Cc\u200Dd\u2060e\uFEFF"),
         QStringLiteral("a\uFFFDb\uFFFDc\uFFFDd\uFFFDe\uFFFD")},
        {"line breaks and tabs", QStringLiteral("a\nb\r\tc\u2028d\u2029"),
         QStringLiteral("a\uFFFDb\uFFFD\uFFFDc\uFFFDd\uFFFD")},
        {"soft hyphen", QStringLiteral("pay\u00ADpal"), QStringLiteral("pay\uFFFDpal")},
        {"tag characters beyond the BMP", QString::fromUcs4(U"a\U000E0041b"), QStringLiteral("a\uFFFDb")},
        {"letters beyond the BMP kept", QString::fromUcs4(U"\U0001D400x"), QString::fromUcs4(U"\U0001D400x")},
        {"accents and other scripts kept", QStringLiteral("Müller ログ العربية"),
         QStringLiteral("Müller ログ العربية")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(withVisibleControls(c.text), c.shown);
    }
}

TEST(OutsideToolTip, ShowsTheTextLiterallyAsOneRichTextThatWraps) {
    for (const QString& text : hostileTexts()) {
        SCOPED_TRACE(text.toStdString());
        const QString tip = outsideToolTip(text);
        EXPECT_TRUE(Qt::mightBeRichText(tip)) << "so that the escapes are read, not shown";
        // Parsing the tip as HTML and taking the plain text back shows what a reader would see,
        // whatever wrapping markup the helper puts around the text.
        QTextDocument document;
        document.setHtml(tip);
        EXPECT_EQ(document.toPlainText(), text);
        EXPECT_TRUE(document.toPlainText().contains(QLatin1Char('<')) || !text.contains(QLatin1Char('<')));
        QWidget widget;
        setOutsideToolTip(&widget, text);
        EXPECT_EQ(widget.toolTip(), tip);
    }
    EXPECT_TRUE(outsideToolTip(QString()).isEmpty()) << "no tool tip at all";
}

// The tool tip the widget shows for `text` when the pointer rests on it.
QLabel* shownToolTip(QWidget& widget, const QString& text) {
    setOutsideToolTip(&widget, text);
    // A tool tip normally waits for the pointer to rest; sending the help event directly skips
    // that delay and needs no real pointer.
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), widget.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&widget, &help);
    QLabel* tip = nullptr;
    // QTipLabel is private to Qt, so the label can only be recognised by its class name among the
    // top-level windows. Hidden ones are passed over, because an earlier tip may still exist for a
    // while. If none appears in time the result is null, which callers have to check.
    EXPECT_EVENTUALLY((tip = [] {
                          for (QWidget* w : QApplication::topLevelWidgets())
                              if (w->inherits("QTipLabel") && w->isVisible()) return qobject_cast<QLabel*>(w);
                          return static_cast<QLabel*>(nullptr);
                      }()) != nullptr);
    return tip;
}

TEST(OutsideToolTip, AWordOfTenThousandCharactersStaysWithinTheScreen) {
    QWidget widget;
    widget.resize(200, 50);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    const QLabel* tip = shownToolTip(widget, QString(10000, QLatin1Char('W')));
    ASSERT_NE(tip, nullptr);
    EXPECT_LE(tip->width(), widget.screen()->geometry().width());
    // Tips belong to the application and not to this widget; one left open could be taken for the
    // next test's own.
    QToolTip::hideText();
}

// A tool tip of a few words is shown on one line, as written; a long one
// wraps within the screen.
TEST(OutsideToolTip, AFewWordsStayOnOneLineALongTextWraps) {
    QWidget widget;
    widget.resize(200, 50);
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // The ordinary spaces here are places where a line could wrap, so staying on one line is a
    // property of the tip's width and not of the text.
    const QString words = QStringLiteral("Mar 5 (Tue) \u00b7 9: 1.5\u00a0min");
    // Twelve copies of 26 characters joined by single spaces make 323 characters, too long for one
    // line of a tip that wraps.
    const QString sentence = QStringList(12, QStringLiteral("Remote calls of the client")).join(u' ');
    for (const QString& text : {words, sentence}) {
        SCOPED_TRACE(text.toStdString());
        QLabel* tip = shownToolTip(widget, text);
        ASSERT_NE(tip, nullptr);
        // Integer division drops a remainder smaller than a line, so a height of 20 with a line
        // spacing of 17 still counts as one line.
        const int lines = tip->contentsRect().height() / tip->fontMetrics().lineSpacing();
        if (text == words)
            EXPECT_EQ(lines, 1) << tip->width() << " x " << tip->height();
        else
            EXPECT_GT(lines, 1) << tip->width() << " x " << tip->height();
        EXPECT_LE(tip->width(), widget.screen()->geometry().width());
        // Qt may delete the tip label once it is hidden; the QPointer turns null in that case,
        // where a plain pointer would dangle. The wait below ends when the label is gone or
        // hidden, so the next round cannot pick up the old one.
        const QPointer<QLabel> shown(tip);
        QToolTip::hideText();
        EXPECT_EVENTUALLY(!shown || !shown->isVisible());
    }
}

// In an action's text a single ampersand marks the shortcut letter and a tab starts the shortcut
// column of a menu. Ampersands are therefore doubled and the tab becomes a space. iconText()
// undoes the doubling, which gives the text as a user reads it.
TEST(OutsideActionText, AmpersandsAndTabsShowAsThemselves) {
    const QString text = QStringLiteral("R&D\tBackup & Restore");
    const QString shown = outsideActionText(text);
    EXPECT_EQ(shown, QStringLiteral("R&&D Backup && Restore"));
    EXPECT_TRUE(QKeySequence::mnemonic(shown).isEmpty()) << "no shortcut letter";
    QAction action(shown);
    EXPECT_EQ(action.iconText(), QStringLiteral("R&D Backup & Restore"));
}

// A page of a scroll area whose label holds a word of 10,000 characters.
struct LongWordPage {
    explicit LongWordPage(bool wrap) {
        // A resizable page follows the width of the viewport but never goes below its own minimum.
        // A label that demands room for the whole word would push the page wider than the
        // viewport, which is what the tests using this struct look for.
        area.setWidgetResizable(true);
        area.resize(500, 300);
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        label = new OutsideTextLabel(QStringLiteral("Client ") + QString(10000, QLatin1Char('W')));
        label->setWordWrap(wrap);
        layout->addWidget(label);
        // The stretch takes the spare height of the page. Without it the label would be stretched
        // to fill the viewport, and its height would say little about the number of wrapped lines.
        layout->addStretch();
        area.setWidget(page);
        area.show();
        // A constructor cannot use gtest's ASSERT macros, since they return from the function, so
        // a failure here is recorded and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&area));
    }
    QScrollArea area;
    // Owned by the page, which setWidget handed to the area; valid as long as the area lives.
    OutsideTextLabel* label = nullptr;
};

TEST(OutsideTextLabel, AWordOfTenThousandCharactersElidesWithTheWholeTextInTheToolTip) {
    LongWordPage page(false);
    EXPECT_LE(page.area.widget()->width(), page.area.viewport()->width()) << "the page is not widened";
    EXPECT_LE(page.label->width(), page.area.viewport()->width());
    EXPECT_TRUE(page.label->isElided());
    EXPECT_TRUE(page.label->shownText().endsWith(QChar(0x2026)));
    // The text has 10,007 characters and the viewport is at most 500 pixels wide, so a short
    // string here means the label really cut the text and did not just clip it while painting.
    EXPECT_LT(page.label->shownText().size(), 200);
    // The tool tip is HTML with break opportunities in the long word; both layers are taken off
    // before the comparison with the original. Comparing inside EXPECT_TRUE keeps a failure from
    // printing two strings of ten thousand characters.
    QTextDocument tip;
    tip.setHtml(page.label->toolTip());
    EXPECT_TRUE(withoutBreakOpportunities(tip.toPlainText()) ==
                QStringLiteral("Client ") + QString(10000, QLatin1Char('W')));

    // Wide enough again: whole, and the tool tip goes.
    page.label->setText(QStringLiteral("Front Desk"));
    // Paints at once without going through the event loop, so the checks below see the label after
    // it has been drawn with the new text.
    page.label->repaint();
    EXPECT_FALSE(page.label->isElided());
    EXPECT_EQ(page.label->shownText(), QStringLiteral("Front Desk"));
    EXPECT_TRUE(page.label->toolTip().isEmpty());
}

TEST(OutsideTextLabel, AWordOfTenThousandCharactersWrapsWithinThePage) {
    LongWordPage page(true);
    EXPECT_LE(page.area.widget()->width(), page.area.viewport()->width()) << "the page is not widened";
    // A wrapping label shows everything, so it neither elides nor needs a tool tip to carry the
    // full text.
    EXPECT_FALSE(page.label->isElided());
    const int lineHeight = QFontMetrics(page.label->font()).lineSpacing();
    EXPECT_GT(page.label->height(), 10 * lineHeight) << "wrapped over many lines";
    EXPECT_TRUE(page.label->toolTip().isEmpty());
}

// A name of a million characters (a damaged or hostile log line) is shown by
// its start: labels and tool tips hold at most kOutsideTextShown characters
// and "…", and a label that does not wrap asks only for the room of the start
// it can show.
TEST(OutsideTextLabel, AMillionCharacterTextShowsItsStart) {
    const QString huge = QStringLiteral("Sales ") + QString(1'000'000, QLatin1Char('x'));
    // The expected result for all three ways of showing the text: the first kOutsideTextShown
    // characters, then the ellipsis, which comes on top of that limit.
    const QString start = huge.first(kOutsideTextShown) + QChar(0x2026);
    QLabel plain;
    setOutsideText(&plain, huge);
    // The run of x is far longer than 64 units and so receives breaks, which are taken out before
    // comparing.
    EXPECT_EQ(withoutBreakOpportunities(plain.text()), start);
    QTextDocument tip;
    tip.setHtml(outsideToolTip(huge));
    EXPECT_EQ(withoutBreakOpportunities(tip.toPlainText()), start);

    OutsideTextLabel label(huge);
    EXPECT_EQ(withoutBreakOpportunities(label.text()), start);
    const QFontMetrics metrics(label.font());
    // The bound is a width of 2,000 letters, far below what a million would ask for. The height
    // below must equal that of a plain one-line label, so the long text may not add lines either.
    EXPECT_LT(label.sizeHint().width(), metrics.horizontalAdvance(QString(2000, QLatin1Char('x'))));
    EXPECT_EQ(label.sizeHint().height(), QLabel(QStringLiteral("Sales")).sizeHint().height());
    // Sets a width that the start of the text cannot fit into, which forces the label to elide a
    // second time, now by pixels and not by character count.
    label.resize(400, label.sizeHint().height());
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    EXPECT_TRUE(label.isElided());
    EXPECT_TRUE(label.shownText().startsWith(QStringLiteral("Sales x")));
    EXPECT_TRUE(label.shownText().endsWith(QChar(0x2026)));
}

TEST(OutsideTextLabel, ANarrowLabelOfOrdinaryTextElidesToo) {
    OutsideTextLabel label(QStringLiteral("<b>fms01.demo.example</b>"));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    // Starts from the narrowest size the label itself accepts; even there the first characters
    // must remain readable in front of the ellipsis.
    label.resize(label.minimumSizeHint().width(), label.sizeHint().height());
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    EXPECT_TRUE(label.isElided());
    EXPECT_TRUE(label.shownText().startsWith(QStringLiteral("<b")));
    // The label is already visible, so the resize event arrives within this call and the new state
    // can be checked without waiting.
    label.resize(label.sizeHint());
    EXPECT_FALSE(label.isElided());
    EXPECT_EQ(label.shownText(), QStringLiteral("<b>fms01.demo.example</b>"));
}

} // namespace

namespace {

using quorvane::test::plainTextProblems;

// The check the hostile walk runs catches each kind of fault, and passes the
// helpers' output.
TEST(PlainTextCheck, CatchesGuessingLabelsRawToolTipsAndWidePagesButNotTheHelpers) {
    const QString hostile = QStringLiteral("<b>QVX Anna</b> <i>Keller</i>");
    // Each case builds one kind of content on an empty page and states how many problems the check
    // has to report for it; zero marks the uses that must pass.
    const struct {
        const char* name;
        std::function<void(QWidget*)> build;
        int problems;
    } cases[] = {
        {"a guessing label", [&](QWidget* page) { new QLabel(hostile, page); }, 1},
        {"a guessing label of a long word",
         [&](QWidget* page) { new QLabel(QStringLiteral("QVX") + QString(20, QLatin1Char('x')), page); }, 1},
        {"a rich label with the markup raw",
         [&](QWidget* page) {
             // Stating the format does not help when the outside text itself is not escaped: its
             // tags would still be read as markup.
             auto* label = new QLabel(hostile, page);
             label->setTextFormat(Qt::RichText);
         },
         1},
        {"a rich label with the text escaped",
         [&](QWidget* page) {
             // Rich text is fine when only the program's own part carries tags and the outside
             // part goes through outsideTextAsHtml.
             auto* label = new QLabel(QStringLiteral("<b>Client:</b> ") + outsideTextAsHtml(hostile), page);
             label->setTextFormat(Qt::RichText);
         },
         0},
        {"an outside-text label", [&](QWidget* page) { outsideTextLabel(hostile, page); }, 0},
        {"a label set through the helper", [&](QWidget* page) { setOutsideText(new QLabel(page), hostile); },
         0},
        {"a raw tool tip", [&](QWidget* page) { page->setToolTip(hostile); }, 1},
        {"an outside tool tip", [&](QWidget* page) { setOutsideToolTip(page, hostile); }, 0},
        {"a page widened by a guessing label of a long word",
         [&](QWidget* page) {
             // Word wrap breaks at spaces, and 3,000 letters without one leave nowhere to break.
             // The label's minimum width becomes that of the whole word, and the page grows with
             // it.
             auto* label = new QLabel(page);
             label->setText(QString(3000, QLatin1Char('y')));
             label->setWordWrap(true);
         },
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QScrollArea area;
        area.setWidgetResizable(true);
        area.resize(400, 300);
        auto* page = new QWidget;
        auto* layout = new QVBoxLayout(page);
        c.build(page);
        // The builders only make the labels children of the page. Adding them to the layout lets
        // their minimum width act on the page, which the widening case depends on. Cases that just
        // set a tool tip create no child, and the page itself is what gets checked.
        for (QWidget* child : page->findChildren<QWidget*>())
            layout->addWidget(child);
        area.setWidget(page);
        area.show();
        // The area must be on screen first, so that the layout has run and the widths being
        // checked are final.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        const QStringList problems = plainTextProblems(&area);
        EXPECT_EQ(problems.size(), c.problems) << problems.join(QLatin1Char('\n')).toStdString();
    }
}

// An item's tool tip holds a client name: Qt guesses its format unless the
// view shows item tool tips as text.
TEST(PlainTextCheck, ItemToolTipsAreShownAsTextOnceTheViewSaysSo) {
    // Declared before the view so that it is destroyed after it; the view does not own its model.
    QStandardItemModel model(3, 1);
    for (int row = 0; row < 3; ++row) {
        auto* item = new QStandardItem(QStringLiteral("row %1").arg(row));
        item->setToolTip(QStringLiteral("<img src=/usr/share/pixmaps/debian-logo.png>QVX Ben %1").arg(row));
        // The model takes ownership of the item, so nothing is deleted by hand.
        model.setItem(row, 0, item);
    }
    QListView view;
    view.setModel(&model);
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // One problem for each of the three rows, counted before the helper is applied, to prove that
    // the check notices the fault that the next step removes.
    EXPECT_EQ(plainTextProblems(&view).size(), 3) << "Qt's own handling draws the image";

    showItemToolTipsAsText(&view);
    const QStringList problems = plainTextProblems(&view);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    // And what shows is the whole text, literally.
    const QRect rect = view.visualRect(model.index(1, 0));
    // Item views handle tool tips on their viewport, and visualRect() is given in viewport
    // coordinates, so both the event's target and the global position have to come from the
    // viewport and not from the view.
    QHelpEvent help(QEvent::ToolTip, rect.center(), view.viewport()->mapToGlobal(rect.center()));
    QApplication::sendEvent(view.viewport(), &help);
    ASSERT_TRUE(QToolTip::isVisible());
    QTextDocument shown;
    // The current tip is HTML again, so it is parsed before comparing. Row 1 was asked for, and
    // its text ends in "Ben 1", which also shows that the tip belongs to the item under the
    // pointer.
    shown.setHtml(QToolTip::text());
    EXPECT_EQ(shown.toPlainText(), QStringLiteral("<img src=/usr/share/pixmaps/debian-logo.png>QVX Ben 1"));
    QToolTip::hideText();
}

} // namespace

// The label of outside text that wraps over a few lines at most: ordinary
// texts read whole, a text longer than its lines is cut with "…" at the end
// of the last and shown by its start (in the label and in its tool tip), and
// the height it asks for is the height of the lines it shows.

#include "components/WrappedOutsideText.h"

#include "components/OutsideText.h"
#include "components/table/DataTableModel.h"

#include <QApplication>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

QString toolTipText(const QLabel& label) {
    QTextDocument tip;
    tip.setHtml(label.toolTip());
    return withoutBreakOpportunities(tip.toPlainText());
}

TEST(WrappedOutsideTextLabel, ShowsWhatItsLinesHoldAndCutsTheRest) {
    const QString sentence =
        QStringLiteral("Front desk iMac in the east wing, second floor, next to the stairs");
    const QString million = QStringLiteral("Render Farm ") + QString(1'000'000, QLatin1Char('x'));
    const QString spaced = QString(QStringLiteral("word ")).repeated(200'000);
    const struct {
        const char* name;
        QString text;
        int width;   // 0: six tenths of the text's width on one line
        int lines;   // shown
        bool elided; // "…" ends the last line, the tool tip holds a start
    } cases[] = {
        {"a short name", QStringLiteral("Grace Liu (MacBook-Air) [192.168.1.105]"), 400, 1, false},
        {"a sentence over two lines", sentence, 0, 2, false},
        {"a million characters", million, 400, 3, true},
        {"a million characters, narrow", million, 90, 3, true},
        {"a million characters of words", spaced, 400, 3, true},
        {"more lines than it shows", QStringLiteral("one\ntwo\nthree\nfour"), 400, 3, true},
        {"as many lines as it shows", QStringLiteral("one\ntwo\nthree"), 400, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WrappedOutsideTextLabel label(c.text, 3);
        const int width =
            c.width > 0 ? c.width : QFontMetrics(label.font()).horizontalAdvance(c.text) * 6 / 10;
        label.resize(width, label.heightForWidth(width));
        label.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
        const QFontMetrics metrics(label.font());
        const QStringList lines = label.text().split(u'\n');
        EXPECT_EQ(lines.size(), c.lines) << label.text().left(300).toStdString();
        EXPECT_EQ(label.heightForWidth(width), c.lines * metrics.lineSpacing()) << "as high as its lines";
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width) << "no line is wider than the label";
        EXPECT_EQ(label.isElided(), c.elided);
        EXPECT_EQ(label.text().endsWith(QChar(0x2026)), c.elided);
        EXPECT_LE(label.text().size(), 3 * width) << "no more is laid out than the lines show";
        if (c.elided) {
            const QString tip = toolTipText(label);
            EXPECT_TRUE(tip.startsWith(c.text.left(20))) << tip.left(40).toStdString();
            EXPECT_LE(tip.size(), kWrappedToolTipShown + 1);
        } else {
            EXPECT_TRUE(label.toolTip().isEmpty());
            // Whole: the lines are the text, broken between its words.
            QString joined = label.text();
            joined.replace(u'\n', c.text.contains(u'\n') ? u'\n' : u' ');
            EXPECT_EQ(joined, c.text);
        }
        EXPECT_EQ(label.wholeText(), textStart(c.text, kOutsideTextShown));
    }
}

// The lines follow the label's width; another text replaces the tool tip.
TEST(WrappedOutsideTextLabel, FollowsItsWidthAndItsText) {
    const QString long1 = QString(QStringLiteral("Clara Mendes ")).repeated(100);
    WrappedOutsideTextLabel label(long1, 2);
    label.resize(600, label.heightForWidth(600));
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    const QString wide = label.text();
    label.resize(200, label.heightForWidth(200));
    EXPECT_LT(label.text().size(), wide.size()) << "a narrower label shows less";
    EXPECT_EQ(label.text().count(u'\n'), 1);
    EXPECT_FALSE(label.toolTip().isEmpty());

    label.setWholeText(QStringLiteral("Front Desk"));
    EXPECT_EQ(label.text(), QStringLiteral("Front Desk"));
    EXPECT_FALSE(label.isElided());
    EXPECT_TRUE(label.toolTip().isEmpty());
}

// Outside text reads as written: markup shows as its characters, a direction
// override is made visible, and a right-to-left name is isolated so that it
// cannot reorder the text after it; cut or whole, in the label and its tool tip.
TEST(WrappedOutsideTextLabel, ShowsOutsideTextAsPlainText) {
    const QString arabic =
        QString::fromUtf8("\u062e\u0627\u062f\u0645 \u0627\u0644\u0645\u0628\u064a\u0639\u0627\u062a");
    const struct {
        const char* name;
        QString text;
        QString shownStart; // the label's first characters
    } cases[] = {
        {"markup", QStringLiteral("<b>Front</b> <img src=\"x.png\">"), QStringLiteral("<b>Front</b>")},
        {"markup, cut", QStringLiteral("<i>Desk</i> ") + QString(100'000, u'x'),
         QStringLiteral("<i>Desk</i>")},
        {"a direction override", QStringLiteral("Desk \u202Eevil"),
         QChar(0x2068) + QStringLiteral("Desk \uFFFDevil")},
        {"right to left", arabic, QChar(0x2068) + arabic.left(4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WrappedOutsideTextLabel label(c.text, 2);
        label.resize(300, label.heightForWidth(300));
        label.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
        EXPECT_EQ(label.textFormat(), Qt::PlainText);
        EXPECT_TRUE(label.text().startsWith(c.shownStart)) << label.text().left(40).toStdString();
        EXPECT_FALSE(label.text().contains(QChar(0x202E)));
        if (label.isElided()) {
            EXPECT_TRUE(toolTipText(label).startsWith(c.shownStart));
        }
    }
}

} // namespace

// Outside text with direction controls, through the real widgets that show
// it: a label, a data table cell (real model and delegate), a chart's labels,
// a model answer in a chat message (Markdown and while it streams), and a
// printed page read back with pdftotext. What each draws is recorded run by
// run and read as on screen: every control shows as a mark and no character
// changes place. Exports and the clipboard keep the text as it was read.

#include "components/ChatMessageViews.h"
#include "components/OutsideText.h"
#include "components/charts/ChartViews.h"
#include "components/print/PrintPage.h"
#include "components/print/PrintRenderer.h"
#include "components/print/PrintableTable.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableView.h"
#include "components/table/rows/TableText.h"
#include "support/DrawnText.h"
#include "support/Eventually.h"
#include "support/HostileFixtures.h"
#include "support/PrintTestSupport.h"
#include "table/DataTableTestSupport.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>
#include <numeric>

namespace quorvane {
namespace {

using namespace quorvane::test;

TEST(IsolatedText, DirectionControlsBecomeMarksInsideAnIsolatedRun) {
    const QString mark(QChar::ReplacementCharacter);
    const QString fsi(QChar(0x2068)), pdi(QChar(0x2069));
    const struct {
        const char* name;
        QString text;
        QString shown;
    } cases[] = {
        {"left-to-right text untouched", QStringLiteral("Backup of <b>Sales</b> 12"),
         QStringLiteral("Backup of <b>Sales</b> 12")},
        {"an override", QStringLiteral("a\u202Eb\u202Cc"), fsi + QStringLiteral("a%1b%1c").arg(mark) + pdi},
        {"every embedding, override and isolate",
         QStringLiteral("\u202A\u202B\u202C\u202D\u202E\u2066\u2067\u2068\u2069"),
         fsi + QString(9, mark[0]) + pdi},
        {"right-to-left letters isolated, kept", QStringLiteral("שלום 12"),
         fsi + QStringLiteral("שלום 12") + pdi},
        {"marks and joiners kept", QStringLiteral("a\u200Eb\u200Dc\u200Fd"),
         fsi + QStringLiteral("a\u200Eb\u200Dc\u200Fd") + pdi},
        {"each line its own run", QStringLiteral("one\u202E\ntwo\nשלום"),
         fsi + QStringLiteral("one") + mark + pdi + QStringLiteral("\ntwo\n") + fsi + QStringLiteral("שלום") +
             pdi},
        {"a run we isolated stays as it is", fsi + QStringLiteral("שלום") + pdi,
         fsi + QStringLiteral("שלום") + pdi},
        {"a run that only looks isolated", fsi + QStringLiteral("a\u202Eb") + pdi,
         fsi + mark + QStringLiteral("a%1b").arg(mark) + mark + pdi},
        // A carriage return kept inside a log line shows as a mark; one that
        // ends a line before its line feed stays.
        {"a carriage return inside a line", QStringLiteral("first\rsecond\r"),
         QStringLiteral("first%1second%1").arg(carriageReturnMark())},
        {"a carriage return in a right-to-left line", QStringLiteral("a\r\u05E9\r\nb"),
         fsi + QStringLiteral("a%1\u05E9\r").arg(carriageReturnMark()) + pdi + QStringLiteral("\nb")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(isolatedText(c.text), c.shown);
        EXPECT_EQ(isolatedText(isolatedText(c.text)), c.shown) << "applied twice";
        // Only the direction controls, one for one.
        const QString visible = withVisibleControls(c.text, HiddenCharacters::direction);
        EXPECT_EQ(visible.size(), c.text.size());
    }
}

// The mark of a kept carriage return is one the fonts in use draw: a text
// drawn with it shows a glyph there, on screen and on paper.
TEST(BidiText, TheCarriageReturnMarkIsOneTheFontsHave) {
    const QChar mark = carriageReturnMark();
    for (const QFont& font : {QGuiApplication::font(), QFontDatabase::systemFont(QFontDatabase::GeneralFont),
                              QFontDatabase::systemFont(QFontDatabase::FixedFont)})
        EXPECT_TRUE(QFontMetrics(font).inFontUcs4(mark.unicode())) << font.family().toStdString();
    EXPECT_EQ(withVisibleCarriageReturns(QStringLiteral("closed\rby")),
              QStringLiteral("closed%1by").arg(mark));
    // On paper too, in a table cell and in a paragraph.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    PrintPage page(PrintPageHeader{QStringLiteral("Event Log"), std::nullopt, fixedDate()});
    page.addText(QStringLiteral("paragraph closed\rby"));
    page.add(PrintableTable({{QStringLiteral("Description"), false, 400.0, Qt::AlignLeft}},
                            {{QStringLiteral("cell closed\rby")}}, 540));
    const QString text = printedText({page});
    EXPECT_TRUE(text.contains(QStringLiteral("paragraph closed%1by").arg(mark))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("cell closed%1by").arg(mark))) << text.toStdString();
}

// The fixture's text as a label shows it, inside our own text around it.
TEST(BidiText, LabelsAndToolTipsShowTheControlsAndKeepTheOrder) {
    for (const HostileBidiText& c : hostileBidiTexts()) {
        SCOPED_TRACE(c.name);
        QLabel label;
        setOutsideText(&label, c.text);
        label.resize(label.sizeHint() + QSize(40, 0));
        EXPECT_EQ(shownTextOf(label), c.shown);

        std::unique_ptr<QLabel> made(outsideTextLabel(c.text));
        made->resize(made->sizeHint() + QSize(40, 0));
        EXPECT_EQ(shownTextOf(*made), c.shown);

        // In a text of ours ("Model: …"), the text after it stays where it is.
        QLabel composite;
        composite.setTextFormat(Qt::PlainText);
        composite.setText(QStringLiteral("Model: %1 \u2014 Ollama").arg(isolatedText(c.text)));
        composite.resize(composite.sizeHint() + QSize(40, 0));
        EXPECT_EQ(shownTextOf(composite), QStringLiteral("Model: %1 \u2014 Ollama").arg(c.shown));

        // A tool tip shows the same.
        QLabel tip;
        tip.setText(outsideToolTip(c.text));
        tip.setWordWrap(false);
        tip.resize(tip.sizeHint() + QSize(40, 0));
        EXPECT_EQ(shownTextOf(tip), c.shown);
    }
}

TEST(BidiText, TableCellsShowTheControlsAndCopiesKeepTheTextAsRead) {
    tabletest::TableEnvironment env;
    QStringList texts;
    for (const HostileBidiText& c : hostileBidiTexts())
        texts << c.text;
    DataTableView<tabletest::Row> table(tabletest::rowsNamed(texts), tabletest::columns(), {});
    table.resize(1100, 600);
    table.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
    const QAbstractItemModel& model = table.controller().model();
    const std::vector<HostileBidiText> cases = hostileBidiTexts();
    for (int row = 0; row < static_cast<int>(cases.size()); ++row) {
        SCOPED_TRACE(cases[static_cast<std::size_t>(row)].name);
        // The cell as the grid's own delegate paints it.
        const QModelIndex index = model.index(row, 0);
        ASSERT_EQ(index.data().toString(), cases[static_cast<std::size_t>(row)].text);
        QStyleOptionViewItem option;
        option.initFrom(table.grid()->viewport());
        option.rect = table.grid()->visualRect(index);
        option.font = table.grid()->font();
        TextRecorder recorder(table.grid()->viewport()->size());
        {
            QPainter painter(&recorder);
            table.grid()->itemDelegate()->paint(&painter, option, index);
        }
        EXPECT_EQ(recorder.shownText(), cases[static_cast<std::size_t>(row)].shown);
    }

    // Copies and exports keep every control as it was read.
    std::vector<std::size_t> rows(cases.size());
    std::iota(rows.begin(), rows.end(), 0);
    const QString tsv = tsvForRows(*table.controller().source(), rows);
    const QString csv = csvForRows(*table.controller().source(), rows);
    for (const HostileBidiText& c : cases) {
        EXPECT_TRUE(tsv.contains(c.text)) << c.name;
        EXPECT_TRUE(csv.contains(c.text)) << c.name;
    }
    EXPECT_FALSE(tsv.contains(QChar::ReplacementCharacter));
    EXPECT_FALSE(csv.contains(QChar::ReplacementCharacter));
}

TEST(BidiText, ChartLabelsShowTheControlsAndKeepTheOrder) {
    std::vector<BarChartDataPoint> data;
    double value = 100;
    for (const HostileBidiText& c : hostileBidiTexts())
        data.push_back({c.text, value--});
    BarChartView chart(data, BarOrientation::horizontal, Qt::red);
    chart.resize(1000, 500);
    chart.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
    const QStringList lines = [&] {
        TextRecorder recorder(chart.size());
        chart.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
        return recorder.shownLines();
    }();
    // Each label whole, or its start up to an ellipsis.
    const auto shows = [&](const QString& shown) {
        return std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return line == shown ||
                   (line.endsWith(QChar(0x2026)) && line.size() > 8 && shown.startsWith(line.chopped(1)));
        });
    };
    for (const HostileBidiText& c : hostileBidiTexts())
        EXPECT_TRUE(shows(c.shown)) << c.name << "\n" << lines.join(u'\n').toStdString();
}

TEST(BidiText, AnswersShowTheControlsAndKeepTheOrder) {
    for (const HostileBidiText& c : hostileBidiTexts()) {
        SCOPED_TRACE(c.name);
        // A finished answer, rendered as Markdown (with a styled word before it).
        ChatMessageView answer(MessageSender::assistant, QStringLiteral("**Note** ") + c.text, false,
                               QStringLiteral("llama3"));
        answer.resize(700, 200);
        answer.show();
        auto* markdown = answer.findChild<MarkdownTextView*>();
        ASSERT_NE(markdown, nullptr);
        EXPECT_EVENTUALLY(markdown->isRendered());
        EXPECT_EQ(markdown->textFormat(), Qt::RichText);
        EXPECT_EQ(shownTextOf(*markdown), QStringLiteral("Note ") + c.shown);

        // The same answer while it streams in, as plain text.
        StreamingMessageView streaming(QStringLiteral("llama3"));
        streaming.setContent(c.text);
        streaming.resize(700, 200);
        streaming.show();
        auto* text = streaming.findChild<QLabel*>(QStringLiteral("chatText"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(shownTextOf(*text), c.shown);

        // A model named with a control: its header label.
        ChatMessageView named(MessageSender::assistant, QStringLiteral("ok"), false, c.text);
        auto* sender = named.findChild<QLabel*>(QStringLiteral("chatSender"));
        ASSERT_NE(sender, nullptr);
        sender->resize(sender->sizeHint() + QSize(40, 0));
        EXPECT_EQ(shownTextOf(*sender), c.shown);
    }
}

TEST(BidiText, PrintedPagesShowTheControlsAndKeepTheOrder) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils not installed";
    std::vector<QStringList> cells;
    QString paragraph;
    for (const HostileBidiText& c : hostileBidiTexts()) {
        cells.push_back({c.text});
        paragraph += c.text + QLatin1Char('\n');
    }
    PrintPage page(PrintPageHeader{QStringLiteral("Event Log"), std::nullopt, fixedDate()});
    page.addText(paragraph);
    page.add(PrintableTable({{QStringLiteral("Description"), false, 400.0, Qt::AlignLeft}}, cells, 540));
    const QString text = printedText({page});
    for (const HostileBidiText& c : hostileBidiTexts())
        EXPECT_EQ(text.count(c.shown), 2) << c.name << "\n" << text.toStdString();
}

} // namespace
} // namespace quorvane

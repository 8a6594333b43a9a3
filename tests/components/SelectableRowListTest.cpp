// A list of fixed-width columns (a request log's address breakdown, with
// German headings) at the width of a wide window and at that of a narrow
// panel: its headings stay whole (wrapped between words at most), its
// addresses stay whole on their lines, a word broken over two lines ends its
// first line with the mark, its columns stay inside the list;
// too narrow for every column side by side, the listed fields go to a second
// line under the address and its counts; a list of names breaks between
// its names only.

#include "components/SelectableRowList.h"

#include "components/PaintedText.h"
#include "components/print/PrintText.h"

#include <QApplication>
#include <QImage>
#include <QListView>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

const QString kAddresses = QStringLiteral("10.0.0.5, 192.168.100.120, 172.16.254.201, 10.20.30.40");

std::vector<RowListColumn> breakdownColumns() {
    std::vector<RowListColumn> columns{
        {QStringLiteral("IP-Adresse"), 150, Qt::AlignLeft, true, 1000, true,
         QStringLiteral("255.255.255.255")},
        {QStringLiteral("Anfragen"), 90, Qt::AlignLeft, true},
        {QStringLiteral("Fehler"), 70, Qt::AlignLeft, true},
        {QStringLiteral("IP-Adressen"), 200, Qt::AlignLeft, true, 2, false, QStringLiteral("255.255.255.255"),
         true},
        {QStringLiteral("Datenbanken"), 180, Qt::AlignLeft, false, 2, false, {}, true},
        {QStringLiteral("Methoden"), 140, Qt::AlignLeft, false, 1, false, {}, true},
    };
    return columns;
}

struct WidthCase {
    const char* what;
    int width;
    bool twoLines;
};

class SelectableRowListTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(SelectableRowListTest, HeadingsAndAddressesStayWholeInsideTheList) {
    const WidthCase c = GetParam();
    SelectableRowList list(breakdownColumns(), 400);
    list.setRows(2, [](std::size_t i) {
        return RowListRow{QString::number(i),
                          {{i == 0 ? QStringLiteral("192.168.100.120") : QStringLiteral("10.0.0.5")},
                           {QStringLiteral("12.345")},
                           {QStringLiteral("678")},
                           {kAddresses},
                           {i == 0 ? QStringLiteral("Sales, Invoices, CRM_Production_Archive")
                                   : QStringLiteral("CPU_USAGE_EXCEED_SOFT_LIMIT_OF_THE_PRODUCTION_ARCHIVE")},
                           {QStringLiteral("GET, POST, PATCH")}}};
    });
    list.resize(c.width, 400);
    list.show();
    QApplication::processEvents();
    const SelectableRowList::ColumnGeometry geometry = list.columnGeometry();
    EXPECT_EQ(geometry.secondLine < list.columns().size(), c.twoLines);

    std::vector<paintedtext::Report> heard;
    const paintedtext::Listener listener = [&](const paintedtext::Report& r) { heard.push_back(r); };
    QImage image(list.size(), QImage::Format_RGB32);
    paintedtext::setListener(&listener);
    list.render(&image);
    paintedtext::setListener(nullptr);

    QStringList headings;
    for (const paintedtext::Report& r : heard) {
        SCOPED_TRACE(r.text.toStdString() + " as " + r.shown.toStdString());
        const QString shown = r.shown.isEmpty() ? r.text : r.shown;
        EXPECT_LE(r.rect.right(), c.width) << "inside the list";
        EXPECT_FALSE(shown.contains(QChar(0x2026)) && r.kind == paintedtext::Kind::heading)
            << "a heading whole";
        if (r.kind == paintedtext::Kind::heading) {
            headings << QString(shown).replace(u'\n', u' ');
            continue;
        }
        // No line ends inside an address.
        const QStringList lines = shown.split(u'\n');
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_FALSE(insideAddress(QString(lines[i] + lines[i + 1]), lines[i].size()));
            // A line that ends inside a word says that the word goes on.
            const QChar last = lines[i].isEmpty() ? QChar(u' ') : lines[i].back();
            const QChar next = lines[i + 1].isEmpty() ? QChar(u' ') : lines[i + 1].front();
            if (!last.isSpace() && last != u',' && last != u'-' && !next.isSpace()) {
                EXPECT_EQ(last, QChar(paintedtext::kContinuationMark)) << lines[i].toStdString();
            }
        }
        // A list's names break between names only: one too long for its
        // line ends in "…" there, never broken over two ("cmen↩des").
        if (r.text.contains(QStringLiteral(", "))) {
            for (const QString& line : lines) {
                EXPECT_FALSE(line.endsWith(QChar(paintedtext::kContinuationMark))) << line.toStdString();
            }
        }
        if (r.text == QStringLiteral("192.168.100.120")) {
            EXPECT_EQ(shown, r.text);
        }
    }
    EXPECT_EQ(headings, list.headerTexts());
}

INSTANTIATE_TEST_SUITE_P(Widths, SelectableRowListTest,
                         ::testing::Values(WidthCase{"wide", 1100, false}, WidthCase{"panel", 420, true}),
                         [](const ::testing::TestParamInfo<WidthCase>& info) {
                             return std::string(info.param.what);
                         });

} // namespace
} // namespace quorvane

// The Client column's width over many clients: only the widest names are
// measured exactly, yet the width is the one measuring every name gives.

#include "components/table/TableStyle.h"
#include "views/stats/ClientStatsPrint.h"
#include "views/stats/StatsScreenParts.h"

#include <QApplication>
#include <QFontMetricsF>
#include <algorithm>
#include <deque>
#include <gtest/gtest.h>
#include <string>

namespace quorvane {
namespace {

// Every name measured exactly, the widest eight deciding.
double measuringEveryName(const std::vector<ClientSummaryRow>& rows, const QFont& font) {
    const QFontMetricsF metrics(font);
    std::vector<std::pair<double, QString>> all;
    for (const ClientSummaryRow& r : rows)
        all.emplace_back(metrics.horizontalAdvance(r.client.toQString()), r.client.toQString());
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // The list is sorted widest first, so cutting it to eight leaves a ninth wide name no say in
    // the width. The min keeps resize from adding empty entries when there are fewer than eight
    // names.
    all.resize(std::min<std::size_t>(all.size(), 8));
    // Tells whether the wrapped lines still hold the name in full. Spaces and line breaks are left
    // out on both sides because wrapping may swallow them, while an ellipsis or a dropped letter
    // makes the two differ.
    const auto whole = [&](const QString& name, double width) {
        QString shown = wrappedCellLines(name, font, static_cast<int>(width)).join(QString());
        QString text = name;
        shown.remove(u' ');
        text.remove(u' ').remove(u'\n');
        return shown == text;
    };
    double width = 220;
    // The width carries over from name to name and never shrinks. A name stops widening it once it
    // fits on one line or wraps without loss: one 300 wide that wraps whole at 240, but not at
    // 230, leaves it at 240.
    for (const auto& [advance, name] : all)
        while (width < 440 && advance > width && !whole(name, width))
            width = std::min(440.0, width + 10);
    return width;
}

// Rows naming their clients by bytes kept in `texts`.
std::vector<ClientSummaryRow> rowsOf(const std::vector<QString>& names, std::deque<std::string>& texts) {
    std::vector<ClientSummaryRow> rows;
    for (const QString& name : names)
        rows.push_back({Text(texts.emplace_back(name.toStdString()))});
    return rows;
}

TEST(ClientNameColumnWidth, EqualsMeasuringEveryName) {
    const QFont font = tablestyle::captionFont(QApplication::font());
    std::vector<QString> many;
    for (int i = 0; i < 20'000; ++i)
        many.push_back(QStringLiteral("Workstation %1 [10.0.%2.%3]").arg(i).arg(i / 256).arg(i % 256));
    const auto with = [&](std::vector<QString> extra) {
        std::vector<QString> names = many;
        names.insert(names.begin() + 7'000, extra.begin(), extra.end());
        return names;
    };
    const struct {
        const char* what;
        std::vector<QString> names;
    } cases[] = {
        {"short names only", many},
        {"one long name among many",
         with({QStringLiteral("Isabel Ortega-Villanueva de la Fuente, Regional Sales "
                              "Office [10.0.0.1]")})},
        {"narrow letters long, wide letters short",
         with({QString(90, u'i'), QString(30, u'W') + QStringLiteral(" Warehouse WWW MMM")})},
        {"Japanese names: few characters, wide",
         with({QStringLiteral("東京本社営業部第一課山田太郎のワークステーション端末機器 [192.168.1.20]"),
               QStringLiteral("大阪支社")})},
        {"combining marks and characters outside the first plane",
         with({QStringLiteral("Zoe\u0301 Mu\u0308ller \U0001F4BB\U0001F4BB Laptop in the Ba\u0308ckerei "
                              "Filiale Nord [10.1.1.1]")})},
        {"a name that cannot wrap", with({QString(120, u'x')})},
        {"every name Japanese, of many lengths",
         [] {
             std::vector<QString> names;
             const QString office = QStringLiteral("東京本社営業部第一課端末");
             // The prefix and the repeat count vary together, so the names run from 1 character (i
             // = 0) to 12 * 4 = 48 (i = 11), before the address.
             for (int i = 0; i < 3'000; ++i)
                 names.push_back(office.left(1 + i % office.size()).repeated(1 + i % 4) +
                                 QStringLiteral(" [10.2.%1.1]").arg(i % 250));
             return names;
         }()},
        {"names of thousands of characters, with and without spaces",
         with({QStringLiteral("Client of a damaged log ").repeated(200), QString(5'000, u'x')})},
        {"nine long names, the ninth widest must not decide",
         [&] {
             std::vector<QString> names;
             // The runs hold 10, 14, up to 42 letters, so the first name is the ninth widest and
             // falls outside the eight.
             for (int i = 0; i < 9; ++i)
                 names.push_back(QStringLiteral("Branch office %1 ").arg(i) + QString(10 + 4 * i, u'm'));
             return with(names);
         }()},
    };
    int widened = 0;
    for (const auto& c : cases) {
        std::deque<std::string> texts;
        const std::vector<ClientSummaryRow> rows = rowsOf(c.names, texts);
        const double expected = measuringEveryName(rows, font);
        EXPECT_EQ(clientNameColumnWidth(rows, font), expected) << c.what;
        widened += expected > 220;
    }
    // Without this count the test would also pass if both ways of measuring stayed at the starting
    // 220 in each case.
    EXPECT_GE(widened, 4) << "the cases should widen the column";
}

} // namespace
} // namespace quorvane

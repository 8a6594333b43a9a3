// A collapsible section's header (the Event log's findings, Client Stats'
// raw statistics) narrower than its title on one line: the title wraps
// between words, every word drawn whole inside the row, the count pill
// beside it inside the row too, and the row as tall as its lines. It is
// never narrower than its longest word, and as wide as its one-line title it
// takes one line. Over system fonts of 9 to 13 points and every width from
// its least to its preferred.

#include "components/style/TextStyles.h"
#include "support/DrawnText.h"
#include "support/SystemFont.h"
#include "views/event/EventLogSections.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct HeaderCase {
    const char* title;
    std::optional<std::int64_t> count;
};

const HeaderCase kCases[] = {
    {"Raw Client Statistics (5,000 entries)", std::nullopt},
    {"Estad\xc3\xadsticas de clientes sin procesar (5000 entradas)", std::nullopt},
    {"Rohdaten der Client-Statistik (5.000 Eintr\xc3\xa4ge)", std::nullopt},
    {"Prozessabst\xc3\xbcrze erkannt", 12345},
    {"Donaudampfschifffahrtsgesellschaft Kapit\xc3\xa4nsm\xc3\xbctze", 7},
};

// The runs of one line: the same baseline within a few pixels.
std::vector<std::vector<test::DrawnRun>> linesOf(std::vector<test::DrawnRun> runs) {
    std::stable_sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) {
        if (std::abs(a.at.y() - b.at.y()) > 3) return a.at.y() < b.at.y();
        return a.at.x() < b.at.x();
    });
    std::vector<std::vector<test::DrawnRun>> lines;
    for (const test::DrawnRun& run : runs) {
        if (lines.empty() || std::abs(lines.back().front().at.y() - run.at.y()) > 3) lines.emplace_back();
        lines.back().push_back(run);
    }
    return lines;
}

TEST(SectionHeaderWrap, TheTitleWrapsBetweenWordsInsideTheRowAtEveryWidth) {
    QStringList faults;
    for (const double points : {9.0, 11.0, 13.0}) {
        SystemFontScope font(points);
        for (const HeaderCase& c : kCases) {
            SectionHeaderButton header(QString::fromUtf8(c.title));
            if (c.count) header.setCount(c.count, Qt::red);
            const QString title = header.title();
            const QFont headline = textStyleFont(TextStyle::headline, header.font());
            const QFont caption = textStyleFont(TextStyle::caption, header.font());
            const int least = header.minimumSizeHint().width();
            const int preferred = header.sizeHint().width();
            const QString where = QStringLiteral("%1 pt \"%2\"").arg(points).arg(title);
            double longestWord = 0;
            for (const QString& word : title.split(u' '))
                longestWord = std::max(longestWord, QFontMetricsF(headline).horizontalAdvance(word));
            if (least < longestWord) faults << where + QStringLiteral(": narrower than its longest word");
            if (least >= preferred) faults << where + QStringLiteral(": cannot wrap");
            for (int width = least; width <= preferred + 8; width += 5) {
                const int height = header.heightForWidth(width);
                header.resize(width, height);
                test::TextRecorder recorder(header.size());
                header.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
                std::vector<test::DrawnRun> titleRuns;
                bool pillDrawn = false;
                for (const test::DrawnRun& run : recorder.runs()) {
                    const bool pill = c.count && run.text == header.pillText();
                    const double right =
                        run.at.x() + QFontMetricsF(pill ? caption : headline).horizontalAdvance(run.text);
                    if (right > width + 1)
                        faults << where + QStringLiteral(" at %1 px: \"%2\" ends at %3")
                                              .arg(width)
                                              .arg(run.text)
                                              .arg(right);
                    if (pill)
                        pillDrawn = true;
                    else
                        titleRuns.push_back(run);
                }
                if (c.count && !pillDrawn) faults << where + QStringLiteral(" at %1 px: no pill").arg(width);
                const auto lines = linesOf(titleRuns);
                // Lines break at a space or after a hyphen.
                QString joined;
                QStringList shown;
                for (const auto& line : lines) {
                    QString text;
                    for (const test::DrawnRun& run : line)
                        text += run.text;
                    shown << text.trimmed();
                    if (!joined.isEmpty() && !joined.endsWith(u'-')) joined += u' ';
                    joined += shown.last();
                }
                if (joined != title)
                    faults
                        << where +
                               QStringLiteral(" at %1 px: drawn as \"%2\"").arg(width).arg(shown.join(u'|'));
                const double tall = QFontMetricsF(headline).lineSpacing() * static_cast<double>(lines.size());
                if (height < tall)
                    faults << where + QStringLiteral(" at %1 px: %2 lines in %3 px")
                                          .arg(width)
                                          .arg(lines.size())
                                          .arg(height);
                if (width >= preferred && lines.size() != 1)
                    faults << where + QStringLiteral(" at %1 px: %2 lines where one fits")
                                          .arg(width)
                                          .arg(lines.size());
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join(u'\n').toStdString();
}

} // namespace
} // namespace quorvane

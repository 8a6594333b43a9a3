#include "components/print/PrintableTable.h"

#include "components/OutsideText.h"
#include "components/print/PrintText.h"
#include "components/print/PrintedCells.h"

#include <QHash>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace quorvane {

namespace {

constexpr double kDefaultColumnWidth = 140;
constexpr double kMinimumColumnWidth = 12;
constexpr double kDividerHeight = 1;
const QColor kHeaderBackground = QColor::fromRgbF(0.92f, 0.92f, 0.92f);
const QColor kTableDivider(190, 190, 190);

void drawDivider(QPainter& painter, double x, double y, double width) {
    painter.save();
    painter.setPen(QPen(kTableDivider, 0.5));
    painter.drawLine(QPointF(x, y + kDividerHeight / 2), QPointF(x + width, y + kDividerHeight / 2));
    painter.restore();
}

} // namespace

std::vector<double> printableColumnWidths(const std::vector<std::optional<double>>& widths,
                                          double targetWidth) {
    std::vector<double> natural;
    natural.reserve(widths.size());
    for (const auto& width : widths)
        natural.push_back(width.value_or(kDefaultColumnWidth));
    const double sum = std::accumulate(natural.begin(), natural.end(), 0.0);
    if (sum <= 0) return natural;
    const double room = std::max(
        targetWidth - 2 * PrintableTable::kHorizontalPadding * static_cast<double>(natural.size()), 1.0);
    const double factor = room / sum;
    for (double& width : natural)
        width = std::max(width * factor, kMinimumColumnWidth);
    return natural;
}

namespace {

// The characters of a word, counted.
struct WordCount {
    int digits = 0;
    int letters = 0;
    bool hex = true; // nothing but hexadecimal digits and separators
};

WordCount countWord(QStringView word) {
    WordCount count;
    for (const QChar c : word) {
        if (c.isDigit()) {
            ++count.digits;
        } else if (c.isLetter()) {
            ++count.letters;
            if (!((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) count.hex = false;
        }
    }
    return count;
}

} // namespace

bool isPlaceholder(const QString& text) {
    const WordCount count = countWord(text);
    return count.digits == 0 && count.letters <= 3;
}

namespace {

// The words of `text`, between spaces of any kind ("2\u00a0µs" is two).
std::vector<QStringView> wordsOf(QStringView text) {
    std::vector<QStringView> words;
    qsizetype start = -1;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool space = i == text.size() || text[i].isSpace();
        if (space && start >= 0) {
            words.push_back(text.mid(start, i - start));
            start = -1;
        } else if (!space && start < 0) {
            start = i;
        }
    }
    return words;
}

} // namespace

bool looksLikeFigure(const QString& text) {
    int digits = 0;
    int wordsWithoutDigits = 0;
    for (const QStringView word : wordsOf(text)) {
        const WordCount count = countWord(word);
        if (count.digits == 0) {
            // A unit, a month, AM or PM; a longer word is a text.
            if (count.letters > 3) return false;
            if (count.letters > 0) ++wordsWithoutDigits;
            continue;
        }
        digits += count.digits;
        if (count.letters > count.digits && !count.hex) return false; // a name with a number in it
    }
    return digits > 0 && wordsWithoutDigits <= 2;
}

std::vector<double> fitPrintColumns(const std::vector<PrintColumnNeed>& needs, double targetWidth) {
    const std::size_t n = needs.size();
    const double padding = 2 * PrintableTable::kHorizontalPadding * static_cast<double>(n);
    const double room = targetWidth - padding;
    // Each column's width at six levels, from the most room to the least:
    // all on one line; labels of figures and empty columns wrapped; names on
    // two lines; the long text narrowed; names on three lines and the long
    // text at its least; names at their least.
    enum Level { oneLine, labelsWrapped, namesWrapped, textNarrowed, namesThree, least, kLevels };
    std::vector<std::array<double, kLevels>> at(n);
    const auto isText = [&](std::size_t i) { return needs[i].kind == ColumnKind::text && !needs[i].empty; };
    double widestName = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const PrintColumnNeed& c = needs[i];
        const double whole = std::max(c.oneLine, c.label);
        // A label wrapped between words, on two lines where it can be: a
        // label that breaks between any two ideographs would otherwise stand
        // one character a line.
        const double labelWrapped = std::max(c.labelWord, std::min(c.label, std::ceil(c.label * 0.55)));
        if (c.empty) {
            at[i].fill(labelWrapped);
            at[i][oneLine] = c.label;
            continue;
        }
        switch (c.kind) {
        case ColumnKind::figure: {
            const double wrapped = std::max(c.oneLine, labelWrapped);
            at[i].fill(wrapped);
            at[i][oneLine] = whole;
            break;
        }
        case ColumnKind::name: {
            const double twoLines = std::min(std::max({c.twoLines, c.labelWord, c.figureWord}), whole);
            // Not measured (0): as on two lines.
            const double threeLines =
                c.threeLines > 0 ? std::min(std::max({c.threeLines, c.labelWord, c.figureWord}), twoLines)
                                 : twoLines;
            const double leastName =
                std::min(threeLines, std::max({c.labelWord, c.figureWord, PrintableTable::kNameFloor}));
            if (threeLines > room) {
                // A name that three lines of the whole row cannot hold gives
                // way whatever the room: it never widens the row, nor shrinks the page.
                const double given =
                    std::max(leastName, std::min(threeLines, PrintableTable::kLongTextLeast));
                at[i] = {whole, whole, given, given, given, leastName};
                widestName = std::max(widestName, given);
                break;
            }
            at[i] = {whole, whole, twoLines, twoLines, threeLines, leastName};
            widestName = std::max(widestName, twoLines);
            break;
        }
        case ColumnKind::text:
            break; // below, once the names are known
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!isText(i)) continue;
        const PrintColumnNeed& c = needs[i];
        const auto upTo = [&](double most) { return std::max(c.labelWord, std::min(c.oneLine, most)); };
        const double floor = std::max(PrintableTable::kLongTextFloor, c.floor);
        const double comfortable = upTo(std::max(PrintableTable::kLongTextLeast, floor));
        // Never the narrowest: no narrower than a name while the names have their two lines.
        const double narrowed = std::min(comfortable, upTo(std::max(floor, widestName)));
        at[i] = {comfortable, comfortable, comfortable, narrowed, upTo(floor), upTo(floor)};
    }
    const auto sumAt = [&](int level) {
        double sum = 0;
        for (const auto& widths : at)
            sum += widths[static_cast<std::size_t>(level)];
        return sum;
    };
    std::vector<double> widths(n);
    int level = 0;
    while (level < least && sumAt(level) > room)
        ++level;
    const double sum = sumAt(level);
    for (std::size_t i = 0; i < n; ++i)
        widths[i] = at[i][static_cast<std::size_t>(level)];
    if (level == least) {
        // The row is wider than the room and its page shrinks, but only so far.
        const double most = std::max(room, (targetWidth / kLeastPageScale) - padding);
        // Names keep their three lines, a word too long for them broken
        // (marked), while the page can shrink to hold them; beyond that they
        // give way toward their least, all alike.
        const double above = sumAt(namesThree) - sum;
        const double share = above > 0 ? std::clamp((most - sum) / above, 0.0, 1.0) : 0;
        for (std::size_t i = 0; i < n; ++i)
            widths[i] += share * (at[i][namesThree] - at[i][least]);
        // Still too wide: the widest columns give way to a common width,
        // figures too (their cells end in "…").
        double total = std::accumulate(widths.begin(), widths.end(), 0.0);
        if (total > most) {
            std::vector<double> sorted = widths;
            std::sort(sorted.begin(), sorted.end(), std::greater<>());
            // The cap c with sum(min(width, c)) == most.
            double cap = sorted.front();
            double above = 0; // the widths above the cap, summed
            for (std::size_t k = 0; k < sorted.size(); ++k) {
                above += sorted[k];
                const double below = total - above;
                const double c = (most - below) / static_cast<double>(k + 1);
                if (k + 1 == sorted.size() || c >= sorted[k + 1]) {
                    cap = std::max(c, PrintableTable::kNameFloor);
                    break;
                }
            }
            for (double& width : widths)
                width = std::min(width, cap);
        }
        return widths;
    }
    double left = room - sum;
    if (left <= 0) return widths;
    std::size_t texts = 0;
    for (std::size_t i = 0; i < n; ++i)
        texts += isText(i) ? 1 : 0;
    if (texts > 0) { // the long text takes what is left
        for (std::size_t i = 0; i < n; ++i)
            if (isText(i)) widths[i] += left / static_cast<double>(texts);
        return widths;
    }
    if (level > 0) {
        // What the level before took beyond this one comes back in proportion.
        const double more = sumAt(level - 1) - sum;
        const double share = more > 0 ? std::min(left / more, 1.0) : 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double grow = share * (at[i][static_cast<std::size_t>(level - 1)] - widths[i]);
            widths[i] += grow;
            left -= grow;
        }
        if (left <= 0.01) return widths;
    }
    // Room to spare: the names spread out, or every column that is not empty.
    const auto spread = [&](auto&& takes) {
        double base = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (takes(i)) base += widths[i];
        if (base <= 0) return false;
        for (std::size_t i = 0; i < n; ++i)
            if (takes(i)) widths[i] += left * widths[i] / base;
        return true;
    };
    if (!spread([&](std::size_t i) { return needs[i].kind == ColumnKind::name && !needs[i].empty; }))
        spread([&](std::size_t i) { return !needs[i].empty; }) || spread([](std::size_t) { return true; });
    return widths;
}

namespace {

// The cells as printed: a carriage return kept inside a value shows as the
// mark it shows as on screen (it would print as nothing).
std::vector<QStringList> withVisibleReturns(std::vector<QStringList> cells) {
    for (QStringList& row : cells)
        for (QString& cell : row)
            if (cell.contains(QLatin1Char('\r'))) cell = withVisibleCarriageReturns(cell);
    return cells;
}

} // namespace

PrintableTable::PrintableTable(std::vector<PrintTableColumn> columns, std::vector<QStringList> cells,
                               double targetWidth)
    : columns_(std::move(columns))
    , cells_(withVisibleReturns(std::move(cells)))
    , targetWidth_(targetWidth) {}

PrintableTable::PrintableTable(std::vector<PrintTableColumn> columns, std::vector<QStringList> cells,
                               double targetWidth, std::optional<Fit> fit)
    : columns_(std::move(columns))
    , cells_(withVisibleReturns(std::move(cells)))
    , targetWidth_(targetWidth)
    , fit_(std::move(fit)) {}

namespace {

// Text widths as the printed lines set them (design metrics, which differ
// from a font's hinted advances at these small sizes), a little generously,
// each text measured once.
class Measure {
public:
    explicit Measure(QFont font)
        : font_(std::move(font)) {}
    double operator()(QStringView text) {
        const QString key = text.toString();
        if (const auto found = widths_.constFind(key); found != widths_.cend()) return *found;
        const double width = std::ceil(printTextWidth(key, font_) * 1.01) + 1;
        widths_.insert(key, width);
        return width;
    }

private:
    QFont font_;
    QHash<QString, double> widths_;
};

// The widest piece of `text` a line cannot break inside.
double widestPiece(Measure& measure, const QString& text) {
    double widest = 0;
    qsizetype from = 0;
    std::vector<qsizetype> cuts = printBreakPositions(text);
    cuts.push_back(text.size());
    for (const qsizetype to : cuts) {
        widest = std::max(widest, measure(QStringView(text).mid(from, to - from).trimmed()));
        from = to;
    }
    return widest;
}

// The least width that holds `text` in `lines` lines broken at its breaks
// (printBreakPositions), each piece measured alone: a little generous, as
// the pieces of a line measured together are never wider.
// With `marked`, also after the parts of a word (".", "-", "@" and the
// like, never inside a number, a %-escape or an address), where a line
// breaks with the mark (`mark` wide, added to every piece that ends there).
double linesWidth(Measure& measure, const QString& text, double oneLine, int lines, double mark = 0) {
    std::vector<double> pieces;
    qsizetype from = 0;
    std::vector<qsizetype> cuts = printBreakPositions(text);
    if (mark > 0) {
        const std::vector<qsizetype> words = cuts;
        for (qsizetype i = 1; i < text.size(); ++i)
            if (QStringView(u".-,;:)]}@+").contains(text[i - 1]) && !text[i].isSpace() &&
                !breaksInsideValue(text, i) && !cutsInsideValue(text, i) &&
                !std::binary_search(words.begin(), words.end(), i))
                cuts.push_back(i);
        std::sort(cuts.begin(), cuts.end());
        // Where a part ends inside a word its line ends in the mark.
        for (qsizetype& cut : cuts)
            if (!std::binary_search(words.begin(), words.end(), cut)) cut = -cut;
    }
    cuts.push_back(text.size());
    for (const qsizetype cut : cuts) {
        const qsizetype to = std::abs(cut);
        // With the blank after it: a line that goes on sets it.
        pieces.push_back(measure(QStringView(text).mid(from, to - from)) + (cut < 0 ? mark : 0));
        from = to;
    }
    const auto linesAt = [&](double width) {
        int count = 1;
        double line = 0;
        for (const double piece : pieces) {
            if (line > 0 && line + piece > width) {
                ++count;
                line = 0;
            }
            line += piece;
        }
        return count;
    };
    double low = *std::max_element(pieces.begin(), pieces.end());
    double high = std::max(oneLine, low);
    if (linesAt(low) <= lines) return std::min(low, oneLine);
    for (int step = 0; step < 24 && high - low > 0.5; ++step) {
        const double mid = (low + high) / 2;
        (linesAt(mid) <= lines ? high : low) = mid;
    }
    return std::min(std::ceil(high), oneLine);
}

// The least width, up to `most`, at which a name with a word wider than
// kLongestUnbrokenName shows whole in its lines, that word broken where the
// cell breaks it (laid out as its cell is); `most` when none is less. Only
// its words that do not break bound it from below.
double brokenNameWidth(const QString& name, const QFont& font, double most) {
    double low = 4 * printTextWidth(QString(QChar{kPrintContinuationMark}), font);
    qsizetype from = 0;
    std::vector<qsizetype> cuts = printBreakPositions(name);
    cuts.push_back(name.size());
    for (const qsizetype to : cuts) {
        const double piece = printTextWidth(name.mid(from, to - from).trimmed(), font);
        if (piece <= PrintableTable::kLongestUnbrokenName) low = std::max(low, piece);
        from = to;
    }
    const auto whole = [&](double width) {
        const PrintTextLayout layout(name, font, PrintableTable::cellOptions(ColumnKind::name, width));
        return !layout.isCut();
    };
    if (low >= most || !whole(most)) return most;
    double high = most;
    for (int step = 0; step < 16 && high - low > 0.5; ++step) {
        const double mid = (low + high) / 2;
        (whole(mid) ? high : low) = mid;
    }
    return std::ceil(high * 1.01) + 1; // as generous as Measure
}

} // namespace

std::vector<PrintColumnNeed> PrintableTable::columnNeeds() const {
    Measure label(printFont(8, QFont::DemiBold));
    Measure text(printFont(7.5));
    Measure figure(printFont(7.5, QFont::Normal, true));
    const double mark = printTextWidth(QString(QChar{kPrintContinuationMark}), printFont(7.5));
    // A column's share of the row, from the preferred widths.
    double preferred = 0;
    for (const PrintTableColumn& column : columns_)
        preferred += column.width.value_or(kDefaultColumnWidth);
    const double room = targetWidth_ - 2 * kHorizontalPadding * static_cast<double>(columns_.size());
    std::vector<PrintColumnNeed> needs(columns_.size());
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        const PrintTableColumn& column = columns_[c];
        PrintColumnNeed& need = needs[c];
        need.label = label(column.label);
        need.labelWord = widestPiece(label, column.label);
        Measure& measure = column.numeric ? figure : text;
        QHash<QString, double> brokenNames; // the names measured laid out, each once
        bool figures = true;
        bool anyText = false;
        std::vector<const QString*> texts;
        texts.reserve(cells_.size());
        for (const QStringList& row : cells_) {
            if (static_cast<qsizetype>(c) >= row.size()) continue;
            const QString& cell = row[qsizetype(c)];
            if (cell.trimmed().isEmpty()) continue;
            anyText = true;
            texts.push_back(&cell);
            // No figure, address or time runs to more than a line of characters.
            constexpr qsizetype kLongestFigure = 64;
            if (figures && !column.kind && !column.numeric && !isPlaceholder(cell))
                figures = cell.size() <= kLongestFigure && looksLikeFigure(cell);
        }
        need.empty = !anyText;
        need.kind = column.kind      ? *column.kind
                    : column.numeric ? ColumnKind::figure
                    : !column.width  ? ColumnKind::text
                    : figures        ? ColumnKind::figure
                                     : ColumnKind::name;
        if (need.kind == ColumnKind::text && column.width && preferred > 0)
            need.floor = std::floor(*column.width / preferred * room);
        for (const QString* whole : texts) {
            // Only the start a cell can show is measured: a name of a million
            // characters costs what a sentence does.
            const QString cell = elidableStart(*whole, targetWidth_ * kMaxNameLines);
            const QStringList lines = cell.split(QLatin1Char('\n'));
            double oneLine = 0;
            for (const QString& line : lines)
                oneLine = std::max(oneLine, measure(elidableStart(line, targetWidth_)));
            need.oneLine = std::max(need.oneLine, oneLine);
            if (need.kind != ColumnKind::name) continue;
            // A figure, an address or a time inside a name is never cut either
            // (a "figure" wider than a long text's least is no figure, nor
            // is a %-escaped name).
            for (const QStringView word : wordsOf(cell))
                if (word.size() > 3 && !word.contains(u'%') && looksLikeFigure(word.toString()))
                    need.figureWord = std::max(need.figureWord, std::min(measure(word), kLongTextLeast));
            // Only a cell wider than the widest lines so far can widen them.
            if (lines.size() > 1) {
                need.twoLines = std::max(need.twoLines, oneLine);
                need.threeLines = std::max(need.threeLines, oneLine);
                continue;
            }
            if (oneLine > need.twoLines)
                need.twoLines = std::max(need.twoLines, linesWidth(measure, cell, oneLine, 2));
            if (oneLine > need.threeLines) {
                // Its words break, marked, after their parts ("@", ".", "-")
                // before the page shrinks for them.
                double three = std::min(linesWidth(measure, cell, oneLine, kMaxNameLines),
                                        linesWidth(measure, cell, oneLine, kMaxNameLines, mark));
                // A word longer than a name may hold its column breaks,
                // marked, before the page would shrink for it.
                if (three > kLongestUnbrokenName) {
                    const QFont font = printFont(7.5, QFont::Normal, column.numeric);
                    auto known = brokenNames.constFind(cell);
                    if (known == brokenNames.cend())
                        known = brokenNames.insert(cell, brokenNameWidth(cell, font, three));
                    three = std::min(three, *known);
                }
                need.threeLines = std::max(need.threeLines, three);
            }
        }
    }
    return needs;
}

namespace {

// One cell of a column that wraps: the widths of its pieces
// (printBreakPositions), each hard line on its own.
// A piece a line cannot break inside without the mark, and its parts: where
// it breaks, marked, when no line holds it (after ".", "-", "@" and the like).
struct Piece {
    double width = 0;
    std::vector<double> parts;
};
using CellPieces = std::vector<std::vector<Piece>>;

CellPieces cellPieces(Measure& measure, const QString& cell) {
    CellPieces lines;
    for (const QString& line : cell.split(QLatin1Char('\n'))) {
        std::vector<Piece>& pieces = lines.emplace_back();
        qsizetype from = 0;
        std::vector<qsizetype> cuts = printBreakPositions(line);
        cuts.push_back(line.size());
        for (const qsizetype to : cuts) {
            const QStringView text = QStringView(line).mid(from, to - from);
            Piece piece{measure(text), {}};
            qsizetype start = 0;
            for (qsizetype i = 0; i < text.size(); ++i) {
                if (i + 1 < text.size() && !QStringView(u".-,;:)]}@+").contains(text[i])) continue;
                piece.parts.push_back(measure(text.mid(start, i + 1 - start)));
                start = i + 1;
            }
            pieces.push_back(std::move(piece));
            from = to;
        }
    }
    return lines;
}

// The lines a cell takes at `width`: a piece wider than that breaks after
// its parts, each line but the last ending in the mark (`mark` wide), and a
// part wider than a line where it must.
int linesAt(const CellPieces& cell, double width, double mark) {
    int count = 0;
    const double room = std::max(width - mark, 1.0);
    for (const std::vector<Piece>& pieces : cell) {
        int lines = 1;
        double line = 0;
        for (const Piece& piece : pieces) {
            if (line > 0 && line + piece.width > width) {
                ++lines;
                line = 0;
            }
            if (piece.width <= width) {
                line += piece.width;
                continue;
            }
            for (double part : piece.parts) {
                if (line > 0 && line + part > room) {
                    ++lines;
                    line = 0;
                }
                if (part > room) {
                    const int more = static_cast<int>(std::ceil(part / room)) - 1;
                    lines += more;
                    part -= more * room;
                }
                line += part;
            }
        }
        count += lines;
    }
    return count;
}

} // namespace

void PrintableTable::balanceColumns(std::vector<double>& widths,
                                    const std::vector<PrintColumnNeed>& needs) const {
    // The columns that wrap: the names and the long text.
    std::vector<std::size_t> open;
    for (std::size_t c = 0; c < needs.size(); ++c)
        if (needs[c].kind != ColumnKind::figure && !needs[c].empty && widths[c] > 0) open.push_back(c);
    if (open.size() < 2) return;
    // A long table is weighed on a sample of its rows.
    constexpr std::size_t kMostRows = 400;
    const std::size_t every = std::max<std::size_t>(1, (cells_.size() + kMostRows - 1) / kMostRows);
    std::vector<std::size_t> rows;
    for (std::size_t r = 0; r < cells_.size(); r += every)
        rows.push_back(r);
    Measure text(printFont(7.5));
    Measure figure(printFont(7.5, QFont::Normal, true));
    const double mark = printTextWidth(QString(QChar{kPrintContinuationMark}), printFont(7.5));
    // What each open column's cells are made of, and each row's lines outside them.
    std::vector<std::vector<CellPieces>> pieces(open.size(), std::vector<CellPieces>(rows.size()));
    std::vector<int> fixed(rows.size(), 1);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const QStringList& row = cells_[rows[k]];
        for (std::size_t c = 0; c < needs.size() && static_cast<qsizetype>(c) < row.size(); ++c) {
            const QString& cell = row[qsizetype(c)];
            const auto at = std::find(open.begin(), open.end(), c);
            if (at == open.end()) {
                if (needs[c].kind == ColumnKind::figure)
                    fixed[k] = std::max(fixed[k], static_cast<int>(cell.count(QLatin1Char('\n'))) + 1);
                continue;
            }
            const bool name = needs[c].kind == ColumnKind::name;
            const QString start = elidableStart(cell, targetWidth_ * (name ? kMaxNameLines : kMaxTextLines));
            pieces[std::size_t(at - open.begin())][k] =
                cellPieces(columns_[c].numeric ? figure : text, start);
        }
    }
    // The table's height in lines as the rows lay it out (a name takes the
    // lines its row needs for its other cells, at least kMaxNameLines, the
    // long text at most kMaxTextLines), and each name cut at its end
    // weighed as sixteen more: a name is worth some height shown whole.
    constexpr long kCutWeight = 16;
    using Lines = std::vector<std::vector<int>>; // per open column, per row
    const auto linesOf = [&](std::size_t i, double width) {
        std::vector<int> lines(rows.size());
        for (std::size_t k = 0; k < rows.size(); ++k)
            lines[k] = linesAt(pieces[i][k], width, mark);
        return lines;
    };
    const auto weigh = [&](const Lines& lines) {
        long total = 0;
        for (std::size_t k = 0; k < rows.size(); ++k) {
            int others = fixed[k];
            for (std::size_t i = 0; i < open.size(); ++i)
                if (needs[open[i]].kind != ColumnKind::name)
                    others = std::max(others, std::min(lines[i][k], kMaxTextLines));
            const int nameLines = std::max(others, kMaxNameLines);
            int height = others;
            for (std::size_t i = 0; i < open.size(); ++i) {
                if (needs[open[i]].kind != ColumnKind::name) continue;
                height = std::max(height, std::min(lines[i][k], nameLines));
                if (lines[i][k] > nameLines) total += kCutWeight;
            }
            total += height;
        }
        return total;
    };
    const auto linesFor = [&](const std::vector<double>& w) {
        Lines lines;
        for (std::size_t i = 0; i < open.size(); ++i)
            lines.push_back(linesOf(i, w[open[i]]));
        return lines;
    };
    // From each column's least, the room goes step by step where it saves
    // the most lines for its width; what saves none goes to the long text.
    std::vector<double> least = widths;
    std::vector<double> most = widths;
    double budget = 0;
    for (const std::size_t c : open) {
        const PrintColumnNeed& n = needs[c];
        const double whole = std::max(n.oneLine, n.label);
        const double lower = n.kind == ColumnKind::name
                                 ? std::max({n.labelWord, n.figureWord, kNameFloor})
                                 : std::max(n.labelWord, std::min(n.oneLine, kLongTextFloor));
        least[c] = std::min(widths[c], lower);
        most[c] = std::max(widths[c], whole);
        budget += widths[c] - least[c];
    }
    std::vector<double> balanced = least;
    Lines lines = linesFor(balanced);
    long now = weigh(lines);
    while (budget > 0.5) {
        double bestRate = 0, bestStep = 0;
        std::size_t best = 0;
        std::vector<int> bestLines;
        for (std::size_t i = 0; i < open.size(); ++i) {
            const std::size_t c = open[i];
            const std::vector<int> kept = std::move(lines[i]);
            for (double step = 2; step < 1024; step *= 2) {
                const double grow = std::min({step, budget, most[c] - balanced[c]});
                if (grow <= 0.01) break;
                lines[i] = linesOf(i, balanced[c] + grow);
                const double rate = static_cast<double>(now - weigh(lines)) / grow;
                // The larger step where two save alike.
                if (rate > bestRate + 1e-9 || (rate > 0 && rate > bestRate - 1e-9 && grow > bestStep)) {
                    bestRate = rate;
                    bestStep = grow;
                    best = i;
                    bestLines = lines[i];
                }
                if (grow < step) break;
            }
            lines[i] = kept;
        }
        if (bestRate <= 0) break;
        balanced[open[best]] += bestStep;
        budget -= bestStep;
        lines[best] = std::move(bestLines);
        now = weigh(lines);
    }
    // What saves no line: to the long text, else to the names in proportion.
    const auto giveRest = [&](std::vector<double>& w, double rest) {
        if (rest <= 0.5) return;
        std::size_t texts = 0;
        double names = 0;
        for (const std::size_t c : open) {
            texts += needs[c].kind == ColumnKind::text ? 1 : 0;
            names += w[c];
        }
        for (const std::size_t c : open)
            w[c] += texts > 0   ? (needs[c].kind == ColumnKind::text ? rest / double(texts) : 0)
                    : names > 0 ? rest * w[c] / names
                                : rest / double(open.size());
    };
    giveRest(balanced, budget);
    // Room given a step at a time may miss a better share that only a
    // larger change finds (the long text narrower and every name wider at
    // once): for each number of lines a name may take, the names as wide
    // as those lines need, the long text the rest.
    double total = 0;
    for (const std::size_t c : open)
        total += widths[c];
    long weight = weigh(linesFor(balanced));
    constexpr int kMostNameLinesTried = 16;
    for (int most_lines = kMaxNameLines; most_lines <= kMostNameLinesTried; ++most_lines) {
        std::vector<double> tried = least;
        for (std::size_t i = 0; i < open.size(); ++i) {
            const std::size_t c = open[i];
            if (needs[c].kind != ColumnKind::name) continue;
            // The cells those lines hold at the column's widest, at `w` too.
            const std::vector<int> widest = linesOf(i, most[c]);
            const auto holds = [&](double w) {
                for (std::size_t k = 0; k < rows.size(); ++k)
                    if (widest[k] <= most_lines && linesAt(pieces[i][k], w, mark) > most_lines) return false;
                return true;
            };
            double low = least[c], high = most[c];
            if (holds(low)) continue;
            for (int step = 0; step < 14 && high - low > 0.5; ++step) {
                const double mid = (low + high) / 2;
                (holds(mid) ? high : low) = mid;
            }
            tried[c] = std::ceil(high);
        }
        double used = 0;
        for (const std::size_t c : open)
            used += tried[c];
        if (used > total + 0.5) continue; // more than the row has
        giveRest(tried, total - used);
        const long w = weigh(linesFor(tried));
        if (w < weight) {
            weight = w;
            balanced = std::move(tried);
        }
    }
    // Only a layout that saves lines replaces the one the levels gave.
    const long before = weigh(linesFor(widths));
    if (weigh(linesFor(balanced)) < before - std::max(1L, before / 50)) widths = std::move(balanced);
}

const PrintableTable::Fit& PrintableTable::fit() const {
    if (fit_) return *fit_;
    Fit fit;
    if (cells_.empty()) {
        // Without rows there is nothing to fit: the preferred widths share the target.
        std::vector<std::optional<double>> preferred;
        for (const auto& column : columns_)
            preferred.push_back(column.width);
        fit.widths = printableColumnWidths(preferred, targetWidth_);
        fit.kinds.assign(columns_.size(), ColumnKind::name);
    } else {
        const std::vector<PrintColumnNeed> needs = columnNeeds();
        fit.widths = fitPrintColumns(needs, targetWidth_);
        balanceColumns(fit.widths, needs);
        for (const PrintColumnNeed& need : needs)
            fit.kinds.push_back(need.kind);
    }
    fit_ = std::move(fit);
    return *fit_;
}

const std::vector<double>& PrintableTable::columnWidths() const {
    return fit().widths;
}

double PrintableTable::rowWidth() const {
    const std::vector<double>& widths = columnWidths();
    return std::accumulate(widths.begin(), widths.end(), 0.0) +
           2 * kHorizontalPadding * static_cast<double>(widths.size());
}

PrintTextLayout::Options PrintableTable::cellOptions(ColumnKind kind, double width) {
    PrintTextLayout::Options options;
    options.width = width;
    // A name wraps over up to three lines and then gives way by whole words;
    // the long text wraps over the lines it needs. Both break at the joints
    // of a path or a target, and inside a piece only when the piece is wider
    // than its column, where the line ends in the continuation mark: the fit
    // gives a name's words up to kLongestUnbrokenName their room, and a row
    // that had to give way breaks them too rather than lose characters.
    options.maxLines = kind == ColumnKind::text ? kMaxTextLines : kMaxNameLines;
    options.breakAfterMarks = true;
    options.breakInsideWords = true;
    options.elideWholeWords = kind == ColumnKind::name;
    // A figure, a date, an address stays on its line: its column holds it.
    options.wrap = kind != ColumnKind::figure;
    return options;
}

PrintableTable::RowLayout PrintableTable::layoutRow(const QStringList& texts, bool header) const {
    RowLayout row;
    const std::vector<double>& widths = columnWidths();
    const double verticalPadding = header ? kHeaderVerticalPadding : kCellVerticalPadding;
    const auto cellAt = [&](std::size_t i, int nameLines) {
        const PrintTableColumn& column = columns_[i];
        const ColumnKind kind = fit().kinds[i];
        PrintTextLayout::Options options = header ? PrintTextLayout::Options{} : cellOptions(kind, widths[i]);
        options.width = widths[i];
        options.alignment = column.alignment;
        if (!header && kind == ColumnKind::name) options.maxLines = nameLines;
        // Long labels wrap between words.
        if (header) options.breakInsideWords = false;
        const QFont font =
            header ? printFont(8, QFont::DemiBold) : printFont(7.5, QFont::Normal, column.numeric);
        // A column without width shows only its padding.
        QString text =
            widths[i] >= 1 && static_cast<qsizetype>(i) < texts.size() ? texts[qsizetype(i)] : QString();
        // A figure wider than its column (the row gave way so that its page
        // stays legible) shows its start.
        if (!options.wrap && !text.isEmpty()) {
            QStringList lines = text.split(QLatin1Char('\n'));
            for (QString& line : lines)
                line = elideForPrint(line, font, widths[i], false);
            text = lines.join(QLatin1Char('\n'));
        }
        return std::make_shared<PrintTextLayout>(text, font, options);
    };
    row.cells.resize(columns_.size());
    // The other cells first: a name may take as many lines as they need
    // before it gives way (never fewer than kMaxNameLines).
    double others = 0;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (!header && fit().kinds[i] == ColumnKind::name) continue;
        row.cells[i] = cellAt(i, kMaxNameLines);
        others = std::max(others, row.cells[i]->height());
    }
    const int nameLines = std::max(
        kMaxNameLines, static_cast<int>(std::floor(others / printLineSpacing(printFont(7.5)) + 0.01)));
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (!row.cells[i]) row.cells[i] = cellAt(i, nameLines);
    for (const auto& cell : row.cells)
        row.height = std::max(row.height, cell->height() + 2 * verticalPadding);
    return row;
}

bool PrintableTable::layoutRows(const LayoutProgress& progress) {
    if (laidOut_) return true;
    constexpr std::size_t kRowsBetweenReports = 200;
    QStringList labels;
    for (const auto& column : columns_)
        labels.push_back(column.label);
    headerRow_ = layoutRow(labels, true);
    rows_.clear();
    rows_.reserve(cells_.size());
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        if (progress && i % kRowsBetweenReports == 0 && !progress(i, cells_.size())) {
            rows_.clear();
            return false;
        }
        rows_.push_back(layoutRow(cells_[i], false));
    }
    laidOut_ = true;
    return true;
}

double PrintableTable::layout(double) {
    layoutRows();
    double height = headerRow_.height + kDividerHeight;
    for (const RowLayout& row : rows_)
        height += row.height + kDividerHeight;
    return height;
}

void PrintableTable::paint(QPainter& painter, QPointF topLeft) const {
    const double width = rowWidth();
    const auto paintRow = [&](const RowLayout& row, double y, double verticalPadding) {
        double x = topLeft.x();
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            row.cells[i]->draw(painter, QPointF(x + kHorizontalPadding, y + verticalPadding));
            x += columnWidths()[i] + 2 * kHorizontalPadding;
        }
    };
    // Whoever checks the prints learns which value each cell shows, and where.
    const auto reportRow = [&](std::size_t r, double y) {
        if (!printedcells::listening() || r >= cells_.size()) return;
        double x = topLeft.x();
        for (std::size_t i = 0; i < rows_[r].cells.size(); ++i) {
            const QString value =
                static_cast<qsizetype>(i) < cells_[r].size() ? cells_[r][qsizetype(i)] : QString();
            if (!value.trimmed().isEmpty() && columnWidths()[i] >= 1)
                printedcells::report(painter,
                                     QRectF(x + kHorizontalPadding, y + kCellVerticalPadding,
                                            columnWidths()[i], rows_[r].cells[i]->height()),
                                     value);
            x += columnWidths()[i] + 2 * kHorizontalPadding;
        }
    };
    double y = topLeft.y();
    painter.fillRect(QRectF(topLeft.x(), y, width, headerRow_.height), kHeaderBackground);
    paintRow(headerRow_, y, kHeaderVerticalPadding);
    y += headerRow_.height;
    drawDivider(painter, topLeft.x(), y, width);
    y += kDividerHeight;
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const RowLayout& row = rows_[r];
        reportRow(r, y);
        paintRow(row, y, kCellVerticalPadding);
        y += row.height;
        drawDivider(painter, topLeft.x(), y, width);
        y += kDividerHeight;
    }
}

double PrintableTable::headerHeight() const {
    return headerRow_.height + kDividerHeight;
}

std::vector<double> PrintableTable::rowHeights() const {
    std::vector<double> heights;
    heights.reserve(rows_.size());
    for (const RowLayout& row : rows_)
        heights.push_back(row.height + kDividerHeight);
    return heights;
}

PrintableTable PrintableTable::rows(std::size_t begin, std::size_t end) const {
    end = std::min(end, cells_.size());
    begin = std::min(begin, end);
    // Every part keeps the whole table's columns.
    PrintableTable part(columns_,
                        std::vector<QStringList>(cells_.begin() + static_cast<std::ptrdiff_t>(begin),
                                                 cells_.begin() + static_cast<std::ptrdiff_t>(end)),
                        targetWidth_, fit());
    if (laidOut_) {
        // The rows keep their layout: a table laid out once is never laid out again.
        part.headerRow_ = headerRow_;
        part.rows_.assign(rows_.begin() + static_cast<std::ptrdiff_t>(begin),
                          rows_.begin() + static_cast<std::ptrdiff_t>(end));
        part.laidOut_ = true;
    }
    return part;
}

PrintBlock::Split PrintableTable::split(double maxHeight) const {
    double height = headerRow_.height + kDividerHeight;
    std::size_t fitting = 0;
    while (fitting < rows_.size() && height + rows_[fitting].height + kDividerHeight <= maxHeight) {
        height += rows_[fitting].height + kDividerHeight;
        ++fitting;
    }
    if (fitting == 0 || fitting == rows_.size()) return {};
    return {std::make_shared<PrintableTable>(rows(0, fitting)),
            std::make_shared<PrintableTable>(rows(fitting, cells_.size()))};
}

} // namespace quorvane

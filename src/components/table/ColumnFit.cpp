#include "components/table/ColumnFit.h"

#include <algorithm>
#include <cmath>

namespace quorvane {

namespace {
// Declared widths are a guide measured in another font: a text up to a
// quarter wider than declared is still a short text, shown whole.
constexpr double kShortSlack = 1.25;
} // namespace

std::vector<double> fitColumnWidths(const std::vector<ColumnNeed>& columns, double available, double padding,
                                    double flexibleLeast) {
    std::vector<double> widths(columns.size(), 0);
    std::vector<std::size_t> flexible, longText, shortText;
    double spent = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ColumnNeed& c = columns[i];
        if (c.userWidth) {
            widths[i] = *c.userWidth;
        } else if (!c.declared) {
            flexible.push_back(i);
            continue;
        } else if (c.drawn) {
            // Drawn cells fit their declared width; a longer heading widens it.
            widths[i] = std::max(*c.declared, c.least);
        } else if (isShortText(c)) {
            const double widest = std::max(c.typical, c.widest);
            widths[i] = std::max(c.least, std::min(widest, *c.declared * kShortSlack));
            shortText.push_back(i);
        } else {
            longText.push_back(i);
            continue;
        }
        spent += widths[i] + padding;
    }

    // A flexible column keeps `flexibleLeast`, or less when its measured
    // cells fit on their two lines in less (and its header does).
    const auto flexibleLeastOf = [&](std::size_t i) {
        const ColumnNeed& c = columns[i];
        const double widest = std::max(c.typical, c.widest);
        return widest > 0 ? std::min(flexibleLeast, std::max(c.least, std::ceil(widest / 2))) : flexibleLeast;
    };
    double flexibleNeed = 0;
    for (std::size_t i : flexible)
        flexibleNeed += flexibleLeastOf(i) + padding;

    // Long declared texts: their declared width while the flexible columns
    // keep their least, else a proportional share down to their header (or
    // to the readable width they keep).
    const auto longLeastOf = [&](std::size_t i) {
        return std::max(columns[i].least, std::min(columns[i].keep, *columns[i].declared));
    };
    double wanted = 0;
    for (std::size_t i : longText)
        wanted += *columns[i].declared;
    const double room = available - spent - flexibleNeed - static_cast<double>(longText.size()) * padding;
    const double scale = wanted > 0 ? std::clamp(room / wanted, 0.0, 1.0) : 1.0;
    for (std::size_t i : longText) {
        widths[i] = std::max(longLeastOf(i), std::floor(*columns[i].declared * scale));
        spent += widths[i] + padding;
    }

    // Still wider than the table (with the flexible columns at their least):
    // the short columns give up what they took beyond their typical content
    // (a rare longer cell wraps to its second line), then give way down to
    // their headers (their cells wrap between words or end in "…"), in
    // proportion; beyond that the table scrolls sideways.
    const auto giveWay = [&](const auto& floorOf) {
        const double shortfall = spent + flexibleNeed - available;
        if (shortfall <= 0) return;
        double slack = 0;
        for (std::size_t i : shortText)
            slack += std::max(0.0, widths[i] - floorOf(i));
        if (slack <= 0) return;
        const double share = std::min(1.0, shortfall / slack);
        for (std::size_t i : shortText) {
            const double give = std::ceil(std::max(0.0, widths[i] - floorOf(i)) * share);
            widths[i] -= give;
            spent -= give;
        }
    };
    giveWay([&](std::size_t i) { return std::max(columns[i].least, columns[i].typical); });
    giveWay([&](std::size_t i) { return columns[i].least; });

    if (!flexible.empty()) {
        const double each = std::floor((available - spent) / static_cast<double>(flexible.size()) - padding);
        for (std::size_t i : flexible)
            widths[i] = std::max(flexibleLeastOf(i), each);
    }
    return widths;
}

bool isShortText(const ColumnNeed& column) {
    return column.declared && column.typical <= *column.declared * kShortSlack;
}

void measureCells(ColumnNeed& need, std::vector<double> widths, double margin) {
    need.widest = widths.empty() ? 0 : std::ceil(*std::max_element(widths.begin(), widths.end())) + margin;
    need.typical = std::ceil(typicalWidth(std::move(widths))) + margin;
}

double typicalWidth(std::vector<double> widths) {
    if (widths.empty()) return 0;
    const auto k = static_cast<std::size_t>(std::floor(0.9 * static_cast<double>(widths.size() - 1)));
    std::nth_element(widths.begin(), widths.begin() + static_cast<std::ptrdiff_t>(k), widths.end());
    return widths[k];
}

} // namespace quorvane

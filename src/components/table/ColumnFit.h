#pragma once

// How the columns of a table share its width. A short column (a time, an ID,
// an address) is as wide as its typical content, so it neither cuts it nor
// wastes room; long texts (the description) take what is left; a width the
// user set by dragging stays as it is. Pure computation: the tables measure
// their header and cells and apply the result.

#include <optional>
#include <vector>

namespace quorvane {

struct ColumnNeed {
    std::optional<double> userWidth{}; // set by a drag: kept exactly
    std::optional<double> declared{};  // the caller's width; none: a flexible column
    double least = 0;                  // the header's width: never narrower
    double typical = 0;                // what the cells typically need on one line
    double widest = 0;                 // what the widest cell needs on one line (0: as typical)
    bool drawn = false;                // cells drawn by the caller: the declared width is what they need
    double keep = 0; // a long declared text gives way no further than this (or its declared width)
};

// Content widths (cell padding excluded), one per column, for `available`
// pixels of section width (padding included):
//  - user widths are kept; drawn columns get their declared width, or their
//    header's when that is wider;
//  - a declared column whose typical content fits its declared width, or is
//    at most a quarter wider, is short: it gets the width of its widest
//    cell up to a quarter more than declared (never less than `least`), so
//    an address or a time is shown whole, never wrapped;
//  - a declared column whose content is longer gets its declared width when
//    the flexible columns keep their least, and gives way down to `least`
//    (or `keep`) otherwise;
//  - when the flexible columns would still get less than their least, the
//    short columns give up what lies beyond their typical cell, then give
//    way down to their headers, in proportion;
//  - the flexible columns share the rest, each at least `flexibleLeast`, or
//    half its widest cell (two lines of it) when that is less (with
//    measured cells).
std::vector<double> fitColumnWidths(const std::vector<ColumnNeed>& columns, double available, double padding,
                                    double flexibleLeast);

// A declared column whose typical cell fits its declared width, or is at
// most a quarter wider: a short text, shown whole.
bool isShortText(const ColumnNeed& column);

// The width most of `widths` fit in (the 90th percentile); 0 for none.
double typicalWidth(std::vector<double> widths);
// Sets the need's typical and widest widths from its cells' one-line widths,
// rounded up, with `margin` added.
void measureCells(ColumnNeed& need, std::vector<double> widths, double margin);

} // namespace quorvane

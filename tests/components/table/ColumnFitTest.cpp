// How a table's columns share its width: short columns fit their typical
// content, long texts and flexible columns take the rest, user widths stay.

#include "components/table/ColumnFit.h"

#include <gtest/gtest.h>

using namespace quorvane;

namespace {

constexpr double kPad = 16;
constexpr double kFlexLeast = 120;

struct FitCase {
    const char* name;
    std::vector<ColumnNeed> columns;
    double available;
    std::vector<double> expected;
};

ColumnNeed declared(double width, double typical, double least = 50) {
    return ColumnNeed{.declared = width, .least = least, .typical = typical};
}
ColumnNeed flexible(double least = 50) {
    return ColumnNeed{.least = least};
}

class FitColumns : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitColumns, ShareTheWidth) {
    const FitCase& c = GetParam();
    EXPECT_EQ(fitColumnWidths(c.columns, c.available, kPad, kFlexLeast), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FitColumns,
    ::testing::Values(
        // Event-like: a wide declared Server column shrinks to its short names,
        // the description takes the spare width.
        FitCase{"ShortColumnsFitTheirContent",
                {declared(180, 124), declared(70, 20, 60), declared(180, 118), flexible()},
                910,
                {124, 60, 118, 910 - (124 + 60 + 118) - 4 * kPad}},
        // A short column shows its widest cell whole, up to a quarter over its declared width.
        FitCase{"ShortColumnShowsItsWidestCell",
                {ColumnNeed{.declared = 120, .least = 20, .typical = 90, .widest = 104},
                 ColumnNeed{.declared = 100, .least = 20, .typical = 60, .widest = 190}, flexible()},
                700,
                {104, 125, 700 - 104 - 125 - 3 * kPad}},
        // An address a little wider than declared (another font) is still short.
        FitCase{"SlightlyWiderShortTextIsShownWhole",
                {declared(90, 104), flexible()},
                600,
                {104, 600 - 104 - 2 * kPad}},
        // Content much wider than declared: the declared width while there is room.
        FitCase{"LongTextKeepsItsDeclaredWidth",
                {declared(180, 260), flexible()},
                900,
                {180, 900 - 180 - 2 * kPad}},
        // Too little room: the long text gives way so the flexible column keeps its least.
        FitCase{"LongTextGivesWayToTheFlexibleLeast",
                {declared(300, 95), declared(180, 260, 60), flexible()},
                400,
                {95, 400 - 95 - 3 * kPad - kFlexLeast, kFlexLeast}},
        // …but never below its header; then the short columns give way too
        // (here the first by the 138 px still missing).
        FitCase{"NeverBelowTheHeader",
                {declared(300, 280), declared(180, 260, 90), flexible()},
                400,
                {142, 90, kFlexLeast}},
        // User widths stay; drawn cells keep the declared width; typical
        // content below the header's width gets the header's width.
        FitCase{"UserDrawnAndHeaderWidths",
                {ColumnNeed{.userWidth = 210, .declared = 80, .least = 40, .typical = 30},
                 ColumnNeed{.declared = 90, .least = 40, .typical = 10, .drawn = true}, declared(120, 20, 70),
                 flexible()},
                800,
                {210, 90, 70, 800 - (210 + 90 + 70) - 4 * kPad}},
        // A drawn column whose heading is longer than its declared width
        // (a translated heading) widens to the heading.
        FitCase{"DrawnColumnWidensToItsHeader",
                {ColumnNeed{.declared = 60, .least = 84, .typical = 10, .drawn = true}, flexible()},
                500,
                {84, 500 - 84 - 2 * kPad}},
        // Short columns shown at their widest leave too little for the
        // description: they give back what lies beyond their typical text.
        FitCase{"ShortColumnsGiveWayToTheFlexibleLeast",
                {ColumnNeed{.declared = 150, .least = 40, .typical = 140, .widest = 180},
                 ColumnNeed{.declared = 100, .least = 40, .typical = 80, .widest = 120}, flexible()},
                430,
                {161, 101, kFlexLeast}},
        // Two flexible columns split the rest evenly, never below their least.
        FitCase{"FlexibleColumnsShare", {flexible(), flexible()}, 500, {234, 234}},
        // The short columns give way down to their headers, not further: then the table scrolls.
        FitCase{"FlexibleLeastInANarrowTable", {declared(100, 100), flexible()}, 150, {50, kFlexLeast}},
        FitCase{"ShortColumnsGiveWayInProportionToTheirHeaders",
                {declared(140, 140, 70), declared(100, 100, 60), flexible()},
                140 + 100 + 3 * kPad + kFlexLeast - 55,
                {140 - 35, 100 - 20, kFlexLeast}},
        // A long text declared readable (an endpoint) keeps that width while a
        // short column gives way; a flexible column of shorter cells needs no
        // more than two lines of them.
        FitCase{"ReadableLongTextIsKept",
                {declared(170, 140, 70),
                 ColumnNeed{.declared = 250, .least = 60, .typical = 400, .keep = 240},
                 ColumnNeed{.least = 40, .typical = 150, .widest = 180}},
                500,
                {122, 240, 90}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypicalWidth, IsTheNinetiethPercentile) {
    EXPECT_EQ(typicalWidth({}), 0);
    EXPECT_EQ(typicalWidth({42}), 42);
    std::vector<double> widths;
    for (int i = 1; i <= 100; ++i)
        widths.push_back(i);
    widths.push_back(5000); // one outlier does not widen the column
    EXPECT_EQ(typicalWidth(widths), 91);
}

} // namespace

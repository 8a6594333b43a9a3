// TimelineRangeSelection and the time chart's pointer: the 250 ms commit, the
// immediate commit on release, clearing (also while a drag's listener is
// wired synchronously), and drags and clicks on the chart widget.
//
// Waits only guard against hanging; no assertion depends on how long a step took.

#include "components/charts/time/TimeSeriesChartView.h"
#include "components/charts/time/TimelineRangeSelection.h"
#include "support/QtTestPrinters.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

constexpr DateRange kFirst{1000, 5000};
constexpr DateRange kSecondRange{2000, 9000};
constexpr int kGuardMs = 3000;

// What a view does: every change of the drag range goes to dragRangeChanged.
void watchLikeAView(TimelineRangeSelection& selection) {
    QObject::connect(&selection, &TimelineRangeSelection::dragRangeDidChange, &selection,
                     [&selection](OptionalDateRange range) { selection.dragRangeChanged(range); });
}

} // namespace

TEST(TimelineRangeSelection, StartsEmpty) {
    TimelineRangeSelection selection;
    EXPECT_FALSE(selection.dragRange());
    EXPECT_FALSE(selection.committedRange());
    EXPECT_FALSE(selection.lastNonNilDragRange());
    EXPECT_FALSE(selection.hasPendingCommit());
    EXPECT_FALSE(selection.hasRange());
}

TEST(TimelineRangeSelection, DragEndingEarlyCommitsOnceAtRelease) {
    TimelineRangeSelection selection;
    QSignalSpy committed(&selection, &TimelineRangeSelection::committedRangeDidChange);
    selection.setDragRange(kFirst);
    selection.dragRangeChanged(kFirst);
    EXPECT_TRUE(selection.hasRange()); // only the drag range so far
    EXPECT_FALSE(selection.committedRange());
    EXPECT_TRUE(selection.hasPendingCommit());

    selection.setDragRange(std::nullopt);
    selection.dragRangeChanged(std::nullopt);
    EXPECT_EQ(selection.committedRange(), kFirst);
    EXPECT_FALSE(selection.lastNonNilDragRange());
    EXPECT_FALSE(selection.hasPendingCommit()); // the delayed commit was cancelled
    EXPECT_FALSE(selection.hasPendingCommit()); // nothing is left that could commit later
    EXPECT_EQ(committed.count(), 1);
}

TEST(TimelineRangeSelection, RestingCommitsThenReleaseDoesNotNotifyAgain) {
    TimelineRangeSelection selection;
    QSignalSpy committed(&selection, &TimelineRangeSelection::committedRangeDidChange);
    selection.dragRangeChanged(kFirst);
    ASSERT_TRUE(QTest::qWaitFor([&] { return selection.committedRange().has_value(); }, kGuardMs));
    EXPECT_EQ(selection.committedRange(), kFirst);
    EXPECT_EQ(selection.lastNonNilDragRange(), kFirst); // kept for the release

    selection.dragRangeChanged(std::nullopt);
    EXPECT_EQ(selection.committedRange(), kFirst);
    EXPECT_EQ(committed.count(), 1); // the same range: no second notification
}

TEST(TimelineRangeSelection, EachReportRestartsTheWaitAndTheLastRangeWins) {
    TimelineRangeSelection selection;
    QSignalSpy committed(&selection, &TimelineRangeSelection::committedRangeDidChange);
    selection.dragRangeChanged(kFirst);
    selection.dragRangeChanged(kFirst); // the same range again restarts the wait
    selection.dragRangeChanged(kSecondRange);
    EXPECT_TRUE(selection.hasPendingCommit());
    ASSERT_TRUE(QTest::qWaitFor([&] { return committed.count() > 0; }, kGuardMs));
    EXPECT_FALSE(selection.hasPendingCommit()); // nothing is left that could commit later
    ASSERT_EQ(committed.count(), 1);
    EXPECT_EQ(selection.committedRange(), kSecondRange);
}

TEST(TimelineRangeSelection, ReleaseWithoutAReportedRangeChangesNothing) {
    TimelineRangeSelection selection;
    QSignalSpy committed(&selection, &TimelineRangeSelection::committedRangeDidChange);
    selection.dragRangeChanged(std::nullopt);
    EXPECT_FALSE(selection.committedRange());

    // After a clear during a drag, the drag's end commits nothing.
    selection.dragRangeChanged(kFirst);
    selection.clear();
    selection.dragRangeChanged(std::nullopt);
    EXPECT_FALSE(selection.hasPendingCommit()); // nothing is left that could commit later
    EXPECT_FALSE(selection.committedRange());
    EXPECT_EQ(committed.count(), 0);
}

TEST(TimelineRangeSelection, ClearDropsThePendingCommit) {
    TimelineRangeSelection selection;
    selection.setDragRange(kFirst);
    selection.dragRangeChanged(kFirst);
    selection.clear();
    EXPECT_FALSE(selection.hasPendingCommit());
    EXPECT_FALSE(selection.hasRange());
    EXPECT_FALSE(selection.hasPendingCommit()); // nothing is left that could commit later
    EXPECT_FALSE(selection.committedRange());
}

TEST(TimelineRangeSelection, ClearWithASynchronousListenerDoesNotRecommit) {
    // A view forwards every drag-range change at once; clearing writes none to
    // the drag range, which must not commit the range it is throwing away.
    TimelineRangeSelection selection;
    watchLikeAView(selection);
    QSignalSpy committed(&selection, &TimelineRangeSelection::committedRangeDidChange);
    selection.setDragRange(kFirst);
    ASSERT_TRUE(QTest::qWaitFor([&] { return selection.committedRange().has_value(); }, kGuardMs));
    selection.setDragRange(kSecondRange); // a second drag, not yet committed

    selection.clear();
    EXPECT_FALSE(selection.dragRange());
    EXPECT_FALSE(selection.committedRange());
    EXPECT_FALSE(selection.lastNonNilDragRange());
    EXPECT_FALSE(selection.hasPendingCommit());
    EXPECT_FALSE(selection.hasPendingCommit()); // nothing is left that could commit later
    EXPECT_FALSE(selection.committedRange());
    ASSERT_EQ(committed.count(), 2); // the first commit, then none
    EXPECT_FALSE(committed.at(1).at(0).value<OptionalDateRange>());
}

TEST(TimelineRangeSelection, ListenerThatClearsOnCommitIsNotReentered) {
    TimelineRangeSelection selection;
    int commits = 0;
    QObject::connect(&selection, &TimelineRangeSelection::committedRangeDidChange, &selection,
                     [&](OptionalDateRange range) {
                         if (!range) return;
                         ++commits;
                         selection.dragRangeChanged(std::nullopt); // a second release, synchronously
                     });
    selection.dragRangeChanged(kFirst);
    selection.dragRangeChanged(std::nullopt);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(selection.committedRange(), kFirst);
}

TEST(TimelineRangeSelection, WritesNotifyOnlyOnChange) {
    TimelineRangeSelection selection;
    QSignalSpy drag(&selection, &TimelineRangeSelection::dragRangeDidChange);
    QSignalSpy committed(&selection, &TimelineRangeSelection::committedRangeDidChange);
    selection.setDragRange(kFirst);
    selection.setDragRange(DateRange{1000, 5000});
    selection.setDragRange(std::nullopt);
    selection.setCommittedRange(std::nullopt);
    selection.setCommittedRange(kSecondRange);
    selection.setCommittedRange(kSecondRange);
    EXPECT_EQ(drag.count(), 2);
    EXPECT_EQ(committed.count(), 1);
}

namespace {

struct ChartFixture : ::testing::Test {
    ChartFixture() {
        TimeSeriesChart definition;
        const std::int64_t start = 1'700'000'000'000;
        for (int i = 0; i <= 60; ++i)
            definition.data.push_back({start + i * 60'000LL, u"Calls"_s, double(i % 7)});
        definition.yLabel = u"Calls"_s;
        definition.exportFilename = u"Client Stats Timeline"_s;
        chart.setDefinition(definition);
        chart.resize(600, chart.height());
        chart.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
    }
    QPoint plotPoint(double fraction) const {
        const TimePlotLayout l = chart.definition().layout(chart.chartRect(), chart.paintContext());
        return QPointF(l.plot.left() + l.plot.width() * fraction, l.plot.center().y()).toPoint();
    }
    std::optional<std::int64_t> dateAt(QPoint p) const {
        return chart.definition().dateAt(chart.chartRect(), p.x(), chart.paintContext());
    }
    TimeSeriesChartView chart;
};

} // namespace

TEST_F(ChartFixture, DragAcrossThePlotWritesTheRangeAndNoneAtTheEnd) {
    TimelineRangeSelection selection;
    connectTimeline(chart, selection);
    QSignalSpy edits(&chart, &TimeSeriesChartView::rangeSelectionEdited);
    QWidget* canvas = chart.canvas();
    const QPoint from = plotPoint(0.6), to = plotPoint(0.2);
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    QTest::mouseMove(canvas, plotPoint(0.4));
    QTest::mouseMove(canvas, to);
    ASSERT_GE(edits.count(), 1);
    const auto dragged = edits.last().at(0).value<OptionalDateRange>();
    ASSERT_TRUE(dragged);
    EXPECT_EQ(dragged->lower, dateAt(to)); // dragging leftwards still gives lower ≤ upper
    EXPECT_EQ(dragged->upper, dateAt(from));
    EXPECT_EQ(selection.dragRange(), dragged);
    EXPECT_EQ(chart.definition().visibleBand(), dragged); // the band follows the drag

    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
    EXPECT_FALSE(edits.last().at(0).value<OptionalDateRange>());
    EXPECT_FALSE(selection.dragRange());
    EXPECT_EQ(selection.committedRange(), dragged); // committed at once on release
    EXPECT_EQ(chart.definition().bandRange, dragged);
    EXPECT_FALSE(chart.definition().selection); // range selection on: no marked date
}

TEST_F(ChartFixture, AClickWithRangeSelectionOnDoesNothing) {
    chart.setUseRangeSelection(true);
    QSignalSpy edits(&chart, &TimeSeriesChartView::rangeSelectionEdited);
    QSignalSpy marks(&chart, &TimeSeriesChartView::selectionEdited);
    QTest::mouseClick(chart.canvas(), Qt::LeftButton, {}, plotPoint(0.5));
    EXPECT_EQ(edits.count(), 0);
    EXPECT_EQ(marks.count(), 0);
}

TEST_F(ChartFixture, ClicksMarkADateAndTheSameDateClearsIt) {
    QSignalSpy marks(&chart, &TimeSeriesChartView::selectionEdited);
    QTest::mouseClick(chart.canvas(), Qt::LeftButton, {}, plotPoint(0.5));
    ASSERT_EQ(marks.count(), 1);
    EXPECT_EQ(chart.selection(), dateAt(plotPoint(0.5)));
    QTest::mouseClick(chart.canvas(), Qt::LeftButton, {}, plotPoint(0.7));
    EXPECT_EQ(chart.selection(), dateAt(plotPoint(0.7))); // elsewhere: moves
    QTest::mouseClick(chart.canvas(), Qt::LeftButton, {}, plotPoint(0.7));
    EXPECT_FALSE(chart.selection()); // the same date: cleared
    // Outside the plot there is no date: nothing happens.
    QTest::mouseClick(chart.canvas(), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_EQ(marks.count(), 3);
}

TEST_F(ChartFixture, SeveralChartsShareOneSelection) {
    TimeSeriesChartView other;
    other.setDefinition(chart.definition());
    TimelineRangeSelection selection;
    connectTimeline(chart, selection);
    connectTimeline(other, selection);
    selection.setDragRange(kFirst);
    EXPECT_EQ(other.definition().visibleBand(), kFirst);
    selection.setCommittedRange(kSecondRange);
    selection.setDragRange(std::nullopt);
    EXPECT_EQ(other.definition().visibleBand(), kSecondRange);
    EXPECT_EQ(chart.definition().visibleBand(), kSecondRange);
}

namespace {

// A drag as a hand makes it: a press, `steps` moves along the way (none: a
// flick), a release where the pointer stopped.
void dragAcross(QWidget* canvas, QPoint from, QPoint to, int steps) {
    QTest::mousePress(canvas, Qt::LeftButton, {}, from);
    for (int i = 1; i <= steps; ++i)
        QTest::mouseMove(canvas, from + (to - from) * i / steps);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
}

// A shown chart of a point at each of `times`, bound to a selection.
void showBound(TimeSeriesChartView& chart, TimelineRangeSelection& selection,
               const std::vector<std::int64_t>& times) {
    TimeSeriesChart definition;
    for (const std::int64_t t : times)
        definition.data.push_back({t, u"Calls"_s, 3});
    definition.yLabel = u"Calls"_s;
    chart.setDefinition(definition);
    chart.resize(700, chart.height());
    chart.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&chart));
    connectTimeline(chart, selection);
}

} // namespace

// Series of one instant (every point at one time: the axis is padded around
// it and a band stretches it), a few points and a long run, dragged either
// way at several speeds: the committed range runs from the time under the
// press to the time under the release, both read on the axis shown when the
// drag began; the band then shows inside the axis.
TEST(TimeChartDrag, TheCommittedRangeIsTheTimesUnderPressAndRelease) {
    const std::int64_t start = 1'700'000'000'000;
    struct Shape {
        const char* name;
        std::vector<std::int64_t> offsets; // ms after start
    };
    std::vector<Shape> shapes{
        {"one instant", {60'000, 60'000, 60'000}}, {"two points", {0, 600'000}}, {"a long run", {}}};
    for (int i = 0; i <= 240; ++i)
        shapes[2].offsets.push_back(i * 15'000LL);
    const std::vector<std::pair<double, double>> drags{{0.3, 0.65}, {0.65, 0.3}, {0.05, 0.95}, {0.9, 0.1}};
    for (const Shape& shape : shapes)
        for (const auto& [fromAt, toAt] : drags)
            for (const int steps : {0, 1, 3, 12, 40}) {
                SCOPED_TRACE(std::string(shape.name) + " from " + std::to_string(fromAt) + " to " +
                             std::to_string(toAt) + " in " + std::to_string(steps) + " moves");
                TimeSeriesChartView chart;
                TimelineRangeSelection selection;
                std::vector<std::int64_t> times;
                for (const std::int64_t offset : shape.offsets)
                    times.push_back(start + offset);
                showBound(chart, selection, times);

                const TimePlotLayout before =
                    chart.definition().layout(chart.chartRect(), chart.paintContext());
                const auto at = [&](double f) {
                    return QPointF(before.plot.left() + before.plot.width() * f, before.plot.center().y())
                        .toPoint();
                };
                const QPoint from = at(fromAt), to = at(toAt);
                const std::int64_t pressTime = *before.dateAt(from.x());
                const std::int64_t releaseTime = *before.dateAt(to.x());
                dragAcross(chart.canvas(), from, to, steps);

                const OptionalDateRange committed = selection.committedRange();
                ASSERT_TRUE(committed);
                EXPECT_EQ(committed->lower, std::min(pressTime, releaseTime));
                EXPECT_EQ(committed->upper, std::max(pressTime, releaseTime));
                EXPECT_FALSE(selection.dragRange());
                EXPECT_FALSE(chart.isDragging());
                // After the drag the axis holds the band and every point.
                const TimePlotLayout after =
                    chart.definition().layout(chart.chartRect(), chart.paintContext());
                for (const std::int64_t t : {committed->lower, committed->upper,
                                             start + shape.offsets.front(), start + shape.offsets.back()}) {
                    EXPECT_GE(after.mapX(t), after.plot.left() - 0.5);
                    EXPECT_LE(after.mapX(t), after.plot.right() + 0.5);
                }
            }
}

// Under a drag the axis stands still: every move reads its time on the axis
// the press saw, so the band's far edge is always the time under the pointer.
TEST(TimeChartDrag, TheAxisHoldsStillUnderADrag) {
    TimeSeriesChartView chart;
    TimelineRangeSelection selection;
    showBound(chart, selection, {1'700'000'060'000});
    const TimePlotLayout before = chart.definition().layout(chart.chartRect(), chart.paintContext());
    const QPoint from = QPointF(before.plot.left() + 20, before.plot.center().y()).toPoint();
    QTest::mousePress(chart.canvas(), Qt::LeftButton, {}, from);
    for (int x = from.x() + 10; x < before.plot.right(); x += 37) {
        QTest::mouseMove(chart.canvas(), QPoint(x, from.y()));
        const TimePlotLayout now = chart.definition().layout(chart.chartRect(), chart.paintContext());
        EXPECT_DOUBLE_EQ(now.x.d0, before.x.d0);
        EXPECT_DOUBLE_EQ(now.x.d1, before.x.d1);
        ASSERT_TRUE(selection.dragRange());
        EXPECT_EQ(selection.dragRange()->upper, before.dateAt(x));
    }
    QTest::mouseRelease(chart.canvas(), Qt::LeftButton, {}, QPoint(int(before.plot.right()) - 3, from.y()));
    EXPECT_EQ(
        selection.committedRange(),
        (OptionalDateRange(DateRange{*before.dateAt(from.x()), *before.dateAt(before.plot.right() - 3)})));
}

// The wrapping row of badges: items keep their widths and continue on the
// next line when the line is full; a row of actions ends each line at the
// trailing edge.

#include "components/cards/FlowLayout.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct FlowCase {
    const char* name;
    int width;
    std::vector<QPoint> positions; // of four 100 × 20 items, 8 apart, lines 6 apart
    int height;
    bool trailing = false;
};

class FlowLayoutTest : public ::testing::TestWithParam<FlowCase> {};

TEST_P(FlowLayoutTest, ItemsWrapAtTheWidth) {
    const FlowCase& c = GetParam();
    QWidget host;
    auto* flow = new FlowLayout(8, 6, &host);
    flow->setContentsMargins(0, 0, 0, 0);
    flow->setTrailing(c.trailing);
    std::vector<QWidget*> items;
    for (int i = 0; i < 4; ++i) {
        auto* item = new QWidget(&host);
        item->setFixedSize(100, 20);
        flow->addWidget(item);
        items.push_back(item);
    }
    EXPECT_EQ(flow->heightForWidth(c.width), c.height);
    flow->setGeometry(QRect(0, 0, c.width, c.height));
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->geometry(), QRect(c.positions[i], QSize(100, 20))) << "item " << i;
    EXPECT_EQ(flow->sizeHint(), QSize(4 * 100 + 3 * 8, 20));
    EXPECT_EQ(flow->minimumSize(), QSize(100, 20));
}

INSTANTIATE_TEST_SUITE_P(
    Widths, FlowLayoutTest,
    ::testing::Values(
        FlowCase{"AllOnOneLine", 424, {{0, 0}, {108, 0}, {216, 0}, {324, 0}}, 20},
        FlowCase{"TwoLines", 300, {{0, 0}, {108, 0}, {0, 26}, {108, 26}}, 46},
        FlowCase{"OnePerLineWhenNarrowerThanTwo", 150, {{0, 0}, {0, 26}, {0, 52}, {0, 78}}, 98},
        FlowCase{"TwoLinesEndingAtTheTrailingEdge", 300, {{92, 0}, {200, 0}, {92, 26}, {200, 26}}, 46, true},
        FlowCase{"OneLineEndingAtTheTrailingEdge", 500, {{76, 0}, {184, 0}, {292, 0}, {400, 0}}, 20, true}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvane

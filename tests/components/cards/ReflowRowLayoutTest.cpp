// A row that stacks its items when the width does not hold them side by side
// at their minimum widths; its minimum width is that of its widest item.

#include "components/cards/ReflowRowLayout.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

struct ReflowCase {
    const char* name;
    int width;
    std::vector<QRect> geometries; // of a 200 × 20 and a 120 × 30 item, 10 apart
    int height;
};

class ReflowRowLayoutTest : public ::testing::TestWithParam<ReflowCase> {};

TEST_P(ReflowRowLayoutTest, ItemsStackWhenTheRowIsTooNarrow) {
    const ReflowCase& c = GetParam();
    QWidget host;
    auto* row = new ReflowRowLayout(&host);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    std::vector<QWidget*> items;
    for (const QSize size : {QSize(200, 20), QSize(120, 30)}) {
        auto* item = new QWidget(&host);
        item->setFixedSize(size);
        row->addWidget(item, 0, Qt::AlignLeft | Qt::AlignTop);
        items.push_back(item);
    }
    row->addStretch(1);
    EXPECT_EQ(row->sideBySideWidth(), 330);
    EXPECT_EQ(row->minimumSize().width(), 200);
    EXPECT_EQ(row->heightForWidth(c.width), c.height);
    row->setGeometry(QRect(0, 0, c.width, c.height));
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->geometry(), c.geometries[i]) << "item " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Widths, ReflowRowLayoutTest,
    ::testing::Values(ReflowCase{"SideBySide", 400, {{0, 0, 200, 20}, {210, 0, 120, 30}}, 30},
                      ReflowCase{"SideBySideAtTheirMinimum", 330, {{0, 0, 200, 20}, {210, 0, 120, 30}}, 30},
                      ReflowCase{"StackedWhenNarrower", 329, {{0, 0, 200, 20}, {0, 30, 120, 30}}, 60}),
    [](const ::testing::TestParamInfo<ReflowCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvane

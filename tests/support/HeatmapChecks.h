#pragma once

// The heat map scrolled sideways, checked as a user reads it: at offsets from
// the left end to the right end, every hour label painted stands over the
// column it names (the tool tip and the click of the cell under it name the
// same hour), the labels and figures lie in sight, every figure painted is
// one of its value's forms or "…", and the day labels stay at the left edge.

#include "components/PaintedText.h"
#include "components/charts/HeatmapView.h"

#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace quorvane::test {

// Every text painted when the heat map is drawn as it stands.
inline std::vector<paintedtext::Report> paintedTexts(QWidget& widget) {
    QCoreApplication::processEvents();
    std::vector<paintedtext::Report> reports;
    const paintedtext::Listener listener = [&](const paintedtext::Report& r) { reports.push_back(r); };
    paintedtext::setListener(&listener);
    widget.grab();
    paintedtext::setListener(nullptr);
    return reports;
}

inline QString heatmapToolTipAt(HeatmapView& map, QPoint gridPoint) {
    QHelpEvent help(QEvent::ToolTip, gridPoint, map.grid()->mapToGlobal(gridPoint));
    QCoreApplication::sendEvent(map.grid(), &help);
    const QString text = QToolTip::text();
    QToolTip::hideText();
    return text;
}

// `tapped` reads the cell the map's tap handler got last; `forget` clears it.
inline void checkHeatmapAtEveryOffset(HeatmapView& map,
                                      const std::function<std::optional<HeatmapCell>()>& tapped,
                                      const std::function<void()>& forget, int steps = 6) {
    QScrollBar* bar = map.scrollArea()->horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the heat map must scroll sideways";
    QWidget* grid = map.grid();
    QWidget* port = map.scrollArea()->viewport();
    const auto across = [](const QWidget* from, QPointF p, const QWidget* to) {
        return to->mapFromGlobal(from->mapToGlobal(p));
    };
    for (int step = 0; step <= steps; ++step) {
        const int offset = bar->maximum() * step / steps;
        SCOPED_TRACE(offset);
        bar->setValue(offset);
        int labels = 0, days = 0;
        for (const paintedtext::Report& r : paintedTexts(map)) {
            const QRectF inPort(across(r.widget, r.ink.topLeft(), port), r.ink.size());
            if (r.kind == paintedtext::Kind::heading) {
                ++labels;
                const QPoint under = across(r.widget, r.ink.center(), grid).toPoint();
                const QPoint inRow(under.x(), static_cast<int>(kHeatmapCellHeight / 2));
                const auto cell = map.cellAt(inRow);
                ASSERT_TRUE(cell) << r.text.toStdString();
                EXPECT_EQ(map.colLabels().value(cell->col), r.text);
                const QString tip = heatmapToolTipAt(map, inRow);
                EXPECT_TRUE(tip.contains(QStringLiteral(" \u00b7 ") + r.text + QStringLiteral(":")))
                    << tip.toStdString() << " under " << r.text.toStdString();
                forget();
                QTest::mouseClick(grid, Qt::LeftButton, {}, inRow);
                ASSERT_TRUE(tapped());
                EXPECT_EQ(map.colLabels().value(tapped()->col), r.text);
                EXPECT_GE(inPort.left(), map.labelWidth() - 1);
                EXPECT_LE(inPort.right(), port->width() + 1);
            } else if (r.kind == paintedtext::Kind::figure) {
                const QString shown = r.shown.isEmpty() ? r.text : r.shown;
                const auto cell = map.cellAt(across(r.widget, r.rect.center(), grid));
                ASSERT_TRUE(cell);
                const double value =
                    map.data()[static_cast<std::size_t>(cell->row)][static_cast<std::size_t>(cell->col)];
                EXPECT_TRUE(shown == QStringLiteral("\u2026") ||
                            heatmapCellForms(map.tooltipText(value)).contains(shown))
                    << shown.toStdString() << " for " << map.tooltipText(value).toStdString();
                EXPECT_GE(inPort.left(), map.labelWidth());
                EXPECT_LE(inPort.right(), port->width() + 0.5);
            } else if (r.widget == grid) {
                ++days; // a day label stays at the view's left edge
                EXPECT_GE(inPort.left(), -0.5);
                EXPECT_LE(inPort.right(), map.labelWidth() + 0.5);
            }
        }
        EXPECT_GE(labels, 3);
        EXPECT_GT(days, 0);
    }
}

} // namespace quorvane::test

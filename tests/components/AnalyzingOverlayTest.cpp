// The "Analyzing..." veil over a screen: it covers the content, and while it
// turns only its spinner is painted anew, never the whole screen beneath
// (whose charts over a large log take longer to paint than a turn lasts).

#include "components/AnalyzingOverlay.h"

#include "support/Eventually.h"

#include <QEvent>
#include <QPaintEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <vector>

namespace quorvane {
namespace {

// Remembers the area of every paint of the watched widget.
class PaintLog : public QObject {
public:
    std::vector<QRect> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted.push_back(static_cast<QPaintEvent*>(event)->rect());
        return QObject::eventFilter(watched, event);
    }
};

TEST(AnalyzingOverlay, CoversTheContentAndRepaintsOnlyItsSpinnerWhileTurning) {
    QWidget screen;
    auto* column = new QVBoxLayout(&screen);
    auto* content = new QWidget(&screen);
    content->setMinimumSize(900, 600);
    column->addWidget(content);
    AnalyzingOverlay overlay(content, QStringLiteral("Analyzing..."), &screen);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));

    overlay.setActive(true);
    EXPECT_TRUE(overlay.isVisible());
    EXPECT_EQ(overlay.geometry(), content->geometry());
    PaintLog log;
    content->installEventFilter(&log);
    // Let the first paint of the veil happen, then watch the turns.
    EXPECT_EVENTUALLY(!log.painted.empty());
    log.painted.clear();
    EXPECT_EVENTUALLY(log.painted.size() >= 5);
    for (const QRect& r : log.painted) {
        EXPECT_LE(r.width(), 60) << r.width() << "x" << r.height();
        EXPECT_LE(r.height(), 60) << r.width() << "x" << r.height();
    }

    overlay.setActive(false);
    EXPECT_FALSE(overlay.isVisible());
}

} // namespace
} // namespace quorvane

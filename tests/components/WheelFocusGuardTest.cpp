// The wheel over a value control in a scrolling page scrolls the page unless
// the control has focus; a focused control, and one outside any scroll area,
// keeps the toolkit's own wheel handling.

#include "components/WheelFocusGuard.h"

#include "support/Eventually.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace quorvane {
namespace {

// One wheel notch down over `target`, delivered as the window system delivers
// it: spontaneous, to the window, which hands it to the widget under the
// pointer (and the application gives wheel focus and propagates from there).
void turnWheelOver(QWidget* target) {
    QWidget* window = target->window();
    const QPoint local = target->rect().center();
    const QPointF inWindow = target->mapTo(window, local);
    QWheelEvent event(inWindow, target->mapToGlobal(local), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify(), unlike sendEvent(), keeps the event spontaneous.
    qApp->notify(window->windowHandle(), &event);
}

struct ControlCase {
    const char* name;
    std::function<QWidget*(QWidget* parent)> make;
    std::function<int(QWidget*)> value;
};

const ControlCase kControls[] = {
    {"comboBox",
     [](QWidget* parent) {
         auto* combo = new QComboBox(parent);
         combo->addItems({QStringLiteral("All Categories"), QStringLiteral("Server"),
                          QStringLiteral("Schedule"), QStringLiteral("Client")});
         return combo;
     },
     [](QWidget* w) { return static_cast<QComboBox*>(w)->currentIndex(); }},
    {"spinBox",
     [](QWidget* parent) {
         auto* spin = new QSpinBox(parent);
         spin->setRange(0, 100);
         spin->setValue(50);
         return spin;
     },
     [](QWidget* w) { return static_cast<QSpinBox*>(w)->value(); }},
    {"dateEdit",
     [](QWidget* parent) {
         auto* edit = new QDateEdit(QDate(2024, 3, 5), parent);
         return edit;
     },
     [](QWidget* w) { return static_cast<int>(static_cast<QDateEdit*>(w)->date().toJulianDay()); }},
    {"slider",
     [](QWidget* parent) {
         auto* slider = new QSlider(Qt::Horizontal, parent);
         slider->setRange(0, 100);
         slider->setValue(50);
         return slider;
     },
     [](QWidget* w) { return static_cast<QSlider*>(w)->value(); }},
};

void PrintTo(const ControlCase& c, std::ostream* os) {
    *os << c.name;
}

class WheelFocusGuardTest : public ::testing::TestWithParam<ControlCase> {
protected:
    void SetUp() override {
        installWheelFocusGuard(*qApp);
        window_ = std::make_unique<QWidget>();
        window_->resize(320, 240);
        auto* outer = new QVBoxLayout(window_.get());
        other_ = new QSpinBox(window_.get()); // somewhere to put the focus
        outer->addWidget(other_);
        scroll_ = new QScrollArea(window_.get());
        outer->addWidget(scroll_);
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        control_ = GetParam().make(page);
        column->addWidget(control_);
        column->addSpacing(2000); // a page taller than the window
        scroll_->setWidget(page);
        scroll_->setWidgetResizable(true);
        window_->show();
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
        other_->setFocus();
        EXPECT_EVENTUALLY(other_->hasFocus());
    }

    std::unique_ptr<QWidget> window_;
    QSpinBox* other_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* control_ = nullptr;
};

TEST_P(WheelFocusGuardTest, UnfocusedControlLetsThePageScroll) {
    const int before = GetParam().value(control_);
    turnWheelOver(control_);
    EXPECT_EQ(GetParam().value(control_), before);
    EXPECT_GT(scroll_->verticalScrollBar()->value(), 0);
    EXPECT_FALSE(control_->hasFocus()); // the wheel gave it no focus
}

TEST_P(WheelFocusGuardTest, FocusedControlTakesTheWheel) {
    control_->setFocus();
    EXPECT_EVENTUALLY(control_->hasFocus());
    const int before = GetParam().value(control_);
    turnWheelOver(control_);
    EXPECT_NE(GetParam().value(control_), before);
    EXPECT_EQ(scroll_->verticalScrollBar()->value(), 0);
}

INSTANTIATE_TEST_SUITE_P(Controls, WheelFocusGuardTest, ::testing::ValuesIn(kControls),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WheelFocusGuard, ControlOutsideAScrollAreaKeepsItsWheel) {
    installWheelFocusGuard(*qApp);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* other = new QSpinBox(&window);
    auto* combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    layout->addWidget(other);
    layout->addWidget(combo);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    other->setFocus();
    turnWheelOver(combo);
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST(WheelFocusGuard, ScrollBarsAreNotGuarded) {
    QScrollBar bar;
    QSlider slider;
    EXPECT_FALSE(isWheelGuardedControl(&bar));
    EXPECT_TRUE(isWheelGuardedControl(&slider));
    EXPECT_FALSE(isWheelGuardedControl(nullptr));
}

} // namespace
} // namespace quorvane

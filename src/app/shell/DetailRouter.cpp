#include "app/shell/DetailRouter.h"

#include "app/shell/ExplainButton.h"
#include "app/shell/ScreenRegistry.h"
#include "components/cards/ReflowRowLayout.h"
#include "state/AppState.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorvane {

DetailRouter::DetailRouter(WindowContext context, const ScreenRegistry& screens, QWidget* parent)
    : QWidget(parent)
    , context_(context)
    , screens_(screens) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);

    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("detailToolbar"));
    // In a narrow window the explain button goes below the date filter.
    toolbar_ = new ReflowRowLayout(bar);
    toolbar_->setContentsMargins(12, 6, 12, 6);
    toolbar_->addStretch(1);
    dateFilterSlot_ = new QWidget(bar);
    toolbar_->addWidget(dateFilterSlot_);
    toolbar_->addStretch(1);
    explainButton_ = new ExplainButton(
        context_.appState, ExplainButton::WindowEstimate{},
        [](AppState& state) {
            // The prompt the button measured, when it is still the screen's.
            state.aiAssistant().analyzeCurrentView(state, state.promptEstimator().currentPrompt());
        },
        bar);
    // Its room stays when it is hidden, so the date presets keep their place
    // from screen to screen.
    QSizePolicy keepRoom = explainButton_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    explainButton_->setSizePolicy(keepRoom);
    toolbar_->addWidget(explainButton_);
    layout_->addWidget(bar);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout_->addWidget(line);

    connect(&context_.appState, &AppState::activeViewChanged, this, &DetailRouter::onActiveViewChanged);
    showActiveScreen();
}

void DetailRouter::setDateFilter(QWidget* filter) {
    const int at = toolbar_->indexOf(dateFilterSlot_);
    toolbar_->removeWidget(dateFilterSlot_);
    dateFilterSlot_->deleteLater();
    dateFilterSlot_ = filter;
    filter->setParent(toolbar_->parentWidget());
    toolbar_->insertWidget(at, filter);
}

void DetailRouter::showActiveScreen() {
    if (screen_) {
        layout_->removeWidget(screen_);
        screen_->deleteLater();
    }
    screen_ = screens_.create(context_.appState.activeView(), context_, this);
    layout_->addWidget(screen_, 1);
}

void DetailRouter::onActiveViewChanged() {
    showActiveScreen();
    // Leaving a screen discards the analysis of it.
    AIAssistantState& ai = context_.appState.aiAssistant();
    if (!ai.showChatPanel()) return;
    ai.stopGeneration();
    ai.setMessages({});
    ai.setShowChatPanel(false);
}

} // namespace quorvane

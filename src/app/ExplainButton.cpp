#include "app/ExplainButton.h"

#include "app/ShellLook.h"
#include "components/Icons.h"
#include "components/Palette.h"
#include "state/AppState.h"
#include "state/PromptEstimateInputs.h"

#include <QApplication>

namespace quorvane {

ExplainButton::ExplainButton(AppState& appState, Estimator estimator, Analyzer analyzer, QWidget* parent)
    : QPushButton(tr("Explain These Findings"), parent)
    , appState_(appState)
    , estimator_(std::move(estimator))
    , analyzer_(std::move(analyzer)) {
    setObjectName(QStringLiteral("explainButton"));
    connect(this, &QPushButton::clicked, this, &ExplainButton::onClicked);
    AIAssistantState& ai = appState_.aiAssistant();
    connect(&ai, &AIAssistantState::statusChanged, this, &ExplainButton::refresh);
    connect(&ai, &AIAssistantState::showChatPanelChanged, this, &ExplainButton::refresh);
    onPromptEstimateInputsChanged(appState_, this, [this] { refresh(); });
    refresh();
}

void ExplainButton::refresh() {
    const AIAssistantState& ai = appState_.aiAssistant();
    estimate_.reset();
    if (ai.status().kind == AIConnectionStatus::Kind::available && estimator_)
        estimate_ = estimator_(appState_);
    setVisible(estimate_.has_value());
    if (!estimate_) return;
    budget_ = promptBudget(ai.selectedModelContextLength());
    const bool fits = *estimate_ <= budget_;
    const bool highlighted = fits || ai.showChatPanel();
    // Purple label and tint while the data fits or the panel is open; a
    // secondary label on a gray tint while a click would only explain why not.
    const QPalette base = QApplication::palette();
    labelColor_ = highlighted ? systemColor(SystemColor::purple) : secondaryColor(base);
    const QColor gray = isDarkPalette(base) ? QColor(152, 152, 157) : QColor(142, 142, 147);
    tint_ = highlighted ? systemColor(SystemColor::purple) : gray;
    const auto tinted = [&](QColor color) {
        const double share = 0.16;
        const QColor back = base.color(QPalette::Button);
        return QColor::fromRgbF(static_cast<float>(back.redF() * (1 - share) + color.redF() * share),
                                static_cast<float>(back.greenF() * (1 - share) + color.greenF() * share),
                                static_cast<float>(back.blueF() * (1 - share) + color.blueF() * share));
    };
    QPalette look = base;
    look.setColor(QPalette::Button, tinted(tint_));
    look.setColor(QPalette::ButtonText, labelColor_);
    setPalette(look);
    setIcon(symbolIcon(QStringLiteral("brain.head.profile"), labelColor_));
    setToolTip(fits ? tr("Get AI analysis of findings (~%1 tokens)").arg(tokenCountText(*estimate_))
                    : tr("Dataset too large (~%1 tokens, prompt budget %2). Click for details.")
                          .arg(tokenCountText(*estimate_), tokenCountText(budget_)));
}

void ExplainButton::onClicked() {
    AIAssistantState& ai = appState_.aiAssistant();
    if (ai.showChatPanel()) {
        ai.setShowChatPanel(false);
        return;
    }
    if (!estimate_) return;
    if (*estimate_ <= budget_) {
        ai.setShowChatPanel(true);
        ai.setContextOverflow(std::nullopt);
        if (analyzer_) analyzer_(appState_);
    } else {
        ai.setShowChatPanel(true);
        ai.setContextOverflow(ContextOverflow{*estimate_, budget_});
    }
}

} // namespace quorvane

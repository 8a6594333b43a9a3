#include "app/shell/ExplainButton.h"

#include "app/shell/ShellLook.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "state/AppState.h"
#include "state/PromptEstimateInputs.h"

#include <QApplication>
#include <QEvent>
#include <QLayout>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace quorvane {

ExplainButton::ExplainButton(AppState& appState, WindowEstimate, Analyzer analyzer, QWidget* parent)
    : ExplainButton(appState, Reader([](AppState& state) { return state.promptEstimator().current(); }),
                    std::move(analyzer), parent) {}

ExplainButton::ExplainButton(AppState& appState, Estimator estimator, Analyzer analyzer, QWidget* parent)
    : ExplainButton(appState,
                    estimator ? Reader([estimator = std::move(estimator)](AppState& state) {
                        return PromptEstimator::Reading{false, estimator(state)};
                    })
                              : Reader(),
                    std::move(analyzer), parent) {}

ExplainButton::ExplainButton(AppState& appState, Reader reader, Analyzer analyzer, QWidget* parent)
    : QPushButton(tr("Explain These Findings"), parent)
    , appState_(appState)
    , reader_(std::move(reader))
    , analyzer_(std::move(analyzer)) {
    setObjectName(QStringLiteral("explainButton"));
    setAccessibleName(tr("Explain These Findings"));
    if (parent) parent->installEventFilter(this);
    connect(this, &QPushButton::clicked, this, &ExplainButton::onClicked);
    AIAssistantState& ai = appState_.aiAssistant();
    connect(&ai, &AIAssistantState::statusChanged, this, &ExplainButton::refresh);
    connect(&ai, &AIAssistantState::showChatPanelChanged, this, &ExplainButton::refresh);
    // A prompt refused as too large once built changes the size.
    connect(&ai, &AIAssistantState::contextOverflowChanged, this, &ExplainButton::refresh);
    onPromptEstimateInputsChanged(appState_, this, [this] { refresh(); });
    connect(&appState_.promptEstimator(), &PromptEstimator::arrived, this, &ExplainButton::refresh);
    refresh();
}

void ExplainButton::refresh() {
    AIAssistantState& ai = appState_.aiAssistant();
    estimate_.reset();
    std::optional<PromptEstimator::Reading> reading;
    if (ai.status().kind == AIConnectionStatus::Kind::available && reader_) reading = reader_(appState_);
    pending_ = reading && reading->pending;
    estimating_ = pending_ && !ai.showChatPanel();
    if (pending_) {
        // Until the count arrives (refresh again) the button keeps its place
        // and colours; a click opens the panel, which says the size is being
        // measured, and is answered once it arrives. Meanwhile an hourglass
        // stands for its symbol. A screen known to have something to analyse
        // shows it at once, so that the toolbar does not shift when the size
        // arrives.
        if (reading->analysable) setVisible(true);
        setEnabled(true);
        if (estimating_) {
            setToolTip(tr("Measuring the size of the data\u2026"));
            setIcon(symbolIcon(QStringLiteral("hourglass"),
                               labelColor_.isValid() ? labelColor_ : secondaryColor(palette())));
        }
        return;
    }
    setEnabled(true);
    if (reading) estimate_ = reading->tokens;
    setVisible(estimate_.has_value());
    // A click that waited for the size is answered now (the assistant gives
    // it up when the panel it opened is closed).
    const bool answerClick = ai.isWaitingForPromptSize();
    ai.setWaitingForPromptSize(false);
    if (!estimate_) {
        // Nothing to analyse after all: the panel the click opened goes.
        if (answerClick) ai.setShowChatPanel(false);
        return;
    }
    budget_ = ai.promptTokenBudget();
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
    // The label darkened (or lightened) where needed to read on its tint.
    labelColor_ = readableOn(labelColor_, tinted(tint_));
    QPalette look = base;
    look.setColor(QPalette::Button, tinted(tint_));
    look.setColor(QPalette::ButtonText, labelColor_);
    setPalette(look);
    setIcon(symbolIcon(QStringLiteral("brain.head.profile"), labelColor_));
    // The help text says what a click does now: with the panel open it only
    // closes the panel.
    if (ai.showChatPanel())
        setToolTip(tr("Close the AI Analysis panel (an answer in progress keeps arriving)"));
    else if (fits)
        setToolTip(tr("Get AI analysis of findings (~%1 tokens)").arg(tokenCountText(*estimate_)));
    else
        setToolTip(tr("Dataset too large (~%1 tokens, prompt budget %2). Click for details.")
                       .arg(tokenCountText(*estimate_), tokenCountText(budget_)));
    fitToToolbar();
    if (answerClick) explain();
}

QSize ExplainButton::minimumSizeHint() const {
    // The symbol alone: the toolbar may take the label back when room is short.
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, iconSize(), this);
}

bool ExplainButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) fitToToolbar();
    return QPushButton::eventFilter(watched, event);
}

void ExplainButton::fitToToolbar() {
    QWidget* bar = parentWidget();
    // Hidden, the button keeps its room (so the date presets keep their
    // place): that room follows the toolbar's width as the shown button would.
    if (!bar || !bar->layout()) return;
    // What the rest of the toolbar asks for does not depend on this button's
    // label, so the choice is stable.
    if (!compact_) labelledWidth_ = sizeHint().width();
    const int others = bar->layout()->sizeHint().width() - sizeHint().width();
    const bool compact = bar->width() < others + labelledWidth_;
    if (compact == compact_) return;
    compact_ = compact;
    setText(compact ? QString() : accessibleName());
}

void ExplainButton::onClicked() {
    AIAssistantState& ai = appState_.aiAssistant();
    if (ai.showChatPanel()) {
        ai.setShowChatPanel(false);
        return;
    }
    if (pending_) {
        // The size is still being measured: the panel opens at once and says
        // so, without the answer of an earlier question, and the click is
        // answered as soon as the size is known.
        ai.stopGeneration();
        ai.setMessages({});
        ai.setContextOverflow(std::nullopt);
        ai.setWaitingForPromptSize(true);
        ai.setShowChatPanel(true);
        return;
    }
    explain();
}

void ExplainButton::explain() {
    AIAssistantState& ai = appState_.aiAssistant();
    if (!estimate_) return;
    if (*estimate_ <= budget_) {
        ai.setShowChatPanel(true);
        ai.setContextOverflow(std::nullopt);
        if (analyzer_) analyzer_(appState_);
        return;
    }
    // The window may have changed on the server since it was asked (a model
    // loaded again with another): it is asked once more before the question
    // is refused. The panel opens at once.
    ai.setShowChatPanel(true);
    const quint64 click = ++recheck_;
    ai.recheckContextWindow(this, [this, click] {
        AIAssistantState& now = appState_.aiAssistant();
        // Closed meanwhile, or clicked again: this click is over.
        if (click != recheck_ || !now.showChatPanel() || !estimate_) return;
        budget_ = now.promptTokenBudget();
        if (*estimate_ <= budget_) {
            now.setContextOverflow(std::nullopt);
            if (analyzer_) analyzer_(appState_);
        } else {
            now.setContextOverflow(ContextOverflow{*estimate_, budget_});
        }
    });
}

} // namespace quorvane

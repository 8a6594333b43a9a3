#pragma once

// "Explain These Findings": asks the window's assistant to explain the visible
// screen, after checking that the prompt a click sends fits the model's
// budget. Hidden while no model is available or the screen has nothing to
// explain. While the window's prompt is still being written and measured the
// button keeps its place and colours and shows an hourglass in place of its
// symbol; it shows the size once it arrives. A click meanwhile opens the
// panel, which says the size is being measured, and is answered (the
// question asked, or the size shown as too large) once the size is known.

#include "ai/PromptEstimate.h"
#include "state/PromptEstimator.h"

#include <QColor>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <optional>

namespace quorvane {

class AppState;

class ExplainButton : public QPushButton {
    Q_OBJECT
public:
    // The prompt size of the active screen, or none.
    using Estimator = std::function<std::optional<std::int64_t>(AppState&)>;
    // Starts the assistant's analysis of the active screen.
    using Analyzer = std::function<void(AppState&)>;

    // Stands for the window's own measure (AppState::promptEstimator).
    struct WindowEstimate {};

    ExplainButton(AppState& appState, WindowEstimate, Analyzer analyzer, QWidget* parent = nullptr);
    // Over `estimator`, asked on the GUI thread at every refresh.
    ExplainButton(AppState& appState, Estimator estimator, Analyzer analyzer, QWidget* parent = nullptr);

    // Re-reads the assistant and the estimate (called whenever either may change).
    void refresh();

    // The prompt size the button shows (its help text rounds it), or none.
    std::optional<std::int64_t> shownTokens() const { return estimate_; }

    // The colours in force: purple while the data fits or the panel is open,
    // otherwise a secondary label on a gray tint.
    QColor labelColor() const { return labelColor_; }
    QColor tintColor() const { return tint_; }
    // The prompt is being measured: the button shows an hourglass in place
    // of its symbol until the size arrives.
    bool isEstimating() const { return estimating_; }

    // Where the toolbar is too narrow for the label (the analysis panel open
    // beside a small window), the button shows its symbol alone rather than
    // squeezing the date filter; the label stays its accessible name.
    bool isCompact() const { return compact_; }
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Reader = std::function<PromptEstimator::Reading(AppState&)>;
    ExplainButton(AppState& appState, Reader reader, Analyzer analyzer, QWidget* parent);

    void onClicked();
    // What a click does once the size is known: asks the question, or opens
    // the panel on the size that is too large.
    void explain();
    void fitToToolbar();

    AppState& appState_;
    Reader reader_;
    Analyzer analyzer_;
    std::optional<std::int64_t> estimate_;
    std::int64_t budget_ = 0;
    // Counts the explain clicks that asked the server for the window again.
    quint64 recheck_ = 0;
    QColor labelColor_;
    QColor tint_;
    bool compact_ = false;
    bool estimating_ = false;
    bool pending_ = false;  // the size is being measured
    int labelledWidth_ = 0; // the width with the label, kept while compact
};

} // namespace quorvane

#pragma once

// "AI Analysis": the window's right-hand pane showing the assistant's answers.
// It shows one of three states, chosen afresh from the assistant whenever an
// input changes: the size figures of a dataset too large for the chosen model,
// the figures of one that fits with "Run AI Analysis", or the transcript with
// the answer still arriving. Questions never appear (every question the
// assistant asks for the window is an automatic one). It neither opens nor
// closes itself and offers no way to stop or empty the transcript: the
// explain button, the row actions and a change of screen do that. While the
// window's prompt is still being measured the pane keeps what it shows and
// turns to the figures when they arrive. GUI thread.

#include "ai/ReadVerdict.h"
#include "state/PromptEstimator.h"

#include <QUuid>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace quorvane {

class AppState;
class MessageFrame;
class StreamingMessageView;

class AnalysisPanelView : public QWidget {
    Q_OBJECT
public:
    // `measuring`: opened by an explain click made while the size of the
    // screen's data is still being measured.
    enum class State { transcript, tooLarge, fits, measuring };
    struct TokenEstimate {
        std::int64_t estimate = 0;
        std::int64_t budget = 0;
    };

    // A prompt estimate of the window's active screen, asked on the GUI thread
    // (in place of the window's own, AppState::promptEstimator), or none when
    // the screen has nothing to analyse.
    using Estimator = std::function<std::optional<std::int64_t>(AppState&)>;

    explicit AnalysisPanelView(AppState& appState, QWidget* parent = nullptr);
    AnalysisPanelView(AppState& appState, Estimator estimator, QWidget* parent = nullptr);
    ~AnalysisPanelView() override;

    // The active screen's prompt estimate and the chosen model's budget; none
    // when the screen has nothing to analyse or its estimate is still being
    // counted. The assistant's status plays no part.
    std::optional<TokenEstimate> tokenEstimate() const;
    State state() const { return state_; }
    // "Run AI Analysis": leaves the size figures for the transcript at once and
    // asks the active screen's question afresh.
    void runAnalysis();

    QScrollArea* transcriptArea() const { return transcriptArea_; }

    // "Context window: 4.1K tokens, said by the server" (set by you, a guess):
    // shown under the size figures.
    static QString contextWindowText(const ContextWindow& window);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Reader = std::function<PromptEstimator::Reading(AppState&)>;

    QWidget* header();
    QWidget* remoteWarning();
    QWidget* tooLargeView();
    QWidget* fitsView();
    QWidget* transcriptView();
    QWidget* measuringView();
    QWidget* sizeStateView(bool fits);

    void refreshState();
    void refreshRemoteWarning();
    void syncMessages();
    void syncStreaming();
    void relabel();
    void onMessageCountChanged();
    void onStreamingContentChanged();
    // Scrolls so that `item`'s bottom edge meets the bottom of the viewport,
    // once the transcript's layout has taken in its latest change.
    void scrollToBottomOf(QWidget* item, bool animated);

    AppState& appState_;
    Reader reader_;
    State state_ = State::transcript;
    QWidget* remoteWarning_ = nullptr;
    QStackedWidget* content_ = nullptr;
    QWidget* tooLarge_ = nullptr;
    QWidget* fits_ = nullptr;
    QWidget* transcript_ = nullptr;
    QWidget* measuring_ = nullptr;
    // "Current dataset", "Prompt budget", "Over by" of the too-large state
    // and the first two of the fits state.
    QLabel* tooLargeValues_[3] = {};
    QLabel* fitsValues_[2] = {};
    // Under the figures: where the model's window came from (too large, fits).
    QLabel* windowNotes_[2] = {};
    QScrollArea* transcriptArea_ = nullptr;
    QWidget* transcriptContent_ = nullptr;
    QVBoxLayout* transcriptLayout_ = nullptr;
    // The shown messages (answers, notices and errors), one per message that is
    // not an automatic question, in transcript order with their ids.
    std::vector<std::pair<QUuid, MessageFrame*>> shown_;
    StreamingMessageView* streaming_ = nullptr;
    std::size_t messageCount_ = 0;
    // Breaks "Run AI Analysis" onto more lines where the pane is too narrow for it.
    std::function<void()> fitRunButton_;
};

} // namespace quorvane

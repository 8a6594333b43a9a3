#pragma once

// The language-model side of one window: connection status, the chosen model's
// context window, the transcript and the analysis panel. Provider discovery
// and streaming are added to this object by the assistant; this holds the
// state every screen reads. GUI thread only.

#include "ai/ChatMessage.h"

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

namespace quorvane {

struct AIConnectionStatus {
    enum class Kind { error, unavailable, connecting, available };
    Kind kind = Kind::unavailable;
    QString errorMessage; // for Kind::error

    QString displayText() const;
    friend bool operator==(const AIConnectionStatus&, const AIConnectionStatus&) = default;
};

struct ContextOverflow {
    std::int64_t estimatedTokens = 0;
    std::int64_t tokenBudget = 0;
};

class AIAssistantState : public QObject {
    Q_OBJECT
public:
    static constexpr std::int64_t kDefaultContextLength = 4096;

    explicit AIAssistantState(QObject* parent = nullptr);

    const AIConnectionStatus& status() const { return status_; }
    void setStatus(const AIConnectionStatus& status);

    // The identifier of the chosen model; none while no model is chosen.
    const std::optional<QString>& selectedModelName() const { return selectedModelName_; }
    void setSelectedModelName(std::optional<QString> name);

    std::int64_t selectedModelContextLength() const { return selectedModelContextLength_; }
    void setSelectedModelContextLength(std::int64_t tokens);

    bool showChatPanel() const { return showChatPanel_; }
    void setShowChatPanel(bool show);

    bool isGenerating() const { return isGenerating_; }
    void setGenerating(bool generating);

    const QString& streamingContent() const { return streamingContent_; }
    void setStreamingContent(const QString& text);

    const std::vector<ChatMessage>& messages() const { return messages_; }
    void setMessages(std::vector<ChatMessage> messages); // always notifies
    void appendMessage(ChatMessage message);

    const std::optional<ContextOverflow>& contextOverflow() const { return contextOverflow_; }
    void setContextOverflow(std::optional<ContextOverflow> overflow); // always notifies

    // Ends a running answer: keeps what was streamed so far as an assistant
    // message and clears the streamed text.
    void stopGeneration();

signals:
    void statusChanged();
    void selectedModelNameChanged();
    void selectedModelContextLengthChanged();
    void showChatPanelChanged(bool show);
    void isGeneratingChanged(bool generating);
    void streamingContentChanged();
    void messagesChanged();
    void contextOverflowChanged();
    // Asked to cancel the streaming task, if one runs.
    void generationStopRequested();

private:
    AIConnectionStatus status_;
    std::optional<QString> selectedModelName_;
    std::int64_t selectedModelContextLength_ = kDefaultContextLength;
    bool showChatPanel_ = false;
    bool isGenerating_ = false;
    QString streamingContent_;
    std::vector<ChatMessage> messages_;
    std::optional<ContextOverflow> contextOverflow_;
};

} // namespace quorvane

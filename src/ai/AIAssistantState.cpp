#include "ai/AIAssistantState.h"

namespace quorvane {

QString AIConnectionStatus::displayText() const {
    switch (kind) {
    case Kind::error:
        return AIAssistantState::tr("Error");
    case Kind::unavailable:
        return AIAssistantState::tr("Unavailable");
    case Kind::connecting:
        return AIAssistantState::tr("Connecting...");
    case Kind::available:
        return AIAssistantState::tr("Available");
    }
    return {};
}

AIAssistantState::AIAssistantState(QObject* parent)
    : QObject(parent) {}

void AIAssistantState::setStatus(const AIConnectionStatus& status) {
    if (status_ == status) return;
    status_ = status;
    emit statusChanged();
}

void AIAssistantState::setSelectedModelName(std::optional<QString> name) {
    if (selectedModelName_ == name) return;
    selectedModelName_ = std::move(name);
    emit selectedModelNameChanged();
}

void AIAssistantState::setSelectedModelContextLength(std::int64_t tokens) {
    if (selectedModelContextLength_ == tokens) return;
    selectedModelContextLength_ = tokens;
    emit selectedModelContextLengthChanged();
}

void AIAssistantState::setShowChatPanel(bool show) {
    if (showChatPanel_ == show) return;
    showChatPanel_ = show;
    emit showChatPanelChanged(show);
}

void AIAssistantState::setGenerating(bool generating) {
    if (isGenerating_ == generating) return;
    isGenerating_ = generating;
    emit isGeneratingChanged(generating);
}

void AIAssistantState::setStreamingContent(const QString& text) {
    if (streamingContent_ == text) return;
    streamingContent_ = text;
    emit streamingContentChanged();
}

void AIAssistantState::setMessages(std::vector<ChatMessage> messages) {
    messages_ = std::move(messages);
    emit messagesChanged();
}

void AIAssistantState::appendMessage(ChatMessage message) {
    messages_.push_back(std::move(message));
    emit messagesChanged();
}

void AIAssistantState::setContextOverflow(std::optional<ContextOverflow> overflow) {
    contextOverflow_ = overflow;
    emit contextOverflowChanged();
}

void AIAssistantState::stopGeneration() {
    emit generationStopRequested();
    setGenerating(false);
    if (!streamingContent_.isEmpty())
        appendMessage(ChatMessage::make(ChatRole::assistant, streamingContent_));
    setStreamingContent(QString());
}

} // namespace quorvane

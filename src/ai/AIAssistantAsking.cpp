// Asking and streaming of AIAssistantState: a question is sent as the fixed
// system prompt and one user prompt, built and measured on a worker and sent
// only when it fits the model's budget; the answer streams into
// streamingContent (refreshed at most every kUIUpdateIntervalMs) and becomes
// an assistant message of the transcript when it is complete.

#include "ai/AIAssistantState.h"
#include "ai/AnswerThrottle.h"
#include "ai/AssistantPrompts.h"
#include "ai/PromptEstimate.h"
#include "ai/context/AIContextSource.h"
#include "ai/context/PromptText.h"
#include "ai/providers/ChatStream.h"

#include <chrono>

namespace quorvane {

namespace {

std::int64_t monotonicMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

QList<LLMChatMessage> requestFor(const QString& userPrompt) {
    return {{LLMChatMessage::Role::system, assistantSystemPrompt()},
            {LLMChatMessage::Role::user, userPrompt}};
}

} // namespace

std::shared_ptr<const LLMProvider> AIAssistantState::beginQuestion(const QString& question,
                                                                   bool isAutoQuestion) {
    appendMessage(ChatMessage::make(ChatRole::user, question, isAutoQuestion));
    setGenerating(true);
    setStreamingContent(QString());
    // Only a listed model goes out, and only to the provider it was chosen
    // from: never the id to another server that happens to list it.
    std::shared_ptr<const LLMProvider> provider = selectedModel() ? selectedProvider() : nullptr;
    if (provider && selectedModelName_) return provider;
    appendMessage(ChatMessage::make(
        ChatRole::assistant,
        tr("No AI model is available. Make sure Ollama or LM Studio is running and a model is selected.")));
    setGenerating(false);
    return nullptr;
}

void AIAssistantState::askQuestion(const QString& question, AIContextSource& window, bool isAutoQuestion,
                                   std::optional<QString> builtPrompt) {
    const std::shared_ptr<const LLMProvider> provider = beginQuestion(question, isAutoQuestion);
    if (!provider) return;
    if (builtPrompt) {
        sendWhenBuilt(
            provider, [prompt = std::move(*builtPrompt)](PromptText& out) { out += prompt; }, true);
        return;
    }
    // The snapshot shares the window's selections; the text of a screen of
    // many entries takes time to write, and the window answers meanwhile.
    sendWhenBuilt(
        provider,
        [question, snapshot = ContextSnapshot(window)](PromptText& out) mutable {
            writeUserPrompt(out, question, snapshot);
        },
        true);
}

void AIAssistantState::askAboutSelectedEntries(const QString& question, const QString& userPrompt,
                                               bool isAutoQuestion) {
    const std::shared_ptr<const LLMProvider> provider = beginQuestion(question, isAutoQuestion);
    if (!provider) return;
    sendWhenBuilt(
        provider, [userPrompt](PromptText& out) { out += userPrompt; }, false);
}

void AIAssistantState::forgetRefusedPrompt() {
    ++promptInputs_;
    refusedPromptTokens_.reset();
}

void AIAssistantState::sendWhenBuilt(const std::shared_ptr<const LLMProvider>& provider,
                                     std::function<void(PromptText&)> write, bool ofScreen) {
    const std::int64_t budget = promptBudget(selectedModelContextLength_);
    promptWork_.start(
        [write = std::move(write), budget](const WorkToken&) { return measuredPrompt(budget, write); },
        [this, provider, model = *selectedModelName_, inputs = promptInputs_, ofScreen,
         budget](MeasuredPrompt&& prompt) {
            if (prompt.tokens > budget) {
                // Refused: the question leaves the transcript again and
                // nothing is sent. The screen's estimate shows what was
                // measured while its inputs stay as they were.
                if (ofScreen && inputs == promptInputs_) refusedPromptTokens_ = prompt.tokens;
                setContextOverflow(ContextOverflow{prompt.tokens, budget});
                setGenerating(false);
                removeLastMessage();
                return;
            }
            startAnswer(provider, model, requestFor(prompt.text), prompt.tokens);
        });
}

QString AIAssistantState::questionForView(const ActiveView& view) const {
    const AssistantSettings* current = settings();
    return promptForView(view, current ? current->customPrompts() : CustomPrompts());
}

void AIAssistantState::analyzeCurrentView(AIContextSource& window, std::optional<QString> builtPrompt) {
    stopGeneration();
    setMessages({});
    askQuestion(questionForView(window.activeView()), window, true, std::move(builtPrompt));
}

void AIAssistantState::analyzeSelectedEntries(const FilteredEntries& entries, LogType type,
                                              AIContextSource& window) {
    if (entries.isEmpty()) return;
    stopGeneration();
    setMessages({});
    setShowChatPanel(true);
    setContextOverflow(std::nullopt);
    const QString viewQuestion = questionForView(ActiveView::log(type));
    const QString n = QString::number(entries.size());
    const QString noun =
        QStringLiteral("entr") + (entries.size() == 1 ? QStringLiteral("y") : QStringLiteral("ies"));
    const QString shown = QStringLiteral("Analyze ") + n + QStringLiteral(" selected ") + englishName(type) +
                          QLatin1Char(' ') + noun;
    const QString focused =
        viewQuestion + QStringLiteral("\n\nFOCUS: I've selected ") + n + QStringLiteral(" specific ") + noun +
        QStringLiteral(" from this view for closer analysis. Apply the above analysis to ONLY "
                       "these selected entries, not the full view.");
    // As askAboutSelectedEntries, the prompt written on the worker too.
    const std::shared_ptr<const LLMProvider> provider = beginQuestion(shown, true);
    if (!provider) return;
    sendWhenBuilt(
        provider,
        [focused, entries, type, describe = window.describeTarget()](PromptText& out) {
            out += buildSelectedEntriesPrompt(focused, entries, type, describe);
        },
        false);
}

void AIAssistantState::startAnswer(const std::shared_ptr<const LLMProvider>& provider, const QString& model,
                                   const QList<LLMChatMessage>& request, std::int64_t requestTokens) {
    // A question put while another answer streams replaces it: the earlier
    // stream is cancelled and changes nothing more.
    if (currentTask_) {
        currentTask_->cancel();
        currentTask_->deleteLater();
    }
    // A server that runs the model with a window of its own unless told
    // otherwise is told one that holds the whole request and the answer.
    RequestRead read{requestTokens, std::nullopt};
    if (provider->namesContextWindow())
        read.namedWindow = chatWindowFor(requestTokens, selectedModelContextLength_);
    // A server may have kept the start this request shares with the last one
    // to it and the model (the system prompt at least), and count only the rest.
    QString text;
    for (const LLMChatMessage& message : request)
        text += message.content;
    QString& last = lastRequests_[provider->id() + QLatin1Char('\n') + model];
    if (!last.isEmpty()) read.sharedTokens = sharedStartTokens(last, text);
    last = std::move(text);
    ChatStream* stream = provider->streamChat(model, request, this, read.namedWindow);
    currentTask_ = stream;
    setAwaitingRead(false);
    auto throttle = std::make_shared<AnswerThrottle>(kUIUpdateIntervalMs);
    // The answer is marked when the server said it read clearly less than
    // was sent: it answered part of the question.
    const auto answer = [stream, read](const QString& text) {
        ChatMessage message = ChatMessage::make(ChatRole::assistant, text);
        if (const std::optional<qint64> tokens = stream->promptTokensRead()) {
            if (const std::optional<std::int64_t> part =
                    partReadTokens(read, ReportedRead{*tokens, stream->promptTokensCached()}))
                message.readFromPart = ChatMessage::PartRead{read.sentTokens, *part};
        }
        return message;
    };
    // The provider is kept while its answer runs. The stream may still be
    // reading (for nothing the answer needs): it is let go.
    const auto finishWith = [this, stream, provider](std::optional<ChatMessage> entry) {
        stream->cancel();
        if (entry && !entry->content.isEmpty()) appendMessage(std::move(*entry));
        setStreamingContent(QString());
        setAwaitingRead(false);
        setGenerating(false);
        stream->deleteLater();
    };
    connect(stream, &ChatStream::piece, this, [this, throttle](const QString& piece) {
        if (throttle->append(piece, monotonicMs())) setStreamingContent(throttle->text());
    });
    // The whole answer is shown as soon as it is complete; it becomes a
    // message once the server says what it read, or its stream ends.
    connect(stream, &ChatStream::answered, this, [this, stream, throttle] {
        setStreamingContent(throttle->text());
        // A count already given (readCounted follows at once) is not waited for.
        if (!stream->promptTokensRead()) setAwaitingRead(true);
    });
    connect(stream, &ChatStream::readCounted, this,
            [throttle, finishWith, answer] { finishWith(answer(throttle->text())); });
    connect(stream, &ChatStream::finished, this,
            [throttle, finishWith, answer] { finishWith(answer(throttle->text())); });
    // A failed answer is dropped: only the error is kept. An answer cut short
    // keeps what arrived, marked unfinished, above the error.
    connect(stream, &ChatStream::failed, this,
            [this, throttle, finishWith, answer](const LLMProviderError& error) {
                if (ChatStream::isCutShort(error) && !throttle->text().isEmpty()) {
                    ChatMessage partial = answer(throttle->text());
                    partial.isUnfinished = true;
                    appendMessage(std::move(partial));
                }
                finishWith(
                    ChatMessage::make(ChatRole::assistant, tr("Error: %1").arg(error.errorDescription())));
            });
}

void AIAssistantState::setAwaitingRead(bool awaiting) {
    if (awaitingRead_ == awaiting) return;
    awaitingRead_ = awaiting;
    emit awaitingReadChanged(awaiting);
}

void AIAssistantState::stopGeneration() {
    // A prompt still being built is never sent.
    promptWork_.cancel();
    if (currentTask_) {
        // A cancelled stream emits nothing more.
        currentTask_->cancel();
        currentTask_->deleteLater();
        currentTask_ = nullptr;
    }
    setAwaitingRead(false);
    setGenerating(false);
    if (!streamingContent_.isEmpty()) {
        appendMessage(ChatMessage::make(ChatRole::assistant, streamingContent_));
        setStreamingContent(QString());
    }
}

} // namespace quorvane

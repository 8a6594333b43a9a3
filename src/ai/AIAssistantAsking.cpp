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

#include <QCryptographicHash>
#include <chrono>
#include <utility>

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
    // What is still on its way for an earlier question is not acted on.
    ++askGeneration_;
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
    // A server that runs the model with a window of its own, whatever a
    // request says, is asked for it first: the question is sized to the
    // window the server runs now (it may have been loaded again), unless
    // the user set the window.
    if (provider->namesContextWindow() || hasContextOverride())
        return buildAndSend(provider, write, ofScreen);
    const std::uint64_t ask = askGeneration_;
    provider->fetchServingWindow(*selectedModelName_, this,
                                 [this, provider, write = std::move(write), ofScreen, ask,
                                  model = selectedModel()](std::optional<ServingWindow> window) {
                                     if (ask != askGeneration_) return;
                                     if (window && model && selectedModel() == model)
                                         applyContextWindow(*model, window);
                                     buildAndSend(provider, write, ofScreen);
                                 });
}

void AIAssistantState::buildAndSend(const std::shared_ptr<const LLMProvider>& provider,
                                    const std::function<void(PromptText&)>& write, bool ofScreen) {
    // A guessed window refuses nothing a server might run.
    const std::int64_t budget = promptTokenBudget();
    promptWork_.start([write, budget](const WorkToken&) { return measuredPrompt(budget, write); },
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

namespace {

// How many of the latest requests to a server and model are kept to weigh
// what the server may have kept of a new one.
constexpr std::size_t kRequestsKept = 8;

QByteArray requestKey(const QString& text) {
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

void AIAssistantState::letGo(ChatStream* stream) {
    if (!stream) return;
    stream->disconnect();
    stream->cancel();
    stream->deleteLater();
}

QUuid AIAssistantState::replaceMessage(const QUuid& id, ChatMessage message) {
    for (ChatMessage& m : messages_) {
        if (m.id != id) continue;
        message.id = QUuid::createUuid();
        m = std::move(message);
        emit messagesChanged();
        return m.id;
    }
    return {};
}

void AIAssistantState::startAnswer(const std::shared_ptr<const LLMProvider>& provider, const QString& model,
                                   const QList<LLMChatMessage>& request, std::int64_t requestTokens) {
    // A question put while another answer streams replaces it: the earlier
    // stream is cancelled and changes nothing more.
    letGo(currentTask_);
    letGo(lateCount_);
    const std::optional<LLMModel> chosen = selectedModel();
    const ContextWindow used = selectedModelContextWindow();
    RequestRead read;
    read.sentTokens = requestTokens;
    // A server that runs the model with a window of its own unless told
    // otherwise is told one that holds the whole request and the answer.
    if (provider->namesContextWindow()) {
        read.namedWindow = chatWindowFor(requestTokens, used);
        // Ollama behind a proxy that drops "options" runs its own default.
        read.mayKeepOwnWindow = true;
    }
    // The window the user set, or the one the server said for the model; a
    // guess is only one more window the server may run.
    if (isGuess(used.source))
        read.guessedWindow = used.tokens;
    else
        read.windows.push_back(used.tokens);
    QString text;
    for (const LLMChatMessage& message : request)
        text += message.content;
    // The server may have kept the start this request shares with any
    // request to it and the model, answered, cancelled or failed alike (it
    // read each as it came).
    const QString serverModel = provider->id() + QLatin1Char('\n') + model;
    std::vector<QString>& sent = sentRequests_[serverModel];
    for (const QString& earlier : sent)
        read.keptAtMost = std::max(read.keptAtMost, sharedStartTokens(earlier, text));
    const QByteArray textKey = requestKey(text);
    sent.push_back(std::move(text));
    if (sent.size() > kRequestsKept) sent.erase(sent.begin());

    ChatStream* stream = provider->streamChat(model, request, this, read.namedWindow);
    currentTask_ = stream;
    setAwaitingRead(false);
    auto throttle = std::make_shared<AnswerThrottle>(kUIUpdateIntervalMs);
    // The id of the answer once it is in the transcript before its count.
    auto placed = std::make_shared<std::optional<QUuid>>();

    // What is known of the request once the server said, after the answer,
    // what window it ran the model with (a guess it gives is one more
    // plausible window, never the one it ran).
    const auto weighedWith = [read](std::optional<ServingWindow> window) {
        RequestRead weighed = read;
        if (window && window->loaded) {
            // The server said what window it runs the model with: no other.
            weighed.windows.push_back(window->tokens);
            weighed.servedWindow = window->tokens;
            weighed.mayKeepOwnWindow = false;
        } else if (window && !weighed.guessedWindow) {
            weighed.guessedWindow = window->tokens;
        }
        return weighed;
    };
    // What the server's count says of the request as weighed.
    const auto verdictOf = [this, serverModel, textKey](const RequestRead& weighed,
                                                        const ReportedRead& reported) {
        const ReadVerdict verdict = judgeRead(weighed, reported);
        QHash<QByteArray, ReadVerdict>& known = readVerdicts_[serverModel];
        if (verdict.kind == ReadVerdict::Kind::unknown) {
            // Only what the server read of this same text before may tell;
            // a request cancelled or failed left no verdict.
            const auto it = known.constFind(textKey);
            return it == known.constEnd() ? verdict : *it;
        }
        // What was read of the question, not of the answer, is kept.
        ReadVerdict kept = verdict;
        if (kept.kind == ReadVerdict::Kind::shifted) kept = {ReadVerdict::Kind::whole, verdict.readTokens, 0};
        if (known.size() > static_cast<qsizetype>(kRequestsKept) * 4) known.clear();
        known.insert(textKey, kept);
        return verdict;
    };
    // The answer's message: its marks from the verdict, if any, and why the
    // server stopped it, if it said it stopped at a length.
    const auto answer = [read](const QString& content, std::optional<ReadVerdict> verdict, LengthStop stop) {
        ChatMessage message = ChatMessage::make(ChatRole::assistant, content);
        message.stoppedAtWindow = stop == LengthStop::window;
        message.stoppedAtLimit = stop == LengthStop::limit;
        if (!verdict || verdict->kind == ReadVerdict::Kind::unknown) {
            message.readNotTold = true;
        } else if (verdict->kind == ReadVerdict::Kind::part) {
            message.readFromPart = ChatMessage::PartRead{read.sentTokens, verdict->readTokens};
        } else if (verdict->kind == ReadVerdict::Kind::shifted) {
            message.readFromPart =
                ChatMessage::PartRead{read.sentTokens, verdict->readTokens, verdict->window};
        }
        return message;
    };
    // The answer is in the transcript, or placed there now: the stream is
    // let go and the assistant is idle.
    const auto place = [this, stream](ChatMessage entry) {
        if (currentTask_ == stream) currentTask_ = nullptr;
        if (!entry.content.isEmpty()) appendMessage(std::move(entry));
        setStreamingContent(QString());
        setAwaitingRead(false);
        setGenerating(false);
    };
    // Puts the answer in the transcript, or in place of its earlier form.
    const auto placeOrReplace = [this, placed, place](ChatMessage entry) {
        if (*placed) {
            *placed = replaceMessage(**placed, std::move(entry));
            return;
        }
        *placed = entry.id;
        place(std::move(entry));
    };
    // The count is known: the answer goes into the transcript, marked, once
    // the server has said what window it ran the model with (asked within
    // about 2 s, and only when that may tell).
    auto countTaken = std::make_shared<bool>(false);
    const auto counted = [this, stream, provider, chosen, read, throttle, weighedWith, verdictOf, answer,
                          placeOrReplace, countTaken] {
        // Told once: by readCounted, or by the end of a stream that gave it on the way.
        if (std::exchange(*countTaken, true)) return;
        // It has said what it read: only the window is still asked.
        if (currentTask_ == stream) setAwaitingRead(false);
        const ReportedRead reported{*stream->promptTokensRead(), stream->countHoldsKept(),
                                    stream->answerTokens()};
        const auto settle = [this, stream, throttle, weighedWith, verdictOf, answer, placeOrReplace, reported,
                             stoppedAtLength =
                                 stream->stoppedAtLength()](std::optional<ServingWindow> window) {
            const RequestRead weighed = weighedWith(window);
            placeOrReplace(
                answer(throttle->text(), verdictOf(weighed, reported),
                       lengthStopOf(stoppedAtLength, weighed, reported.tokens, reported.answerTokens)));
            if (lateCount_ == stream) lateCount_ = nullptr;
            letGo(stream);
        };
        // A count under the least a whole read counts needs no window; the
        // window the server loaded the model with is still learnt.
        if (!chosen || (reported.holdsKept && reported.tokens >= 1 &&
                        reported.tokens < static_cast<std::int64_t>(static_cast<double>(read.sentTokens) *
                                                                    kLeastCountShare))) {
            settle(std::nullopt);
            if (chosen) askWindowAfterAnswer(provider, *chosen, this, [](std::optional<ServingWindow>) {});
            return;
        }
        askWindowAfterAnswer(provider, *chosen, stream, settle);
    };
    connect(stream, &ChatStream::piece, this, [this, throttle](const QString& piece) {
        if (throttle->append(piece, monotonicMs())) setStreamingContent(throttle->text());
    });
    // The whole answer is shown as soon as it is complete; it becomes a
    // message once the server says what it read, or when its count is overdue.
    connect(stream, &ChatStream::answered, this, [this, stream, throttle] {
        setStreamingContent(throttle->text());
        // A count already given (readCounted follows at once) is not waited for.
        if (!stream->promptTokensRead()) setAwaitingRead(true);
    });
    connect(stream, &ChatStream::readCounted, this, counted);
    // The count is overdue: the answer goes into the transcript saying that
    // the model did not say what it read; a count that comes later still
    // marks it.
    connect(stream, &ChatStream::countOverdue, this, [this, stream, throttle, read, answer, placeOrReplace] {
        placeOrReplace(answer(throttle->text(), std::nullopt,
                              lengthStopOf(stream->stoppedAtLength(), read, std::nullopt, std::nullopt)));
        lateCount_ = stream;
    });
    connect(stream, &ChatStream::finished, this,
            [this, stream, provider, chosen, throttle, read, placed, answer, placeOrReplace, counted] {
                if (stream->promptTokensRead()) return counted();
                if (!*placed)
                    placeOrReplace(answer(
                        throttle->text(), std::nullopt,
                        lengthStopOf(stream->stoppedAtLength(), read, std::nullopt, stream->answerTokens())));
                if (lateCount_ == stream) lateCount_ = nullptr;
                letGo(stream);
                // The window the server loaded the model with, for the next question.
                if (chosen)
                    askWindowAfterAnswer(provider, *chosen, this, [](std::optional<ServingWindow>) {});
            });
    // A failed answer is dropped: only the error is kept. An answer cut short
    // keeps what arrived, marked unfinished, above the error.
    connect(stream, &ChatStream::failed, this,
            [this, stream, throttle, read, provider, chosen](const LLMProviderError& error) {
                if (ChatStream::isCutShort(error) && !throttle->text().isEmpty()) {
                    ChatMessage partial = ChatMessage::make(ChatRole::assistant, throttle->text());
                    if (const std::optional<qint64> tokens = stream->promptTokensRead()) {
                        const ReadVerdict verdict = judgeRead(
                            read, ReportedRead{*tokens, stream->countHoldsKept(), stream->answerTokens()});
                        if (verdict.kind == ReadVerdict::Kind::part)
                            partial.readFromPart = ChatMessage::PartRead{read.sentTokens, verdict.readTokens};
                    }
                    partial.isUnfinished = true;
                    appendMessage(std::move(partial));
                }
                if (currentTask_ == stream) currentTask_ = nullptr;
                const auto fail = [this, stream](const QString& description) {
                    appendMessage(ChatMessage::make(ChatRole::assistant, tr("Error: %1").arg(description)));
                    setStreamingContent(QString());
                    setAwaitingRead(false);
                    setGenerating(false);
                    letGo(stream);
                };
                // A server may answer a question longer than its window with
                // no text at all, but with its count of the question (LM
                // Studio): the window it runs the model with is named, where
                // it says so, else the one the question was sized to.
                if (!ChatStream::isNoAnswer(error) || !stream->promptTokensRead() || !chosen)
                    return fail(error.errorDescription());
                const std::uint64_t ask = askGeneration_;
                const std::int64_t sized =
                    read.windows.empty() ? read.guessedWindow.value_or(0) : read.windows.front();
                askWindowAfterAnswer(
                    provider, *chosen, stream,
                    [this, stream, fail, ask, sized](std::optional<ServingWindow> window) {
                        if (ask != askGeneration_) return letGo(stream);
                        fail(tr("The model returned no answer. The question may not fit the model's context "
                                "window of %1 tokens.")
                                 .arg(tokenCountText(window ? window->tokens : sized)));
                    });
            });
}

void AIAssistantState::setAwaitingRead(bool awaiting) {
    if (awaitingRead_ == awaiting) return;
    awaitingRead_ = awaiting;
    emit awaitingReadChanged(awaiting);
}

void AIAssistantState::stopGeneration() {
    // A prompt still being built, or waiting for the window, is never sent.
    ++askGeneration_;
    promptWork_.cancel();
    // A cancelled stream emits nothing more.
    letGo(currentTask_);
    currentTask_ = nullptr;
    letGo(lateCount_);
    lateCount_ = nullptr;
    setAwaitingRead(false);
    setGenerating(false);
    if (!streamingContent_.isEmpty()) {
        appendMessage(ChatMessage::make(ChatRole::assistant, streamingContent_));
        setStreamingContent(QString());
    }
}

} // namespace quorvane

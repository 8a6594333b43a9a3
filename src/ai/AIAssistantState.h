#pragma once

// The language-model side of one content window: which model servers answer
// (a local Ollama, a local LM Studio and the user's custom connections), their
// merged model list, the chosen model with its details and context window, and
// the questions put to it with their streamed answers and transcript.
//
// Thread: the GUI thread. Every field is read and written there; the network
// calls of discovery, of the model details and of an answer deliver their
// results there too (LLMProvider.h). Nothing here blocks.
//
// Collaborators the window hands over: the user settings (held weakly, as
// AssistantSettings), the reader of API keys from the system keychain, and the
// window's state for the context of a question (AIContextSource, used only
// while a question is being put).

#include "ai/AssistantSettings.h"
#include "ai/ChatMessage.h"
#include "ai/PromptEstimate.h"
#include "ai/providers/LLMProvider.h"
#include "model/ActiveView.h"
#include "model/EntryView.h"
#include "model/settings/SettingsFile.h"
#include "model/work/BackgroundWork.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSettings;

namespace quorvane {

class AIContextSource;
class ChatStream;
class PromptText;
struct ProbeOutcome;

struct AIConnectionStatus {
    enum class Kind { error, unavailable, connecting, available };
    Kind kind = Kind::unavailable;
    QString errorMessage; // for Kind::error

    QString displayText() const;
    friend bool operator==(const AIConnectionStatus&, const AIConnectionStatus&) = default;
};

// A question that was not asked because its prompt exceeded the model's budget.
struct ContextOverflow {
    std::int64_t estimatedTokens = 0;
    std::int64_t tokenBudget = 0;
};

class AIAssistantState : public QObject {
    Q_OBJECT
public:
    static constexpr std::int64_t kDefaultContextLength = 4096;
    // Least time between two refreshes of the streamed text.
    static constexpr std::int64_t kUIUpdateIntervalMs = 100;
    // Where the chosen model's id is kept in the user defaults.
    static constexpr QLatin1StringView kSelectedModelKey{"ai.selectedModel"};
    // Beside it, the id of the provider (connection) the model was chosen
    // from: two connections may offer models of the same id. A stored id
    // without it still selects a model when only one listed model has that id.
    static constexpr QLatin1StringView kSelectedModelProviderKey{"ai.selectedModelProvider"};

    // Reads an API key from the system keychain: calls `done` (on `context`'s
    // thread, unless `context` is gone by then) with the key, or nothing.
    using KeyReader = std::function<void(const QString& account, QObject* context,
                                         std::function<void(std::optional<QString>)> done)>;

    // Where discovery looks for the two local servers.
    struct LocalEndpoints {
        QUrl ollama;
        QUrl lmStudio;
        static LocalEndpoints defaults(); // http://localhost:11434, http://localhost:1234
    };

    // Over the application's user defaults.
    explicit AIAssistantState(QObject* parent = nullptr);
    // Over the file of the given store (tests pass an INI file).
    explicit AIAssistantState(std::unique_ptr<QSettings> store, QObject* parent = nullptr);
    // Over a settings file's writer; the chosen model is written through it.
    explicit AIAssistantState(std::shared_ptr<SettingsFile> file, QObject* parent = nullptr);
    ~AIAssistantState() override;

    // --- what the window hands over ---
    // The settings, held weakly: when the object is destroyed the assistant
    // works on without custom connections, overrides or custom prompts.
    template <typename S>
    requires std::derived_from<S, QObject> && std::derived_from<S, AssistantSettings>
    void setSettings(S* settings) {
        setSettings(static_cast<QObject*>(settings), static_cast<AssistantSettings*>(settings));
    }
    AssistantSettings* settings() const { return settingsObject_ ? settings_ : nullptr; }
    // Without a reader, connections that claim a key are used without one.
    void setKeyReader(KeyReader reader) { keyReader_ = std::move(reader); }
    void setLocalEndpoints(const LocalEndpoints& endpoints) { endpoints_ = endpoints; }

    // --- discovery ---
    // Probes both local servers at once, then the custom connections one
    // after another, and merges what answered (discoveryFinished). Two
    // discoveries may overlap; the one that merges last decides.
    void refreshProviders();

    const AIConnectionStatus& status() const { return status_; }
    void setStatus(const AIConnectionStatus& status);
    // The providers that answered the last discovery, in merge order.
    const std::vector<std::shared_ptr<const LLMProvider>>& connectedProviders() const {
        return connectedProviders_;
    }
    QStringList connectedProviderNames() const;
    // Their models in merge order: not sorted, not de-duplicated.
    const QList<LLMModel>& availableModels() const { return availableModels_; }

    // The identifier of the chosen model; none while no model is chosen. Every
    // assignment of a model (equal or not) is persisted and resets and
    // reloads the model's details; assigning none changes nothing else.
    // `provider` is the id of the provider the model was chosen from; without
    // it the id chooses a model only when no two listed models share it.
    const std::optional<QString>& selectedModelName() const { return selectedModelName_; }
    const std::optional<QString>& selectedModelProvider() const { return selectedModelProvider_; }
    void setSelectedModelName(std::optional<QString> name, std::optional<QString> provider = std::nullopt);
    // Chooses exactly this listed model: its id on its provider.
    void setSelectedModel(const LLMModel& model) { setSelectedModelName(model.id, model.provider); }

    std::int64_t selectedModelContextLength() const { return selectedModelContextLength_; }
    // Where that window came from: said by the server, set by the user, or
    // a guess (the model's name, the server's default for a model it has
    // not loaded, nothing at all).
    WindowSource selectedModelContextSource() const { return selectedModelContextSource_; }
    bool selectedModelContextIsGuess() const { return isGuess(selectedModelContextSource_); }
    ContextWindow selectedModelContextWindow() const {
        return {selectedModelContextLength_, selectedModelContextSource_};
    }
    // The prompt budget of that window (promptBudgetOf): half a window said
    // or set; a guess refuses nothing a server might run.
    std::int64_t promptTokenBudget() const { return promptBudgetOf(selectedModelContextWindow()); }
    // Notifies when the length or its source changes.
    void setSelectedModelContextLength(std::int64_t tokens, WindowSource source = WindowSource::server);
    // Asks the server once more for the window it runs the chosen model
    // with, where it may have changed (not one the user set, nor one this
    // program names in each request), takes what it says, then calls `then`
    // while `context` exists. Used before a question is refused as too large.
    void recheckContextWindow(QObject* context, std::function<void()> then);
    const std::optional<QString>& selectedModelFamily() const { return selectedModelFamily_; }
    const std::optional<QString>& selectedModelParameterSize() const { return selectedModelParameterSize_; }
    const std::optional<QString>& selectedModelQuantization() const { return selectedModelQuantization_; }

    // The listed model of the chosen id on the chosen provider; without a
    // chosen provider, the one listed model of that id (none when two
    // providers list it).
    std::optional<LLMModel> selectedModel() const;
    // The provider serving the chosen model; without a listed choice, the
    // first connected provider. A question is put only to the provider of a
    // listed choice.
    std::shared_ptr<const LLMProvider> selectedProvider() const;
    // The chosen model is served by a custom connection whose host is not
    // this computer.
    bool isSelectedModelRemote() const;
    bool hasContextOverride() const;
    // Stores (a value of 1 or more) or removes the chosen model's override,
    // then reloads its details and context length.
    void setContextOverride(std::optional<std::int64_t> value);
    // The user's override, else the detected length, else the model's own,
    // else the known window of its family, else 4096.
    std::int64_t effectiveContextLength(const LLMModel& model,
                                        std::optional<std::int64_t> detectedLength) const;
    // The same with where it came from; `detected` a window the server said
    // or would load the model with.
    ContextWindow effectiveContextWindow(const LLMModel& model, std::optional<ServingWindow> detected) const;

    // --- asking ---
    // Puts `question` about the window's active screen to the chosen model:
    // the question joins the transcript, the answer streams into
    // streamingContent and becomes an assistant message when complete. The
    // prompt is built on a worker from a snapshot of the window (isGenerating
    // meanwhile) and measured: a prompt larger than the model's budget is not
    // sent but refused as a selected-rows prompt is, and its size is kept
    // (refusedPromptTokens).
    void askQuestion(const QString& question, AIContextSource& window, bool isAutoQuestion,
                     std::optional<QString> builtPrompt = std::nullopt);
    // The same with a prompt already built; refused (contextOverflow, and the
    // question leaves the transcript again) when it exceeds the model's budget.
    void askAboutSelectedEntries(const QString& question, const QString& userPrompt, bool isAutoQuestion);
    // The size in tokens of the active screen's prompt that was last refused
    // as too large, until an input of that prompt changes (forgetRefusedPrompt):
    // the screen's estimate is then at least this (what would be sent).
    const std::optional<std::int64_t>& refusedPromptTokens() const { return refusedPromptTokens_; }
    // The window calls this whenever its active screen, the screen's data,
    // the date window or the chosen model changes.
    void forgetRefusedPrompt();
    // A question's prompt is being built; its answer has not begun.
    bool isBuildingPrompt() const { return promptWork_.isRunning(); }
    // The question asked about a screen: the user's override, else the built-in one.
    QString questionForView(const ActiveView& view) const;
    // Stops any answer, empties the transcript and asks the active screen's
    // question. `builtPrompt`: that question's prompt, already written for
    // the window as it is now (it is measured again, not written again).
    void analyzeCurrentView(AIContextSource& window, std::optional<QString> builtPrompt = std::nullopt);
    // Stops any answer, empties the transcript, opens the panel and asks the
    // log view's question about the selected entries only. No entries: nothing.
    void analyzeSelectedEntries(const FilteredEntries& entries, LogType type, AIContextSource& window);
    // Ends a running answer: keeps what was shown so far as an assistant
    // message and clears the streamed text.
    void stopGeneration();

    bool showChatPanel() const { return showChatPanel_; }
    void setShowChatPanel(bool show);
    // The panel was opened by an explain click made while the size of the
    // screen's prompt was still being measured: the click is answered once
    // the size is known. Closing the panel gives the click up.
    bool isWaitingForPromptSize() const { return waitingForPromptSize_; }
    void setWaitingForPromptSize(bool waiting);

    bool isGenerating() const { return isGenerating_; }
    void setGenerating(bool generating);

    const QString& streamingContent() const { return streamingContent_; }
    void setStreamingContent(const QString& text);
    // The answer's text is complete and shown in streamingContent, but the
    // server has not said yet how much of the question it read: the answer
    // becomes a message (marked or not) as soon as it does.
    bool isAwaitingRead() const { return awaitingRead_; }

    const std::vector<ChatMessage>& messages() const { return messages_; }
    void setMessages(std::vector<ChatMessage> messages); // always notifies
    void appendMessage(ChatMessage message);

    const std::optional<ContextOverflow>& contextOverflow() const { return contextOverflow_; }
    void setContextOverflow(std::optional<ContextOverflow> overflow); // always notifies

signals:
    void settingsChanged();
    void statusChanged();
    void connectedProvidersChanged();
    void availableModelsChanged();
    void selectedModelNameChanged();
    void selectedModelContextLengthChanged();
    void selectedModelDetailsChanged();
    void showChatPanelChanged(bool show);
    void waitingForPromptSizeChanged(bool waiting);
    void isGeneratingChanged(bool generating);
    void streamingContentChanged();
    void awaitingReadChanged(bool awaiting);
    void messagesChanged();
    void contextOverflowChanged();
    // A discovery has merged its result.
    void discoveryFinished();

private:
    // Makes the choice; `store`: the user made it, and it is written to the
    // settings (a choice made for them at discovery is not).
    void chooseModel(std::optional<QString> name, std::optional<QString> provider, bool store);

    struct Discovery;
    struct Slot;

    static std::optional<Slot> slotOf(const std::shared_ptr<const LLMProvider>& provider,
                                      const ProbeOutcome& outcome);
    void setSettings(QObject* object, AssistantSettings* settings);
    void probeConnections(const std::shared_ptr<Discovery>& run);
    void probeConnection(const std::shared_ptr<Discovery>& run, qsizetype index);
    void merge(const Discovery& run);
    // Sets the chosen model's window from what is known of it
    // (effectiveContextWindow) and where it came from.
    void applyContextWindow(const LLMModel& model, std::optional<ServingWindow> detected);
    // After an answer: asks the server what window it ran the model with (a
    // model is listed once it has loaded), takes it as the chosen model's
    // where this program does not name one, and hands it to `then` while
    // `context` (and the assistant) exists.
    void askWindowAfterAnswer(const std::shared_ptr<const LLMProvider>& provider, const LLMModel& model,
                              QObject* context, std::function<void(std::optional<ServingWindow>)> then);
    void setSelectedModelDetails(std::optional<QString> family, std::optional<QString> parameterSize,
                                 std::optional<QString> quantization);
    void restartModelInfoTask();
    void loadSelectedModelInfo();
    // Adds the question to the transcript and returns the provider to ask,
    // or answers with the no-model text and returns nothing.
    std::shared_ptr<const LLMProvider> beginQuestion(const QString& question, bool isAutoQuestion);
    // Writes the user prompt on a worker, then sends it, or refuses it when
    // it exceeds the model's budget at the time of asking (a prompt over it
    // is only counted, never held whole); `ofScreen`: it is the active
    // screen's prompt.
    void sendWhenBuilt(const std::shared_ptr<const LLMProvider>& provider,
                       std::function<void(PromptText&)> write, bool ofScreen);
    // The rest of sendWhenBuilt once the window is known.
    void buildAndSend(const std::shared_ptr<const LLMProvider>& provider,
                      const std::function<void(PromptText&)>& write, bool ofScreen);
    // Streams the answer to `request` of `requestTokens`, naming the window
    // it needs to a server that takes one.
    void startAnswer(const std::shared_ptr<const LLMProvider>& provider, const QString& model,
                     const QList<LLMChatMessage>& request, std::int64_t requestTokens);
    void removeLastMessage();
    void setAwaitingRead(bool awaiting);
    // Replaces the message of `id`, if still in the transcript, by `message`
    // under a new id (so that it is shown anew); gives that id, or a null
    // one when the message is gone.
    QUuid replaceMessage(const QUuid& id, ChatMessage message);
    // Lets a stream go: no signal of it reaches the assistant any more.
    static void letGo(ChatStream* stream);

    std::shared_ptr<SettingsFile> file_;
    QPointer<QObject> settingsObject_;
    AssistantSettings* settings_ = nullptr;
    KeyReader keyReader_;
    LocalEndpoints endpoints_ = LocalEndpoints::defaults();

    AIConnectionStatus status_;
    std::vector<std::shared_ptr<const LLMProvider>> connectedProviders_;
    QList<LLMModel> availableModels_;
    std::optional<QString> selectedModelName_;
    std::optional<QString> selectedModelProvider_;
    std::int64_t selectedModelContextLength_ = kDefaultContextLength;
    WindowSource selectedModelContextSource_ = WindowSource::fallback;
    // Changes with every question begun and every stop: a window learnt for
    // a question given up is not acted on.
    std::uint64_t askGeneration_ = 0;
    std::optional<QString> selectedModelFamily_;
    std::optional<QString> selectedModelParameterSize_;
    std::optional<QString> selectedModelQuantization_;
    std::vector<ChatMessage> messages_;
    bool isGenerating_ = false;
    QString streamingContent_;
    bool awaitingRead_ = false;
    // The latest requests' texts (their messages' contents joined) sent to
    // each server and model, by provider id and model, answered or not: a
    // server may have kept the start a new request shares with any of them.
    QHash<QString, std::vector<QString>> sentRequests_;
    // What each server's count said of a request it answered, by provider id
    // and model and by the request's text: the same text is read the same
    // way again, where a count alone cannot tell.
    QHash<QString, QHash<QByteArray, ReadVerdict>> readVerdicts_;
    // The stream of an answer already in the transcript whose count is late:
    // it still marks that answer when it comes.
    QPointer<ChatStream> lateCount_;
    bool showChatPanel_ = false;
    bool waitingForPromptSize_ = false;
    std::optional<ContextOverflow> contextOverflow_;
    QPointer<ChatStream> currentTask_;
    BackgroundWork promptWork_{this};
    std::optional<std::int64_t> refusedPromptTokens_;
    std::uint64_t promptInputs_ = 0; // changes with every input of the screen's prompt
    // The model-info task: its context object (deleting it abandons the
    // request) and a generation that a cancelled task's result no longer matches.
    QPointer<QObject> modelInfoTask_;
    quint64 modelInfoGeneration_ = 0;
};

} // namespace quorvane

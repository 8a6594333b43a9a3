/*
 * Holds the choice of a model and keeps the stored choice, the context window and the reported
 * details in step with it. A choice enters through chooseModel(), which resets window and details
 * and starts the model-info task. Servers answer in callbacks, and a window they report passes
 * through applyContextWindow(), where a user's override still comes first. selectedModel() looks
 * the choice up in the current model list at each call, so a model can be chosen without being
 * listed. Callbacks carry the value modelInfoGeneration_ had when they were requested, and a
 * window or details from an older task are not applied. Setters change their field before they
 * signal, so listeners read the new value.
 */
#include "ai/AIAssistantState.h"

#include "ai/providers/ChatStream.h"
#include "ai/providers/LMStudioClient.h"
#include "ai/providers/OllamaClient.h"

#include <QSettings>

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
    // Reached only by a value outside the four kinds; the text is then empty.
    return {};
}

AIAssistantState::LocalEndpoints AIAssistantState::LocalEndpoints::defaults() {
    return {OllamaClient::defaultBaseURL(), LMStudioClient::defaultBaseURL()};
}

AIAssistantState::AIAssistantState(QObject* parent)
    : AIAssistantState(SettingsFile::application(), parent) {}

AIAssistantState::AIAssistantState(std::unique_ptr<QSettings> store, QObject* parent)
    : AIAssistantState(SettingsFile::of(*store), parent) {}

AIAssistantState::AIAssistantState(std::shared_ptr<SettingsFile> file, QObject* parent)
    : QObject(parent)
    , file_(std::move(file)) {
    // A missing id must stay apart from a stored one: an invalid QVariant becomes no choice at
    // all, where toString() alone would turn it into a choice of the empty id. For the provider, a
    // stored empty string counts as none too. The model list is still empty at this point, so the
    // task started by chooseModel() finds no listed model and sends no request.
    const QVariant saved = file_->value(kSelectedModelKey);
    // A file written before the provider was stored holds the id alone.
    const QVariant savedProvider = file_->value(kSelectedModelProviderKey);
    // Handled like any other choice, but not written back: nothing is
    // written to the settings without a user action.
    chooseModel(saved.isValid() ? std::optional<QString>(saved.toString()) : std::nullopt,
                savedProvider.isValid() && !savedProvider.toString().isEmpty()
                    ? std::optional<QString>(savedProvider.toString())
                    : std::nullopt,
                false);
}

AIAssistantState::~AIAssistantState() {
    // The QPointer is null once the stream has been deleted, so only a stream that still exists is
    // cancelled.
    if (currentTask_) currentTask_->cancel();
}

// Both pointers refer to the same settings under two types. AssistantSettings gives no notice of
// its destruction, so the QPointer to the QObject side does; settings_ may dangle afterwards and
// must be read through settings(), which checks that pointer first.
void AIAssistantState::setSettings(QObject* object, AssistantSettings* settings) {
    settingsObject_ = object;
    settings_ = settings;
    emit settingsChanged();
}

// --- fields ---

void AIAssistantState::setStatus(const AIConnectionStatus& status) {
    if (status_ == status) return;
    status_ = status;
    emit statusChanged();
}

QStringList AIAssistantState::connectedProviderNames() const {
    QStringList names;
    for (const auto& provider : connectedProviders_)
        names << provider->displayName();
    return names;
}

void AIAssistantState::setSelectedModelName(std::optional<QString> name, std::optional<QString> provider) {
    chooseModel(std::move(name), std::move(provider), true);
}

void AIAssistantState::chooseModel(std::optional<QString> name, std::optional<QString> provider, bool store) {
    // A provider has no meaning without an id, so clearing the name clears both. Without this, a
    // leftover provider would narrow a later lookup.
    if (!name) provider.reset();
    // Compared before the moves below, which replace the old values. The provider counts as well:
    // the same id chosen from another connection is a different choice and is signalled.
    const bool changed = selectedModelName_ != name || selectedModelProvider_ != provider;
    selectedModelName_ = std::move(name);
    selectedModelProvider_ = std::move(provider);
    // Listeners run while window and details still belong to the previous model; changes to those
    // are announced by their own signals further down.
    if (changed) emit selectedModelNameChanged();
    // Clearing the choice leaves the settings file untouched, so the stored model is chosen again
    // at the next start.
    if (!selectedModelName_) return;
    // What a server read of a question before may no longer hold: the
    // model may have been loaded again with another window.
    readVerdicts_.clear();
    if (store) {
        // One choice under two keys: one notice.
        const NotKeptText what{tr("The model %1 is chosen until you quit, but this could not be saved."),
                               {*selectedModelName_},
                               kSelectedModelKey};
        file_->write(kSelectedModelKey, *selectedModelName_, what);
        // Written even when there is no provider, so that the one stored with an earlier choice is
        // not left beside the new id. The constructor reads an invalid or empty value back as
        // none.
        file_->write(kSelectedModelProviderKey,
                     selectedModelProvider_ ? QVariant(*selectedModelProvider_) : QVariant(), what);
    }
    // The reset comes before the task starts, because restartModelInfoTask() can set a window
    // before it returns, as it does for a listed model of a custom connection. In the other order
    // the fallback of 4096 would overwrite it. Resetting first also keeps the previous model's
    // figures from standing for the new one while a server is being asked.
    setSelectedModelContextLength(kDefaultContextLength, WindowSource::fallback);
    setSelectedModelDetails(std::nullopt, std::nullopt, std::nullopt);
    restartModelInfoTask();
}

void AIAssistantState::setSelectedModelContextLength(std::int64_t tokens, WindowSource source) {
    // The source is compared too: 4096 as a fallback and 4096 said by the server are the same
    // number, but one is a guess and the other is not, which changes the prompt budget.
    if (selectedModelContextLength_ == tokens && selectedModelContextSource_ == source) return;
    selectedModelContextLength_ = tokens;
    selectedModelContextSource_ = source;
    emit selectedModelContextLengthChanged();
}

void AIAssistantState::setSelectedModelDetails(std::optional<QString> family,
                                               std::optional<QString> parameterSize,
                                               std::optional<QString> quantization) {
    // The three details change together under one signal, so a listener never sees the family of
    // one model beside the quantization of another.
    if (selectedModelFamily_ == family && selectedModelParameterSize_ == parameterSize &&
        selectedModelQuantization_ == quantization)
        return;
    selectedModelFamily_ = std::move(family);
    selectedModelParameterSize_ = std::move(parameterSize);
    selectedModelQuantization_ = std::move(quantization);
    emit selectedModelDetailsChanged();
}

void AIAssistantState::setShowChatPanel(bool show) {
    if (showChatPanel_ == show) return;
    showChatPanel_ = show;
    // The pending click is given up before the panel's own signal, so listeners of
    // showChatPanelChanged already find no wait. Listeners of waitingForPromptSizeChanged in turn
    // already find the panel closed.
    if (!show) setWaitingForPromptSize(false);
    emit showChatPanelChanged(show);
}

void AIAssistantState::setWaitingForPromptSize(bool waiting) {
    if (waitingForPromptSize_ == waiting) return;
    waitingForPromptSize_ = waiting;
    emit waitingForPromptSizeChanged(waiting);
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

void AIAssistantState::removeLastMessage() {
    if (messages_.empty()) return;
    messages_.pop_back();
    emit messagesChanged();
}

void AIAssistantState::setContextOverflow(std::optional<ContextOverflow> overflow) {
    contextOverflow_ = overflow;
    emit contextOverflowChanged();
}

// --- the chosen model ---

std::optional<LLMModel> AIAssistantState::selectedModel() const {
    // With a provider chosen, the first entry matching id and provider wins. Without one, the
    // whole list has to be read, since a later entry can still make the id ambiguous: listed by A
    // alone it gives A's model, listed by A and then B it gives nothing.
    if (!selectedModelName_) return std::nullopt;
    std::optional<LLMModel> found;
    for (const LLMModel& model : availableModels_) {
        if (model.id != *selectedModelName_) continue;
        if (selectedModelProvider_) {
            if (model.provider == *selectedModelProvider_) return model;
            // The same id on another provider is never a substitute. If the chosen provider does
            // not list the model, the result is none.
            continue;
        }
        // An id alone names a model only while no other provider lists it.
        if (found && found->provider != model.provider) return std::nullopt;
        // The first entry is kept when one provider lists the id twice; that is no ambiguity.
        if (!found) found = model;
    }
    return found;
}

std::shared_ptr<const LLMProvider> AIAssistantState::selectedProvider() const {
    const std::optional<LLMModel> model = selectedModel();
    // This fallback serves a model that was not chosen. Callers about to ask something of the
    // chosen model check selectedModel() first, as recheckContextWindow() does.
    if (!model) return connectedProviders_.empty() ? nullptr : connectedProviders_.front();
    for (const auto& provider : connectedProviders_)
        if (provider->id() == model->provider) return provider;
    // The model is listed but its provider is not connected: null, not some other provider, so
    // callers have to test the result.
    return nullptr;
}

namespace {

// The provider is part of the key, so the same id on two providers has two separate overrides:
// provider "ollama" and id "m" give "ollama|m". Reading and writing must build the key the same
// way, or overrides already kept are no longer found.
QString overrideKey(const LLMModel& model) {
    return model.provider + QLatin1Char('|') + model.id;
}

} // namespace

bool AIAssistantState::isSelectedModelRemote() const {
    const std::optional<LLMModel> model = selectedModel();
    const AssistantSettings* current = settings();
    if (!model || !current) return false;
    if (model->provider == QLatin1StringView("ollama") || model->provider == QLatin1StringView("lmstudio"))
        return false;
    // A custom connection's provider id is the text of the connection's id, which is what links a
    // listed model back to its settings. A model whose connection is no longer in the settings is
    // reported as not remote.
    for (const AIConnection& connection : current->aiConnections())
        if (connection.idText() == model->provider) return connection.isRemote();
    return false;
}

bool AIAssistantState::hasContextOverride() const {
    const std::optional<LLMModel> model = selectedModel();
    const AssistantSettings* current = settings();
    return model && current && current->aiModelContextOverrides().contains(overrideKey(*model));
}

void AIAssistantState::setContextOverride(std::optional<std::int64_t> value) {
    const std::optional<LLMModel> model = selectedModel();
    AssistantSettings* current = settings();
    if (!model || !current) return;
    ModelContextOverrides overrides = current->aiModelContextOverrides();
    // None, zero and negative values all remove the entry, so what this method stores is at least
    // 1 and effectiveContextWindow() can use it unchecked.
    if (!value || *value < 1)
        overrides.remove(overrideKey(*model));
    else
        overrides.insert(overrideKey(*model), *value);
    current->setAIModelContextOverrides(overrides);
    // Has to follow the store, because the task works the window out from the settings. It is also
    // what brings back the server's figure after an override is removed.
    if (selectedModelName_) restartModelInfoTask();
}

std::int64_t AIAssistantState::effectiveContextLength(const LLMModel& model,
                                                      std::optional<std::int64_t> detectedLength) const {
    // The length is wrapped as a loaded window only to share the rules below. That flag affects
    // the source alone, which is dropped here.
    return effectiveContextWindow(
               model, detectedLength ? std::optional<ServingWindow>(ServingWindow{*detectedLength, true})
                                     : std::nullopt)
        .tokens;
}

ContextWindow AIAssistantState::effectiveContextWindow(const LLMModel& model,
                                                       std::optional<ServingWindow> detected) const {
    // The first source that knows a window decides. With an override of 8192 and a detected 32768
    // the result is 8192 from the user; without the override it is 32768, marked as the server's
    // if the model is loaded and as notLoaded otherwise.
    if (const AssistantSettings* current = settings()) {
        const ModelContextOverrides& overrides = current->aiModelContextOverrides();
        const auto it = overrides.constFind(overrideKey(model));
        if (it != overrides.constEnd()) return {*it, WindowSource::user};
    }
    // A detected window of zero or less counts as not reported, and the next source is tried.
    if (detected && detected->tokens > 0)
        return {detected->tokens, detected->loaded ? WindowSource::server : WindowSource::notLoaded};
    if (model.contextLength) return {*model.contextLength, WindowSource::server};
    if (const std::optional<qint64> known = knownContextWindow(model.id))
        return {*known, WindowSource::modelName};
    return {kDefaultContextLength, WindowSource::fallback};
}

void AIAssistantState::applyContextWindow(const LLMModel& model, std::optional<ServingWindow> detected) {
    // The override is looked up again at this moment, so one set while a server was being asked
    // still wins over the answer.
    const ContextWindow window = effectiveContextWindow(model, detected);
    setSelectedModelContextLength(window.tokens, window.source);
}

void AIAssistantState::recheckContextWindow(QObject* context, std::function<void()> then) {
    const std::optional<LLMModel> model = selectedModel();
    // selectedProvider() would give the first connected provider when no model is listed, so it is
    // asked only when there is a model.
    const std::shared_ptr<const LLMProvider> provider = model ? selectedProvider() : nullptr;
    // The user's window stands, and one named in each request is not the
    // server's to change: nothing to ask.
    if (!provider || hasContextOverride() || provider->namesContextWindow()) return then();
    // The request below is tied to the assistant, not to the caller's object, so a window that
    // arrives after the caller is gone can still be applied. The guard then keeps `then` from
    // running for it.
    QPointer<QObject> guard(context);
    const auto callThen = [guard, then] {
        if (guard) then();
    };
    const quint64 generation = modelInfoGeneration_;
    provider->fetchServingWindow(
        model->id, this, [this, model = *model, generation, callThen](std::optional<ServingWindow> window) {
            // The window is taken only if no task has started since and the same model is still
            // chosen. `then` runs in either case, also when the server reported nothing, so the
            // caller goes on with the window known by then.
            if (window && generation == modelInfoGeneration_ && selectedModel() == model)
                applyContextWindow(model, window);
            callThen();
        });
}

void AIAssistantState::askWindowAfterAnswer(const std::shared_ptr<const LLMProvider>& provider,
                                            const LLMModel& model, QObject* context,
                                            std::function<void(std::optional<ServingWindow>)> then) {
    const quint64 generation = modelInfoGeneration_;
    // Read at the time of asking, so the callback judges the window by how the provider was used
    // then and need not hold the provider itself.
    const bool names = provider->namesContextWindow();
    provider->fetchServingWindow(
        model.id, context, [this, model, generation, names, then](std::optional<ServingWindow> window) {
            // Only a window the server runs the model with replaces the one
            // known; this program names its own to a server that takes one.
            if (window && window->loaded && !names && generation == modelInfoGeneration_ &&
                selectedModel() == model && !hasContextOverride())
                applyContextWindow(model, window);
            // Handed on even when it was not applied: it tells of the model that gave the answer,
            // which may no longer be the chosen one.
            then(window);
        });
}

// --- the model-info task ---

void AIAssistantState::restartModelInfoTask() {
    // Raised before the new task starts, so that results of the old one no longer match.
    // deleteLater() leaves the old context object alive until control returns to the event loop,
    // and a callback may still come through it: one requested under generation 4 finds 5 here and
    // is dropped.
    ++modelInfoGeneration_;
    if (modelInfoTask_) modelInfoTask_->deleteLater();
    modelInfoTask_ = new QObject(this);
    // Comes last because it uses both the new generation and the new context object.
    loadSelectedModelInfo();
}

void AIAssistantState::loadSelectedModelInfo() {
    const std::optional<LLMModel> found = selectedModel();
    // A chosen model that is not listed keeps the window and details it has; there is no provider
    // to ask.
    if (!found) return;
    const LLMModel model = *found;
    const QString modelId = model.id;
    const auto firstConnected = [this](QLatin1StringView id) -> std::shared_ptr<const LLMProvider> {
        for (const auto& provider : connectedProviders_)
            if (provider->id() == id) return provider;
        return nullptr;
    };
    const quint64 generation = modelInfoGeneration_;
    // The details as a server reported them (all none when it could not);
    // dropped when another task has been started since.
    const auto apply =
        [this, model, generation](std::optional<ServingWindow> length, std::optional<QString> family,
                                  std::optional<QString> parameterSize, std::optional<QString> quantization) {
            // The request may end after another model was chosen or an override changed; its
            // details would then be shown for the wrong model.
            if (generation != modelInfoGeneration_) return;
            applyContextWindow(model, length);
            setSelectedModelDetails(std::move(family), std::move(parameterSize), std::move(quantization));
        };

    if (model.provider == QLatin1StringView("ollama")) {
        if (auto ollama =
                std::dynamic_pointer_cast<const OllamaClient>(firstConnected(QLatin1StringView("ollama")))) {
            // The callback holds the client, so it lives until the answer is handled even if the
            // list of connected providers is replaced meanwhile. A failed request still goes
            // through apply, which clears the details and falls back to the window the model is
            // listed with or known by.
            ollama->fetchModelInfo(
                modelId, modelInfoTask_, [apply, ollama](const std::optional<OllamaClient::ModelInfo>& info) {
                    if (!info) return apply(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
                    // The model's own window: the request names the one it runs.
                    apply(info->contextLength
                              ? std::optional<ServingWindow>(ServingWindow{*info->contextLength, true})
                              : std::nullopt,
                          info->family, info->parameterSize, info->quantizationLevel);
                });
            return;
        }
    } else if (model.provider == QLatin1StringView("lmstudio")) {
        if (auto lmStudio = std::dynamic_pointer_cast<const LMStudioClient>(
                firstConnected(QLatin1StringView("lmstudio")))) {
            // LM Studio reports no parameter size.
            lmStudio->fetchModelInfo(
                modelId, modelInfoTask_,
                [apply, lmStudio](const std::optional<LMStudioClient::ModelInfo>& info) {
                    // From here on a length is passed with the loaded flag as reported: 32768 for
                    // a model not loaded is taken as 32768 but marked notLoaded, so it counts as a
                    // guess.
                    if (!info) return apply(std::nullopt, std::nullopt, std::nullopt, std::nullopt);
                    // An LM Studio model not loaded lists only its largest window.
                    apply(info->contextLength ? std::optional<ServingWindow>(
                                                    ServingWindow{*info->contextLength, info->loaded})
                                              : std::nullopt,
                          info->arch, std::nullopt, info->quantization);
                });
            return;
        }
    }
    // A custom connection's model, or a local server no longer connected:
    // the details stay as they are, and the window is the one the model is
    // listed with (or known by its name) until the server says the one it
    // runs the model with.
    applyContextWindow(model, std::nullopt);
    // Null when the model's own provider is not connected; the window applied above then stands.
    if (const std::shared_ptr<const LLMProvider> provider = selectedProvider()) {
        provider->fetchServingWindow(modelId, modelInfoTask_,
                                     [this, model, generation](std::optional<ServingWindow> window) {
                                         // No answer leaves the window applied before the request
                                         // in place, so a server that cannot tell its window does
                                         // no harm to the listed one.
                                         if (generation != modelInfoGeneration_ || !window) return;
                                         applyContextWindow(model, window);
                                     });
    }
}

} // namespace quorvane

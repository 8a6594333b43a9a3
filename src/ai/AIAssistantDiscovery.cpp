// Provider discovery of AIAssistantState: the two local servers probed at
// once, then the custom connections one after another, then one merge.

#include "ai/AIAssistantState.h"
#include "ai/providers/EndpointURL.h"
#include "ai/providers/LMStudioClient.h"
#include "ai/providers/OllamaClient.h"
#include "ai/providers/OpenAICompatibleClient.h"
#include "ai/providers/ProviderProbe.h"

#include <QSettings>

namespace quorvane {

// One provider that answered, with its models as listed; or nothing.
struct AIAssistantState::Slot {
    std::shared_ptr<const LLMProvider> provider;
    QList<LLMModel> models;
};

// The state of one discovery: its slots in merge order (Ollama, LM Studio,
// then the custom connections in settings order).
struct AIAssistantState::Discovery {
    std::optional<Slot> local[2];
    int localDone = 0;
    AIConnectionList connections;
    std::vector<std::optional<Slot>> custom;
};

std::optional<AIAssistantState::Slot>
AIAssistantState::slotOf(const std::shared_ptr<const LLMProvider>& provider, const ProbeOutcome& outcome) {
    if (outcome.kind != ProbeOutcome::Kind::listed) return std::nullopt;
    return Slot{provider, outcome.models};
}

void AIAssistantState::refreshProviders() {
    setStatus({AIConnectionStatus::Kind::connecting, {}});
    auto run = std::make_shared<Discovery>();
    const std::shared_ptr<const LLMProvider> local[2] = {
        std::make_shared<OllamaClient>(endpoints_.ollama),
        std::make_shared<LMStudioClient>(endpoints_.lmStudio)};
    for (int i = 0; i < 2; ++i) {
        probeProvider(local[i], this, [this, run, i, provider = local[i]](const ProbeOutcome& outcome) {
            run->local[i] = slotOf(provider, outcome);
            // The custom connections follow once both local probes are done.
            if (++run->localDone == 2) probeConnections(run);
        });
    }
}

void AIAssistantState::probeConnections(const std::shared_ptr<Discovery>& run) {
    // The list as it stands now, after the local probes.
    if (const AssistantSettings* current = settings()) run->connections = current->aiConnections();
    probeConnection(run, 0);
}

void AIAssistantState::probeConnection(const std::shared_ptr<Discovery>& run, qsizetype index) {
    if (index >= run->connections.size()) return merge(*run);
    const AIConnection& connection = run->connections.at(index);
    // A base URL that is not a usable address adds nothing to the merge.
    if (!parseEndpointURL(connection.baseURLString)) return probeConnection(run, index + 1);
    const auto probe = [this, run, index](const std::optional<QString>& key) {
        std::shared_ptr<const LLMProvider> client = providerForConnection(run->connections.at(index), key);
        if (!client) {
            run->custom.push_back(std::nullopt);
            return probeConnection(run, index + 1);
        }
        probeProvider(client, this, [this, run, index, client](const ProbeOutcome& outcome) {
            run->custom.push_back(slotOf(client, outcome));
            probeConnection(run, index + 1);
        });
    };
    if (connection.hasAPIKey && keyReader_)
        keyReader_(connection.keychainAccount(), this, probe);
    else
        probe(std::nullopt);
}

void AIAssistantState::merge(const Discovery& run) {
    std::vector<std::shared_ptr<const LLMProvider>> providers;
    QList<LLMModel> models;
    const auto take = [&](const std::optional<Slot>& slot) {
        if (!slot) return;
        providers.push_back(slot->provider);
        models.append(slot->models);
    };
    for (const auto& slot : run.local)
        take(slot);
    for (const auto& slot : run.custom)
        take(slot);

    connectedProviders_ = std::move(providers);
    emit connectedProvidersChanged();
    if (availableModels_ != models) {
        availableModels_ = std::move(models);
        emit availableModelsChanged();
    }
    if (connectedProviders_.empty()) {
        // The choice and its details stay for the next discovery.
        setStatus({AIConnectionStatus::Kind::unavailable, {}});
        emit discoveryFinished();
        return;
    }
    setStatus({AIConnectionStatus::Kind::available, {}});
    if (const std::optional<LLMModel> kept = selectedModel()) {
        // Kept as it is, the details only reloaded. A choice stored by its id
        // alone is tied to the provider that lists it, so that a connection
        // offering the same id later does not take it over; in memory only:
        // the settings file is written by the user's choices alone.
        if (!selectedModelProvider_) selectedModelProvider_ = kept->provider;
        restartModelInfoTask();
    } else if (availableModels_.isEmpty()) {
        setSelectedModelName(std::nullopt);
    } else {
        // Chosen for the user, not by them: used, not stored.
        chooseModel(availableModels_.first().id, availableModels_.first().provider, false);
    }
    emit discoveryFinished();
}

} // namespace quorvane

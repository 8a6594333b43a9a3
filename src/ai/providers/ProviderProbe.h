#pragma once

// Trying a provider out: is it there, and which models does it list? The
// connection screens test an endpoint this way before they report or save it.
// Threads as LLMProvider.h says.

#include "ai/providers/LLMProvider.h"

#include <functional>
#include <memory>

namespace quorvane {

struct ProbeOutcome {
    enum class Kind {
        failed,       // the probe itself failed (no server, time-out, refused request): `error`
        notAnswering, // an answer, but not status 200
        listed,       // available, and the list gave `modelCount` models
        listFailed,   // available, but the list failed: `error`
    };
    Kind kind = Kind::failed;
    int modelCount = 0;
    LLMProviderError error;
    QList<LLMModel> models; // listed: the list as the provider returned it
};

// Asks isAvailable and, when it answers true, listModels (a provider that
// lists no model is still there); `done` runs once on
// the provider's thread while `context` exists. The provider is kept alive
// until then.
void probeProvider(std::shared_ptr<const LLMProvider> provider, QObject* context,
                   std::function<void(const ProbeOutcome&)> done);

} // namespace quorvane

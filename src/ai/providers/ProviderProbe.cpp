/*
 * Tries a provider in two chained steps, availability and then the model list, and folds every
 * result into one ProbeOutcome. Both callbacks hold the shared pointer, which keeps the provider
 * alive between the steps.
 */
#include "ai/providers/ProviderProbe.h"

#include <QPointer>

namespace quorvane {

void probeProvider(std::shared_ptr<const LLMProvider> provider, QObject* context,
                   std::function<void(const ProbeOutcome&)> done) {
    const LLMProvider& p = *provider;
    p.isAvailable(context, [provider, context = QPointer<QObject>(context),
                            done](const LLMResult<bool>& answer) {
        if (!answer.ok()) return done({ProbeOutcome::Kind::failed, 0, answer.error(), {}});
        if (!answer.value()) return done({ProbeOutcome::Kind::notAnswering, 0, {}, {}});
        // The context may have been destroyed while the probe ran; then no list is requested and
        // done is not called.
        if (!context) return;
        provider->listModels(context, [provider, done](const LLMResult<QList<LLMModel>>& models) {
            if (!models.ok()) return done({ProbeOutcome::Kind::listFailed, 0, models.error(), {}});
            done({ProbeOutcome::Kind::listed, static_cast<int>(models.value().size()), {}, models.value()});
        });
    });
}

} // namespace quorvane

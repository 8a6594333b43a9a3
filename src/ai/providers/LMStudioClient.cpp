/*
 * Talks to an LM Studio server through two APIs: the reachability probe and chats use the
 * OpenAI-style paths, while model lists, model details and window sizes all come from the native
 * list. readNativeList turns that reply into entries; listModels maps them to LLMModel, and
 * fetchNativeEntry picks one by id for fetchModelInfo and fetchServingWindow. Three sessions keep
 * quick questions, window probes and chats under separate limits. Answers arrive through
 * callbacks, except that streamChat returns a stream object.
 */
#include "ai/providers/LMStudioClient.h"

#include "ai/providers/JsonFields.h"
#include "ai/providers/ProviderCalls.h"

#include <QJsonArray>

namespace quorvane {

namespace calls = providercalls;

namespace {

constexpr QLatin1StringView kProbe("v1/models");
constexpr QLatin1StringView kNativeModels("api/v0/models");
constexpr QLatin1StringView kChat("v1/chat/completions");

} // namespace

QUrl LMStudioClient::defaultBaseURL() {
    return QUrl(QStringLiteral("http://localhost:1234"));
}

// The window session gets no limits of its own from the caller: they are derived from `quick`, so
// changing the quick limits also changes what the window probe is built from.
LMStudioClient::LMStudioClient(QUrl baseURL, SessionLimits quick, SessionLimits chat)
    : baseURL_(std::move(baseURL))
    , quick_(quick)
    , window_(windowProbeLimits(quick))
    , chat_(chat) {}

void LMStudioClient::isAvailable(QObject* context, Callback<bool> done) const {
    calls::probe(quick_, calls::request(calls::appendPath(baseURL_, kProbe)), context, std::move(done));
}

// All or nothing: the first entry with a problem ends the loop and turns the whole reply into a
// decoding error, so callers never get a partly read list.
LLMResult<QList<LMStudioClient::NativeEntry>> LMStudioClient::readNativeList(const QJsonObject& reply) {
    json::Problems problems;
    const QJsonArray data = json::requiredArray(reply, QLatin1StringView("data"), problems);
    QList<NativeEntry> entries;
    for (const QJsonValue& value : data) {
        if (!value.isObject()) {
            problems.add(QStringLiteral("a model entry is not an object"));
            break;
        }
        const QJsonObject o = value.toObject();
        NativeEntry e;
        e.id = json::requiredText(o, QLatin1StringView("id"), problems);
        e.type = json::optionalText(o, QLatin1StringView("type"), problems);
        e.arch = json::optionalText(o, QLatin1StringView("arch"), problems);
        // The two reads after this one drop their values; they can matter only through what they
        // record in `problems`.
        e.quantization = json::optionalText(o, QLatin1StringView("quantization"), problems);
        (void)json::optionalText(o, QLatin1StringView("state"), problems);
        (void)json::optionalText(o, QLatin1StringView("publisher"), problems);
        e.maxContextLength = json::optionalInteger(o, QLatin1StringView("max_context_length"), problems);
        e.loadedContextLength =
            json::optionalInteger(o, QLatin1StringView("loaded_context_length"), problems);
        // Checked before the append, because the reads above report trouble through `problems` and
        // still return something to put in `e`.
        if (!problems.ok()) break;
        entries.append(std::move(e));
    }
    if (!problems.ok()) return LLMProviderError::decoding(problems.first);
    return entries;
}

void LMStudioClient::listModels(QObject* context, Callback<QList<LLMModel>> done) const {
    calls::models(
        quick_, calls::request(calls::appendPath(baseURL_, kNativeModels)), context,
        [](const QJsonObject& reply) -> LLMResult<QList<LLMModel>> {
            const LLMResult<QList<NativeEntry>> entries = readNativeList(reply);
            if (!entries.ok()) return entries.error();
            QList<LLMModel> models;
            for (const NativeEntry& e : entries.value()) {
                // An entry without a type is kept, since an empty optional never equals the text.
                if (e.type == QLatin1StringView("embeddings")) continue;
                // The id is passed on exactly as listed, because fetchNativeEntry matches it by
                // equality; only the display name is reshaped. The size stays empty, as
                // NativeEntry holds none. A model loaded with 8192 of at most 131072 tokens is
                // listed with 8192.
                models.append(LLMModel{e.id, calls::capitalizedWords(calls::lastPathPiece(e.id)),
                                       QStringLiteral("lmstudio"), std::nullopt, e.contextLength()});
            }
            return models;
        },
        std::move(done));
}

// Fetches the whole list and searches it. A failed request, a status other than 200, an unreadable
// body and an unknown id all end in the same empty answer, so callers cannot tell them apart.
// Because readNativeList is strict, a malformed entry for another model also leaves this one
// unfound. Each path calls `done` once.
void LMStudioClient::fetchNativeEntry(const QString& model, QObject* context,
                                      std::function<void(const std::optional<NativeEntry>&)> done,
                                      bool windowProbe) const {
    calls::fetch(windowProbe ? window_ : quick_, calls::request(calls::appendPath(baseURL_, kNativeModels)),
                 std::nullopt, context, [model, done](const LLMResult<calls::HttpAnswer>& answer) {
                     if (!answer.ok() || answer.value().status != 200) return done(std::nullopt);
                     const LLMResult<QJsonObject> reply = calls::jsonObject(answer.value().body);
                     if (!reply.ok()) return done(std::nullopt);
                     const LLMResult<QList<NativeEntry>> entries = readNativeList(reply.value());
                     if (!entries.ok()) return done(std::nullopt);
                     for (const NativeEntry& e : entries.value()) {
                         // Returning here keeps a later duplicate id from calling `done` a second
                         // time. The comparison is case-sensitive.
                         if (e.id == model) return done(e);
                     }
                     done(std::nullopt);
                 });
}

void LMStudioClient::fetchModelInfo(const QString& model, QObject* context,
                                    std::function<void(const std::optional<ModelInfo>&)> done) const {
    // `loaded` follows from the presence of a loaded length, not from the entry's "state" text.
    // With loaded 4096 and maximum 32768 the result is 4096 and true; with the maximum alone it is
    // 32768 and false.
    fetchNativeEntry(model, context, [done](const std::optional<NativeEntry>& e) {
        done(e ? std::optional<ModelInfo>(ModelInfo{e->contextLength(), e->arch, e->quantization,
                                                    e->loadedContextLength.has_value()})
               : std::nullopt);
    });
}

void LMStudioClient::fetchServingWindow(const QString& model, QObject* context,
                                        std::function<void(std::optional<ServingWindow>)> done) const {
    // LM Studio's REST API lists each model's "max_context_length" and, for
    // a loaded model, the "loaded_context_length" it runs with; a model
    // loaded on demand by a chat is listed loaded from then on.
    fetchNativeEntry(
        model, context,
        [done](const std::optional<NativeEntry>& e) {
            // Uses loadedContextLength directly instead of contextLength(), whose fallback to the
            // maximum would report a window the model is not running with. Zero and negative
            // lengths count as not loaded.
            if (!e || !e->loadedContextLength || *e->loadedContextLength < 1) return done(std::nullopt);
            done(ServingWindow{*e->loadedContextLength, true});
        },
        true);
}

// The stream gets the shared usageRefused_ flag, so a refusal noted during one chat is still known
// to this client's later chats, even though this method is const.
ChatStream* LMStudioClient::streamChat(const QString& model, const QList<LLMChatMessage>& messages,
                                       QObject* parent, std::optional<qint64>) const {
    // LM Studio runs a model with the window it was loaded with.
    return calls::eventStreamChat(chat_, calls::request(calls::appendPath(baseURL_, kChat)), model, messages,
                                  {}, usageRefused_, parent);
}

} // namespace quorvane

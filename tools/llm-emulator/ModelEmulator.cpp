/*
 * Turns a recorded HTTP request into the scripted reply that an Ollama, LM Studio or OpenAI-style
 * server would give, down to how each one cuts long prompts and counts tokens. The reply function
 * picks a handler by protocol; for a chat the handler counts the prompt, lets serve decide how
 * much is read and answered, trims the text to that, has readReport work out the token counts and
 * streams the canned answer in pieces. Loaded windows and recent prompts live in settings.kept
 * under its mutex, so a reply depends on the chats that came before it.
 */
#include "ModelEmulator.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace quorvane::emulator {

namespace {

using test::RecordedRequest;
using test::ScriptedReply;

// One row of a model table. The context must not be zero, because openAIStyle takes zero to mean
// that no row matched. The size is read only for Ollama's listings, so the other tables leave it
// at zero.
struct Model {
    const char* id;
    qint64 size;
    qint64 context;
    const char* family;
    const char* parameters;
    const char* quantization;
};

// Also served on the OpenAI port when that port plays Ollama's "v1"; ollamaShow and ollamaRunning
// read this table whichever port they answer for.
constexpr Model kOllamaModels[] = {
    {"llama3.2:latest", 2019393189, 131072, "llama", "3.2B", "Q4_K_M"},
    {"qwen2.5-coder:7b", 4683087332, 32768, "qwen2", "7.6B", "Q4_K_M"},
    {"gemma3:1b", 815319791, 32768, "gemma3", "999.89M", "Q4_K_M"},
};

// The order matters: lmStudioReply treats the first row as the model that is already loaded.
constexpr Model kLMStudioModels[] = {
    {"qwen/qwen3-8b", 0, 32768, "qwen3", "8B", "Q4_K_M"},
    {"mistralai/mistral-7b-instruct-v0.3", 0, 32768, "mistral", "7B", "Q4_K_M"},
};

// The empty strings are fields that the OpenAI-style replies don't read.
constexpr Model kOpenAIModels[] = {
    {"gpt-4o-mini", 0, 128000, "", "", ""},
    {"emulated/llama-3.1-8b-instruct", 0, 131072, "", "", ""},
};

// Compact output has no line breaks, and breaks inside strings are escaped. The streams rely on
// this: one object must stay on one line of NDJSON or in one "data:" event.
QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

ScriptedReply json(int status, const QJsonObject& object) {
    return ScriptedReply::body(status, compact(object));
}

ScriptedReply notFound(const QString& what) {
    return json(404, {{QStringLiteral("error"), what}});
}

// The id must match in full, tag included: "llama3.2:latest" is known, "llama3.2" is not and gets
// a 404.
template <std::size_t N> bool knows(const Model (&models)[N], const QString& id) {
    for (const Model& m : models)
        if (id == QLatin1StringView(m.id)) return true;
    return false;
}

// Reads "model" and falls back to "name". A body that isn't a JSON object ends as an empty string,
// which matches no row, so callers answer 404 without checking the JSON themselves.
QString requestedModel(const RecordedRequest& request) {
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QJsonValue model = body.value(QLatin1StringView("model"));
    return model.isString() ? model.toString() : body.value(QLatin1StringView("name")).toString();
}

// Tokens as the emulated server counts them: 3.5 characters (code points)
// to a token.
qint64 tokensOf(qint64 characters) {
    // Scaled by ten to stay in integers, and rounded down: 7 characters are 70 / 35 = 2 tokens,
    // 1000 are 285. Below 3.5 characters the count is 1, so even an empty prompt costs a token.
    return characters * 10 < 35 ? 1 : characters * 10 / 35;
}

qint64 codePoints(const QString& text) {
    qint64 n = 0;
    // A character outside the basic plane is two UTF-16 units, high then low surrogate. Skipping
    // the low one counts the pair once.
    for (const QChar c : text)
        if (!c.isLowSurrogate()) ++n;
    return n;
}

// The last `count` code points of `text`.
QString lastCodePoints(const QString& text, qint64 count) {
    qsizetype at = text.size();
    for (qint64 n = 0; n < count && at > 0; ++n) {
        --at;
        // Stepping over the high surrogate too keeps a pair whole and counts it as one. A count
        // larger than the text ends at position 0 and gives the whole text.
        if (at > 0 && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate()) --at;
    }
    return text.mid(at);
}

// The first `count` code points of `text`.
QString firstCodePoints(const QString& text, qint64 count) {
    qsizetype at = 0;
    for (qint64 n = 0; n < count && at < text.size(); ++n) {
        ++at;
        // The same rule going forward: if the position falls between the halves of a pair, the
        // second half is taken along.
        if (at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate()) ++at;
    }
    return text.first(at);
}

// Defined with chatRead.
void readTo(ChatRead& chat, qint64 readTokens, int countPercent, bool middleCut);

// Unless the settings name a number, each piece of the canned answer counts as one token.
qint64 answerTokensOf(const Settings& settings) {
    return settings.answerTokens.value_or(answerPieces().size());
}

// The protocol is part of the key so that one model used through two ports, such as an Ollama
// model on the Ollama port and on the OpenAI port, has its own window and its own prompt cache on
// each.
QString keptKey(Protocol protocol, const QString& model) {
    return QString::number(static_cast<int>(protocol)) + QLatin1Char('|') + model;
}

// Replaces the window of an earlier load. The settings are const here, but kept is reached through
// a pointer, so the change is seen by later requests that share it.
void loadWith(const Settings& settings, Protocol protocol, const QString& model, qint64 window) {
    const QMutexLocker lock(&settings.kept->mutex);
    settings.kept->loadedWindows.insert(keptKey(protocol, model), window);
}

// Empty when the model hasn't been loaded through this protocol. The value is copied while the
// lock is held, so no iterator into the shared hash gets out.
std::optional<qint64> loadedWindow(const Settings& settings, Protocol protocol, const QString& model) {
    const QMutexLocker lock(&settings.kept->mutex);
    const auto it = settings.kept->loadedWindows.constFind(keptKey(protocol, model));
    return it == settings.kept->loadedWindows.constEnd() ? std::nullopt : std::optional<qint64>(*it);
}

// Ollama's "api/show" of a model: its trained window in "model_info", its
// details; no "num_ctx" parameter (none of these models sets one).
ScriptedReply ollamaShow(const RecordedRequest& request) {
    const QString name = requestedModel(request);
    for (const Model& m : kOllamaModels) {
        if (name != QLatin1StringView(m.id)) continue;
        // The key that holds the window starts with the architecture: for "qwen2.5-coder:7b" it is
        // "qwen2.context_length". A client has to read "general.architecture" first to find it.
        const QString arch = QLatin1StringView(m.family);
        return json(
            200, {{QStringLiteral("model_info"),
                   QJsonObject{{QStringLiteral("general.architecture"), arch},
                               {arch + QStringLiteral(".context_length"), m.context}}},
                  {QStringLiteral("details"),
                   QJsonObject{{QStringLiteral("family"), arch},
                               {QStringLiteral("parameter_size"), QLatin1StringView(m.parameters)},
                               {QStringLiteral("quantization_level"), QLatin1StringView(m.quantization)}}}});
    }
    return notFound(QStringLiteral("model '%1' not found").arg(name));
}

// Ollama's "api/ps": the models loaded through `protocol`'s port, each with
// the window it runs with.
ScriptedReply ollamaRunning(const Settings& settings, Protocol protocol) {
    QJsonArray running;
    for (const Model& m : kOllamaModels) {
        const std::optional<qint64> window = loadedWindow(settings, protocol, QLatin1StringView(m.id));
        // No chat has loaded the model through this port yet, so the list starts out empty.
        if (!window) continue;
        running.append(QJsonObject{{QStringLiteral("name"), QLatin1StringView(m.id)},
                                   {QStringLiteral("model"), QLatin1StringView(m.id)},
                                   {QStringLiteral("size"), m.size},
                                   {QStringLiteral("context_length"), *window}});
    }
    return json(200, {{QStringLiteral("models"), running}});
}

// The pieces of the answer a server wrote: all, or as many of them as the
// tokens it wrote before it stopped (one at least).
QStringList piecesWritten(const Settings& settings, const Served& served) {
    QStringList pieces = answerPieces();
    // Checked before the length, as the lower bound of the clamp below would otherwise let one
    // piece through.
    if (served.noContent) return {};
    if (!served.stoppedAtLength) return pieces;
    // At least 1, since it divides below and the settings may ask for an answer of zero tokens.
    const qint64 asked = std::max<qint64>(1, answerTokensOf(settings));
    // The share of pieces follows the share of tokens: with 100 pieces, 80 tokens asked and 40
    // written, 100 * 40 / 80 = 50 pieces go out. The clamp needs at least one piece to exist,
    // which holds while the canned answer isn't empty.
    const qsizetype n = std::clamp<qsizetype>(
        static_cast<qsizetype>(static_cast<qint64>(pieces.size()) * served.answerTokens / asked), 1,
        pieces.size());
    return pieces.first(n);
}

ScriptedReply ollamaReply(const Settings& settings, const RecordedRequest& request) {
    const QByteArray path = request.path();
    if (request.method == "GET" && path == "/api/tags") {
        QJsonArray models;
        for (const Model& m : kOllamaModels) {
            models.append(
                QJsonObject{{QStringLiteral("name"), QLatin1StringView(m.id)},
                            {QStringLiteral("size"), m.size},
                            {QStringLiteral("modified_at"), QStringLiteral("2025-01-15T09:30:00Z")}});
        }
        return json(200, {{QStringLiteral("models"), models}});
    }
    if (request.method == "POST" && path == "/api/show") return ollamaShow(request);
    // For ollama0130 this path falls through to the 404 at the end, so a client meets a server
    // without "api/ps".
    if (request.method == "GET" && path == "/api/ps" && settings.ollamaServer != Server::ollama0130)
        return ollamaRunning(settings, Protocol::ollama);
    if (request.method == "POST" && path == "/api/chat") {
        const QString model = requestedModel(request);
        if (!knows(kOllamaModels, model)) return notFound(QStringLiteral("model '%1' not found").arg(model));
        // The order counts from here. ollamaChat settles the window and the text that is read,
        // loadWith records that window for later "api/ps" requests, and readReport compares the
        // text with earlier prompts and then stores it. Calling readReport twice for one chat
        // would find the chat's own prompt in the cache.
        const OllamaChat read = ollamaChat(settings, request);
        loadWith(settings, Protocol::ollama, model, read.window);
        const ReadReport report = readReport(settings, settings.ollamaServer, Protocol::ollama, model, read);
        // ollamaChat has already called serve, but with an answer of zero tokens, just to learn
        // how much is read. This call has the real answer length and settles how the answer ends.
        const Served served =
            serve(settings.ollamaServer, read.window, read.sentTokens, answerTokensOf(settings));
        QList<QByteArray> lines;
        for (const QString& piece : piecesWritten(settings, served)) {
            lines.append(compact({{QStringLiteral("model"), model},
                                  {QStringLiteral("message"),
                                   QJsonObject{{QStringLiteral("role"), QStringLiteral("assistant")},
                                               {QStringLiteral("content"), piece}}},
                                  {QStringLiteral("done"), false}}) +
                         '\n');
        }
        // The closing line has no text of its own; it carries the reason for stopping and the
        // counts, which the lines before it leave out.
        QJsonObject last{
            {QStringLiteral("model"), model},
            {QStringLiteral("message"), QJsonObject{{QStringLiteral("role"), QStringLiteral("assistant")},
                                                    {QStringLiteral("content"), QString()}}},
            {QStringLiteral("done"), true},
            {QStringLiteral("done_reason"),
             served.stoppedAtLength ? QStringLiteral("length") : QStringLiteral("stop")},
            {QStringLiteral("eval_count"), served.answerTokens}};
        // Left out rather than sent as zero when the report has no count, so a client must cope
        // with the field missing.
        if (report.tokens) last.insert(QStringLiteral("prompt_eval_count"), *report.tokens);
        if (report.cachedTokens)
            last.insert(QStringLiteral("prompt_eval_cached_count"), *report.cachedTokens);
        lines.append(compact(last) + '\n');
        return ScriptedReply::stream(lines, settings.pieceDelayMs, "application/x-ndjson");
    }
    return notFound(QStringLiteral("404 page not found"));
}

// Builds the event stream in the order clients expect: a chunk with the role, one for each piece,
// one with the finish reason, the usage if asked for, then the end mark. It calls readReport,
// which stores the prompt, so it must run once per chat.
ScriptedReply eventStream(const Settings& settings, Server server, Protocol protocol, const QString& model,
                          const RecordedRequest& request, const ChatRead& read, const Served& served) {
    const ReadReport report = readReport(settings, server, protocol, model, read);
    const qint64 answered = served.answerTokens;
    QList<QByteArray> events;
    // A QByteArray, not the builder of one: the builder would outlive the text it joins.
    const auto chunk = [&](const QJsonObject& delta, const QJsonValue& finish,
                           const QJsonObject& extra = {}) -> QByteArray {
        QJsonObject object{
            {QStringLiteral("id"), QStringLiteral("chatcmpl-emulated")},
            {QStringLiteral("object"), QStringLiteral("chat.completion.chunk")},
            {QStringLiteral("model"), model},
            {QStringLiteral("choices"), QJsonArray{QJsonObject{{QStringLiteral("index"), 0},
                                                               {QStringLiteral("delta"), delta},
                                                               {QStringLiteral("finish_reason"), finish}}}}};
        // The extra fields land at the top level of the chunk, next to "choices", not inside the
        // delta.
        for (auto it = extra.begin(); it != extra.end(); ++it)
            object.insert(it.key(), it.value());
        // The blank line ends a server-sent event; without it a client would join this chunk to
        // the next.
        return "data: " + compact(object) + "\n\n";
    };
    events.append(chunk({{QStringLiteral("role"), QStringLiteral("assistant")}}, QJsonValue::Null));
    for (const QString& piece : piecesWritten(settings, served))
        events.append(chunk({{QStringLiteral("content"), piece}}, QJsonValue::Null));
    QJsonObject finishExtra;
    // Sent whether or not the client asked for usage. The two prompt numbers add up to what was
    // read: with 100 tokens read and 60 from the cache, prompt_n is 40 and cache_n is 60.
    if (server == Server::llamaCpp && report.tokens) {
        // llama.cpp's last chunk carries its timings.
        finishExtra.insert(QStringLiteral("timings"),
                           QJsonObject{{QStringLiteral("prompt_n"), report.processedTokens},
                                       {QStringLiteral("cache_n"), report.cachedTokens.value_or(0)},
                                       {QStringLiteral("predicted_n"), answered}});
    }
    events.append(
        chunk({}, served.stoppedAtLength ? QStringLiteral("length") : QStringLiteral("stop"), finishExtra));
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    // Only a JSON true asks for usage; 1 or "true" doesn't. The counts then come in an event of
    // their own with an empty "choices" array, so a client can't take the first choice without
    // checking.
    if (report.tokens &&
        body.value(u"stream_options").toObject().value(u"include_usage") == QJsonValue(true)) {
        QJsonObject usage{{QStringLiteral("prompt_tokens"), *report.tokens},
                          {QStringLiteral("completion_tokens"), answered},
                          {QStringLiteral("total_tokens"), *report.tokens + answered}};
        if (server == Server::openAICached && report.cachedTokens)
            usage.insert(QStringLiteral("prompt_tokens_details"),
                         QJsonObject{{QStringLiteral("cached_tokens"), *report.cachedTokens}});
        events.append("data: " +
                      compact({{QStringLiteral("id"), QStringLiteral("chatcmpl-emulated")},
                               {QStringLiteral("object"), QStringLiteral("chat.completion.chunk")},
                               {QStringLiteral("model"), model},
                               {QStringLiteral("choices"), QJsonArray()},
                               {QStringLiteral("usage"), usage}}) +
                      "\n\n");
    }
    events.append("data: [DONE]\n\n");
    return ScriptedReply::stream(events, settings.pieceDelayMs);
}

// Shared by the LM Studio and OpenAI ports. The server picks the quirks, the protocol picks the
// port's share of the kept state, and the table is passed by reference so that its length is known
// to the loops.
template <std::size_t N>
ScriptedReply openAIStyle(const Settings& settings, Server server, Protocol protocol,
                          const RecordedRequest& request, const Model (&models)[N]) {
    const QByteArray path = request.path();
    if (request.method == "GET" && path == "/v1/models") {
        QJsonArray data;
        for (const Model& m : models) {
            QJsonObject entry{{QStringLiteral("id"), QLatin1StringView(m.id)},
                              {QStringLiteral("object"), QStringLiteral("model")},
                              {QStringLiteral("owned_by"), QStringLiteral("emulator")}};
            if (server == Server::openAICached) entry.insert(QStringLiteral("context_length"), m.context);
            // vLLM lists the window it was started with (--max-model-len).
            if (server == Server::vllm)
                entry.insert(QStringLiteral("max_model_len"), settings.openAIWindow.value_or(m.context));
            // llama.cpp lists the model's trained window only: its own is in "props".
            if (server == Server::llamaCpp)
                entry.insert(QStringLiteral("meta"), QJsonObject{{QStringLiteral("n_ctx_train"), m.context}});
            data.append(entry);
        }
        return json(200,
                    {{QStringLiteral("object"), QStringLiteral("list")}, {QStringLiteral("data"), data}});
    }
    // The window comes from the settings, or from the first model in the table when none is set,
    // since this path names no model.
    if (request.method == "GET" && path == "/props" && server == Server::llamaCpp) {
        return json(
            200, {{QStringLiteral("default_generation_settings"),
                   QJsonObject{{QStringLiteral("n_ctx"), settings.openAIWindow.value_or(models[0].context)}}},
                  {QStringLiteral("total_slots"), 1}});
    }
    if (server == Server::ollamaOpenAI) {
        // Ollama's own API on the same host.
        if (request.method == "POST" && path == "/api/show") return ollamaShow(request);
        if (request.method == "GET" && path == "/api/ps") return ollamaRunning(settings, protocol);
    }
    if (request.method == "POST" && path == "/v1/chat/completions") {
        const QString model = requestedModel(request);
        // Zero stands for a model not found, so the loop finds the row and its window in one go.
        qint64 context = 0;
        for (const Model& m : models)
            if (model == QLatin1StringView(m.id)) context = m.context;
        if (context == 0) return notFound(QStringLiteral("The model `%1` does not exist.").arg(model));
        const qint64 asked = answerTokensOf(settings);
        if (server == Server::lmStudio || server == Server::lmStudioEmpty) {
            // Loaded on its first chat, with the context length set for it.
            std::optional<qint64> window = loadedWindow(settings, protocol, model);
            if (!window) {
                // Used for the first load only. After that the kept window wins, even if the
                // settings passed with a later chat name another.
                window = settings.lmStudioWindow.value_or(context);
                loadWith(settings, protocol, model, *window);
            }
            // Read without a window first, because serve needs the full count to decide. readTo
            // then cuts the same chat down to what serve allows, taking the middle out.
            ChatRead read = chatRead(request.body, std::nullopt, settings.countPercent, true);
            const Served served = serve(server, *window, read.sentTokens, asked);
            readTo(read, served.readTokens, settings.countPercent, true);
            return eventStream(settings, server, protocol, model, request, read, served);
        }
        // Ollama's "v1" names no window: the model runs the server's own.
        const qint64 window =
            server == Server::ollamaOpenAI ? settings.ollamaWindow : settings.openAIWindow.value_or(context);
        // Recorded on each chat so that "api/ps" on this port lists the model with the window it
        // runs with.
        if (server == Server::ollamaOpenAI) loadWith(settings, protocol, model, window);
        ChatRead read = chatRead(request.body, std::nullopt, settings.countPercent);
        const Served served = serve(server, window, read.sentTokens, asked);
        // Returns before eventStream, so a refused prompt isn't stored and can't count as cached
        // for the next chat.
        if (served.refused) {
            const QString message =
                server == Server::llamaCpp
                    ? QStringLiteral("the request exceeds the available context size, try increasing it")
                : server == Server::vllm
                    ? QStringLiteral(
                          "This model's maximum context length is %1 tokens. However, your request "
                          "has %2 input tokens. Please reduce the length of the input messages.")
                          .arg(window)
                          .arg(read.sentTokens)
                    : QStringLiteral(
                          "This model's maximum context length is %1 tokens. However, your messages "
                          "resulted in %2 tokens.")
                          .arg(window)
                          .arg(read.sentTokens);
            return json(400,
                        {{QStringLiteral("error"),
                          QJsonObject{{QStringLiteral("message"), message},
                                      {QStringLiteral("type"), QStringLiteral("invalid_request_error")},
                                      {QStringLiteral("code"), QStringLiteral("context_length_exceeded")}}}});
        }
        // Here the cut drops the start of the prompt and keeps its end, unlike the LM Studio
        // branch above.
        readTo(read, served.readTokens, settings.countPercent, false);
        return eventStream(settings, server, protocol, model, request, read, served);
    }
    return notFound(QStringLiteral("Unknown path"));
}

ScriptedReply lmStudioReply(const Settings& settings, const RecordedRequest& request) {
    if (request.method == "GET" && request.path() == "/api/v0/models") {
        QJsonArray data;
        // Listed ahead of the chat models and without a "state", so a client has to look at "type"
        // instead of taking the first entry. It is in no model table: a chat that names it gets a
        // 404.
        data.append(
            QJsonObject{{QStringLiteral("id"), QStringLiteral("text-embedding-nomic-embed-text-v1.5")},
                        {QStringLiteral("type"), QStringLiteral("embeddings")},
                        {QStringLiteral("arch"), QStringLiteral("nomic-bert")},
                        {QStringLiteral("max_context_length"), 2048}});
        // The first model is loaded when the list is first asked for, with 8192 tokens unless the
        // settings say otherwise. A model loaded by a chat instead gets its full context, 32768
        // here. One that is already loaded keeps its window.
        bool first = true;
        for (const Model& m : kLMStudioModels) {
            QJsonObject entry{{QStringLiteral("id"), QLatin1StringView(m.id)},
                              {QStringLiteral("type"), QStringLiteral("llm")},
                              {QStringLiteral("arch"), QLatin1StringView(m.family)},
                              {QStringLiteral("quantization"), QLatin1StringView(m.quantization)},
                              {QStringLiteral("max_context_length"), m.context}};
            // The first model is loaded at start; another once it is chatted with.
            if (first && !loadedWindow(settings, Protocol::lmstudio, QLatin1StringView(m.id)))
                loadWith(settings, Protocol::lmstudio, QLatin1StringView(m.id),
                         settings.lmStudioWindow.value_or(8192));
            first = false;
            const std::optional<qint64> loaded =
                loadedWindow(settings, Protocol::lmstudio, QLatin1StringView(m.id));
            entry.insert(QStringLiteral("state"),
                         loaded ? QStringLiteral("loaded") : QStringLiteral("not-loaded"));
            if (loaded) entry.insert(QStringLiteral("loaded_context_length"), *loaded);
            data.append(entry);
        }
        return json(200,
                    {{QStringLiteral("object"), QStringLiteral("list")}, {QStringLiteral("data"), data}});
    }
    // Only the listing above is LM Studio's own; the other paths are the OpenAI-style ones.
    return openAIStyle(settings, settings.lmStudioServer, Protocol::lmstudio, request, kLMStudioModels);
}

ScriptedReply openAIReply(const Settings& settings, const RecordedRequest& request) {
    // An empty key in the settings turns the check off. With a key set, it covers the whole port,
    // the model list included, and the header must match exactly, "Bearer" and its space too.
    if (!settings.apiKey.isEmpty() &&
        request.header("Authorization") != "Bearer " + settings.apiKey.toUtf8()) {
        return json(401,
                    {{QStringLiteral("error"),
                      QJsonObject{{QStringLiteral("message"), QStringLiteral("Incorrect API key provided.")},
                                  {QStringLiteral("type"), QStringLiteral("invalid_request_error")}}}});
    }
    // Ollama's table is needed here so that the ids listed and chatted with are those "api/show"
    // can find.
    if (settings.openAIServer == Server::ollamaOpenAI)
        return openAIStyle(settings, settings.openAIServer, Protocol::openai, request, kOllamaModels);
    return openAIStyle(settings, settings.openAIServer, Protocol::openai, request, kOpenAIModels);
}

} // namespace

namespace {

// `chat` read to `readTokens` of its count: all of it, its start and its
// end (`middleCut`), or its end.
void readTo(ChatRead& chat, qint64 readTokens, int countPercent, bool middleCut) {
    // Kept between zero and what was sent, so a tiny or negative window can't ask for text that
    // isn't there.
    chat.readTokens = std::min(chat.sentTokens, std::max<qint64>(0, readTokens));
    const QString joined = chat.contents.join(QLatin1Char('\n'));
    // Undoes the counting: 100 tokens are 350 characters at 100 percent and 175 at 200 percent.
    // countPercent divides here, so it must not be zero.
    const qint64 readCharacters = chat.readTokens * 35 / 10 * 100 / countPercent;
    // A prompt read in full skips that arithmetic, which would lose characters to rounding: 4
    // characters count as 1 token, and 1 token gives back only 3. The line breaks added by the
    // join aren't in the count either.
    if (chat.readTokens == chat.sentTokens)
        chat.readText = joined;
    else if (middleCut)
        chat.readText = firstCodePoints(joined, readCharacters / 2) +
                        lastCodePoints(joined, readCharacters - readCharacters / 2);
    else
        chat.readText = lastCodePoints(joined, readCharacters);
}

} // namespace

ChatRead chatRead(const QByteArray& requestBody, std::optional<qint64> window, int countPercent,
                  bool middleCut) {
    const QJsonObject body = QJsonDocument::fromJson(requestBody).object();
    ChatRead chat;
    qint64 characters = 0;
    // Content that isn't a string, such as an array of parts, is taken as empty: it adds no
    // characters but still has its entry in contents.
    for (const QJsonValue& message : body.value(u"messages").toArray()) {
        chat.contents.append(message.toObject().value(u"content").toString());
        characters += codePoints(chat.contents.last());
    }
    // The characters of the whole chat are summed before rounding, then scaled: 700 characters are
    // 200 tokens, and 300 at 150 percent.
    chat.sentTokens = tokensOf(characters) * countPercent / 100;
    readTo(chat, window ? std::min(chat.sentTokens, *window) : chat.sentTokens, countPercent, middleCut);
    return chat;
}

// Holds the rules for a prompt that doesn't fit, one case per kind of server. It works on numbers
// alone and touches no kept state, so it can be called more than once for the same chat.
Served serve(Server server, qint64 window, qint64 promptTokens, qint64 answerTokens) {
    Served served;
    served.promptTokens = promptTokens;
    served.readTokens = promptTokens;
    served.answerTokens = answerTokens;
    // A prompt that exactly fills the window counts as too long here. The LM Studio and refusing
    // servers below compare for themselves and still accept an exact fit.
    const bool longer = promptTokens >= window;
    switch (server) {
    case Server::ollamaCurrent:
    case Server::ollama0130:
        served.readTokens = std::min(promptTokens, window);
        break;
    case Server::ollamaWindowLessOne:
        // With a window of 4096, a prompt of 4096 tokens or more is read as 4095.
        if (longer) served.readTokens = window - 1;
        break;
    case Server::ollamaHalfWindow:
    case Server::ollamaOpenAI:
        // With a window of 4096, a prompt of 5000 tokens is read as 4096 / 2 + 2 = 2050, and one
        // of 4095 is read whole.
        if (longer) served.readTokens = window / 2 + 2;
        break;
    case Server::lmStudio:
        served.readTokens = std::min(promptTokens, window);
        break;
    case Server::lmStudioEmpty:
        // The reply still succeeds but has no text: noContent makes piecesWritten return nothing.
        // Returning here skips the shift test below.
        if (promptTokens > window) {
            served.noContent = true;
            served.readTokens = window;
            served.answerTokens = 0;
            return served;
        }
        break;
    case Server::llamaCpp:
    case Server::vllm:
    case Server::openAICached:
        if (promptTokens > window) {
            served.refused = true;
            served.readTokens = 0;
            served.answerTokens = 0;
            return served;
        }
        // No context shift: the answer stops where the window is full.
        if (promptTokens + answerTokens > window) {
            // With a window of 4096, a prompt of 4000 and an answer of 200 tokens, 96 are written
            // and the finish reason becomes "length". A prompt that exactly fills the window
            // leaves 0.
            served.answerTokens = std::max<qint64>(0, window - promptTokens);
            served.stoppedAtLength = true;
        }
        return served;
    }
    // Ollama and LM Studio write on past the window, dropping part of the
    // prompt (Ollama's context shift, LM Studio's truncateMiddle).
    served.shifted = served.readTokens + answerTokens > window;
    return served;
}

ReadReport readReport(const Settings& settings, Server server, Protocol protocol, const QString& model,
                      const ChatRead& read) {
    // The longest start this read shares with a prompt the server kept was
    // taken from its cache, not read anew (at least the last token is).
    qsizetype same = 0;
    {
        const QMutexLocker lock(&settings.kept->mutex);
        // This reference points into shared state and is good only under the lock, so the block
        // ends before the counts are worked out.
        QStringList& kept = settings.kept->read[keptKey(protocol, model)];
        for (const QString& earlier : kept) {
            qsizetype n = 0;
            while (n < earlier.size() && n < read.readText.size() && earlier[n] == read.readText[n])
                ++n;
            // The longest match among the stored prompts counts, not the latest one.
            same = std::max(same, n);
        }
        // Must come after the comparison, or the prompt would match itself. Removing it first
        // moves a repeated prompt to the newest place instead of storing it twice; beyond four
        // prompts the oldest goes.
        kept.removeAll(read.readText);
        kept.append(read.readText);
        if (kept.size() > 4) kept.removeFirst();
    }
    // No shared text is a case of its own because tokensOf gives 1 for zero characters. The same
    // 350-character prompt sent again at 100 percent reads 100 tokens, of which min(99, 100) = 99
    // are cached and 1 is processed.
    const qint64 cached =
        same == 0 ? 0
                  : std::min(read.readTokens - 1,
                             tokensOf(codePoints(read.readText.first(same))) * settings.countPercent / 100);
    ReadReport report;
    // The bound of zero matters when nothing was read, as the cached count is then -1 or 0.
    report.processedTokens = read.readTokens - std::max<qint64>(0, cached);
    switch (server) {
    case Server::ollama0130:
        // Only what it processed, and nothing when that was nothing.
        if (report.processedTokens > 0) report.tokens = report.processedTokens;
        break;
    case Server::ollamaCurrent:
    case Server::ollamaWindowLessOne:
    case Server::ollamaHalfWindow:
    case Server::ollamaOpenAI:
    case Server::openAICached:
    case Server::llamaCpp:
    case Server::vllm:
        report.tokens = read.readTokens;
        report.cachedTokens = std::max<qint64>(0, cached);
        break;
    case Server::lmStudio:
    case Server::lmStudioEmpty:
        // These servers report the full count but no cached one, so cachedTokens stays empty.
        report.tokens = read.readTokens;
        break;
    }
    return report;
}

namespace {

struct NamedServer {
    Server server;
    const char* name;
    Protocol port;
};

// The lookups below all go through this table. A new server needs a row here as well as its cases
// in serve and readReport; the order of the rows is the order allServers returns.
constexpr NamedServer kServers[] = {
    {Server::ollamaCurrent, "ollama-current", Protocol::ollama},
    {Server::ollama0130, "ollama-0.1.30", Protocol::ollama},
    {Server::ollamaWindowLessOne, "ollama-0.30", Protocol::ollama},
    {Server::ollamaHalfWindow, "ollama-0.32", Protocol::ollama},
    {Server::ollamaOpenAI, "ollama-v1", Protocol::openai},
    {Server::lmStudio, "lmstudio", Protocol::lmstudio},
    {Server::lmStudioEmpty, "lmstudio-empty", Protocol::lmstudio},
    {Server::llamaCpp, "llamacpp", Protocol::openai},
    {Server::vllm, "vllm", Protocol::openai},
    {Server::openAICached, "openai-cached", Protocol::openai},
};

} // namespace

QString serverName(Server server) {
    for (const NamedServer& s : kServers)
        if (s.server == server) return QLatin1StringView(s.name);
    // A server without a row gives an empty name rather than an error.
    return QString();
}

// The match is exact and minds case; an unknown name gives an empty result, left to the caller to
// report.
std::optional<Server> serverNamed(const QString& name) {
    for (const NamedServer& s : kServers)
        if (name == QLatin1StringView(s.name)) return s.server;
    return std::nullopt;
}

QList<Server> allServers() {
    QList<Server> servers;
    for (const NamedServer& s : kServers)
        servers.append(s.server);
    return servers;
}

Protocol portOf(Server server) {
    for (const NamedServer& s : kServers)
        if (s.server == server) return s.port;
    return Protocol::openai;
}

OllamaChat ollamaChat(const Settings& settings, const RecordedRequest& request) {
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    OllamaChat chat;
    const QJsonValue numCtx = body.value(u"options").toObject().value(u"num_ctx");
    // A missing, zero, negative or non-number "num_ctx" leaves numCtx empty, and the server's own
    // window applies.
    if (numCtx.isDouble() && numCtx.toDouble() >= 1) chat.numCtx = numCtx.toInteger();
    // numCtx keeps what the request asked for even when the settings make the server ignore it, so
    // the two can differ.
    chat.window =
        settings.ollamaTakesNamedWindow ? chat.numCtx.value_or(settings.ollamaWindow) : settings.ollamaWindow;
    // Assigns only the ChatRead part, so the numCtx and window set above stay.
    static_cast<ChatRead&>(chat) = chatRead(request.body, std::nullopt, settings.countPercent);
    // An answer of zero tokens will do, as only readTokens is used. The text is then cut to its
    // end.
    readTo(chat, serve(settings.ollamaServer, chat.window, chat.sentTokens, 0).readTokens,
           settings.countPercent, false);
    return chat;
}

// Works the chats out again from the recorded requests. Nothing kept is read or changed, so it can
// be called at any time, but the settings should be those the requests were answered with.
QList<OllamaChat> ollamaChats(const Settings& settings, const QList<RecordedRequest>& requests) {
    QList<OllamaChat> chats;
    for (const RecordedRequest& r : requests)
        if (r.path() == "/api/chat") chats.append(ollamaChat(settings, r));
    return chats;
}

// Takes the second message of each chat. A chat with fewer than two gives an empty string, so the
// list still has one entry per chat request.
QStringList chatPrompts(const QList<test::RecordedRequest>& requests) {
    QStringList prompts;
    for (const test::RecordedRequest& r : requests)
        if (r.path() == "/api/chat")
            prompts << QJsonDocument::fromJson(r.body)
                           .object()
                           .value(u"messages")
                           .toArray()
                           .at(1)
                           .toObject()
                           .value(u"content")
                           .toString();
    return prompts;
}

// Must not be empty, as piecesWritten counts on at least one piece. Changing its length also
// changes the default token count of an answer.
QString cannedAnswer() {
    return QStringLiteral("## What the logs show\n\n"
                          "The server was **busy but healthy** in the selected window:\n\n"
                          "- Client connections peaked at *09:00* with 42 users.\n"
                          "- Two schedules ended with `Schedule Aborted`; both ran past their time limit.\n"
                          "- Cache hits stayed above 95 %, so memory is not the bottleneck.\n\n"
                          "### Suggested next steps\n\n"
                          "1. Move the nightly backup away from the import schedule.\n"
                          "2. Check the two aborted schedules for long-running scripts.\n");
}

QStringList answerPieces() {
    // Pieces of three to seven characters, as a model streams tokens.
    const QString text = cannedAnswer();
    QStringList pieces;
    qsizetype at = 0;
    int n = 0;
    // The pieces joined in order give the text back unchanged. mid() stops at the end of the text,
    // so the last piece may be shorter and the position may pass the end, which ends the loop.
    while (at < text.size()) {
        const qsizetype length = 3 + (n++ * 5) % 5;
        pieces.append(text.mid(at, length));
        at += length;
    }
    return pieces;
}

// The entry point for a request: the protocol is that of the port it came in on, and the path is
// looked at only by the handler.
ScriptedReply reply(Protocol protocol, const Settings& settings, const RecordedRequest& request) {
    switch (protocol) {
    case Protocol::ollama:
        return ollamaReply(settings, request);
    case Protocol::lmstudio:
        return lmStudioReply(settings, request);
    case Protocol::openai:
        return openAIReply(settings, request);
    }
    // Reached only by a value outside the enumeration, since each protocol above returns.
    return notFound(QString());
}

} // namespace quorvane::emulator

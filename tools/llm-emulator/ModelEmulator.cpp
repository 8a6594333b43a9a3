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

struct Model {
    const char* id;
    qint64 size;
    qint64 context;
    const char* family;
    const char* parameters;
    const char* quantization;
};

constexpr Model kOllamaModels[] = {
    {"llama3.2:latest", 2019393189, 131072, "llama", "3.2B", "Q4_K_M"},
    {"qwen2.5-coder:7b", 4683087332, 32768, "qwen2", "7.6B", "Q4_K_M"},
    {"gemma3:1b", 815319791, 32768, "gemma3", "999.89M", "Q4_K_M"},
};

constexpr Model kLMStudioModels[] = {
    {"qwen/qwen3-8b", 0, 32768, "qwen3", "8B", "Q4_K_M"},
    {"mistralai/mistral-7b-instruct-v0.3", 0, 32768, "mistral", "7B", "Q4_K_M"},
};

constexpr Model kOpenAIModels[] = {
    {"gpt-4o-mini", 0, 128000, "", "", ""},
    {"emulated/llama-3.1-8b-instruct", 0, 131072, "", "", ""},
};

QByteArray compact(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

ScriptedReply json(int status, const QJsonObject& object) {
    return ScriptedReply::body(status, compact(object));
}

ScriptedReply notFound(const QString& what) {
    return json(404, {{QStringLiteral("error"), what}});
}

template <std::size_t N> bool knows(const Model (&models)[N], const QString& id) {
    for (const Model& m : models)
        if (id == QLatin1StringView(m.id)) return true;
    return false;
}

QString requestedModel(const RecordedRequest& request) {
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    const QJsonValue model = body.value(QLatin1StringView("model"));
    return model.isString() ? model.toString() : body.value(QLatin1StringView("name")).toString();
}

// Tokens as the emulated server counts them: 3.5 characters (code points)
// to a token.
qint64 tokensOf(qint64 characters) {
    return characters * 10 < 35 ? 1 : characters * 10 / 35;
}

qint64 codePoints(const QString& text) {
    qint64 n = 0;
    for (const QChar c : text)
        if (!c.isLowSurrogate()) ++n;
    return n;
}

// The last `count` code points of `text`.
QString lastCodePoints(const QString& text, qint64 count) {
    qsizetype at = text.size();
    for (qint64 n = 0; n < count && at > 0; ++n) {
        --at;
        if (at > 0 && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate()) --at;
    }
    return text.mid(at);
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
    if (request.method == "POST" && path == "/api/show") {
        const QString name = requestedModel(request);
        for (const Model& m : kOllamaModels) {
            if (name != QLatin1StringView(m.id)) continue;
            const QString arch = QLatin1StringView(m.family);
            return json(
                200,
                {{QStringLiteral("model_info"),
                  QJsonObject{{QStringLiteral("general.architecture"), arch},
                              {arch + QStringLiteral(".context_length"), m.context}}},
                 {QStringLiteral("details"),
                  QJsonObject{{QStringLiteral("family"), arch},
                              {QStringLiteral("parameter_size"), QLatin1StringView(m.parameters)},
                              {QStringLiteral("quantization_level"), QLatin1StringView(m.quantization)}}}});
        }
        return notFound(QStringLiteral("model '%1' not found").arg(name));
    }
    if (request.method == "POST" && path == "/api/chat") {
        const QString model = requestedModel(request);
        if (!knows(kOllamaModels, model)) return notFound(QStringLiteral("model '%1' not found").arg(model));
        const OllamaChat read = ollamaChat(settings, request);
        const ReadReport report = readReport(settings, Protocol::ollama, model, read);
        QList<QByteArray> lines;
        for (const QString& piece : answerPieces()) {
            lines.append(compact({{QStringLiteral("model"), model},
                                  {QStringLiteral("message"),
                                   QJsonObject{{QStringLiteral("role"), QStringLiteral("assistant")},
                                               {QStringLiteral("content"), piece}}},
                                  {QStringLiteral("done"), false}}) +
                         '\n');
        }
        QJsonObject last{
            {QStringLiteral("model"), model},
            {QStringLiteral("message"), QJsonObject{{QStringLiteral("role"), QStringLiteral("assistant")},
                                                    {QStringLiteral("content"), QString()}}},
            {QStringLiteral("done"), true},
            {QStringLiteral("done_reason"), QStringLiteral("stop")},
            {QStringLiteral("prompt_eval_count"), report.tokens},
            {QStringLiteral("eval_count"), answerPieces().size()}};
        if (report.cachedTokens)
            last.insert(QStringLiteral("prompt_eval_cached_count"), *report.cachedTokens);
        lines.append(compact(last) + '\n');
        return ScriptedReply::stream(lines, settings.pieceDelayMs, "application/x-ndjson");
    }
    return notFound(QStringLiteral("404 page not found"));
}

ScriptedReply eventStream(const Settings& settings, Protocol protocol, const QString& model,
                          const RecordedRequest& request) {
    QList<QByteArray> events;
    // A QByteArray, not the builder of one: the builder would outlive the text it joins.
    const auto chunk = [&](const QJsonObject& delta, const QJsonValue& finish) -> QByteArray {
        return "data: " +
               compact({{QStringLiteral("id"), QStringLiteral("chatcmpl-emulated")},
                        {QStringLiteral("object"), QStringLiteral("chat.completion.chunk")},
                        {QStringLiteral("model"), model},
                        {QStringLiteral("choices"),
                         QJsonArray{QJsonObject{{QStringLiteral("index"), 0},
                                                {QStringLiteral("delta"), delta},
                                                {QStringLiteral("finish_reason"), finish}}}}}) +
               "\n\n";
    };
    events.append(chunk({{QStringLiteral("role"), QStringLiteral("assistant")}}, QJsonValue::Null));
    for (const QString& piece : answerPieces())
        events.append(chunk({{QStringLiteral("content"), piece}}, QJsonValue::Null));
    events.append(chunk({}, QStringLiteral("stop")));
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    if (body.value(u"stream_options").toObject().value(u"include_usage") == QJsonValue(true)) {
        const ChatRead read = chatRead(request.body, settings.openAIStyleWindow, settings.countPercent);
        const ReadReport report = readReport(settings, protocol, model, read);
        const qint64 answered = answerPieces().size();
        QJsonObject usage{{QStringLiteral("prompt_tokens"), report.tokens},
                          {QStringLiteral("completion_tokens"), answered},
                          {QStringLiteral("total_tokens"), report.tokens + answered}};
        if (report.cachedTokens)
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

template <std::size_t N>
ScriptedReply openAIStyle(const Settings& settings, Protocol protocol, const RecordedRequest& request,
                          const Model (&models)[N], bool withContext) {
    const QByteArray path = request.path();
    if (request.method == "GET" && path == "/v1/models") {
        QJsonArray data;
        for (const Model& m : models) {
            QJsonObject entry{{QStringLiteral("id"), QLatin1StringView(m.id)},
                              {QStringLiteral("object"), QStringLiteral("model")},
                              {QStringLiteral("owned_by"), QStringLiteral("emulator")}};
            if (withContext) entry.insert(QStringLiteral("context_length"), m.context);
            data.append(entry);
        }
        return json(200,
                    {{QStringLiteral("object"), QStringLiteral("list")}, {QStringLiteral("data"), data}});
    }
    if (request.method == "POST" && path == "/v1/chat/completions") {
        const QString model = requestedModel(request);
        if (!knows(models, model))
            return notFound(QStringLiteral("The model `%1` does not exist.").arg(model));
        return eventStream(settings, protocol, model, request);
    }
    return notFound(QStringLiteral("Unknown path"));
}

ScriptedReply lmStudioReply(const Settings& settings, const RecordedRequest& request) {
    if (request.method == "GET" && request.path() == "/api/v0/models") {
        QJsonArray data;
        data.append(
            QJsonObject{{QStringLiteral("id"), QStringLiteral("text-embedding-nomic-embed-text-v1.5")},
                        {QStringLiteral("type"), QStringLiteral("embeddings")},
                        {QStringLiteral("arch"), QStringLiteral("nomic-bert")},
                        {QStringLiteral("max_context_length"), 2048}});
        bool first = true;
        for (const Model& m : kLMStudioModels) {
            QJsonObject entry{
                {QStringLiteral("id"), QLatin1StringView(m.id)},
                {QStringLiteral("type"), QStringLiteral("llm")},
                {QStringLiteral("arch"), QLatin1StringView(m.family)},
                {QStringLiteral("quantization"), QLatin1StringView(m.quantization)},
                {QStringLiteral("state"), first ? QStringLiteral("loaded") : QStringLiteral("not-loaded")},
                {QStringLiteral("max_context_length"), m.context}};
            if (first) entry.insert(QStringLiteral("loaded_context_length"), 8192);
            first = false;
            data.append(entry);
        }
        return json(200,
                    {{QStringLiteral("object"), QStringLiteral("list")}, {QStringLiteral("data"), data}});
    }
    return openAIStyle(settings, Protocol::lmstudio, request, kLMStudioModels, false);
}

ScriptedReply openAIReply(const Settings& settings, const RecordedRequest& request) {
    if (!settings.apiKey.isEmpty() &&
        request.header("Authorization") != "Bearer " + settings.apiKey.toUtf8()) {
        return json(401,
                    {{QStringLiteral("error"),
                      QJsonObject{{QStringLiteral("message"), QStringLiteral("Incorrect API key provided.")},
                                  {QStringLiteral("type"), QStringLiteral("invalid_request_error")}}}});
    }
    return openAIStyle(settings, Protocol::openai, request, kOpenAIModels, true);
}

} // namespace

ChatRead chatRead(const QByteArray& requestBody, std::optional<qint64> window, int countPercent) {
    const QJsonObject body = QJsonDocument::fromJson(requestBody).object();
    ChatRead chat;
    qint64 characters = 0;
    for (const QJsonValue& message : body.value(u"messages").toArray()) {
        chat.contents.append(message.toObject().value(u"content").toString());
        characters += codePoints(chat.contents.last());
    }
    chat.sentTokens = tokensOf(characters) * countPercent / 100;
    chat.readTokens = window ? std::min(chat.sentTokens, *window) : chat.sentTokens;
    const QString joined = chat.contents.join(QLatin1Char('\n'));
    chat.readText = chat.readTokens == chat.sentTokens
                        ? joined
                        : lastCodePoints(joined, chat.readTokens * 35 / 10 * 100 / countPercent);
    return chat;
}

ReadReport readReport(const Settings& settings, Protocol protocol, const QString& model,
                      const ChatRead& read) {
    QString last;
    {
        const QMutexLocker lock(&settings.kept->mutex);
        QString& kept = settings.kept->lastRead[QString::number(static_cast<int>(protocol)) + model];
        // A request read only from the back starts elsewhere than any
        // other: nothing of it is kept for the next.
        last = std::exchange(kept, read.readWhole() ? read.readText : QString());
    }
    if (!read.readWhole()) last.clear();
    // The start this read shares with the last one was kept, not read anew.
    qsizetype same = 0;
    while (same < last.size() && same < read.readText.size() && last[same] == read.readText[same])
        ++same;
    const qint64 cached =
        same == 0
            ? 0
            : std::min(read.readTokens, tokensOf(codePoints(last.first(same))) * settings.countPercent / 100);
    ReadReport report{settings.countsOnlyUncached ? read.readTokens - cached : read.readTokens, std::nullopt};
    if (settings.reportsCached) report.cachedTokens = cached;
    return report;
}

OllamaChat ollamaChat(const Settings& settings, const RecordedRequest& request) {
    const QJsonObject body = QJsonDocument::fromJson(request.body).object();
    OllamaChat chat;
    const QJsonValue numCtx = body.value(u"options").toObject().value(u"num_ctx");
    if (numCtx.isDouble() && numCtx.toDouble() >= 1) chat.numCtx = numCtx.toInteger();
    chat.window =
        settings.ollamaTakesNamedWindow ? chat.numCtx.value_or(settings.ollamaWindow) : settings.ollamaWindow;
    static_cast<ChatRead&>(chat) = chatRead(request.body, chat.window, settings.countPercent);
    return chat;
}

QList<OllamaChat> ollamaChats(const Settings& settings, const QList<RecordedRequest>& requests) {
    QList<OllamaChat> chats;
    for (const RecordedRequest& r : requests)
        if (r.path() == "/api/chat") chats.append(ollamaChat(settings, r));
    return chats;
}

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
    while (at < text.size()) {
        const qsizetype length = 3 + (n++ * 5) % 5;
        pieces.append(text.mid(at, length));
        at += length;
    }
    return pieces;
}

ScriptedReply reply(Protocol protocol, const Settings& settings, const RecordedRequest& request) {
    switch (protocol) {
    case Protocol::ollama:
        return ollamaReply(settings, request);
    case Protocol::lmstudio:
        return lmStudioReply(settings, request);
    case Protocol::openai:
        return openAIReply(settings, request);
    }
    return notFound(QString());
}

} // namespace quorvane::emulator

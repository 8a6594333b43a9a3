#pragma once

// The replies of the model emulator: what an Ollama server, an LM Studio
// server and an OpenAI-compatible endpoint answer to the requests the
// application sends, with a few models and a canned Markdown answer streamed
// in small pieces.

#include "support/LocalHttpServer.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace quorvane::emulator {

enum class Protocol { ollama, lmstudio, openai };

struct Settings {
    int pieceDelayMs = 30; // between two streamed pieces
    QString apiKey;        // the OpenAI-compatible endpoint demands it when set
    // The window the Ollama server runs a model with when a chat request
    // names none in "options" "num_ctx", as Ollama's own default does.
    qint64 ollamaWindow = 4096;
    // False for a server that keeps that window whatever the request names
    // (an older server, or a proxy that drops "options").
    bool ollamaTakesNamedWindow = true;
    // The window the LM Studio and OpenAI-compatible servers run a model
    // with; none: they read every request whole. A longer request is read
    // from the back, as with Ollama, and the "usage" chunk says so.
    std::optional<qint64> openAIStyleWindow = std::nullopt;
    // How many tokens the servers count a request at, in percent of 3.5
    // characters to a token: a real vocabulary counts these prompts at 104
    // to 145 percent of that.
    int countPercent = 100;
    // The servers keep what they read of the last request to each model and
    // count in "prompt_eval_count" or "usage" "prompt_tokens" only the
    // tokens after the start a request shares with it, as some builds do.
    bool countsOnlyUncached = false;
    // They say how many tokens they had kept ("prompt_eval_cached_count",
    // "usage" "prompt_tokens_details" "cached_tokens").
    bool reportsCached = false;
    // What each server read of its last request to each model; copies of
    // the settings share it.
    struct Kept {
        QMutex mutex;
        QHash<QString, QString> lastRead; // by protocol and model
    };
    std::shared_ptr<Kept> kept = std::make_shared<Kept>();
};

// What a server read of a chat request run with `window` tokens: every
// message's content counted at 3.5 characters to a token, and a longer
// request read only from the back.
struct ChatRead {
    QStringList contents; // every message's content, in order
    qint64 sentTokens = 0;
    qint64 readTokens = 0;
    QString readText; // the messages' contents joined by line feeds, as far as they were read
    bool readWhole() const { return readTokens == sentTokens; }
};
ChatRead chatRead(const QByteArray& requestBody, std::optional<qint64> window, int countPercent = 100);

// What a server says it read of a request: the tokens it counts, and those
// it had kept of the last request to the model when it says so.
struct ReadReport {
    qint64 tokens = 0;
    std::optional<qint64> cachedTokens;
};
// The report on `read`, a request to `model` in `protocol`; remembers what
// was read for the next request.
ReadReport readReport(const Settings& settings, Protocol protocol, const QString& model,
                      const ChatRead& read);

// What the Ollama server made of one chat request. As a real server does,
// it counts the request's tokens (here 3.5 characters to a token, every
// message's content), runs the model with the window the request names or
// its default, and reads a longer request only from the back: the front is
// dropped without an error and the last chunk's "prompt_eval_count" says
// how much was read.
struct OllamaChat : ChatRead {
    std::optional<qint64> numCtx; // "options" "num_ctx", when the request named a window
    qint64 window = 0;            // the window the model ran with
};
OllamaChat ollamaChat(const Settings& settings, const test::RecordedRequest& request);
// Each Ollama chat among `requests`, in the order sent.
QList<OllamaChat> ollamaChats(const Settings& settings, const QList<test::RecordedRequest>& requests);

// The reply to one request in the given protocol. The LM Studio and
// OpenAI-compatible servers send a "usage" chunk (what they read) after the
// finish chunk when the request asks for it ("stream_options"
// {"include_usage": true}), as those servers do.
test::ScriptedReply reply(Protocol protocol, const Settings& settings, const test::RecordedRequest& request);

// The canned answer, and the pieces it is streamed in.
QString cannedAnswer();
QStringList answerPieces();

// The user's message of each Ollama chat among `requests`, in the order sent:
// the prompt the application built.
QStringList chatPrompts(const QList<test::RecordedRequest>& requests);

} // namespace quorvane::emulator

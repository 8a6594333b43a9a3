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

// The documented behaviour a port plays. Where a prompt is longer than the
// window a server runs the model with, or the prompt and the answer pass
// it, each does what its own documentation or tracker says (serve()).
enum class Server {
    // Ollama since mid-2024: "prompt_eval_count" is the whole prompt read,
    // the tokens taken from its cache included, and
    // "prompt_eval_cached_count" says how many those were; "api/ps" lists a
    // running model's "context_length". A longer prompt is read from the
    // back, as much as the window holds.
    ollamaCurrent,
    // Ollama around 0.1.30: "prompt_eval_count" counts only the tokens it
    // processed (left out when it processed none), with no cached field;
    // no "api/ps".
    ollama0130,
    // Ollama 0.30: as ollamaCurrent, but a longer prompt is read to the
    // window less one token (ollama/ollama#17889: 4,095 of a 4,096 window).
    ollamaWindowLessOne,
    // Ollama 0.32: as ollamaCurrent, but of a prompt as long as the window
    // or longer it keeps half the window and two tokens and answers as
    // usual (ollama/ollama#17427: 32,770 of 65,536; #17889: 2,050 of 4,096).
    ollamaHalfWindow,
    // Ollama 0.32 behind its OpenAI-compatible "v1" (on the
    // OpenAI-compatible port): a request cannot name a window, so the model
    // runs the server's own (ollamaWindow, 4,096 as Ollama's default); its
    // models listed with no window; "api/ps" and "api/show" answered on
    // the same host; a longer prompt read as ollamaHalfWindow does.
    ollamaOpenAI,
    // LM Studio: runs a model with the context length it was loaded with
    // (listed as "loaded_context_length"; a model is loaded on its first
    // chat), cuts a longer prompt in the middle (its default context
    // overflow policy, truncateMiddle) and counts the prompt it read in
    // "usage" "prompt_tokens".
    lmStudio,
    // LM Studio's GGUF path (lmstudio-bug-tracker#2339): a prompt longer
    // than the loaded context is answered with status 200 and a stream
    // without any answer text; else as lmStudio.
    lmStudioEmpty,
    // llama.cpp's server: refuses a prompt longer than its context ("the
    // request exceeds the available context size"), says its context in
    // "props" ("default_generation_settings" "n_ctx"), and adds "timings"
    // ("prompt_n" processed, "cache_n" from its cache) to its finish chunk.
    // Context shift is off (its default since ggml-org/llama.cpp#15416): an
    // answer that fills the context stops there, finish reason "length".
    llamaCpp,
    // vLLM: lists the window it was started with as "max_model_len" in
    // "v1/models", refuses a longer prompt, and stops an answer that fills
    // the window with finish reason "length".
    vllm,
    // OpenAI's API: refuses a prompt longer than the model's window
    // ("context_length_exceeded"), and counts in "usage" "prompt_tokens"
    // every prompt token, the cached ones ("prompt_tokens_details"
    // "cached_tokens") included; an answer that fills the window stops there.
    openAICached,
};
// "ollama-current", "ollama-0.1.30", "ollama-0.30", "ollama-0.32",
// "ollama-v1", "lmstudio", "lmstudio-empty", "llamacpp", "vllm",
// "openai-cached".
QString serverName(Server server);
std::optional<Server> serverNamed(const QString& name);
// All of them, in the order above.
QList<Server> allServers();
// The port a server is played on.
Protocol portOf(Server server);

// What a server does with a prompt it counts at `promptTokens` and an
// answer of `answerTokens`, run with a window of `window` tokens.
struct Served {
    qint64 promptTokens = 0;      // the prompt as the server counts it
    qint64 readTokens = 0;        // what it read of it (all, or what it kept of a longer one)
    bool refused = false;         // it answered with an error, nothing else
    bool noContent = false;       // it answered with status 200 and no answer text
    qint64 answerTokens = 0;      // what it wrote
    bool stoppedAtLength = false; // it stopped writing where the window was full
    bool shifted = false;         // it dropped part of the prompt to write on past the window
    // The model's answer rests on part of the prompt.
    bool readPart() const { return !refused && !noContent && (readTokens < promptTokens || shifted); }
};
Served serve(Server server, qint64 window, qint64 promptTokens, qint64 answerTokens);

struct Settings {
    int pieceDelayMs = 30; // between two streamed pieces
    QString apiKey;        // the OpenAI-compatible endpoint demands it when set
    // The window the Ollama server runs a model with when a chat request
    // names none in "options" "num_ctx", as Ollama's own default does.
    qint64 ollamaWindow = 4096;
    // False for a server that keeps that window whatever the request names
    // (a proxy that drops "options").
    bool ollamaTakesNamedWindow = true;
    Server ollamaServer = Server::ollamaCurrent; // what the Ollama port plays
    Server openAIServer = Server::openAICached;  // what the OpenAI-compatible port plays
    Server lmStudioServer = Server::lmStudio;    // what the LM Studio port plays
    // The context length LM Studio loads a model with; none: the first model
    // is loaded with 8,192 tokens, the others with their largest window.
    std::optional<qint64> lmStudioWindow = std::nullopt;
    // The window of the OpenAI-compatible port (llama.cpp's context); none:
    // each model's listed window.
    std::optional<qint64> openAIWindow = std::nullopt;
    // How many tokens the servers count a request at, in percent of 3.5
    // characters to a token: a real vocabulary counts these prompts at 55 to
    // 145 percent of that.
    int countPercent = 100;
    // How many tokens each answer counts (Ollama's "eval_count", "usage"
    // "completion_tokens"); none: one a streamed piece.
    std::optional<qint64> answerTokens = std::nullopt;
    // What each server keeps of the latest prompts it read to each model
    // (a few, as Ollama's and llama.cpp's slots do), and the windows it
    // loaded models with; copies of the settings share it.
    struct Kept {
        QMutex mutex;
        QHash<QString, QStringList> read;     // by protocol and model, latest last
        QHash<QString, qint64> loadedWindows; // by protocol and model
    };
    std::shared_ptr<Kept> kept = std::make_shared<Kept>();
};

// What a server read of a chat request run with `window` tokens: every
// message's content counted at 3.5 characters to a token (× countPercent),
// and a longer request read only from the back, or, with `middleCut`, its
// start and its end.
struct ChatRead {
    QStringList contents; // every message's content, in order
    qint64 sentTokens = 0;
    qint64 readTokens = 0;
    QString readText; // the messages' contents joined by line feeds, as far as they were read
    bool readWhole() const { return readTokens == sentTokens; }
};
ChatRead chatRead(const QByteArray& requestBody, std::optional<qint64> window, int countPercent = 100,
                  bool middleCut = false);

// What a server says it read of a request: the tokens it counts, and those
// it had kept of earlier requests to the model when it says so.
struct ReadReport {
    std::optional<qint64> tokens; // none: the server leaves the count out
    std::optional<qint64> cachedTokens;
    qint64 processedTokens = 0; // read, less what it took from its cache
};
// The report on `read`, a request to `model` played by `server`; remembers
// what was read for the next requests.
ReadReport readReport(const Settings& settings, Server server, Protocol protocol, const QString& model,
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

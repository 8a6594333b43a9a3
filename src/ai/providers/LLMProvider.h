#pragma once

// The one interface through which the assistant talks to a language-model
// server, and the records that cross it. Three clients implement it: Ollama,
// LM Studio and any OpenAI-compatible endpoint.
//
// Threads and ownership: a provider, every call it starts and every ChatStream
// it returns belong to the thread that created the provider (the GUI thread in
// the application) and must be used from there. Results are delivered on that
// thread through the event loop, never from inside the call that started them.
// A provider may be destroyed while its calls and streams run: they keep what
// they need and finish on their own.

#include <QList>
#include <QMetaType>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

namespace quorvane {

class ChatStream;

// One model as a server lists it. Equality covers all five fields.
struct LLMModel {
    QString id;                          // what the server calls it; sent as the model of a chat
    QString name;                        // display name derived by the client
    QString provider;                    // the listing provider's id()
    std::optional<qint64> sizeBytes;     // on disk, bytes (Ollama only)
    std::optional<qint64> contextLength; // tokens, as the server reports it

    // "4.3 GB" (GiB, one decimal) from one GiB up, "500 MB" (MiB, no decimals)
    // below; nothing without a size above 0.
    std::optional<QString> formattedSize() const;

    friend bool operator==(const LLMModel&, const LLMModel&) = default;
};
size_t qHash(const LLMModel& model, size_t seed = 0);

struct LLMChatMessage {
    enum class Role { system, user, assistant };
    Role role = Role::user;
    QString content;

    // "system", "user", "assistant": what a request sends as the role.
    static std::string_view rawValue(Role role);
    static std::optional<Role> roleFromRawValue(std::string_view raw);
};

// Why a provider call failed. The first four kinds are the provider's own
// errors; the last two carry the network layer's and the JSON reader's
// failures, which reach the caller unchanged.
struct LLMProviderError {
    enum class Kind {
        modelNotFound,  // text: the model's name
        streamingError, // text: what went wrong
        connectionFailed,
        invalidResponse,
        insecureRequest, // text: why the request was not sent at all
        transportError,  // text: the network layer's description; see networkError
        decodingError,   // text: what the reader could not use
    };
    Kind kind = Kind::invalidResponse;
    QString text;
    // For transportError: the network layer's code; TimeoutError when one of
    // the session's time-outs ended the transfer.
    QNetworkReply::NetworkError networkError = QNetworkReply::NoError;

    static LLMProviderError streaming(const QString& text) { return {Kind::streamingError, text}; }
    static LLMProviderError invalid() { return {Kind::invalidResponse, {}}; }
    static LLMProviderError decoding(const QString& text) { return {Kind::decodingError, text}; }
    static LLMProviderError transport(QNetworkReply::NetworkError code, const QString& text) {
        return {Kind::transportError, text, code};
    }

    // The text shown to the user, localised.
    QString errorDescription() const;
    // The kind's name as written above ("streamingError").
    static std::string_view caseName(Kind kind);

    friend bool operator==(const LLMProviderError&, const LLMProviderError&) = default;
};

// The outcome of a provider call: a value or the error that ended it.
template <typename T> class LLMResult {
public:
    LLMResult(T value)
        : data_(std::move(value)) {}
    LLMResult(LLMProviderError error)
        : data_(std::move(error)) {}

    bool ok() const { return data_.index() == 0; }
    const T& value() const { return std::get<0>(data_); }
    const LLMProviderError& error() const { return std::get<1>(data_); }

private:
    std::variant<T, LLMProviderError> data_;
};

// The context window of a well-known model family, by the lower-cased name
// after its last "/" (spaces and tabs trimmed), first matching prefix of a
// fixed table; nothing for an unknown family.
std::optional<qint64> knownContextWindow(const QString& modelName);

// The window a server says it runs a model with, or will load it with.
struct ServingWindow {
    qint64 tokens = 0;
    // False: the model is not loaded, and this is only what the server
    // would load it with by default (or the model's largest window), not
    // what it will run: a guess.
    bool loaded = true;
    friend bool operator==(const ServingWindow&, const ServingWindow&) = default;
};

// A language-model server. Callbacks run on the provider's thread, only while
// `context` exists; destroying `context` abandons the call and its request.
class LLMProvider {
public:
    template <typename T> using Callback = std::function<void(const LLMResult<T>&)>;

    virtual ~LLMProvider() = default;

    // "ollama", "lmstudio", or a custom connection's upper-case UUID.
    virtual QString id() const = 0;
    virtual QString displayName() const = 0;

    // True exactly when the server answers its probe with status 200; false
    // for any other status. A transport failure (nothing listening, time-out)
    // is an error.
    virtual void isAvailable(QObject* context, Callback<bool> done) const = 0;
    // The server's models in its order. A status other than 200 fails with
    // invalidResponse, a body that does not read as the model list with
    // decodingError.
    virtual void listModels(QObject* context, Callback<QList<LLMModel>> done) const = 0;
    // Starts a streamed answer at once and returns its stream, owned by
    // `parent` (or by the caller when `parent` is null). `contextWindow` is
    // the window in tokens the request needs (itself and the room for the
    // answer); a client whose server runs a model with a window of its own
    // unless told otherwise names it in the request (namesContextWindow).
    virtual ChatStream* streamChat(const QString& model, const QList<LLMChatMessage>& messages,
                                   QObject* parent = nullptr,
                                   std::optional<qint64> contextWindow = std::nullopt) const = 0;
    // True when streamChat names the window to the server, which then runs
    // the model with it.
    virtual bool namesContextWindow() const { return false; }
    // The window in tokens the server runs `model` with now, where it says
    // so (a loaded model's context length), or what it would load it with;
    // nothing when it does not, or on any failure. Gives up within about
    // 2 s (kWindowProbeLimits), however the server holds the requests.
    // `done` runs on the provider's thread while `context` exists; the
    // default says nothing.
    virtual void fetchServingWindow(const QString& model, QObject* context,
                                    std::function<void(std::optional<ServingWindow>)> done) const;
};

} // namespace quorvane

Q_DECLARE_METATYPE(quorvane::LLMProviderError)

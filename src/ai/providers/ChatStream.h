#pragma once

// A streamed chat answer: the pieces of answer text in the order the server
// sends them, then either `finished` or `failed`, exactly once. `cancel` (or
// destroying the stream) stops the request and closes its connection while
// the answer is still coming (HttpExchange::abort); after it the stream emits
// nothing more, so a stopped answer never reports an error. Pieces are never empty. An answer longer than
// kMaxAnswerChars fails with a streaming error, so an endless answer cannot exhaust memory; one that ends
// without any answer text fails with a streaming error too. A status-200 body
// that ends (the server closed the connection, or its chunked body was cut)
// before the protocol's end marker fails with cutShort(): the pieces already
// sent are all the server gave, not a whole answer. A finish reason before
// any text reads on only for the server's count of what it read (up to the
// end marker, the body's end or kUsageWaitMs), then fails as no answer.
//
// An answer that a line marks complete before the stream's end (an
// OpenAI-style finish reason) emits `answered` at once; the stream then reads
// on only for the server's count of what it read: it finishes as soon as a
// line gives that count (readCounted first), or at the end marker, the body's
// end or countWaitMs after the answer, whichever comes first. A count not
// given within kUsageWaitMs of the answer is overdue (countOverdue), but is
// still taken when it comes later.
//
// Thread: the provider's thread (see LLMProvider.h). Signals are emitted from
// the event loop, never from inside streamChat or cancel. A slot connected to
// the stream may call cancel(); to destroy the stream from such a slot, use
// deleteLater().

#include "ai/providers/LLMProvider.h"
#include "ai/providers/LineReader.h"

#include <QObject>
#include <QString>
#include <functional>

namespace quorvane {

class HttpExchange;
struct ChatLineOutcome;

class ChatStream : public QObject {
    Q_OBJECT
public:
    // What one line of a status-200 body means (ChatLineRules.h).
    using LineRule = std::function<ChatLineOutcome(QByteArrayView line)>;
    // The client's own error for a refused request's HTTP status, checked
    // before the error body; nothing leaves the decision to the body.
    using StatusRule = std::function<std::optional<LLMProviderError>(int status)>;

    static constexpr qsizetype kMaxAnswerChars = 4'000'000;
    // How long a complete answer waits for the count before it is overdue.
    static constexpr int kUsageWaitMs = 3000;
    // How long a complete answer waits for the count at most.
    static constexpr int kLateCountWaitMs = 120000;

    // A request sent once more, in another form, when the server refused the
    // first: `wanted` looks at the refusal's status and error body (read as
    // for errorFromRefusalBody) and `send` sends the new request.
    struct Retry {
        std::function<bool(int status, const QString& errorBody)> wanted;
        std::function<HttpExchange*()> send;
    };

    // Takes over `exchange` (a chat request already sent).
    ChatStream(HttpExchange* exchange, LineRule lineRule, StatusRule statusRule, QObject* parent = nullptr,
               std::optional<Retry> retry = std::nullopt);
    // A stream that fails with `error` as soon as the event loop runs.
    ChatStream(const LLMProviderError& error, QObject* parent = nullptr);
    ~ChatStream() override;

    // The failure of an answer whose connection closed before its end marker:
    // "The connection closed before the answer was finished."
    static LLMProviderError cutShort();
    static bool isCutShort(const LLMProviderError& error);
    // The failure of a status-200 reply that carried no answer text:
    // "The model returned no answer."
    static LLMProviderError noAnswer();
    static bool isNoAnswer(const LLMProviderError& error);

    // True until finished, failed or cancelled.
    bool isActive() const { return state_ == State::running; }
    // The tokens of the request the server said it read, as the last line
    // that told; none when no line told (known once the stream finished).
    std::optional<qint64> promptTokensRead() const { return promptTokensRead_; }
    // Of those, the tokens the server said it had kept of an earlier
    // request, when the same line told.
    std::optional<qint64> promptTokensCached() const { return promptTokensCached_; }
    // The count holds the part the server had kept whatever it was
    // (ChatLineOutcome::countHoldsKept).
    bool countHoldsKept() const { return countHoldsKept_; }
    // The tokens of the answer the server said it wrote, with the count.
    std::optional<qint64> answerTokens() const { return answerTokens_; }
    // The server said it stopped writing at a length (ChatLineOutcome::stoppedAtLength).
    bool stoppedAtLength() const { return stoppedAtLength_; }
    // Before the answer is complete: how long it then waits for the count.
    void setCountWaitMs(int ms) { countWaitMs_ = ms; }
    void cancel();

signals:
    void piece(const QString& text);
    // The answer's text is complete; `finished` follows once the stream has
    // ended (only for a stream that reads on after its answer).
    void answered();
    // After `answered`: promptTokensRead is known; `finished` follows.
    void readCounted();
    // kUsageWaitMs after `answered` without a count; the stream reads on.
    void countOverdue();
    void finished();
    void failed(const quorvane::LLMProviderError& error);

private:
    enum class State { running, done, cancelled };
    enum class Mode { undecided, answer, errorBody };

    void attach(HttpExchange* exchange);
    void decideMode();
    void onBytes();
    void onEnded();
    bool handleLine(QByteArrayView line);
    bool handleAnswerLine(QByteArrayView line);
    bool handleErrorLine(QByteArrayView line);
    void decideFromErrorBody();
    void finish();
    void fail(const LLMProviderError& error);
    void stopTransfer();

    HttpExchange* exchange_ = nullptr;
    LineRule lineRule_;
    StatusRule statusRule_;
    LineReader reader_;
    State state_ = State::running;
    Mode mode_ = Mode::undecided;
    QString errorBody_;
    std::optional<int> errorStatus_;
    std::optional<Retry> retry_;
    bool answered_ = false;
    bool emptyAnswered_ = false; // complete without any text; read on for the count only
    qsizetype answerChars_ = 0;
    std::optional<qint64> promptTokensRead_;
    std::optional<qint64> promptTokensCached_;
    bool countHoldsKept_ = false;
    std::optional<qint64> answerTokens_;
    bool stoppedAtLength_ = false;
    int countWaitMs_ = kLateCountWaitMs;

    // Takes the counts a line gives; true when it gave them.
    bool takeCounts(const ChatLineOutcome& outcome);
};

// The error a refused chat request ends with when its body is the only
// guide: the context-window error when the body speaks of "context", "token"
// or "too long", else invalidResponse.
LLMProviderError errorFromRefusalBody(const QString& collectedBody);

} // namespace quorvane

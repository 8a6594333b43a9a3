#include "ai/providers/ChatStream.h"

#include "ai/providers/ChatLineRules.h"
#include "ai/providers/HttpSession.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

namespace quorvane {

namespace {

// The error body is read until the collected text passes this many characters.
constexpr qsizetype kErrorBodyChars = 500;

} // namespace

LLMProviderError errorFromRefusalBody(const QString& collectedBody) {
    const QString lowered = collectedBody.toLower();
    for (const char* word : {"context", "token", "too long"}) {
        if (lowered.contains(QLatin1StringView(word))) {
            return LLMProviderError::streaming(QCoreApplication::translate(
                "ChatStream", "Model context window exceeded. Try a narrower date filter or a model with a "
                              "larger context window."));
        }
    }
    return LLMProviderError::invalid();
}

LLMProviderError ChatStream::cutShort() {
    return LLMProviderError::transport(
        QNetworkReply::RemoteHostClosedError,
        QCoreApplication::translate("ChatStream", "The connection closed before the answer was finished."));
}

bool ChatStream::isCutShort(const LLMProviderError& error) {
    return error == cutShort();
}

LLMProviderError ChatStream::noAnswer() {
    return LLMProviderError::streaming(
        QCoreApplication::translate("ChatStream", "The model returned no answer."));
}

bool ChatStream::isNoAnswer(const LLMProviderError& error) {
    return error == noAnswer();
}

ChatStream::ChatStream(HttpExchange* exchange, LineRule lineRule, StatusRule statusRule, QObject* parent,
                       std::optional<Retry> retry)
    : QObject(parent)
    , lineRule_(std::move(lineRule))
    , statusRule_(std::move(statusRule))
    , retry_(std::move(retry)) {
    attach(exchange);
}

void ChatStream::attach(HttpExchange* exchange) {
    exchange_ = exchange;
    exchange_->setParent(this);
    connect(exchange_, &HttpExchange::bytesArrived, this, &ChatStream::onBytes);
    connect(exchange_, &HttpExchange::ended, this, &ChatStream::onEnded);
}

ChatStream::ChatStream(const LLMProviderError& error, QObject* parent)
    : QObject(parent) {
    QTimer::singleShot(0, this, [this, error] { fail(error); });
}

ChatStream::~ChatStream() {
    cancel();
}

void ChatStream::cancel() {
    if (state_ == State::running) state_ = State::cancelled;
    stopTransfer();
}

void ChatStream::stopTransfer() {
    if (!exchange_) return;
    HttpExchange* exchange = exchange_;
    exchange_ = nullptr;
    exchange->disconnect(this);
    exchange->abort();
    exchange->deleteLater();
}

void ChatStream::finish() {
    if (state_ != State::running) return;
    // A status-200 reply that carried no answer text at all (an HTML page, an
    // empty body, chunks without content) is a failure, not an empty answer.
    if (answerChars_ == 0) return fail(noAnswer());
    state_ = State::done;
    stopTransfer();
    emit finished();
}

void ChatStream::fail(const LLMProviderError& error) {
    if (state_ != State::running) return;
    state_ = State::done;
    stopTransfer();
    emit failed(error);
}

void ChatStream::decideMode() {
    if (mode_ != Mode::undecided) return;
    const std::optional<int> status = exchange_->status();
    mode_ = status == 200 ? Mode::answer : Mode::errorBody;
    if (mode_ != Mode::errorBody) return;
    errorStatus_ = status;
    if (status && statusRule_) {
        if (const auto error = statusRule_(*status)) fail(*error);
    }
}

void ChatStream::onBytes() {
    if (state_ != State::running || !exchange_) return;
    decideMode();
    if (state_ != State::running) return;
    const LineReader::Status status =
        reader_.feed(exchange_->readAvailable(), [this](QByteArrayView line) { return handleLine(line); });
    if (state_ != State::running || !exchange_) return; // ended, or sent again
    if (status == LineReader::Status::tooLong) {
        if (mode_ == Mode::errorBody) return decideFromErrorBody();
        if (answered_) return finish();
        return fail(LLMProviderError::streaming(
            QCoreApplication::translate("ChatStream", "The server sent a line longer than 1 MiB.")));
    }
}

void ChatStream::onEnded() {
    if (state_ != State::running || !exchange_) return;
    // Bytes that came with the end are read first.
    onBytes();
    if (state_ != State::running || !exchange_) return;
    const auto onLine = [this](QByteArrayView line) { return handleLine(line); };
    if (answered_) {
        // A complete answer finishes however the rest of its stream ends.
        reader_.finish(onLine);
        return finish();
    }
    if (const auto& failure = exchange_->failure()) {
        // An answer's body cut off by the server (a chunked body that stops
        // mid-chunk) is an unfinished answer like any other.
        if (mode_ == Mode::answer && failure->networkError == QNetworkReply::RemoteHostClosedError)
            return fail(cutShort());
        return fail(*failure);
    }
    decideMode();
    if (state_ != State::running) return;
    reader_.finish(onLine);
    if (state_ != State::running || !exchange_) return; // ended, or sent again
    if (mode_ == Mode::errorBody) return decideFromErrorBody();
    // Every protocol marks the end of an answer ("done": true, [DONE], a
    // finish reason); a body that ends without it was cut short. An empty
    // body stays "no answer".
    if (answerChars_ > 0) return fail(cutShort());
    finish();
}

bool ChatStream::handleLine(QByteArrayView line) {
    return mode_ == Mode::answer ? handleAnswerLine(line) : handleErrorLine(line);
}

bool ChatStream::handleAnswerLine(QByteArrayView line) {
    if (state_ != State::running) return false;
    const ChatLineOutcome outcome = lineRule_(line);
    if (emptyAnswered_) {
        // An answer complete without any text: only the server's count of
        // what it read is waited for, to say with the failure.
        takeCounts(outcome);
        if (outcome.next == ChatLineOutcome::Next::end || outcome.promptTokens) {
            finish();
            return false;
        }
        return true;
    }
    if (answered_) {
        // Only the count of what was read is taken after the answer.
        if (takeCounts(outcome)) {
            emit readCounted();
            if (state_ != State::running) return false; // cancelled by a receiver
            // Nothing later is wanted.
            finish();
            return false;
        }
        if (outcome.next != ChatLineOutcome::Next::end) return true;
        finish();
        return false;
    }
    if (outcome.next == ChatLineOutcome::Next::fail) {
        fail(LLMProviderError::decoding(outcome.failure));
        return false;
    }
    takeCounts(outcome);
    if (outcome.stoppedAtLength) stoppedAtLength_ = true;
    if (!outcome.piece.isEmpty()) {
        answerChars_ += outcome.piece.size();
        if (answerChars_ > kMaxAnswerChars) {
            fail(LLMProviderError::streaming(QCoreApplication::translate(
                "ChatStream", "The server sent an answer longer than 4 million characters.")));
            return false;
        }
        emit piece(outcome.piece);
        if (state_ != State::running) return false; // cancelled by a receiver
    }
    if (outcome.next == ChatLineOutcome::Next::end ||
        (outcome.next == ChatLineOutcome::Next::answered && answerChars_ == 0 && promptTokensRead_)) {
        finish();
        return false;
    }
    if (outcome.next == ChatLineOutcome::Next::answered && answerChars_ == 0) {
        // No text at all (LM Studio's answer to a question longer than its
        // window): the count the servers send after the finish is read, for
        // the failure to tell, up to the stream's end or kUsageWaitMs.
        emptyAnswered_ = true;
        QTimer::singleShot(std::min(kUsageWaitMs, countWaitMs_), Qt::PreciseTimer, this, &ChatStream::finish);
        return true;
    }
    if (outcome.next == ChatLineOutcome::Next::answered) {
        answered_ = true;
        emit answered();
        if (state_ != State::running) return false;
        if (promptTokensRead_) {
            emit readCounted();
            finish();
            return false;
        }
        // Precise timers: a coarse one may fire up to 5% early, cutting short
        // the wait a late count is promised.
        QTimer::singleShot(std::min(kUsageWaitMs, countWaitMs_), Qt::PreciseTimer, this, [this] {
            if (state_ == State::running && !promptTokensRead_) emit countOverdue();
        });
        QTimer::singleShot(countWaitMs_, Qt::PreciseTimer, this, &ChatStream::finish);
        return true;
    }
    return true;
}

bool ChatStream::takeCounts(const ChatLineOutcome& outcome) {
    if (!outcome.promptTokens) return false;
    promptTokensRead_ = outcome.promptTokens;
    promptTokensCached_ = outcome.cachedTokens;
    countHoldsKept_ = outcome.countHoldsKept;
    answerTokens_ = outcome.answerTokens;
    return true;
}

bool ChatStream::handleErrorLine(QByteArrayView line) {
    errorBody_ += QString::fromUtf8(line);
    if (errorBody_.size() > kErrorBodyChars) {
        decideFromErrorBody();
        return false;
    }
    return true;
}

void ChatStream::decideFromErrorBody() {
    if (retry_ && errorStatus_ && retry_->wanted(*errorStatus_, errorBody_)) {
        // Once only. The new request is sent from the event loop, after
        // this body has been left.
        std::function<HttpExchange*()> send = std::move(retry_->send);
        retry_.reset();
        stopTransfer();
        QTimer::singleShot(0, this, [this, send = std::move(send)] {
            if (state_ != State::running) return;
            reader_ = LineReader();
            mode_ = Mode::undecided;
            errorBody_.clear();
            errorStatus_.reset();
            attach(send());
        });
        return;
    }
    fail(errorFromRefusalBody(errorBody_));
}

} // namespace quorvane

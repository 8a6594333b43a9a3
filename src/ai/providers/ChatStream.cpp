#include "ai/providers/ChatStream.h"

#include "ai/providers/ChatLineRules.h"
#include "ai/providers/HttpSession.h"

#include <QCoreApplication>
#include <QTimer>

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

ChatStream::ChatStream(HttpExchange* exchange, LineRule lineRule, StatusRule statusRule, QObject* parent)
    : QObject(parent)
    , exchange_(exchange)
    , lineRule_(std::move(lineRule))
    , statusRule_(std::move(statusRule)) {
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
    if (answerChars_ == 0)
        return fail(LLMProviderError::streaming(
            QCoreApplication::translate("ChatStream", "The model returned no answer.")));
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

void ChatStream::onBytes() {
    if (state_ != State::running || !exchange_) return;
    if (mode_ == Mode::undecided) {
        const std::optional<int> status = exchange_->status();
        mode_ = status == 200 ? Mode::answer : Mode::errorBody;
        if (mode_ == Mode::errorBody && status && statusRule_) {
            if (const auto error = statusRule_(*status)) return fail(*error);
        }
    }
    const QByteArray bytes = exchange_->readAvailable();
    const auto onLine = [this](QByteArrayView line) {
        return mode_ == Mode::answer ? handleAnswerLine(line) : handleErrorLine(line);
    };
    const LineReader::Status status = reader_.feed(bytes, onLine);
    if (state_ != State::running) return;
    if (status == LineReader::Status::tooLong) {
        if (mode_ == Mode::errorBody) return decideFromErrorBody();
        return fail(LLMProviderError::streaming(
            QCoreApplication::translate("ChatStream", "The server sent a line longer than 1 MiB.")));
    }
}

void ChatStream::onEnded() {
    if (state_ != State::running || !exchange_) return;
    // Bytes that came with the end are read first.
    onBytes();
    if (state_ != State::running || !exchange_) return;
    if (const auto& failure = exchange_->failure()) {
        // An answer's body cut off by the server (a chunked body that stops
        // mid-chunk) is an unfinished answer like any other.
        if (mode_ == Mode::answer && failure->networkError == QNetworkReply::RemoteHostClosedError)
            return fail(cutShort());
        return fail(*failure);
    }
    if (mode_ == Mode::undecided) {
        const std::optional<int> status = exchange_->status();
        mode_ = status == 200 ? Mode::answer : Mode::errorBody;
        if (mode_ == Mode::errorBody && status && statusRule_) {
            if (const auto error = statusRule_(*status)) return fail(*error);
        }
    }
    reader_.finish([this](QByteArrayView line) {
        return mode_ == Mode::answer ? handleAnswerLine(line) : handleErrorLine(line);
    });
    if (state_ != State::running) return;
    if (mode_ == Mode::errorBody) return decideFromErrorBody();
    // Every protocol marks the end of an answer ("done": true, [DONE], a
    // finish reason); a body that ends without it was cut short. An empty
    // body stays "no answer".
    if (answerChars_ > 0) return fail(cutShort());
    finish();
}

bool ChatStream::handleAnswerLine(QByteArrayView line) {
    if (state_ != State::running) return false;
    const ChatLineOutcome outcome = lineRule_(line);
    if (outcome.next == ChatLineOutcome::Next::fail) {
        fail(LLMProviderError::decoding(outcome.failure));
        return false;
    }
    if (outcome.promptTokens) promptTokensRead_ = outcome.promptTokens;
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
    if (outcome.next == ChatLineOutcome::Next::end) {
        finish();
        return false;
    }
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
    fail(errorFromRefusalBody(errorBody_));
}

} // namespace quorvane

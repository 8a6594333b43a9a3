#pragma once

// Helpers for the model-client tests: waiting for a callback's result and
// recording what a chat stream emits.

#include "ai/providers/ChatStream.h"
#include "ai/providers/HttpSession.h"
#include "ai/providers/LLMProvider.h"
#include "support/LocalHttpServer.h"
#include "support/QtTestPrinters.h"
#include "support/TestSupport.h"

#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

namespace quorvane::test {

// Limits no exchange reaches on a busy machine either: only the tests of
// time-outs use the short ones below.
inline constexpr SessionLimits kTestQuick{20000, 60000};
inline constexpr SessionLimits kTestChat{20000, 60000};
// Short limits, so the tests of time-outs take a fraction of a second.
inline constexpr SessionLimits kTimeOutQuick{300, 900};
inline constexpr SessionLimits kTimeOutChat{400, 1500};

// Starts `call(context, callback)` and waits for its result.
template <typename T, typename Call> std::optional<LLMResult<T>> await(Call call, int timeoutMs = 20000) {
    QObject context;
    std::optional<LLMResult<T>> result;
    call(&context, [&](const LLMResult<T>& r) { result = r; });
    waitUntil([&] { return result.has_value(); }, timeoutMs);
    return result;
}

// Everything one stream emitted.
struct StreamRecord {
    QStringList pieces;
    bool finished = false;
    std::optional<LLMProviderError> error;
    bool ended() const { return finished || error.has_value(); }
};

inline std::shared_ptr<StreamRecord> record(ChatStream* stream) {
    auto rec = std::make_shared<StreamRecord>();
    QObject::connect(stream, &ChatStream::piece, [rec](const QString& text) { rec->pieces.append(text); });
    QObject::connect(stream, &ChatStream::finished, [rec] { rec->finished = true; });
    QObject::connect(stream, &ChatStream::failed, [rec](const LLMProviderError& e) { rec->error = e; });
    return rec;
}

inline std::shared_ptr<StreamRecord> runToEnd(ChatStream* stream, int timeoutMs = 20000) {
    auto rec = record(stream);
    waitUntil([&] { return rec->ended(); }, timeoutMs);
    return rec;
}

inline QByteArray sseChunk(const char* content, const char* finish = nullptr) {
    QByteArray line = R"(data: {"choices":[{"delta":{"content":")" + QByteArray(content) + "\"}";
    line += finish ? R"(,"finish_reason":")" + QByteArray(finish) + "\"}]}"
                   : QByteArray(R"(,"finish_reason":null}]})");
    return line + "\n\n";
}

inline QByteArray ndjsonChunk(const char* content, bool done) {
    return R"({"model":"m","message":{"role":"assistant","content":")" + QByteArray(content) +
           R"("},"done":)" + (done ? "true" : "false") + "}\n";
}

} // namespace quorvane::test

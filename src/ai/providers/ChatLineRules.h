#pragma once

// What one line of a streamed chat answer means, for the two wire formats:
// Ollama's newline-delimited JSON objects and the server-sent events of the
// OpenAI-style chat completions (LM Studio and OpenAI-compatible endpoints).
// Pure functions of the line's bytes; QtCore only.

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace quorvane {

// The most tokens a server's count of what it read may be: no model's window
// comes near a thousand million tokens, so a larger count is no count.
inline constexpr qint64 kMostTokensRead = 1'000'000'000;

struct ChatLineOutcome {
    enum class Next {
        readOn,   // go on with the next line
        end,      // the answer is complete; read no further
        answered, // the answer is complete; later lines may still tell the tokens read, up to the end
        fail,     // the stream ends with `failure` (a decoding error)
    };
    QString piece; // answer text to hand on; never empty when handed on
    Next next = Next::readOn;
    QString failure;
    // How many tokens of the request the server says it read (Ollama's
    // "prompt_eval_count", an OpenAI-style "usage" "prompt_tokens", or
    // llama.cpp's "timings" "prompt_n" with "cache_n"), where the line
    // tells: a whole number from 1 to kMostTokensRead (or 0 beside
    // cachedTokens); anything else there tells nothing.
    std::optional<qint64> promptTokens;
    // How many of them the server says it had kept of an earlier request
    // (Ollama's "prompt_eval_cached_count", an OpenAI-style "usage"
    // "prompt_tokens_details" "cached_tokens", llama.cpp's "timings"
    // "cache_n"), given with promptTokens: a whole number from 0 to
    // kMostTokensRead. promptTokens always holds them: each of these servers
    // counts the whole prompt read, kept part included.
    std::optional<qint64> cachedTokens;
    // True when promptTokens is the whole prompt the server read whatever it
    // had kept: every OpenAI-style count, and an Ollama count given with its
    // kept part. An Ollama count alone may be only what the server processed
    // (builds before mid-2024 left out what they had kept).
    bool countHoldsKept = false;
    // The tokens of the answer the server wrote (Ollama's "eval_count", an
    // OpenAI-style "usage" "completion_tokens", llama.cpp's "timings"
    // "predicted_n"), given with promptTokens.
    std::optional<qint64> answerTokens;
    // The server says it stopped writing because it reached a length: an
    // OpenAI-style finish reason "length", or Ollama's "done_reason"
    // "length". No request of this program names a most of tokens to write
    // ("max_tokens", "num_predict"), so that length is the window's end.
    bool stoppedAtLength = false;
};

// One line of Ollama's "api/chat" reply: a blank line is skipped; a line that
// is not a chunk object with a Boolean "done" fails the stream; "done" true
// ends it after the chunk's content. "prompt_eval_count" is the request's
// tokens read, "prompt_eval_cached_count" those kept of an earlier request.
ChatLineOutcome ollamaChatLine(QByteArrayView line);

// One line of a server-sent event stream: blank lines, comments, event names
// and payloads that do not read as a chunk are skipped; "data: [DONE]" ends
// the stream; only the first choice counts, and its finish reason completes
// the answer after its content (answered: the servers send "usage" in a
// chunk of its own after it, before "[DONE]"). "usage" "prompt_tokens" is
// the request's tokens read, also in a chunk without choices, and its
// "prompt_tokens_details" "cached_tokens" those kept of an earlier request.
ChatLineOutcome eventStreamChatLine(QByteArrayView line);

} // namespace quorvane

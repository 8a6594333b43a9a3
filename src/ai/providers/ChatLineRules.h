#pragma once

// What one line of a streamed chat answer means, for the two wire formats:
// Ollama's newline-delimited JSON objects and the server-sent events of the
// OpenAI-style chat completions (LM Studio and OpenAI-compatible endpoints).
// Pure functions of the line's bytes; QtCore only.

#include <QByteArrayView>
#include <QString>

namespace quorvane {

struct ChatLineOutcome {
    enum class Next {
        readOn, // go on with the next line
        end,    // the answer is complete; read no further
        fail,   // the stream ends with `failure` (a decoding error)
    };
    QString piece; // answer text to hand on; never empty when handed on
    Next next = Next::readOn;
    QString failure;
};

// One line of Ollama's "api/chat" reply: a blank line is skipped; a line that
// is not a chunk object with a Boolean "done" fails the stream; "done" true
// ends it after the chunk's content.
ChatLineOutcome ollamaChatLine(QByteArrayView line);

// One line of a server-sent event stream: blank lines, comments, event names
// and payloads that do not read as a chunk are skipped; "data: [DONE]" ends
// the stream; only the first choice counts, and its finish reason ends the
// stream after its content.
ChatLineOutcome eventStreamChatLine(QByteArrayView line);

} // namespace quorvane

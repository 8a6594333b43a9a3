#pragma once

// The replies of the model emulator: what an Ollama server, an LM Studio
// server and an OpenAI-compatible endpoint answer to the requests the
// application sends, with a few models and a canned Markdown answer streamed
// in small pieces.

#include "support/LocalHttpServer.h"

#include <QByteArray>
#include <QString>

namespace quorvane::emulator {

enum class Protocol { ollama, lmstudio, openai };

struct Settings {
    int pieceDelayMs = 30; // between two streamed pieces
    QString apiKey;        // the OpenAI-compatible endpoint demands it when set
};

// The reply to one request in the given protocol.
test::ScriptedReply reply(Protocol protocol, const Settings& settings, const test::RecordedRequest& request);

// The canned answer, and the pieces it is streamed in.
QString cannedAnswer();
QStringList answerPieces();

// The user's message of each Ollama chat among `requests`, in the order sent:
// the prompt the application built.
QStringList chatPrompts(const QList<test::RecordedRequest>& requests);

} // namespace quorvane::emulator

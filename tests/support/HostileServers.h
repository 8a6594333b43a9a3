#pragma once

// Servers whose words look like markup, for the tests that check every screen
// shows outside text as text: the Admin API emulator serving markup in the
// server's names, version, paths, plugin, client and database names,
// certificate fields and an error text, and an Ollama model emulator with a
// model named with markup. Needs the fms_emulator and loopback libraries and
// tools/llm-emulator on the include path.

#include "AdminApiEmulator.h"
#include "ModelEmulator.h"
#include "support/HostileFixtures.h"
#include "support/LocalHttpServer.h"

#include <QJsonDocument>

namespace quorvane::test {

// Turns every read path's payload hostile, and one path into an error whose
// text holds markup.
inline void makeAdminApiHostile(AdminApiEmulator& emulator) {
    for (const QString& path : AdminApiEmulator::readPaths())
        emulator.setPayload(path, hostileJson(emulator.payload(path)).toObject());
    const QJsonObject message{
        {QStringLiteral("code"), QStringLiteral("-1")},
        {QStringLiteral("text"),
         QString(QStringLiteral("<b>QVX</b> failed: &lt;none&gt; ") + hostileLongWord(QLatin1Char('E')))}};
    emulator.overrideAnswer(
        QStringLiteral("fmi/admin/api/v2/fmdapi/usage"),
        HttpResponse::json(500, QJsonDocument(QJsonObject{{QStringLiteral("response"), QJsonObject{}},
                                                          {QStringLiteral("messages"), QJsonArray{message}}})
                                    .toJson(QJsonDocument::Compact)));
}

// The name the hostile model emulator gives its first Ollama model: markup,
// and a right-to-left override that, unguarded, shows "elpmaxe" as "example"
// and reverses the text after it.
inline const QString kHostileModelName =
    QStringLiteral("\u202Eelpmaxe\u202C <b>QVX</b> llama<img src=/usr/share/pixmaps/debian-logo.png>");

// The Ollama emulator with its first model renamed to `kHostileModelName`:
// requests naming it are answered as for the real model, and every answer
// names it back.
inline ScriptedReply hostileModelReply(const RecordedRequest& request) {
    const QByteArray real = QByteArrayLiteral("llama3.2:latest");
    const QByteArray hostile = kHostileModelName.toUtf8();
    RecordedRequest asked = request;
    asked.body.replace(hostile, real);
    // The name in JSON: Qt writes "<" and ">" as they are, "/" too.
    ScriptedReply reply = emulator::reply(emulator::Protocol::ollama, {1, {}}, asked);
    for (ScriptedReply::Piece& piece : reply.pieces)
        piece.bytes.replace(real, hostile);
    return reply;
}

} // namespace quorvane::test

// An answer the server cuts short: with each kind of model client, a status-200
// stream whose connection closes before the protocol's end marker ("done":
// true, [DONE], a finish reason) keeps the pieces that arrived and ends with
// "The connection closed before the answer was finished.", whether the body was
// close-delimited or chunked; `llmprobe --chat` reports the same and fails.
#include "ClientTestSupport.h"
#include "ai/providers/LMStudioClient.h"
#include "ai/providers/OllamaClient.h"
#include "ai/providers/OpenAICompatibleClient.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace quorvane::test;

const QString kCutText = QStringLiteral("The connection closed before the answer was finished.");

struct Protocol {
    const char* name;
    std::function<std::unique_ptr<LLMProvider>(const QUrl& server)> make;
    QByteArray (*chunk)(const char* content, bool last);
    QByteArray endMarker; // sent after the last chunk by a server that finishes
    const char* contentType;
    const char* probeName; // llmprobe's --provider
    const char* probePath; // after the server's address
};

const Protocol kProtocols[] = {
    {"Ollama NDJSON",
     [](const QUrl& url) { return std::make_unique<OllamaClient>(url, kTestQuick, kTestChat); },
     [](const char* content, bool last) { return ndjsonChunk(content, last); },
     {},
     "application/x-ndjson",
     "ollama",
     ""},
    {"LM Studio SSE",
     [](const QUrl& url) { return std::make_unique<LMStudioClient>(url, kTestQuick, kTestChat); },
     [](const char* content, bool) { return sseChunk(content); }, "data: [DONE]\n\n", "text/event-stream",
     "lmstudio", ""},
    {"OpenAI-compatible SSE",
     [](const QUrl& url) {
         return std::make_unique<OpenAICompatibleClient>(
             QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"), QStringLiteral("Office GPU"),
             url.resolved(QUrl(QStringLiteral("/v1"))), QString(), kTestQuick, kTestChat);
     },
     [](const char* content, bool) { return sseChunk(content); }, "data: [DONE]\n\n", "text/event-stream",
     "openai", "/v1"},
};

// "Hel", "lo", then either the end marker and a normal end, or a cut.
ScriptedReply answer(const Protocol& protocol, ScriptedReply::Framing framing, bool finished) {
    ScriptedReply reply;
    reply.header("Content-Type", protocol.contentType);
    reply.framing = framing;
    reply.piece(protocol.chunk("Hel", false));
    reply.piece(protocol.chunk("lo", finished && protocol.endMarker.isEmpty()), 20);
    if (finished && !protocol.endMarker.isEmpty()) reply.piece(protocol.endMarker, 20);
    // Close-delimited bodies end by closing anyway; a chunked one is left unended.
    reply.cut = !finished;
    return reply;
}

TEST(CutAnswer, AStreamClosedBeforeItsEndMarkerIsAnUnfinishedAnswer) {
    const struct {
        const char* what;
        ScriptedReply::Framing framing;
        bool finished;
    } cases[] = {
        {"close-delimited, cut", ScriptedReply::Framing::closeDelimited, false},
        {"chunked, cut before the closing chunk", ScriptedReply::Framing::chunked, false},
        {"close-delimited, with its end marker", ScriptedReply::Framing::closeDelimited, true},
        {"chunked, with its end marker", ScriptedReply::Framing::chunked, true},
    };
    for (const Protocol& protocol : kProtocols) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(protocol.name) + ", " + c.what);
            LocalHttpServer server;
            ASSERT_TRUE(server.listen());
            server.setReply(answer(protocol, c.framing, c.finished));
            const std::unique_ptr<LLMProvider> client = protocol.make(server.url());
            QObject owner;
            const auto rec = runToEnd(client->streamChat(
                QStringLiteral("m"), {{LLMChatMessage::Role::user, QStringLiteral("Why?")}}, &owner));
            ASSERT_TRUE(rec->ended());
            EXPECT_EQ(rec->pieces, (QStringList{QStringLiteral("Hel"), QStringLiteral("lo")}));
            if (c.finished) {
                EXPECT_TRUE(rec->finished);
                EXPECT_FALSE(rec->error);
                continue;
            }
            EXPECT_FALSE(rec->finished);
            ASSERT_TRUE(rec->error);
            EXPECT_TRUE(ChatStream::isCutShort(*rec->error));
            EXPECT_EQ(rec->error->errorDescription(), kCutText);
        }
    }
}

#ifdef QUORVANE_LLMPROBE // built with the developer tools only
TEST(CutAnswer, LLMProbeReportsTheCutAndFails) {
    for (const Protocol& protocol : kProtocols) {
        for (const ScriptedReply::Framing framing :
             {ScriptedReply::Framing::closeDelimited, ScriptedReply::Framing::chunked}) {
            SCOPED_TRACE(std::string(protocol.name) +
                         (framing == ScriptedReply::Framing::chunked ? ", chunked" : ", close-delimited"));
            LocalHttpServer server;
            ASSERT_TRUE(server.listen());
            server.setReply(answer(protocol, framing, false));
            QProcess process;
            process.start(QStringLiteral(QUORVANE_LLMPROBE),
                          {QStringLiteral("--provider"), QString::fromLatin1(protocol.probeName),
                           QStringLiteral("--base"),
                           server.url().toString() + QString::fromLatin1(protocol.probePath),
                           QStringLiteral("--chat"), QStringLiteral("m"), QStringLiteral("Why?")});
            process.closeWriteChannel();
            // The server runs in this process: keep its event loop going meanwhile.
            ASSERT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, 60000));
            EXPECT_EQ(process.exitCode(), 1);
            QList<QJsonObject> lines;
            for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
                if (!line.isEmpty()) lines.append(QJsonDocument::fromJson(line).object());
            ASSERT_EQ(lines.size(), 3);
            EXPECT_EQ(lines[0].value(QStringLiteral("piece")).toString(), QStringLiteral("Hel"));
            EXPECT_EQ(lines[1].value(QStringLiteral("piece")).toString(), QStringLiteral("lo"));
            EXPECT_EQ(lines[2].value(QStringLiteral("message")).toString(), kCutText);
            EXPECT_FALSE(lines[2].contains(QStringLiteral("finished")));
        }
    }
}
#endif

} // namespace
} // namespace quorvane

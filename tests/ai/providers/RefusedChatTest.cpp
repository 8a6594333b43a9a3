// A chat the server refuses, with each kind of model client: the refusal
// ends the stream with its error and the network layer has nothing to add;
// no Qt warning appears on standard error.
#include "ClientTestSupport.h"
#include "ai/providers/LMStudioClient.h"
#include "ai/providers/OllamaClient.h"
#include "ai/providers/OpenAICompatibleClient.h"
#include "support/Eventually.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace quorvane::test;

// Collects the Qt warnings and critical messages printed while it exists.
class QtWarnings {
public:
    QtWarnings() {
        captured().clear();
        previous_ =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
                if (type == QtWarningMsg || type == QtCriticalMsg) captured() << text;
            });
    }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;
    static QStringList& captured() {
        static QStringList list;
        return list;
    }

private:
    QtMessageHandler previous_ = nullptr;
};

using ClientMaker = std::function<std::unique_ptr<LLMProvider>(const QUrl& server)>;

struct Provider {
    const char* name;
    ClientMaker make;
};

const Provider kProviders[] = {
    {"Ollama", [](const QUrl& url) { return std::make_unique<OllamaClient>(url, kTestQuick, kTestChat); }},
    {"LM Studio",
     [](const QUrl& url) { return std::make_unique<LMStudioClient>(url, kTestQuick, kTestChat); }},
    {"OpenAI-compatible",
     [](const QUrl& url) {
         return std::make_unique<OpenAICompatibleClient>(
             QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"), QStringLiteral("Office GPU"),
             url.resolved(QUrl(QStringLiteral("/v1"))), QStringLiteral("sk-wrong"), kTestQuick, kTestChat);
     }},
};

TEST(RefusedChat, ARejectedKeyEndsTheChatWithoutAQtWarning) {
    const QByteArray longBody =
        R"({"error":{"message":"Incorrect API key provided: )" + QByteArray(700, 'k') + R"("}})";
    const struct {
        const char* what;
        ScriptedReply reply;
    } replies[] = {
        {"a short body", ScriptedReply::body(401, R"({"error":{"message":"Incorrect API key provided"}})")},
        {"a body longer than the part that is read", ScriptedReply::body(401, longBody)},
        {"a body whose end comes later",
         ScriptedReply::body(401, longBody.left(40)).piece(longBody.mid(40), 50)},
        {"a body in chunks",
         ScriptedReply::stream({longBody.left(40), longBody.mid(40)}, 0, "application/json")},
    };
    for (const Provider& provider : kProviders) {
        for (const auto& r : replies) {
            SCOPED_TRACE(std::string(provider.name) + ", " + r.what);
            LocalHttpServer server;
            ASSERT_TRUE(server.listen());
            ScriptedReply reply = r.reply;
            reply.status = 401;
            // The client closes the connection once it has read the whole
            // answer, so that a closed connection marks the network layer
            // done with the reply.
            reply.header("Connection", "close");
            server.setReply(reply);
            const QtWarnings warnings;
            QObject owner;
            const auto rec =
                runToEnd(provider.make(server.url())
                             ->streamChat(QStringLiteral("m"),
                                          {{LLMChatMessage::Role::user, QStringLiteral("Hi")}}, &owner));
            EXPECT_TRUE(rec->error.has_value());
            EXPECT_TRUE(rec->pieces.isEmpty());
            EXPECT_EVENTUALLY_EQ(server.openConnections(), 0);
            QCoreApplication::processEvents();
            EXPECT_EQ(QtWarnings::captured(), QStringList());
        }
    }
}

} // namespace
} // namespace quorvane

// What each documented server does with a question longer than its window
// and an answer that fills it, as the emulator plays it, against what the
// assistant makes of the server's reply: generated cases, each server's
// reply read line by line by the clients' own rules and judged as the
// assistant judges it once the server has said the window it ran.

#include "ModelEmulator.h"
#include "ai/PromptEstimate.h"
#include "ai/providers/ChatLineRules.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace quorvane;

namespace {

// The text a request carries; the servers count it at any number of tokens
// (Settings::countPercent), so that a question of 390,000 tokens is a short text.
const QString kQuestion =
    QStringLiteral("Explain the busiest hour of the Event log and what the server did then.\n").repeated(10);

struct Case {
    qint64 window = 0;
    qint64 promptTokens = 0; // as the server is asked to count the request
    qint64 answerTokens = 0;
    double share = 1; // the server's count over this program's
};

// What the assistant learnt from one reply.
struct Reply {
    int status = 0;
    QString text;
    std::optional<qint64> promptTokens;
    std::optional<qint64> answerTokens;
    bool holdsKept = false;
    bool stoppedAtLength = false;
};

Reply readReply(emulator::Protocol port, const test::ScriptedReply& scripted) {
    Reply reply;
    reply.status = scripted.status;
    if (scripted.status != 200) return reply;
    QByteArray body;
    for (const test::ScriptedReply::Piece& piece : scripted.pieces)
        body += piece.bytes;
    for (const QByteArray& line : body.split('\n')) {
        const ChatLineOutcome outcome =
            port == emulator::Protocol::ollama ? ollamaChatLine(line) : eventStreamChatLine(line);
        reply.text += outcome.piece;
        if (outcome.promptTokens) {
            reply.promptTokens = outcome.promptTokens;
            reply.answerTokens = outcome.answerTokens;
            reply.holdsKept = outcome.countHoldsKept;
        }
        reply.stoppedAtLength = reply.stoppedAtLength || outcome.stoppedAtLength;
    }
    return reply;
}

class ServerRead : public ::testing::TestWithParam<emulator::Server> {};

} // namespace

// For windows of 2,048 to 131,072 tokens, questions of 0.3 to 3 times the
// window, answers of up to the window and servers counting 0.55 to 1.45
// times this program's estimate: an answer is marked exactly when the
// server read less of the question than its own count of it (or dropped
// part of it to write on), and says it stopped exactly when the server
// stopped at the window's end. A server that refuses the question or gives
// no answer text leaves nothing to mark. The only answers marked though
// read whole are those whose count is the very figure a server reports for
// a cut (the window, the window less one, half the window and two): no
// client can tell them apart, and they are few.
TEST_P(ServerRead, MarkedExactlyWhenTheServerReadLessAndStoppedExactlyWhenItDid) {
    const emulator::Server server = GetParam();
    const emulator::Protocol port = emulator::portOf(server);
    std::mt19937_64 random(0x5eed0000u + static_cast<unsigned>(server));
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int cases = 0, cut = 0, stopped = 0, refused = 0, empty = 0, alike = 0;
    for (int i = 0; i < 300; ++i) {
        Case c;
        c.window = static_cast<qint64>(std::exp(std::log(2048.0) + unit(random) * std::log(64.0)));
        c.promptTokens = static_cast<qint64>(c.window * (0.3 + 2.7 * unit(random)));
        c.answerTokens = 1 + static_cast<qint64>(unit(random) * (c.window - 1));
        c.share = 0.55 + 0.9 * unit(random);

        emulator::Settings settings{0, {}};
        settings.ollamaServer = port == emulator::Protocol::ollama ? server : emulator::Server::ollamaCurrent;
        settings.openAIServer = port == emulator::Protocol::openai ? server : emulator::Server::openAICached;
        settings.lmStudioServer = port == emulator::Protocol::lmstudio ? server : emulator::Server::lmStudio;
        settings.ollamaWindow = c.window;
        settings.lmStudioWindow = c.window;
        settings.openAIWindow = c.window;
        settings.answerTokens = c.answerTokens;
        const QJsonArray messages{QJsonObject{{QStringLiteral("role"), QStringLiteral("user")},
                                              {QStringLiteral("content"), kQuestion}}};
        const qint64 textTokens =
            emulator::chatRead(QJsonDocument(QJsonObject{{QStringLiteral("messages"), messages}}).toJson(),
                               std::nullopt)
                .sentTokens;
        settings.countPercent = static_cast<int>(std::max<qint64>(1, c.promptTokens * 100 / textTokens));

        test::RecordedRequest request;
        request.method = "POST";
        QJsonObject body{{QStringLiteral("messages"), messages}, {QStringLiteral("stream"), true}};
        if (port == emulator::Protocol::ollama) {
            request.target = "/api/chat";
            body.insert(QStringLiteral("model"), QStringLiteral("llama3.2:latest"));
            body.insert(QStringLiteral("options"), QJsonObject{{QStringLiteral("num_ctx"), c.window}});
        } else {
            request.target = "/v1/chat/completions";
            body.insert(QStringLiteral("model"),
                        port == emulator::Protocol::lmstudio       ? QStringLiteral("qwen/qwen3-8b")
                        : server == emulator::Server::ollamaOpenAI ? QStringLiteral("llama3.2:latest")
                                                                   : QStringLiteral("gpt-4o-mini"));
            body.insert(QStringLiteral("stream_options"),
                        QJsonObject{{QStringLiteral("include_usage"), true}});
        }
        request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);

        const emulator::ChatRead asked =
            emulator::chatRead(request.body, std::nullopt, settings.countPercent);
        const emulator::Served truth = emulator::serve(server, c.window, asked.sentTokens, c.answerTokens);
        const Reply reply = readReply(port, emulator::reply(port, settings, request));
        const std::string what = emulator::serverName(server).toStdString() + ": window " +
                                 std::to_string(c.window) + ", question " + std::to_string(asked.sentTokens) +
                                 ", answer " + std::to_string(c.answerTokens) + ", share " +
                                 std::to_string(c.share);
        SCOPED_TRACE(what);
        ++cases;
        if (reply.status != 200) {
            EXPECT_TRUE(truth.refused);
            ++refused;
            continue;
        }
        EXPECT_FALSE(truth.refused);
        if (reply.text.isEmpty()) {
            // Refused as a failure with no answer text (the window named).
            EXPECT_TRUE(truth.noContent);
            ++empty;
            continue;
        }
        EXPECT_FALSE(truth.noContent);
        EXPECT_EQ(reply.stoppedAtLength, truth.stoppedAtLength);
        stopped += reply.stoppedAtLength;
        ASSERT_TRUE(reply.promptTokens);
        // This program's estimate of the same question, and what it knows of
        // the request: the window it named (Ollama), and the one the server
        // said it ran the answer with.
        RequestRead request_{static_cast<std::int64_t>(std::llround(asked.sentTokens / c.share)),
                             port == emulator::Protocol::ollama ? std::optional<std::int64_t>(c.window)
                                                                : std::nullopt,
                             {c.window},
                             false,
                             0,
                             c.window,
                             std::nullopt};
        const ReadVerdict verdict =
            judgeRead(request_, ReportedRead{*reply.promptTokens, reply.holdsKept, reply.answerTokens});
        const bool marked =
            verdict.kind == ReadVerdict::Kind::part || verdict.kind == ReadVerdict::Kind::shifted;
        cut += truth.readPart();
        if (truth.readPart()) {
            EXPECT_TRUE(marked) << "a cut shown plain: read " << *reply.promptTokens;
        } else if (marked) {
            // Read whole, but counted at the very figure of a cut.
            const qint64 n = *reply.promptTokens;
            const bool figure = std::abs(n - c.window) <= 2 || std::abs(n - (c.window - 1)) <= 2 ||
                                std::abs(n - (c.window / 2 + 2)) <= 2;
            EXPECT_TRUE(figure) << "a whole read marked: read " << n;
            ++alike;
        }
    }
    std::printf(
        "%d cases: %d read in part, %d stopped, %d refused, %d without text, %d whole at a cut's figure\n",
        cases, cut, stopped, refused, empty, alike);
    EXPECT_LE(alike * 100, cases);
}

INSTANTIATE_TEST_SUITE_P(EachServer, ServerRead, ::testing::ValuesIn(emulator::allServers()),
                         [](const ::testing::TestParamInfo<emulator::Server>& info) {
                             std::string name = emulator::serverName(info.param).toStdString();
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

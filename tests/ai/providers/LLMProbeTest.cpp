// llmprobe against the model emulator, both run as a user runs them.
#include "support/QtTestPrinters.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUrl>
#include <gtest/gtest.h>

#if defined(QUORVANE_LLMPROBE) && defined(QUORVANE_LLM_EMULATOR)

namespace quorvane {
namespace {

// Runs the llmprobe executable as a child process and checks its exit code and the JSON objects it
// prints, one per line. One emulator process serves the whole suite: suite setup starts it and
// collects the addresses it announces, and suite teardown stops it. A test builds its arguments
// with base(), which looks up such an address, and hands them to probe(), which waits for the
// process to end and parses its output. Without all three addresses no test body runs.
struct ProbeRun {
    int exitCode = -1;
    // In the order printed, blank lines left out. A line that isn't a JSON object becomes an empty
    // object, so it still counts towards the size.
    QList<QJsonObject> lines;
};

class LLMProbeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        emulator_ = new QProcess;
        emulator_->start(QStringLiteral(QUORVANE_LLM_EMULATOR),
                         {QStringLiteral("--ollama"), QStringLiteral("0"), QStringLiteral("--lmstudio"),
                          QStringLiteral("0"), QStringLiteral("--openai"), QStringLiteral("0"),
                          QStringLiteral("--key"), QStringLiteral("sk-emulated"),
                          QStringLiteral("--delay-ms"), QStringLiteral("1")});
        QByteArray out;
        // The output can arrive in several parts, so it is gathered until the ready line is in.
        // Each wait lasts up to 30 seconds; a time-out or an emulator that exits ends the loop,
        // and SetUp then reports the missing addresses.
        while (!out.contains("ready\n") && emulator_->waitForReadyRead(30000))
            out += emulator_->readAllStandardOutput();
        for (const QByteArray& line : out.split('\n')) {
            const QList<QByteArray> parts = line.split(' ');
            if (parts.size() == 2) bases_.insert(QString::fromUtf8(parts[0]), QString::fromUtf8(parts[1]));
        }
    }
    static void TearDownTestSuite() {
        // The process has to be over before its QProcess is deleted, hence the wait after the
        // kill.
        emulator_->kill();
        emulator_->waitForFinished();
        delete emulator_;
    }
    // A failed assertion here makes googletest skip the test body, so no test goes on with an
    // empty address.
    void SetUp() override { ASSERT_EQ(bases_.size(), 3) << "the emulator did not start"; }

    // Standard input gets `input` and is then closed, so a probe that reads it sees the end
    // instead of waiting. Blocking in waitForFinished is fine because the emulator is a process of
    // its own and needs no event loop from this one.
    static ProbeRun probe(const QStringList& args, const QByteArray& input = {}) {
        QProcess process;
        process.start(QStringLiteral(QUORVANE_LLMPROBE), args);
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        ProbeRun run{process.exitCode(), {}};
        for (const QByteArray& line : process.readAllStandardOutput().split('\n'))
            if (!line.isEmpty()) run.lines.append(QJsonDocument::fromJson(line).object());
        return run;
    }
    // The name serves twice, as the value of --provider and as the key into bases_, so it must be
    // spelled as the emulator prints it. The suffix is appended to the address as it is, as with
    // "/v1" for the OpenAI-compatible server.
    static QStringList base(const char* provider, const char* suffix = "") {
        return {QStringLiteral("--provider"), QString::fromUtf8(provider), QStringLiteral("--base"),
                bases_.value(QString::fromUtf8(provider)) + QString::fromUtf8(suffix)};
    }

    // Static, since googletest makes a new fixture object for each test while the emulator and its
    // addresses have to outlive them.
    static inline QProcess* emulator_ = nullptr;
    static inline QMap<QString, QString> bases_;
};

TEST_F(LLMProbeTest, OllamaModelsDetailsAndAStreamedAnswer) {
    ProbeRun run = probe(base("ollama") << QStringLiteral("--available"));
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 1);
    EXPECT_EQ(run.lines[0], (QJsonObject{{QStringLiteral("available"), true}}));

    run = probe(base("ollama") << QStringLiteral("--models"));
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 3);
    EXPECT_EQ(run.lines[0].value(QLatin1StringView("name")).toString(), QStringLiteral("Llama3.2"));
    // isNull() is false for an absent key, so the list must print contextLength as an explicit
    // null. The number comes only with --details, checked next.
    EXPECT_TRUE(run.lines[0].value(QLatin1StringView("contextLength")).isNull());

    run = probe(base("ollama") << QStringLiteral("--details") << QStringLiteral("llama3.2:latest"));
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.lines.size(), 1);
    EXPECT_EQ(run.lines[0].value(QLatin1StringView("contextLength")).toInteger(), 131072);

    run = probe(base("ollama") << QStringLiteral("--chat") << QStringLiteral("llama3.2:latest")
                               << QStringLiteral("Why was it slow?"));
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_GT(run.lines.size(), 10);
    EXPECT_EQ(run.lines.last(), (QJsonObject{{QStringLiteral("finished"), true}}));
    QString answer;
    // Stops before the last line, which is the finished object: of 12 lines, 0 to 10 are joined.
    for (qsizetype i = 0; i + 1 < run.lines.size(); ++i)
        answer += run.lines[i].value(QLatin1StringView("piece")).toString();
    EXPECT_TRUE(answer.startsWith(QLatin1StringView("## What the logs show\n"))) << answer.toStdString();
}

TEST_F(LLMProbeTest, LMStudioListsNoEmbeddingModels) {
    const ProbeRun run = probe(base("lmstudio") << QStringLiteral("--models"));
    EXPECT_EQ(run.exitCode, 0);
    // The exact count is what catches an additional model in the list. Here the context length is
    // already part of the list, unlike with Ollama above.
    ASSERT_EQ(run.lines.size(), 2);
    EXPECT_EQ(run.lines[0].value(QLatin1StringView("contextLength")).toInteger(), 8192);
}

// The servers send their usage after the finish chunk: the output stays
// one {"piece": …} per piece and then {"finished": true}, nothing else.
TEST_F(LLMProbeTest, AChatPrintsPiecesAndTheEndOnly) {
    for (const char* provider : {"lmstudio", "ollama"}) {
        SCOPED_TRACE(provider);
        const ProbeRun run = probe(
            base(provider) << QStringLiteral("--chat")
                           << QString::fromLatin1(std::string_view(provider) == "ollama" ? "llama3.2:latest"
                                                                                         : "qwen/qwen3-8b")
                           << QStringLiteral("Why was it slow?"));
        EXPECT_EQ(run.exitCode, 0);
        ASSERT_GT(run.lines.size(), 10);
        EXPECT_EQ(run.lines.last(), (QJsonObject{{QStringLiteral("finished"), true}}));
        for (qsizetype i = 0; i + 1 < run.lines.size(); ++i) {
            // Comparing the whole key list also rejects a line that carries a piece together with
            // something else.
            EXPECT_EQ(run.lines[i].keys(), QStringList{QStringLiteral("piece")}) << i;
            EXPECT_FALSE(run.lines[i].value(QLatin1StringView("piece")).toString().isEmpty()) << i;
        }
    }
}

TEST_F(LLMProbeTest, OpenAIWithAndWithoutTheKey) {
    // The key goes in through standard input, followed by a line break, and matches the one the
    // emulator was started with.
    ProbeRun run = probe(base("openai", "/v1") << QStringLiteral("--key-stdin") << QStringLiteral("--chat")
                                               << QStringLiteral("gpt-4o-mini") << QStringLiteral("Hi"),
                         "sk-emulated\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.lines.last(), (QJsonObject{{QStringLiteral("finished"), true}}));

    // The same chat without a key: the only line is the error, with no piece before it.
    run = probe(base("openai", "/v1")
                << QStringLiteral("--chat") << QStringLiteral("gpt-4o-mini") << QStringLiteral("Hi"));
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 1);
    EXPECT_EQ(run.lines[0].value(QLatin1StringView("error")).toString(), QStringLiteral("streamingError"));

    run = probe(base("openai", "/v1") << QStringLiteral("--available"));
    EXPECT_EQ(run.exitCode, 0);
    // Not being available is an answer and not a failure, hence exit code 0. The default of true
    // makes a missing or non-boolean value fail the check, and value(0) yields an empty object if
    // nothing was printed.
    EXPECT_FALSE(run.lines.value(0).value(QLatin1StringView("available")).toBool(true));
}

TEST_F(LLMProbeTest, FailuresAndUsage) {
    // Nothing is expected to listen on this port, so the connection itself fails; the emulator
    // plays no part.
    ProbeRun run = probe({QStringLiteral("--provider"), QStringLiteral("lmstudio"), QStringLiteral("--base"),
                          QStringLiteral("http://127.0.0.1:1"), QStringLiteral("--models")});
    EXPECT_EQ(run.exitCode, 1);
    ASSERT_EQ(run.lines.size(), 1);
    EXPECT_EQ(run.lines[0].value(QLatin1StringView("error")).toString(), QStringLiteral("transportError"));
    EXPECT_FALSE(run.lines[0].value(QLatin1StringView("message")).toString().isEmpty());

    run = probe(base("ollama") << QStringLiteral("--details") << QStringLiteral("missing"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.lines.value(0).value(QLatin1StringView("error")).toString(),
              QStringLiteral("modelNotFound"));

    // Together with the cases above this fixes the exit codes: 0 for success and help, 1 for a
    // request that failed, 2 for arguments that name a provider but nothing to do.
    EXPECT_EQ(probe({QStringLiteral("--help")}).exitCode, 0);
    EXPECT_EQ(probe({QStringLiteral("--provider"), QStringLiteral("ollama")}).exitCode, 2);
}

} // namespace
} // namespace quorvane

#endif

// The line reader and the two line rules of streamed answers.
#include "ai/providers/ChatLineRules.h"

#include "ai/providers/LineReader.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

using Next = ChatLineOutcome::Next;

QStringList readLines(const QList<QByteArray>& feeds, LineReader::Status* status = nullptr,
                      qsizetype cap = LineReader::kDefaultMaxLineBytes) {
    LineReader reader(cap);
    QStringList lines;
    const auto take = [&](QByteArrayView line) {
        lines.append(QString::fromUtf8(line));
        return true;
    };
    for (const QByteArray& bytes : feeds)
        reader.feed(bytes, take);
    const LineReader::Status last = reader.finish(take);
    if (status) *status = last;
    return lines;
}

TEST(LineReader, SplitsAtEveryKindOfLineBreakAsBytesArrive) {
    const struct {
        QList<QByteArray> feeds;
        QStringList lines;
    } cases[] = {
        {{"a\nb\n"}, {QStringLiteral("a"), QStringLiteral("b")}},
        {{"a\r\nb\r\n"}, {QStringLiteral("a"), QStringLiteral("b")}},
        {{"a\r", "\nb"}, {QStringLiteral("a"), QStringLiteral("b")}}, // CRLF split between reads
        {{"a\rb\r"}, {QStringLiteral("a"), QStringLiteral("b")}},
        {{"a\n\nb"}, {QStringLiteral("a"), QString(), QStringLiteral("b")}},
        {{"he", "ll", "o\nwo", "rld"}, {QStringLiteral("hello"), QStringLiteral("world")}},
        {{"\xc3", "\xa9\n"}, {QStringLiteral("\u00e9")}}, // a character split between reads
        {{}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readLines(c.feeds), c.lines) << c.feeds.join("|").toStdString();
}

TEST(LineReader, StopsForGoodAtALineLongerThanTheCap) {
    LineReader::Status status{};
    EXPECT_EQ(readLines({"12345\n", "123456"}, &status, 5), QStringList{QStringLiteral("12345")});
    EXPECT_EQ(status, LineReader::Status::tooLong);
    // The cap counts bytes held across reads too.
    EXPECT_TRUE(readLines({"123", "456", "\nok\n"}, &status, 5).isEmpty());
    EXPECT_EQ(status, LineReader::Status::tooLong);
    EXPECT_EQ(readLines({"1234", "5\n"}, &status, 5), QStringList{QStringLiteral("12345")});
    EXPECT_EQ(status, LineReader::Status::more);
}

TEST(LineReader, AHandlerCanStopTheReading) {
    LineReader reader;
    int seen = 0;
    const auto status = reader.feed("a\nb\nc\n", [&](QByteArrayView) { return ++seen < 2; });
    EXPECT_EQ(status, LineReader::Status::stopped);
    EXPECT_EQ(seen, 2);
}

struct LineCase {
    const char* line;
    const char* piece;
    Next next;
};

void expectOutcome(const ChatLineOutcome& outcome, const LineCase& c) {
    EXPECT_EQ(outcome.piece, QString::fromUtf8(c.piece)) << c.line;
    EXPECT_EQ(outcome.next, c.next) << c.line;
}

TEST(OllamaChatLine, OneJsonObjectPerLine) {
    const LineCase cases[] = {
        {R"({"model":"m","message":{"role":"assistant","content":"Hel"},"done":false})", "Hel", Next::readOn},
        {R"({"message":{"content":""},"done":true})", "", Next::end},
        {R"(  {"message":{"content":"lo"},"done":true}  )", "lo", Next::end},
        {R"({"message":null,"done":false})", "", Next::readOn},
        {R"({"message":{"content":null},"done":false})", "", Next::readOn},
        {R"({"done":false,"extra":[1,2]})", "", Next::readOn},
        {"", "", Next::readOn},
        {"   \t ", "", Next::readOn},
        {"plain text", "", Next::fail},
        {R"({"message":{"content":"x"}})", "", Next::fail},               // no "done"
        {R"({"message":{"content":"x"},"done":null})", "", Next::fail},   // null for a required flag
        {R"({"message":{"content":"x"},"done":"true"})", "", Next::fail}, // a text for a flag
        {R"({"message":"x","done":false})", "", Next::fail},
        {R"({"message":{"content":5},"done":false})", "", Next::fail},
        {"[1,2]", "", Next::fail},
        {"data: {\"done\":true}", "", Next::fail},
    };
    for (const LineCase& c : cases)
        expectOutcome(ollamaChatLine(QByteArrayView(c.line)), c);
    EXPECT_FALSE(ollamaChatLine("nope").failure.isEmpty());
}

TEST(EventStreamChatLine, ServerSentEvents) {
    const LineCase cases[] = {
        {R"(data: {"choices":[{"delta":{"content":"Hel"}}]})", "Hel", Next::readOn},
        {R"(data: {"choices":[{"delta":{"role":"assistant"}}]})", "", Next::readOn},
        {R"(data: {"choices":[{"delta":{"content":""},"finish_reason":null}]})", "", Next::readOn},
        // A finish reason completes the answer; the usage chunk and [DONE] may follow.
        {R"(data: {"choices":[{"delta":{"content":"end"},"finish_reason":"stop"}]})", "end", Next::answered},
        {R"(data: {"choices":[{"delta":{"content":null},"finish_reason":"length"}]})", "", Next::answered},
        {R"(data: {"choices":[{"delta":{}},{"delta":{"content":"second"}}]})", "", Next::readOn},
        {R"(data: {"choices":[]})", "", Next::readOn},
        {R"(data: {"id":"x"})", "", Next::readOn},
        {R"({"choices":[{"delta":{"content":"bare"}}]})", "bare", Next::readOn},   // no prefix at all
        {R"(data:{"choices":[{"delta":{"content":"tight"}}]})", "", Next::readOn}, // no space: skipped
        {"data: [DONE]", "", Next::end},
        {"  data: [DONE]\r", "", Next::end},
        {"[DONE]", "", Next::end},
        {"data: [DONE] ", "", Next::end},
        {"data:[DONE]", "", Next::readOn},
        {": keep-alive comment", "", Next::readOn},
        {"event: message", "", Next::readOn},
        {"id: 7", "", Next::readOn},
        {"", "", Next::readOn},
        {"data: not json", "", Next::readOn},
        {R"(data: {"choices":[{"delta":{"content":5}}]})", "", Next::readOn}, // does not read: skipped
        {R"(data: {"choices":[{"delta":{"content":"a"}},"junk"]})", "", Next::readOn},
        {R"(data: {"choices":"x"})", "", Next::readOn},
    };
    for (const LineCase& c : cases)
        expectOutcome(eventStreamChatLine(QByteArrayView(c.line)), c);
}

// What a server says it read of the request rides beside the answer; a
// count that is no whole number from 1 to a thousand million tells nothing
// and is passed over, never a reason to end the answer.
TEST(ChatLineRules, TheTokensTheServerReadAreTakenWhereALineTellsThem) {
    const struct {
        ChatLineOutcome (*rule)(QByteArrayView);
        const char* line;
        std::optional<qint64> tokens;
        Next next;
    } cases[] = {
        {&ollamaChatLine,
         R"({"message":{"content":""},"done":true,"prompt_eval_count":4096,"eval_count":12})", 4096,
         Next::end},
        {&ollamaChatLine, R"({"message":{"content":"a"},"done":false})", std::nullopt, Next::readOn},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":0})", std::nullopt, Next::end}, // all kept
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":1})", 1, Next::end},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":1000000000})", 1000000000, Next::end},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":1000000001})", std::nullopt, Next::end},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":1000000000000})", std::nullopt, Next::end},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":9223372036854775807})", std::nullopt,
         Next::end},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":1e300})", std::nullopt, Next::end},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":-9223372036854775808})", std::nullopt,
         Next::end},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":true})", std::nullopt, Next::end},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":[4096]})", std::nullopt, Next::end},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":4096.0})", 4096, Next::end},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":"4096"})", std::nullopt, Next::end},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":-1})", std::nullopt, Next::end},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":12.5})", std::nullopt, Next::end},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":null})", std::nullopt, Next::end},
        {&eventStreamChatLine,
         R"(data: {"choices":[{"delta":{},"finish_reason":"stop"}],"usage":{"prompt_tokens":812,"completion_tokens":9}})",
         812, Next::answered},
        // OpenAI's own usage chunk comes without choices.
        {&eventStreamChatLine, R"(data: {"choices":[],"usage":{"prompt_tokens":90}})", 90, Next::readOn},
        {&eventStreamChatLine, R"(data: {"usage":{"prompt_tokens":"90"}})", std::nullopt, Next::readOn},
        {&eventStreamChatLine, R"(data: {"choices":[],"usage":{"prompt_tokens":0}})", std::nullopt,
         Next::readOn},
        {&eventStreamChatLine, R"(data: {"choices":[],"usage":{"prompt_tokens":-4096}})", std::nullopt,
         Next::readOn},
        {&eventStreamChatLine, R"(data: {"choices":[],"usage":{"prompt_tokens":4096.5}})", std::nullopt,
         Next::readOn},
        {&eventStreamChatLine, R"(data: {"choices":[],"usage":{"prompt_tokens":9223372036854775807}})",
         std::nullopt, Next::readOn},
        {&eventStreamChatLine, R"(data: {"choices":[],"usage":4096})", std::nullopt, Next::readOn},
        {&eventStreamChatLine, R"(data: {"usage":null,"choices":[{"delta":{"content":"x"}}]})", std::nullopt,
         Next::readOn},
    };
    for (const auto& c : cases) {
        const ChatLineOutcome outcome = c.rule(QByteArrayView(c.line));
        EXPECT_EQ(outcome.promptTokens, c.tokens) << c.line;
        EXPECT_EQ(outcome.next, c.next) << c.line;
    }
}

// The tokens a server says it had kept of an earlier request come with the
// count of what it read, in each protocol's own field: a whole number from 0
// (nothing kept) to 10^9; anything else, or a kept count without a read
// count, tells nothing. Beside a kept count, a read of 0 counts.
TEST(ChatLineRules, TheKeptTokensComeWithTheCountOfWhatWasRead) {
    using Rule = ChatLineOutcome (*)(QByteArrayView);
    const std::optional<qint64> none;
    const struct {
        Rule rule;
        const char* line;
        std::optional<qint64> tokens;
        std::optional<qint64> cached;
    } cases[] = {
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":614,"prompt_eval_cached_count":172})", 614,
         172},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":786,"prompt_eval_cached_count":0})", 786, 0},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":786})", 786, none},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":614,"prompt_eval_cached_count":-1})", 614,
         none},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":614,"prompt_eval_cached_count":"172"})", 614,
         none},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":614,"prompt_eval_cached_count":1.5})", 614,
         none},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":614,"prompt_eval_cached_count":1000000001})",
         614, none},
        // All kept: a count beside the kept one, none alone.
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":0,"prompt_eval_cached_count":786})", 0, 786},
        {&ollamaChatLine, R"({"done":true,"prompt_eval_count":-1,"prompt_eval_cached_count":786})", none,
         none},
        {&eventStreamChatLine,
         R"(data: {"choices":[],"usage":{"prompt_tokens":614,"prompt_tokens_details":{"cached_tokens":172}}})",
         614, 172},
        {&eventStreamChatLine,
         R"(data: {"choices":[{"delta":{},"finish_reason":"stop"}],"usage":{"prompt_tokens":614,"prompt_tokens_details":{"cached_tokens":0}}})",
         614, 0},
        {&eventStreamChatLine,
         R"(data: {"choices":[],"usage":{"prompt_tokens":614,"prompt_tokens_details":null}})", 614, none},
        {&eventStreamChatLine,
         R"(data: {"choices":[],"usage":{"prompt_tokens":614,"prompt_tokens_details":172}})", 614, none},
        {&eventStreamChatLine,
         R"(data: {"choices":[],"usage":{"prompt_tokens":614,"prompt_tokens_details":{"cached_tokens":-3}}})",
         614, none},
        {&eventStreamChatLine,
         R"(data: {"choices":[],"usage":{"prompt_tokens_details":{"cached_tokens":172}}})", none, none},
        // Only the usage's own details count.
        {&eventStreamChatLine,
         R"(data: {"choices":[],"usage":{"prompt_tokens":614},"prompt_tokens_details":{"cached_tokens":172}})",
         614, none},
    };
    for (const auto& c : cases) {
        const ChatLineOutcome outcome = c.rule(QByteArrayView(c.line));
        EXPECT_EQ(outcome.promptTokens, c.tokens) << c.line;
        EXPECT_EQ(outcome.cachedTokens, c.cached) << c.line;
    }
}

} // namespace
} // namespace quorvane

// An answer the server stopped at a length: Ollama's "done_reason" and an
// OpenAI-style "finish_reason" "length" on the line that ends it; any other
// reason, or none, is no such stop.
TEST(ChatLineRules, AStopAtALengthIsTakenFromTheLineThatEndsTheAnswer) {
    const struct {
        bool ollama;
        const char* line;
        bool stopped;
    } cases[] = {
        {true, R"({"message":{"content":""},"done":true,"done_reason":"length"})", true},
        {true, R"({"message":{"content":""},"done":true,"done_reason":"stop"})", false},
        {true, R"({"message":{"content":""},"done":true})", false},
        {true, R"({"message":{"content":"x"},"done":false,"done_reason":"length"})", false},
        {true, R"({"message":{"content":""},"done":true,"done_reason":5})", false},
        {false, R"(data: {"choices":[{"delta":{"content":"lo"},"finish_reason":"length"}]})", true},
        {false, R"(data: {"choices":[{"delta":{},"finish_reason":"stop"}]})", false},
        {false, R"(data: {"choices":[{"delta":{"content":"lo"},"finish_reason":null}]})", false},
        {false, R"(data: {"choices":[{"delta":{}}]})", false},
        {false, "data: [DONE]", false},
    };
    for (const auto& c : cases) {
        const ChatLineOutcome outcome = c.ollama ? ollamaChatLine(c.line) : eventStreamChatLine(c.line);
        EXPECT_EQ(outcome.stoppedAtLength, c.stopped) << c.line;
    }
}

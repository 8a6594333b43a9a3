// The provider records: the known context-window table, model sizes, error
// texts, message roles and the transcript's records.
#include "ai/ChatMessage.h"
#include "ai/providers/LLMProvider.h"
#include "support/CaseNames.h"

#include <QSet>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace quorvane {
namespace {

// Checks the provider and transcript records as plain values, with no server or event loop. A
// parameterised test looks up model names in the context-window table; the remaining tests cover a
// model's size text, equality and hashing, the error texts, and the conversion of roles to and
// from their raw strings. The tests share no state and can run in any order.
struct WindowCase {
    const char* name;
    std::optional<qint64> tokens;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// WindowCase. Failures then show the model's name instead of the bytes of the struct.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

class KnownContextWindow : public ::testing::TestWithParam<WindowCase> {};

// Only the part after the slash counts, and case doesn't: "openai/gpt-4o-mini" is looked up as
// "gpt-4o-mini", and "GPT-4-0613" finds the gpt-4 entry. No match gives an empty optional, not
// zero.
TEST_P(KnownContextWindow, FirstMatchingPrefixOfTheLastPiece) {
    EXPECT_EQ(knownContextWindow(QString::fromUtf8(GetParam().name)), GetParam().tokens) << GetParam().name;
}

// Several names guard the order of the table: "gpt-4-32k-0314" also begins with "gpt-4", so it
// would get 8192 instead of 32768 if the shorter prefix were tried first. "gpt-4o/unknown-model"
// has no window because the known name stands before the slash. Spaces and tabs around a name are
// dropped but a line break is kept, so "\nphi3" matches nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, KnownContextWindow,
    ::testing::Values(WindowCase{"openai/gpt-4o-mini", 128000}, WindowCase{"GPT-4-0613", 8192},
                      WindowCase{"gpt-4.1-nano", 1047576}, WindowCase{"gpt-4-turbo-preview", 128000},
                      WindowCase{"gpt-4-32k-0314", 32768}, WindowCase{"chatgpt-4o-latest", 128000},
                      WindowCase{"gpt-3.5-turbo", 16385}, WindowCase{"o1-preview", 200000},
                      WindowCase{"o3-mini", 200000}, WindowCase{"o4-mini", 200000},
                      WindowCase{"anthropic/claude-3-5-sonnet", 200000},
                      WindowCase{"gemini-1.5-pro-latest", 2000000},
                      WindowCase{"models/gemini-2.5-pro", 1000000},
                      WindowCase{"gemini-1.5-flash-8b", 1000000}, WindowCase{"gemini-1.5-exp", 1000000},
                      WindowCase{"gemini-1.0-pro", 32000}, WindowCase{"gemini-pro", 32000},
                      WindowCase{"meta/llama-3.1-70b", 128000}, WindowCase{"llama3.2:latest", 128000},
                      WindowCase{"llama2", std::nullopt}, WindowCase{"mistral-nemo", 32768},
                      WindowCase{"mixtral-8x7b", 32768}, WindowCase{"qwen/qwen3-8b", 32768},
                      WindowCase{"deepseek-r1:14b", 64000}, WindowCase{"gemma3", 8192},
                      WindowCase{" phi3 ", 16384}, WindowCase{"\tphi3\t", 16384},
                      WindowCase{"phi3\n", 16384}, // the line break stays, the prefix still matches
                      WindowCase{"\nphi3", std::nullopt}, WindowCase{"openai/", std::nullopt},
                      WindowCase{"", std::nullopt}, WindowCase{"gpt-4o/unknown-model", std::nullopt}),
    test::NumberedNameFrom<&WindowCase::name>{});

// Unknown, zero and negative sizes have no text. The unit is chosen from the bytes before
// rounding: 1073741823 is one byte short of a GB, so it stays in MB and rounds to "1024 MB", while
// one byte more gives "1.0 GB". 4661224676 / 1073741824 is about 4.34, shown as "4.3 GB".
TEST(LLMModel, FormattedSizeInBinaryUnits) {
    const struct {
        std::optional<qint64> bytes;
        std::optional<QString> text;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {0, std::nullopt},
        {-5, std::nullopt},
        {1, QStringLiteral("0 MB")},
        {524288000, QStringLiteral("500 MB")},
        {1073741823, QStringLiteral("1024 MB")},
        {1073741824, QStringLiteral("1.0 GB")},
        {4661224676, QStringLiteral("4.3 GB")},
    };
    for (const auto& c : cases) {
        LLMModel model{QStringLiteral("m"), QStringLiteral("M"), QStringLiteral("ollama"), c.bytes,
                       std::nullopt};
        // The -1 only labels a failure of the case without a size.
        EXPECT_EQ(model.formattedSize(), c.text) << c.bytes.value_or(-1);
    }
}

TEST(LLMModel, EqualityAndHashCoverAllFields) {
    const LLMModel a{QStringLiteral("m"), QStringLiteral("M"), QStringLiteral("ollama"), 5, std::nullopt};
    LLMModel otherProvider = a;
    otherProvider.provider = QStringLiteral("lmstudio");
    LLMModel otherContext = a;
    otherContext.contextLength = 4096;
    EXPECT_NE(a, otherProvider);
    EXPECT_NE(a, otherContext);
    // Four values go in and three stay: the second `a` is recognised as a duplicate, which needs
    // equal models to have equal hashes.
    const QSet<LLMModel> set{a, otherProvider, otherContext, a};
    EXPECT_EQ(set.size(), 3);
}

TEST(LLMProviderError, DescriptionsAndCaseNames) {
    using K = LLMProviderError::Kind;
    EXPECT_EQ(LLMProviderError::streaming(QStringLiteral("boom")).errorDescription(),
              QStringLiteral("Streaming error: boom"));
    EXPECT_EQ(LLMProviderError::invalid().errorDescription(), QStringLiteral("Received an invalid response"));
    // For this kind the detail is the model's name, put between the quotes; connectionFailed below
    // has a fixed text and needs no detail.
    EXPECT_EQ((LLMProviderError{K::modelNotFound, QStringLiteral("llama3")}).errorDescription(),
              QStringLiteral("Model 'llama3' not found"));
    EXPECT_EQ((LLMProviderError{K::connectionFailed, {}}).errorDescription(),
              QStringLiteral("Could not connect to the LLM provider"));
    // Case names are the identifiers themselves, in the spelling that LLMProbeTest expects under
    // "error" in the probe's output.
    EXPECT_EQ(LLMProviderError::caseName(K::invalidResponse), "invalidResponse");
    EXPECT_EQ(LLMProviderError::caseName(K::transportError), "transportError");
}

TEST(LLMChatMessage, RolesByRawValue) {
    using R = LLMChatMessage::Role;
    // Each role must survive the way to its raw string and back.
    for (R role : {R::system, R::user, R::assistant})
        EXPECT_EQ(LLMChatMessage::roleFromRawValue(LLMChatMessage::rawValue(role)), role);
    EXPECT_EQ(LLMChatMessage::rawValue(R::assistant), "assistant");
    // Matching is exact: a capital letter or an unlisted role gives an empty optional, with no
    // fallback to some default role.
    EXPECT_FALSE(LLMChatMessage::roleFromRawValue("Assistant"));
    EXPECT_FALSE(LLMChatMessage::roleFromRawValue("tool"));
}

TEST(ChatMessage, RolesAndFreshIdentity) {
    EXPECT_EQ(chatRoleFromRawValue("assistant"), ChatRole::assistant);
    EXPECT_EQ(chatRoleFromRawValue("system"), ChatRole::system);
    EXPECT_FALSE(chatRoleFromRawValue("User"));
    EXPECT_FALSE(chatRoleFromRawValue("bot"));
    const ChatMessage a = ChatMessage::make(ChatRole::user, QStringLiteral("Why?"), true);
    const ChatMessage b = ChatMessage::make(ChatRole::user, QStringLiteral("Why?"), true);
    // Identity doesn't come from the content: two messages made from the same arguments still get
    // different ids.
    EXPECT_NE(a.id, b.id);
    EXPECT_TRUE(a.isAutoQuestion);
    EXPECT_TRUE(a.timestamp.isValid());
    // Leaving out the last argument makes an ordinary message, not an automatic question.
    EXPECT_FALSE(ChatMessage::make(ChatRole::assistant, QStringLiteral("Because")).isAutoQuestion);
}

} // namespace
} // namespace quorvane

// What the assistant makes of a window it knows (said by the server, set by
// the user, or only a guess) and of a server's count of a question it
// answered: the budget that refuses a question, the marks of a question read
// in part, and why an answer stopped at a length. Pure computation, with the
// servers' documented behaviour from the model emulator as the truth.

#include "ai/ReadVerdict.h"

#include "ModelEmulator.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>

using namespace quorvane;

namespace {

using Kind = ReadVerdict::Kind;

ReportedRead count(std::int64_t tokens, std::optional<std::int64_t> answer = std::nullopt) {
    return ReportedRead{tokens, true, answer};
}

} // namespace

// A guessed window refuses nothing a server might run; one said or set
// leaves half for the answer.
TEST(ReadVerdict, OnlyAWindowSaidOrSetRefusesAQuestion) {
    EXPECT_EQ(promptBudgetOf({4096, WindowSource::server}), 2048);
    EXPECT_EQ(promptBudgetOf({32768, WindowSource::user}), 16384);
    EXPECT_EQ(promptBudgetOf({600, WindowSource::user}), 500);
    for (const WindowSource guess :
         {WindowSource::modelName, WindowSource::notLoaded, WindowSource::fallback}) {
        EXPECT_TRUE(isGuess(guess));
        EXPECT_EQ(promptBudgetOf({4096, guess}), kLargestPlausibleWindow);
        EXPECT_EQ(promptBudgetOf({1000000, guess}), 1000000);
    }
    EXPECT_FALSE(isGuess(WindowSource::server));
    EXPECT_FALSE(isGuess(WindowSource::user));
    // A request to a server that takes a named window is never capped by a guess.
    EXPECT_EQ(chatWindowFor(11990, ContextWindow{4096, WindowSource::notLoaded}), 32768);
    EXPECT_EQ(chatWindowFor(11990, ContextWindow{4096, WindowSource::server}), 4096);
}

// The cases users met: each read as it was.
TEST(ReadVerdict, ACountIsACutByAPlausibleWindowOnlyBelowTheTokenizerSpread) {
    const std::optional<std::int64_t> none;
    const struct {
        const char* what;
        RequestRead request;
        ReportedRead reported;
        ReadVerdict verdict;
    } cases[] = {
        // Ollama behind a proxy that passes only "v1": the window guessed from
        // the name, the server ran its own 4,096 and kept half of it and two.
        {"half of 4,096 and two, well below the spread",
         {3900, none, {}, false, 0, none, 128000},
         count(2050),
         {Kind::part, 2050, 0}},
        {"the Access log's five minutes: half of 12,288 and two",
         {14388, none, {}, false, 0, none, 128000},
         count(6146),
         {Kind::part, 6146, 0}},
        {"the window less one of a plausible window, below the spread",
         {16000, none, {}, false, 0, none, 128000},
         count(8191),
         {Kind::part, 8191, 0}},
        {"a guessed window's own figure, below the spread",
         {20000, none, {}, false, 0, none, 10000},
         count(10000),
         {Kind::part, 10000, 0}},
        // A tokenizer at 0.68 of the estimate: a whole read at the figure of
        // a window nobody said.
        {"8,195 of 11,990 named 32,768: whole",
         {11990, 32768, {131072}, true, 0, none, none},
         count(8195),
         {Kind::whole, 8195, 0}},
        {"2,050 of 3,042 guessed 128,000: inside the spread, whole",
         {3042, none, {}, false, 0, none, 128000},
         count(2050),
         {Kind::whole, 2050, 0}},
        {"a whole read at a power of two, inside the spread",
         {6000, none, {}, false, 0, none, 128000},
         count(4096),
         {Kind::whole, 4096, 0}},
        // The window the server said it ran: its figures tell, whatever the spread.
        {"half of a served window and two",
         {2400, none, {4096}, false, 0, 4096, none},
         count(2050),
         {Kind::part, 2050, 0}},
        // A window the user set is the model's: its figures tell.
        {"the user's window filled",
         {7000, none, {8192}, false, 0, none, none},
         count(8192),
         {Kind::part, 8192, 0}},
        // A guess is never the window the answer passed.
        {"4,228 read, the answer past a guessed 4,096",
         {4228, none, {}, false, 0, none, 4096},
         count(4228, 2000),
         {Kind::whole, 4228, 0}},
        {"the answer past the served window",
         {4228, none, {}, false, 0, 4096, 4096},
         count(4228, 2000),
         {Kind::shifted, 4228, 4096}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(judgeRead(c.request, c.reported), c.verdict) << c.what;
}

// A "length" finish is the window only when the question and the answer
// fill the window the server ran (else one named or known); else the
// server's own limit on the answer.
TEST(ReadVerdict, ALengthFinishIsTheWindowOnlyWhenQuestionAndAnswerReachIt) {
    const std::optional<std::int64_t> none;
    const RequestRead served{3102, none, {32768}, false, 0, 32768, none};
    EXPECT_EQ(lengthStopOf(false, served, 3102, 500), LengthStop::none);
    EXPECT_EQ(lengthStopOf(true, served, 3102, 500), LengthStop::limit);
    EXPECT_EQ(lengthStopOf(true, served, 3102, 29666), LengthStop::window);
    EXPECT_EQ(lengthStopOf(true, served, 3102, 29664), LengthStop::window) << "a template's tokens";
    EXPECT_EQ(lengthStopOf(true, served, 3102, 29600), LengthStop::limit);
    EXPECT_EQ(lengthStopOf(true, served, 3102, 31000), LengthStop::limit) << "wrote on past the window";
    EXPECT_EQ(lengthStopOf(true, served, std::nullopt, 29666), LengthStop::limit) << "no count";
    const RequestRead guessed{3102, none, {}, false, 0, none, 4096};
    EXPECT_EQ(lengthStopOf(true, guessed, 3102, 1000), LengthStop::limit) << "only a guess";
    const RequestRead named{3102, 8192, {}, true, 0, none, none};
    EXPECT_EQ(lengthStopOf(true, named, 3102, 5090), LengthStop::window);
}

namespace {

// How each server style lets the assistant know its window.
enum class Style { ollama, ollamaV1Proxy, lmStudio, vllm, llamaCpp, openAICompatible };
enum class Told { said, set, guessed, absent };

const char* styleName(Style s) {
    switch (s) {
    case Style::ollama:
        return "Ollama";
    case Style::ollamaV1Proxy:
        return "Ollama behind a v1-only proxy";
    case Style::lmStudio:
        return "LM Studio";
    case Style::vllm:
        return "vLLM";
    case Style::llamaCpp:
        return "llama.cpp";
    case Style::openAICompatible:
        return "OpenAI-compatible";
    }
    return "";
}

emulator::Server serverOf(Style s) {
    switch (s) {
    case Style::ollama:
        return emulator::Server::ollamaHalfWindow;
    case Style::ollamaV1Proxy:
        return emulator::Server::ollamaOpenAI;
    case Style::lmStudio:
        return emulator::Server::lmStudio;
    case Style::vllm:
        return emulator::Server::vllm;
    case Style::llamaCpp:
        return emulator::Server::llamaCpp;
    case Style::openAICompatible:
        return emulator::Server::openAICached;
    }
    return emulator::Server::openAICached;
}

} // namespace

// Server style × window said, set, guessed or absent × model loaded or not ×
// a vocabulary counting 0.55 to 1.45 times this program's estimate ×
// questions of a tenth to three times the window, with answers stopped by
// the window or by an output limit: a guess never refuses a question and
// never says the answer passed the window; with the window the server ran
// known, every cut is marked; without it, every cut counted below the
// tokenizer spread is marked and no whole read is; a whole read is marked
// only at the very figure of a window known to be the model's; "the window
// was full" only when question and answer reach it.
TEST(ReadVerdict, MarksRefusalsAndAlarmsAcrossServersWindowsAndVocabularies) {
    std::mt19937_64 random(0x77a11u);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int cases = 0, refused = 0, serverRefused = 0, marked = 0, plainInSpread = 0, alike = 0, limits = 0;
    for (const Style style : {Style::ollama, Style::ollamaV1Proxy, Style::lmStudio, Style::vllm,
                              Style::llamaCpp, Style::openAICompatible}) {
        for (const Told told : {Told::said, Told::set, Told::guessed, Told::absent}) {
            for (const bool loaded : {true, false}) {
                for (int i = 0; i < 60; ++i) {
                    // The window the server runs the model with; Ollama behind
                    // "v1" runs its own default.
                    const std::int64_t trueWindow = style == Style::ollamaV1Proxy
                                                        ? (unit(random) < 0.5 ? 4096 : 32768)
                                                        : std::int64_t{1}
                                                              << (12 + static_cast<int>(unit(random) * 4));
                    const double share = 0.55 + 0.9 * unit(random);
                    const auto sent = static_cast<std::int64_t>(trueWindow * (0.1 + 2.9 * unit(random)));
                    const auto answerWanted = 1 + static_cast<std::int64_t>(unit(random) * trueWindow);
                    const bool outputLimit = unit(random) < 0.3;
                    constexpr std::int64_t kOutputLimit = 500;
                    // A server that says its window says it for a loaded model
                    // (LM Studio lists only the largest before).
                    const bool canSay = style != Style::ollamaV1Proxy && style != Style::openAICompatible;
                    ContextWindow known;
                    switch (told) {
                    case Told::said:
                        if (!canSay) continue;
                        if (style == Style::ollama)
                            known = {131072, WindowSource::server}; // the model's own; each request names one
                        else if (style == Style::lmStudio && !loaded)
                            known = {131072, WindowSource::notLoaded};
                        else
                            known = {trueWindow, WindowSource::server};
                        break;
                    case Told::set:
                        known = {trueWindow, WindowSource::user};
                        break;
                    case Told::guessed:
                        known = {128000, WindowSource::modelName};
                        break;
                    case Told::absent:
                        known = {4096, WindowSource::fallback};
                        break;
                    }
                    ++cases;
                    const std::string what =
                        std::string(styleName(style)) + ", told " + std::to_string(static_cast<int>(told)) +
                        (loaded ? ", loaded" : "") + ", window " + std::to_string(trueWindow) + ", sent " +
                        std::to_string(sent) + ", share " + std::to_string(share);
                    SCOPED_TRACE(what);
                    if (sent > promptBudgetOf(known)) {
                        EXPECT_FALSE(isGuess(known.source)) << "a guess refused a question";
                        ++refused;
                        continue;
                    }
                    RequestRead request;
                    request.sentTokens = sent;
                    std::int64_t runs = trueWindow;
                    if (style == Style::ollama) {
                        request.namedWindow = chatWindowFor(sent, known);
                        request.mayKeepOwnWindow = true;
                        runs = *request.namedWindow;
                    }
                    if (isGuess(known.source))
                        request.guessedWindow = known.tokens;
                    else
                        request.windows.push_back(known.tokens);
                    // After the answer the model is loaded: the servers that say
                    // their window say it.
                    if (canSay) {
                        request.windows.push_back(runs);
                        request.servedWindow = runs;
                        request.mayKeepOwnWindow = false;
                    }
                    const auto serverTokens =
                        std::max<std::int64_t>(1, std::llround(static_cast<double>(sent) * share));
                    emulator::Served truth =
                        emulator::serve(serverOf(style), runs, serverTokens, answerWanted);
                    if (truth.refused || truth.noContent) {
                        ++serverRefused;
                        continue;
                    }
                    bool stoppedAtLimit = false;
                    if (outputLimit && !truth.stoppedAtLength && truth.answerTokens > kOutputLimit) {
                        truth.answerTokens = kOutputLimit;
                        truth.shifted = truth.readTokens + truth.answerTokens > runs && truth.shifted;
                        stoppedAtLimit = true;
                    }
                    const ReadVerdict verdict =
                        judgeRead(request, ReportedRead{truth.readTokens, true, truth.answerTokens});
                    const bool isMarked = verdict.kind == Kind::part || verdict.kind == Kind::shifted;
                    marked += isMarked;
                    if (verdict.kind == Kind::shifted) {
                        EXPECT_TRUE(verdict.window == request.servedWindow ||
                                    verdict.window == request.namedWindow)
                            << "passed a guessed window";
                    }
                    const std::int64_t read = truth.readTokens;
                    const bool belowSpread =
                        read < static_cast<std::int64_t>(static_cast<double>(sent) * kTokenizerLeast);
                    const bool cut = truth.readTokens < truth.promptTokens || truth.shifted;
                    if (cut) {
                        if (request.servedWindow || belowSpread) {
                            EXPECT_TRUE(isMarked) << "a cut shown plain: read " << read;
                        } else if (!isMarked) {
                            ++plainInSpread;
                        }
                    } else if (isMarked) {
                        // Read whole, counted at the very figure of a window known to be the model's.
                        bool figure = false;
                        for (const std::int64_t w : request.windows)
                            figure = figure || std::abs(read - w) <= 2 || std::abs(read - (w - 1)) <= 2 ||
                                     std::abs(read - (w / 2 + 2)) <= 2;
                        EXPECT_TRUE(figure) << "a whole read marked: read " << read;
                        ++alike;
                    }
                    const LengthStop stop = lengthStopOf(truth.stoppedAtLength || stoppedAtLimit, request,
                                                         read, truth.answerTokens);
                    if (stop == LengthStop::window) {
                        EXPECT_TRUE(truth.stoppedAtLength) << "said the window was full at " << read << " + "
                                                           << truth.answerTokens << " of " << runs;
                    }
                    if (stoppedAtLimit) {
                        EXPECT_EQ(stop, LengthStop::limit);
                        ++limits;
                    }
                    if (truth.stoppedAtLength && request.servedWindow) {
                        EXPECT_EQ(stop, LengthStop::window);
                    }
                }
            }
        }
    }
    std::printf("%d cases: %d refused here, %d by the server, %d marked, %d cuts plain within the spread "
                "(no window said), %d whole at a figure, %d stopped at a limit\n",
                cases, refused, serverRefused, marked, plainInSpread, alike, limits);
    EXPECT_GT(marked, 0);
    EXPECT_GT(refused, 0);
    EXPECT_GT(limits, 0);
    EXPECT_LE(alike * 100, cases);
}

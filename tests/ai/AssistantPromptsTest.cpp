// The questions, the two user prompts and the prompt-size estimate.

#include "ai/AssistantPrompts.h"

#include "AssistantTestSupport.h"
#include "ai/PromptEstimate.h"
#include "ai/context/PromptText.h"
#include "ai/context/ToolContextText.h"
#include "ai/providers/LLMProvider.h"
#include "analysis/anomaly/AnomalyModel.h"
#include "model/text/TextUtil.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <limits>

using namespace quorvane;
using namespace std::literals;
using namespace quorvane::test;

namespace {

// Builds the texts sent to the language model and checks them character for character, then checks
// the arithmetic around them: token estimates, budgets, window sizes and the verdict on how much
// of a request a server read. The prompt tests load log entries into an AssistantData, set the
// active view and date window on its context source, and compare the built prompt with a literal.
// The estimate tests feed plain numbers or runs of one letter, so each expected value can be
// worked out by hand. Tests that keep one context source across several checks change it step by
// step, so the order of their statements matters.
std::string str(const QString& s) {
    return s.toStdString();
}

// Both user prompts end with this text, whatever the question or screen, so the expected strings
// append it instead of repeating it. A change to the closing in the builder must be made here too,
// down to the two leading line breaks.
const char* const kClosing =
    "\n\nEnd when complete. No \"let me know if you'd like\", \"do you want me to\", or "
    "other follow-up offers \u2014 your last sentence should be part of the analysis.";

// Serves twice: as the expected default question of the overview screen and as the question passed
// into the overview's user prompt, where it must appear at both the top and the bottom.
const char* const kOverviewQuestion =
    "Brief server health summary based on this data. 3-5 bullet points max. What needs attention first?";

// The two time arguments go to different places. `when` becomes the parsed time, which the date
// window and the printed range work from; `raw` is the text shown in a selected row. Giving them
// unlike values, such as 00:02 and "r1", shows which of the two a builder used.
EventLogEntry eventAt(const char* when, const char* raw) {
    EventLogEntry e;
    e.timestamp = localTime(when);
    e.timestampRaw = Text(raw);
    e.severity = Severity::information;
    e.category = EventCategory::backup;
    e.eventId = 7;
    e.description = Text("Backup done");
    return e;
}

} // namespace

TEST(AssistantPrompts, SystemPromptIsFixed) {
    const QString prompt = assistantSystemPrompt();
    // Length in UTF-16 units against length in UTF-8 bytes. The four extra bytes come from
    // characters outside ASCII: the dash in the ending is one unit but three bytes, which accounts
    // for two of them. Any edit to the prompt has to update both numbers.
    EXPECT_EQ(prompt.size(), 594);
    EXPECT_EQ(prompt.toUtf8().size(), 598);
    EXPECT_TRUE(
        prompt.startsWith(QStringLiteral("You are a FileMaker Server log analyst. The user will give you "
                                         "ACTUAL log data.\n\nRULES:\n1. ONLY")));
    EXPECT_TRUE(
        prompt.endsWith(QStringLiteral("\"Let me know if you'd like...\" or \"Do you want me to...\" "
                                       "\u2014 your last sentence should be part of the analysis itself.")));
}

TEST(AssistantPrompts, KeysAndOverrides) {
    const QString summarize = QStringLiteral("Summarize what's in front of me.");
    // Each override tests one lookup rule. An empty text counts as no override, so the overview
    // keeps its default, while blanks or a line break count as text and are used as they are.
    // "never" marks entries that must not be found: screens without a key, "access" without its
    // "logview." prefix, and a key in the wrong case.
    const CustomPrompts overrides{
        {QStringLiteral("overview"), QString()},
        {QStringLiteral("troubleshooter"), QStringLiteral("   ")},
        {QStringLiteral("fileimport"), QStringLiteral("never")},
        {QStringLiteral("aiassistant"), QStringLiteral("never")},
        {QStringLiteral("access"), QStringLiteral("never")},
        {QStringLiteral("LOGVIEW.EVENT"), QStringLiteral("never")},
        {QStringLiteral("logview.wpe"), QStringLiteral("Mine")},
        {QStringLiteral("ganttchart"), QStringLiteral("\n")},
    };
    // One row per screen: the key it is stored under, if it has one, and the question that must
    // come out once the overrides above are applied. Screens without a key fall back to one
    // general question.
    const struct {
        ActiveView view;
        const char* key; // nullptr: no key
        QString question;
    } cases[] = {
        {ActiveView::of(ActiveView::Kind::overview), "overview", QString::fromUtf8(kOverviewQuestion)},
        {ActiveView::of(ActiveView::Kind::troubleshooter), "troubleshooter", QStringLiteral("   ")},
        {ActiveView::of(ActiveView::Kind::logCorrelation), "logcorrelation",
         defaultPromptForView(ActiveView::of(ActiveView::Kind::logCorrelation))},
        {ActiveView::of(ActiveView::Kind::ganttChart), "ganttchart", QStringLiteral("\n")},
        {ActiveView::log(LogType::topCallStats), "logview.topcallstats",
         defaultLogViewPrompt(LogType::topCallStats)},
        {ActiveView::log(LogType::access), "logview.access", defaultLogViewPrompt(LogType::access)},
        {ActiveView::log(LogType::event), "logview.event", defaultLogViewPrompt(LogType::event)},
        {ActiveView::log(LogType::wpe), "logview.wpe", QStringLiteral("Mine")},
        {ActiveView::of(ActiveView::Kind::fileImport), nullptr, summarize},
        {ActiveView::of(ActiveView::Kind::aiAssistant), nullptr, summarize},
        {ActiveView::of(ActiveView::Kind::server), nullptr, summarize},
        {ActiveView::of(ActiveView::Kind::ddrImport), nullptr, summarize},
        {ActiveView::of(ActiveView::Kind::diagnostics), nullptr, summarize},
    };
    for (const auto& c : cases) {
        const std::optional<QString> key = promptKey(c.view);
        EXPECT_EQ(key.has_value(), c.key != nullptr);
        // Guards both sides, so a wrong presence is reported by the check above and the test goes
        // on without reading an empty optional or a null string.
        if (key && c.key) {
            EXPECT_EQ(str(*key), c.key);
        }
        EXPECT_EQ(promptForView(c.view, overrides), c.question) << (c.key ? c.key : "no key");
    }
    // The defaults in the table are compared with the function's own result, which would hold for
    // any wording. These two checks pin part of the actual text.
    EXPECT_TRUE(defaultLogViewPrompt(LogType::stats).startsWith(QStringLiteral("Analyze this Stats.log.\n")));
    EXPECT_TRUE(defaultPromptForView(ActiveView::of(ActiveView::Kind::ganttChart))
                    .endsWith(QStringLiteral("Cite specific times, durations, and names from the data. Skip "
                                             "anything that looks normal.")));
}

TEST(AssistantPrompts, UserPromptOfTheActiveView) {
    // Must outlive every check in the test: the expected text holds local times and grouped counts
    // such as 1,204, both of which depend on the zone and locale in force.
    PinnedZoneAndLocale pinned;
    AssistantData d;
    // A reference into the test data, so each change to the view or window below is what the next
    // prompt is built from.
    StoreContextSource& w = d.window;

    // The import screen with nothing loaded: no inventory, the fixed text.
    w.view = ActiveView::of(ActiveView::Kind::fileImport);
    EXPECT_EQ(str(buildUserPrompt(QStringLiteral("Q?"), w)),
              std::string(
                  "QUESTION: Q?\n\nDATA:\nI haven't loaded any log files yet. What types of FileMaker Server "
                  "logs should I load for a good analysis?\n\nQUESTION (answer this): Q?") +
                  kClosing);

    // Two entries near the ends of the week give the printed range, and 1,202 more in the middle
    // bring the total to 1,204, enough to need a thousands separator. The later ones are appended
    // after the last time, so the entries are not in time order when loaded.
    std::vector<EventLogEntry> events{eventAt("2024-05-01 00:02", "r1"), eventAt("2024-05-07 23:58", "r2")};
    for (int i = 0; i < 1202; ++i)
        events.push_back(eventAt("2024-05-03 12:00", ""));
    d.load(LogType::event, events);
    StatsEntry stats;
    // A month before the window opens. The log is loaded but has nothing inside the window, and
    // must still be listed, with 0 entries and no time range.
    stats.timestamp = localTime("2024-04-01 00:00");
    stats.timestampRaw = Text("s");
    d.load(LogType::stats, std::vector{stats});
    w.windowStart = localTime("2024-05-01 00:00");
    w.windowEnd = localTime("2024-05-08 00:00");
    w.view = ActiveView::of(ActiveView::Kind::overview);
    const QString question = QString::fromUtf8(kOverviewQuestion);
    // The inventory appears twice on this screen: once as the general list of loaded data, with
    // the date filter below it, and once as the overview's own description. Both count after
    // filtering, which is why the stats show 0 in each.
    EXPECT_EQ(str(buildUserPrompt(question, w)),
              std::string("QUESTION: ") + kOverviewQuestion +
                  "\n\nLOADED DATA:\n"
                  "- Event Log: 1,204 entries (2024-05-01 00:02 to 2024-05-07 23:58)\n"
                  "- Server Stats: 0 entries\n"
                  "Date filter: 2024-05-01 00:00 to 2024-05-08 00:00\n"
                  "\n"
                  "DATA:\n"
                  "I'm looking at the Overview showing all loaded log types.\n"
                  "Loaded:\n"
                  "- Event Log: 1,204 entries (2024-05-01 00:02 to 2024-05-07 23:58)\n"
                  "- Server Stats: 0 entries\n"
                  "\n"
                  "QUESTION (answer this): " +
                  kOverviewQuestion + kClosing);

    // One end of the window only: no date-filter line. A screen with nothing
    // to describe: no data block.
    w.windowEnd.reset();
    w.view = ActiveView::of(ActiveView::Kind::aiAssistant);
    EXPECT_EQ(str(buildUserPrompt(QStringLiteral("Q?"), w)),
              std::string("QUESTION: Q?\n\nLOADED DATA:\n"
                          "- Event Log: 1,204 entries (2024-05-01 00:02 to 2024-05-07 23:58)\n"
                          "- Server Stats: 0 entries\n\nQUESTION (answer this): Q?") +
                  kClosing);
}

TEST(AssistantPrompts, UserPromptOfSelectedRows) {
    PinnedZoneAndLocale pinned;
    AssistantData d;
    // Three access entries are loaded but nothing about them may appear in the prompt: a question
    // on selected rows carries those rows and no inventory of the rest.
    d.load(LogType::access, std::vector<AccessLogEntry>(3));
    EXPECT_EQ(str(buildSelectedEntriesPrompt(QStringLiteral("Why?"),
                                             d.selection(std::vector{eventAt("2024-05-01 00:02", "r1")}),
                                             LogType::event, d.window)),
              std::string("QUESTION: Why?\n\nSELECTED ENTRIES (1 of Event Log):\n"
                          "[Event] r1 | Information | ID:7 | Backup | Backup done\n\n"
                          "QUESTION (answer this for the selected entries above): Why?") +
                  kClosing);
    // Large selections are neither cut nor summarized. The heading must give the grouped total,
    // and counting the row prefix proves that all 2,500 rows were written out.
    const QString many = buildSelectedEntriesPrompt(
        QStringLiteral("Why?"),
        d.selection(std::vector<EventLogEntry>(2500, eventAt("2024-05-01 00:02", "r"))), LogType::event,
        d.window);
    EXPECT_TRUE(many.contains(QStringLiteral("SELECTED ENTRIES (2,500 of Event Log):\n")));
    EXPECT_EQ(many.count(QStringLiteral("[Event] r |")), 2500);
}

TEST(PromptEstimate, BudgetAndBuiltPrompts) {
    // Half the context, rounded down, but at least 500. So 8192 gives 4096, 1001 gives 500 from
    // 500.5, and 999 would give 499 but is lifted to 500, as is a context of 0.
    const struct {
        std::int64_t context, budget;
    } budgets[] = {{4096, 2048}, {8192, 4096}, {1000, 500}, {1001, 500}, {999, 500}, {512, 500}, {0, 500}};
    for (const auto& b : budgets)
        EXPECT_EQ(promptBudget(b.context), b.budget) << b.context;

    // Ten tokens for every 35 characters, rounded down, with a minimum of 1. 1,753 characters give
    // 500.86, so 500; one more gives 501.14, so 501. Three characters would round to 0 and an
    // empty prompt is 0, yet both count as 1.
    const struct {
        qsizetype characters;
        std::int64_t tokens;
    } built[] = {{1753, 500}, {1754, 501}, {7200, 2057}, {7000, 2000}, {3, 1}, {0, 1}};
    for (const auto& b : built)
        EXPECT_EQ(builtPromptTokens(QString(b.characters, QLatin1Char('x'))), b.tokens) << b.characters;
    // Characters as the user sees them: 35 accented letters are 10 tokens.
    EXPECT_EQ(builtPromptTokens(QString::fromUtf8("e\xCC\x81").repeated(35)), 10);
}

// Every question goes out with the system prompt, and the size measured and
// checked against the budget is that of the whole request.
TEST(PromptEstimate, TheSizeIsThatOfTheWholeRequest) {
    const std::int64_t system = systemPromptCharacters();
    EXPECT_EQ(system, graphemeCount(assistantSystemPrompt()));
    const QString prompt(7000, QLatin1Char('x'));
    // The system prompt is added before the division, so rounding happens once for the whole
    // request. Rounding each message by itself and adding the results could come out one token
    // lower.
    EXPECT_EQ(requestTokensOf(prompt), (7000 + system) * 10 / 35);
    EXPECT_EQ(chatRequestTokens({{LLMChatMessage::Role::system, assistantSystemPrompt()},
                                 {LLMChatMessage::Role::user, prompt}}),
              requestTokensOf(prompt));
    // The text is written through a callback and kept when its request fits the budget. Here the
    // system prompt adds at most 594 characters to the 7,000, so the request is at most 2,169
    // tokens, well within 4,096, and the text must come back unchanged.
    const MeasuredPrompt kept = measuredPrompt(4096, [&](PromptText& out) { out += prompt; });
    EXPECT_EQ(kept.tokens, requestTokensOf(prompt));
    EXPECT_EQ(kept.text, prompt);
    // A prompt that fits the budget alone but not with the system prompt is
    // over it, and not held.
    const std::int64_t budget = 2000;
    // One character too many once the system prompt is counted. At ten tokens per 35 characters,
    // 7,003 characters still make 2,000 tokens and 7,004 make 2,001. The size is still reported,
    // so a caller can tell how far over it is, but the text comes back empty.
    const QString edge(promptCharactersWithin(budget) - system + 1, QLatin1Char('y'));
    const MeasuredPrompt over = measuredPrompt(budget, [&](PromptText& out) { out += edge; });
    EXPECT_GT(over.tokens, budget);
    EXPECT_LE(builtPromptTokens(edge), budget);
    EXPECT_TRUE(over.text.isEmpty());
    // The largest prompt that fits, one character shorter than the one above. It must land exactly
    // on the budget, which shows that reaching the budget is not the same as passing it.
    const QString within(promptCharactersWithin(budget) - system, QLatin1Char('y'));
    EXPECT_EQ(measuredPrompt(budget, [&](PromptText& out) { out += within; }).tokens, budget);
}

// The window named to a server holds the request and as much again for the
// answer, in steps of powers of two from 4,096, never more than the model's.
TEST(PromptEstimate, TheWindowNamedForARequest) {
    // Double the request, round up to a power of two no smaller than 4,096, then cap at the
    // model's context. 2,048 doubles to 4,096 and stays there; 2,049 doubles to 4,098 and needs
    // 8,192. 40,000 would need 131,072 but is capped at 100,000, and a model of 999 gets 999 even
    // though that is below the usual minimum.
    const struct {
        std::int64_t request, context, window;
    } cases[] = {
        {169, 131072, 4096},    {2048, 131072, 4096},    {2049, 131072, 8192},    {42059, 131072, 131072},
        {32768, 131072, 65536}, {32769, 131072, 131072}, {65536, 131072, 131072}, {40000, 100000, 100000},
        {1500, 2048, 2048},     {400, 999, 999},         {169, 4096, 4096},       {5000, 1'000'000, 16384},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chatWindowFor(c.request, c.context), c.window) << c.request << " in " << c.context;
}

// What a server's count says of a request, as each server counts: the
// count is the whole prompt read (a cached part included, never added
// again), under half of what was sent is a cut whatever the vocabulary
// (0.55 to 1.45 times this program's count), and a count exactly a window
// the server runs with is a cut while the request may count that much, a
// power of two or not. A count of only what the server processed (an Ollama
// around 0.1.30) may be short by what it kept: it tells a cut only when it
// fills a window or is short even with all it may have kept, a whole read
// only when no window lies within that reach; else nothing is known. A
// count of the window less one, or of half the window and two while more
// was sent, is a cut too; where the server said the window it ran, only
// that window's figures count. The prompt and the answer together past the
// window the server said it ran (else the one named): shifted; past only a
// window known before, nothing.
TEST(PromptEstimate, WhatAServerReadIsJudgedAsItCounts) {
    // The largest value the counts can hold. It is used as a count, as a request size and as a
    // kept start, where doubling, scaling or adding without care would overflow.
    constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();
    using Kind = ReadVerdict::Kind;
    const std::optional<std::int64_t> none;
    // A request that named its window and went to a server that may run with a power-of-two window
    // of its own. That is why 4,096 read of 6,724 sent is a cut although 8,192 was named. `kept`
    // is how much of the start the server may still hold from before.
    const auto ollama = [](std::int64_t sent, std::int64_t named, std::int64_t kept = 0) {
        return RequestRead{sent, named, {}, true, kept, std::nullopt, std::nullopt};
    };
    // `holdsKept` tells whether the count already includes the kept start. When it is false the
    // count covers just what was processed, and the kept amount has to be allowed for before
    // anything is concluded.
    const auto count = [](std::int64_t tokens, bool holdsKept = true,
                          std::optional<std::int64_t> answer = std::nullopt) {
        return ReportedRead{tokens, holdsKept, answer};
    };
    // No window was named and the server did not say which one it ran; one window is merely known
    // from before. A count that equals it can show a cut, but prompt and answer together passing
    // it prove nothing: 5,000 and 1,200 against 6,000 is still a whole read.
    const auto loaded = [](std::int64_t sent, std::int64_t window) {
        return RequestRead{sent, std::nullopt, {window}, false, 0, std::nullopt, std::nullopt};
    };
    // The server said the window it ran the answer with; `known`: the
    // windows known before (the user's, the one listed).
    const auto served = [](std::int64_t sent, std::int64_t window, std::vector<std::int64_t> known = {}) {
        // The window served is also put among the known ones, as its last entry. The judgement
        // must still tell them apart: with 32,768 served and 4,096 known, a count of 2,050 is a
        // whole read, though it is half of 4,096 and two.
        known.push_back(window);
        return RequestRead{sent, std::nullopt, known, false, 0, window, std::nullopt};
    };
    // With 42,059 sent, half is 21,029.5, so 21,028 is a cut, while 23,132 and 60,985 lie at 0.55
    // and 1.45 and pass as whole. For counts of only what was processed, the kept start is
    // stretched by half: 100 counted and 170 kept reach 355, still under half of 6,724, so a cut.
    // 1,900 counted and 200 kept reach 2,200, which takes in 2,048, so nothing can be said.
    const struct {
        const char* what;
        // What was known when the request went out: its size by this program's count, then the
        // windows named, known or served.
        RequestRead request;
        ReportedRead reported;
        // The kind, the tokens taken as read, and the window that was passed, which is 0 unless
        // the kind is shifted. Empty braces stand for no verdict. 1,500 read and 3,000 answered
        // make 4,500, past the named 4,096, so shifted; with 2,000 answered the sum is 3,500 and
        // the read is whole.
        ReadVerdict verdict;
    } cases[] = {
        {"read whole", ollama(42059, 131072), count(42059), {Kind::whole, 42059, 0}},
        {"at 1.45", ollama(42059, 131072), count(60985), {Kind::whole, 60985, 0}},
        {"at 0.55", ollama(42059, 131072), count(23132), {Kind::whole, 23132, 0}},
        {"under half", ollama(42059, 131072), count(21028), {Kind::part, 21028, 0}},
        {"Ollama's own window", ollama(6724, 8192), count(4096), {Kind::part, 4096, 0}},
        {"LM Studio loaded with 6,000", loaded(6671, 6000), count(6000), {Kind::part, 6000, 0}},
        {"10,000 of a question counted at 1.45", loaded(9915, 10000), count(10000), {Kind::part, 10000, 0}},
        {"24,576 at 0.9", loaded(27000, 24576), count(24576), {Kind::part, 24576, 0}},
        {"a window no request that size fills", loaded(3000, 6000), count(6000), {Kind::whole, 6000, 0}},
        {"a power of two from a server that says its window",
         loaded(3000, 8192),
         count(2048),
         {Kind::whole, 2048, 0}},
        {"cached tokens inside the count", loaded(6671, 3000), count(3000), {Kind::part, 3000, 0}},
        {"a count of only what was processed, all kept", ollama(6724, 8192, 6724), count(1, false), {}},
        {"only what was processed, filling a window",
         ollama(6724, 8192, 170),
         count(4096, false),
         {Kind::part, 4096, 0}},
        {"only what was processed, short even with all kept",
         ollama(6724, 8192, 170),
         count(100, false),
         {Kind::part, 355, 0}},
        {"only what was processed, short by the kept start",
         ollama(786, 4096, 172),
         count(614, false),
         {Kind::whole, 614, 0}},
        {"only what was processed, a window within reach", ollama(3000, 8192, 200), count(1900, false), {}},
        {"only what was processed, nothing kept: the whole count",
         ollama(786, 4096),
         count(614, false),
         {Kind::whole, 614, 0}},
        {"the answer past the named window",
         ollama(1500, 4096),
         count(1500, true, 3000),
         {Kind::shifted, 1500, 4096}},
        {"the answer within it", ollama(1500, 4096), count(1500, true, 2000), {Kind::whole, 1500, 0}},
        {"the answer past a served window",
         served(5000, 6000),
         count(5000, true, 1200),
         {Kind::shifted, 5000, 6000}},
        {"the answer past a window known before, not past the one served",
         served(1500, 32768, {4096}),
         count(1500, true, 3000),
         {Kind::whole, 1500, 0}},
        {"the answer past the user's window, not past the one served",
         served(1000, 4096, {2048}),
         count(1000, true, 1500),
         {Kind::whole, 1000, 0}},
        {"the answer past a window known, none served",
         loaded(5000, 6000),
         count(5000, true, 1200),
         {Kind::whole, 5000, 0}},
        {"half the window and two (Ollama 0.32)", served(2400, 4096), count(2050), {Kind::part, 2050, 0}},
        {"half the window and two, guessed 128,000 before",
         served(2400, 4096, {128000}),
         count(2050),
         {Kind::part, 2050, 0}},
        {"half the window and two, a whole read counted more than here",
         served(2000, 4096),
         count(2050),
         {Kind::whole, 2050, 0}},
        {"half the window and two, a template's tokens more",
         served(2400, 4096),
         count(2052),
         {Kind::part, 2052, 0}},
        {"the window less one (Ollama 0.30)", served(3500, 4096), count(4095), {Kind::part, 4095, 0}},
        {"half of a window known before, not of the one served",
         served(2400, 32768, {4096}),
         count(2050),
         {Kind::whole, 2050, 0}},
        // No window said: a figure of a window Ollama may keep tells a cut
        // only below the tokenizer spread of what was sent.
        {"half of a window Ollama may keep, within the spread",
         ollama(2400, 8192),
         count(2050),
         {Kind::whole, 2050, 0}},
        {"half of a window Ollama may keep, below the spread",
         ollama(3900, 8192),
         count(2050),
         {Kind::part, 2050, 0}},
        {"a count of 0", ollama(786, 4096), count(0), {}},
        {"a negative count", ollama(786, 4096), count(-1), {}},
        {"nothing sent", ollama(0, 4096), count(10), {}},
        {"the largest count", ollama(786, 4096), count(kMost), {Kind::whole, kMost, 0}},
        {"the largest request, a window read",
         {kMost, none, {}, true, 0, none, none},
         count(4096),
         {Kind::part, 4096, 0}},
        {"the largest kept start", ollama(786, 4096, kMost), count(614, false), {}},
    };
    // The half-window rows depend on who named the window. 2,050 is half of 4,096 and two. If
    // 4,096 was served, it is a cut when 2,400 were sent but not when 2,000 were. If the server
    // said nothing, 2,050 of 2,400 is 0.85 and may be a whole read, while 2,050 of 3,900 is 0.53,
    // below the 0.55 limit, and so a cut even though it is above half.
    for (const auto& c : cases)
        EXPECT_EQ(judgeRead(c.request, c.reported), c.verdict) << c.what;
    // Two different sets of sizes: windows this program names start at 4,096, while windows a
    // server may keep for itself start at 512. So 2,048 belongs to the second set and not to the
    // first.
    EXPECT_TRUE(isChatWindowSize(4096));
    EXPECT_FALSE(isChatWindowSize(2048));
    EXPECT_FALSE(isChatWindowSize(kMost));
    for (const std::int64_t window : {512, 1024, 2048, 4096, 131072})
        EXPECT_TRUE(isKeptWindowSize(window)) << window;
    // The values are spelled with their type because a braced list in a range loop must have a
    // single element type, and kMost is 64 bits wide.
    for (const std::int64_t other : {std::int64_t{0}, std::int64_t{1}, std::int64_t{256}, std::int64_t{511},
                                     std::int64_t{2047}, std::int64_t{2049}, kMost})
        EXPECT_FALSE(isKeptWindowSize(other)) << other;
    // The start two texts share, counted as a prompt is.
    EXPECT_EQ(sharedStartTokens(u"", u"abc"), 0);
    // Texts that differ in the first character share nothing, even if the rest is equal. The
    // result is 0 here, without the minimum of 1 that a built prompt has.
    EXPECT_EQ(sharedStartTokens(u"xabc", u"yabc"), 0);
    const QString a700(700, QLatin1Char('a'));
    // The 700 equal characters count, the differing last one does not: 700 * 10 / 35 = 200. When
    // one text is the start of the other, the shorter one sets the result, so 35 characters give
    // 10.
    EXPECT_EQ(sharedStartTokens(QString(a700 + QLatin1Char('b')), QString(a700 + QLatin1Char('c'))), 200);
    EXPECT_EQ(sharedStartTokens(QString(35, QLatin1Char('a')), QString(70, QLatin1Char('a'))), 10);
}

TEST(PromptEstimate, PerScreen) {
    PinnedZoneAndLocale pinned;
    AssistantData d;
    StoreContextSource& w = d.window;
    // Changes the shared view and leaves it changed; the window, steps and selection set between
    // calls stay in force as well. Moving a check to another place can therefore change its
    // result.
    const auto estimate = [&](ActiveView view) {
        w.view = view;
        return estimatedPromptTokens(w);
    };
    const auto overview = ActiveView::of(ActiveView::Kind::overview);
    const auto troubleshooter = ActiveView::of(ActiveView::Kind::troubleshooter);
    const auto correlation = ActiveView::of(ActiveView::Kind::logCorrelation);
    const auto timeline = ActiveView::of(ActiveView::Kind::ganttChart);

    // An empty optional means the screen has nothing to estimate, which is different from a small
    // estimate: a built prompt counts at least 1.
    EXPECT_EQ(estimate(overview), std::nullopt) << "nothing loaded";
    for (auto kind : {ActiveView::Kind::fileImport, ActiveView::Kind::aiAssistant, ActiveView::Kind::server,
                      ActiveView::Kind::ddrImport, ActiveView::Kind::diagnostics})
        EXPECT_EQ(estimate(ActiveView::of(kind)), std::nullopt);

    d.load(LogType::event, std::vector<EventLogEntry>(1000, eventAt("2024-05-03 12:00", "r")));
    TopCallStatsEntry top;
    top.timestamp = localTime("2024-05-03 12:00");
    top.timestampRaw = Text("t");
    d.load(LogType::topCallStats, std::vector{top});
    EXPECT_EQ(estimate(overview), 217);
    // The estimate is not capped at a budget: a thousand entries come to 34,588 tokens, so a
    // caller has to compare the figure with its own limit.
    EXPECT_EQ(estimate(ActiveView::log(LogType::event)), 34588);
    EXPECT_EQ(estimate(ActiveView::log(LogType::topCallStats)), 340);
    EXPECT_EQ(estimate(ActiveView::log(LogType::access)), std::nullopt) << "not loaded";
    // An open-ended window that starts after the May entries. The log is still loaded, but with no
    // entry left the screen gives no estimate, just as if it were not loaded. The start is cleared
    // again afterwards because the later Top Call Stats check needs its May entry inside the
    // window.
    w.windowStart = localTime("2024-06-01 00:00");
    EXPECT_EQ(estimate(ActiveView::log(LogType::event)), std::nullopt) << "nothing in the window";
    w.windowStart.reset();

    // Two conditions must hold together: step 3 reached and at least one call counted. Step 2 with
    // 10 calls gives nothing, step 3 with 10 gives 588, and step 3 with 0 gives nothing again.
    w.troubleshooter.currentStep = 2;
    w.troubleshooter.totalCalls = 10;
    EXPECT_EQ(estimate(troubleshooter), std::nullopt);
    w.troubleshooter.currentStep = 3;
    EXPECT_EQ(estimate(troubleshooter), 588);
    w.troubleshooter.totalCalls = 0;
    EXPECT_EQ(estimate(troubleshooter), std::nullopt);

    Anomaly a;
    a.timestamp = localTime("2024-05-03 12:00");
    // The incident alone is not enough; the screen must also be past step 1. Clearing the incident
    // while the step stays at 2 takes the estimate away again, so both are needed.
    w.selectedIncident = std::make_shared<Incident>(std::vector<Anomaly>(5, a));
    EXPECT_EQ(estimate(correlation), std::nullopt) << "step 1";
    w.correlationStep = 2;
    EXPECT_EQ(estimate(correlation), 431);
    w.selectedIncident.reset();
    EXPECT_EQ(estimate(correlation), std::nullopt);

    EXPECT_EQ(estimate(timeline), std::nullopt) << "no sessions";

    // With a Design Report imported, Top Call Stats lines and the
    // troubleshooter's text are larger.
    d.store.setSchemaReader([](const QString&) -> DataStore::SchemaReadResult {
        DDRDatabase db;
        db.name = QStringLiteral("Sales");
        return db;
    });
    d.store.importDDR({QStringLiteral("Sales.xml")});
    // The import does not finish within the call. Waiting for both a database and the end of
    // parsing keeps the estimates below from being taken halfway, and the assertion stops the test
    // if neither comes about.
    ASSERT_TRUE(waitUntil([&] { return !d.store.ddrDatabases().empty() && !d.store.isDDRParsing(); }));
    EXPECT_EQ(estimate(ActiveView::log(LogType::topCallStats)), 352);
    // Restores the calls set to 0 earlier; the step is still 3. The same state gave 588 before the
    // import, so the rise to 717 comes from the imported report, as does the rise from 340 to 352
    // above.
    w.troubleshooter.totalCalls = 10;
    EXPECT_EQ(estimate(troubleshooter), 717);
}

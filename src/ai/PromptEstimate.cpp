#include "ai/PromptEstimate.h"

#include "ai/AssistantPrompts.h"
#include "ai/context/AIContextSource.h"
#include "ai/context/PromptText.h"
#include "ai/context/ToolContextText.h"
#include "ai/providers/LLMProvider.h"
#include "analysis/anomaly/AnomalyModel.h"
#include "model/store/DataStore.h"
#include "model/text/TextUtil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>

namespace quorvane {

namespace {

// Characters one entry of each log takes in the context text (Top Call Stats
// with a Design Report imported: its targets are named, which takes more).
std::int64_t charactersPerEntry(LogType type, bool designReports) {
    switch (type) {
    case LogType::topCallStats:
        return designReports ? 175 : 130;
    case LogType::event:
        return 120;
    case LogType::access:
        return 100;
    case LogType::clientStats:
        return 110;
    case LogType::stats:
        return 90;
    case LogType::scriptEvent:
        return 120;
    case LogType::scriptError:
        return 130;
    case LogType::fmdapi:
    case LogType::fmodata:
        return 90;
    case LogType::fac:
        return 110;
    case LogType::fmscwpc:
        return 100;
    case LogType::loadSchedules:
        return 60;
    case LogType::wpe:
        return 110;
    }
    return 0;
}

std::int64_t tokensOf(std::int64_t characters) {
    // 60 characters stand for the question, the system prompt and the
    // inventory of loaded logs.
    const std::int64_t x = (characters + 60) * 10;
    return x > 34 ? x / 35 : 1;
}

std::optional<std::int64_t> tokensOf(std::optional<std::int64_t> characters) {
    if (!characters) return std::nullopt;
    return tokensOf(*characters);
}

// The timeline's characters: 80 per session of the day, from the window's
// date-filtered entries.
std::optional<std::int64_t> timelineTokens(const FilteredEntries& events, const FilteredEntries& access,
                                           std::optional<EpochMs> day) {
    const auto n = static_cast<std::int64_t>(ganttAISessions(events, access, day).size());
    if (n == 0) return std::nullopt;
    return tokensOf(80 * n + 800);
}

// The characters of every screen but the timeline.
std::optional<std::int64_t> contextCharacters(AIContextSource& window) {
    const ActiveView& view = window.activeView();
    const bool designReports = !window.data().ddrDatabases().empty();
    switch (view.kind) {
    case ActiveView::Kind::logView: {
        // Counted, not selected: a log written in time order is counted by
        // binary search, whatever its size.
        const auto n = static_cast<std::int64_t>(
            countInDateWindow(window.data().entries(view.logType), window.dateStart(), window.dateEnd()));
        if (n == 0) return std::nullopt;
        return n * charactersPerEntry(view.logType, designReports) + 1000;
    }
    case ActiveView::Kind::overview:
        if (window.data().loadedLogTypes().empty()) return std::nullopt;
        return 700;
    case ActiveView::Kind::troubleshooter: {
        const TroubleshooterAIContext& context = window.troubleshooterContext();
        if (context.currentStep < 3 || context.totalCalls < 1) return std::nullopt;
        return designReports ? 2450 : 2000;
    }
    case ActiveView::Kind::logCorrelation: {
        const auto& incident = window.logCorrelationSelectedIncident();
        if (window.logCorrelationStep() < 2 || !incident) return std::nullopt;
        return 150 * static_cast<std::int64_t>(incident->anomalies.size()) + 700;
    }
    case ActiveView::Kind::ganttChart: // counted apart (promptEstimateWork)
    case ActiveView::Kind::fileImport:
    case ActiveView::Kind::aiAssistant:
    case ActiveView::Kind::server:
    case ActiveView::Kind::ddrImport:
    case ActiveView::Kind::diagnostics:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::int64_t promptBudget(std::int64_t contextLength) {
    return contextLength > 999 ? contextLength / 2 : 500;
}

std::optional<PromptCountKey> promptCountKey(AIContextSource& window) {
    if (window.activeView().kind != ActiveView::Kind::ganttChart) return std::nullopt;
    return PromptCountKey{window.data().dataVersion(), window.dateStart(), window.dateEnd(),
                          window.ganttSelectedDate()};
}

std::function<std::optional<std::int64_t>()> promptEstimateCount(AIContextSource& window) {
    // The selections are the ones the timeline itself shows (shared when the
    // window keeps them, else made on the worker); counting their sessions
    // is what takes time.
    return [snapshot = ContextSnapshot(window)]() mutable {
        return timelineTokens(snapshot.filteredEntries(LogType::event),
                              snapshot.filteredEntries(LogType::access), snapshot.ganttSelectedDate());
    };
}

std::optional<std::int64_t> estimatedPromptTokens(AIContextSource& window) {
    if (promptCountKey(window)) return promptEstimateCount(window)();
    return tokensOf(contextCharacters(window));
}

QString tokenCountText(std::int64_t tokens) {
    if (tokens < 1000) return QString::number(tokens);
    // The unit is chosen by the figure as rounded, so 999,960 reads "1.0M",
    // never "1000.0K".
    struct Unit {
        double size;
        char mark;
    };
    constexpr Unit kUnits[] = {{1e3, 'K'}, {1e6, 'M'}, {1e9, 'B'}};
    std::size_t unit = 0;
    while (unit + 1 < std::size(kUnits) &&
           std::round(static_cast<double>(tokens) / kUnits[unit].size * 10.0) >= 10000.0)
        ++unit;
    char buf[48];
    const auto r = std::to_chars(buf, buf + sizeof buf, static_cast<double>(tokens) / kUnits[unit].size,
                                 std::chars_format::fixed, 1);
    return QString::fromLatin1(buf, static_cast<qsizetype>(r.ptr - buf)) + QLatin1Char(kUnits[unit].mark);
}

std::int64_t promptTokens(std::int64_t characters) {
    const std::int64_t x = characters * 10;
    return x < 35 ? 1 : x / 35;
}

std::int64_t builtPromptTokens(const QString& prompt) {
    return promptTokens(static_cast<std::int64_t>(graphemeCount(prompt)));
}

std::int64_t systemPromptCharacters() {
    static const std::int64_t characters = static_cast<std::int64_t>(graphemeCount(assistantSystemPrompt()));
    return characters;
}

std::int64_t chatRequestTokens(const QList<LLMChatMessage>& request) {
    std::int64_t characters = 0;
    for (const LLMChatMessage& message : request)
        characters += static_cast<std::int64_t>(graphemeCount(message.content));
    return promptTokens(characters);
}

std::int64_t requestTokensOf(const QString& userPrompt) {
    return promptTokens(systemPromptCharacters() + static_cast<std::int64_t>(graphemeCount(userPrompt)));
}

std::int64_t chatWindowFor(std::int64_t requestTokens, std::int64_t contextLength) {
    std::int64_t window = kSmallestChatWindow;
    while (window < contextLength && promptBudget(window) < requestTokens)
        window *= 2;
    return std::max<std::int64_t>(1, std::min(window, contextLength));
}

namespace {

// a + b, at most the largest count there is.
std::int64_t saturatingSum(std::int64_t a, std::int64_t b) {
    return b > std::numeric_limits<std::int64_t>::max() - a ? std::numeric_limits<std::int64_t>::max()
                                                            : a + b;
}

// `tokens` × share, rounded down, at most the largest count there is.
std::int64_t shareOf(std::int64_t tokens, double share) {
    const long double product = static_cast<long double>(tokens) * share;
    return product >= static_cast<long double>(std::numeric_limits<std::int64_t>::max())
               ? std::numeric_limits<std::int64_t>::max()
               : static_cast<std::int64_t>(product);
}

// A window the server may run the model with.
bool isAWindow(const RequestRead& request, std::int64_t tokens) {
    if (tokens < 1) return false;
    if (tokens == request.namedWindow) return true;
    if (std::find(request.windows.begin(), request.windows.end(), tokens) != request.windows.end())
        return true;
    return request.mayKeepOwnWindow && isKeptWindowSize(tokens);
}

// A read of exactly `window` filled it, and the request may count more.
bool filledAWindow(const RequestRead& request, std::int64_t read) {
    return isAWindow(request, read) && read <= shareOf(request.sentTokens, kMostCountShare);
}

// How many tokens off a figure a count may be and still be read as it: a
// server may count the chat template's marks at either end of a prompt.
constexpr std::int64_t kFigureSlack = 2;

// Both are whole counts of 0 or more: their difference is always one.
bool near(std::int64_t count, std::int64_t figure) {
    return std::abs(count - figure) <= kFigureSlack;
}

// The count is what a server reports for a cut of `window`.
bool cutOf(const RequestRead& request, std::int64_t window, std::int64_t count) {
    if (window < 1) return false;
    const bool mayCountAsMuch = count <= shareOf(request.sentTokens, kMostCountShare);
    if (mayCountAsMuch && (near(count, window) || near(count, window - 1))) return true;
    return window >= 8 && near(count, window / 2 + 2) && count < request.sentTokens;
}

// The count is what a server reports for a cut of a window it may run the
// model with: the one it said it ran, else any of them.
bool readAsCut(const RequestRead& request, std::int64_t count) {
    if (request.servedWindow) return cutOf(request, *request.servedWindow, count);
    if (request.namedWindow && cutOf(request, *request.namedWindow, count)) return true;
    for (const std::int64_t w : request.windows)
        if (cutOf(request, w, count)) return true;
    if (!request.mayKeepOwnWindow) return false;
    for (std::int64_t w = 512; w / 2 - kFigureSlack <= count; w *= 2) {
        if (cutOf(request, w, count)) return true;
        if (w > std::numeric_limits<std::int64_t>::max() / 4) break;
    }
    return false;
}

// The window the server ran the model with for this answer, where it is
// known: the one it said, else the one the request named.
std::optional<std::int64_t> servingWindow(const RequestRead& request) {
    if (request.servedWindow) return request.servedWindow;
    return request.namedWindow;
}

} // namespace

ReadVerdict judgeRead(const RequestRead& request, const ReportedRead& reported) {
    using Kind = ReadVerdict::Kind;
    const std::int64_t count = reported.tokens;
    if (count < 1 || request.sentTokens < 1) return {};
    const std::int64_t least = shareOf(request.sentTokens, kLeastCountShare);
    // What the server may have kept, counted its way.
    const std::int64_t kept =
        reported.holdsKept ? 0 : shareOf(std::max<std::int64_t>(0, request.keptAtMost), kMostCountShare);
    if (kept > 0) {
        // Ollama builds before mid-2024 counted only the tokens they
        // processed: what was read lies between the count and the count with
        // all it may have kept. A count that fills a window had nothing kept.
        const std::int64_t most = saturatingSum(count, kept);
        if (filledAWindow(request, count)) return {Kind::part, count, 0};
        if (most < least) return {Kind::part, most, 0};
        if (count < least) return {};
        // A window between the two ends may have been filled.
        const std::int64_t reach = std::min(most, shareOf(request.sentTokens, kMostCountShare));
        for (std::int64_t w = 512; w <= reach; w *= 2) {
            if (w >= count && filledAWindow(request, w)) return {};
            if (w > std::numeric_limits<std::int64_t>::max() / 2) break;
        }
        for (const std::int64_t w : request.windows)
            if (w >= count && w <= most && filledAWindow(request, w)) return {};
        if (request.namedWindow && *request.namedWindow >= count && *request.namedWindow <= most &&
            filledAWindow(request, *request.namedWindow))
            return {};
        return {Kind::whole, count, 0};
    }
    if (count < least || readAsCut(request, count)) return {Kind::part, count, 0};
    // Ollama shifts its context when the prompt and the answer pass num_ctx
    // ("prompt_eval_count" + "eval_count" in its last chunk): it keeps the
    // prompt's first num_keep tokens and drops half of the rest to write on.
    if (const auto window = servingWindow(request);
        window && reported.answerTokens && saturatingSum(count, *reported.answerTokens) > *window)
        return {Kind::shifted, count, *window};
    return {Kind::whole, count, 0};
}

std::int64_t sharedStartTokens(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype same = 0;
    while (same < n && a[same] == b[same])
        ++same;
    // Never half a surrogate pair.
    if (same > 0 && same < n && a[same - 1].isHighSurrogate()) --same;
    if (same == 0) return 0;
    return promptTokens(static_cast<std::int64_t>(graphemeCount(a.first(same).toString())));
}

bool isChatWindowSize(std::int64_t tokens) {
    return tokens >= kSmallestChatWindow && (tokens & (tokens - 1)) == 0;
}

bool isKeptWindowSize(std::int64_t tokens) {
    return tokens >= 512 && (tokens & (tokens - 1)) == 0;
}

std::int64_t promptCharactersWithin(std::int64_t budget) {
    // The most characters c with c × 10 ÷ 35 (rounded down) at most the
    // budget; no text fits a budget below 1.
    return budget < 1 ? -1 : (35 * budget + 34) / 10;
}

MeasuredPrompt measuredPrompt(std::int64_t budget, const std::function<void(PromptText&)>& write) {
    // The system prompt goes with every question: the prompt has the rest.
    const std::int64_t system = systemPromptCharacters();
    const std::int64_t within = promptCharactersWithin(budget);
    PromptText out(within < system ? -1 : within - system);
    write(out);
    MeasuredPrompt prompt{QString(), promptTokens(system + out.characters())};
    if (prompt.tokens <= budget) prompt.text = out.takeText();
    return prompt;
}

std::function<std::optional<MeasuredPrompt>()>
screenPromptMeasure(AIContextSource& window, const QString& question, std::int64_t budget) {
    const bool timeline = promptCountKey(window).has_value();
    // Every screen but the timeline knows at once whether it has anything to
    // analyse; the timeline finds out from its sessions, on the worker.
    if (!timeline && !estimatedPromptTokens(window)) return [] { return std::optional<MeasuredPrompt>(); };
    return [question, budget, timeline, snapshot = ContextSnapshot(window)]() mutable {
        if (timeline && ganttAISessions(snapshot).empty()) return std::optional<MeasuredPrompt>();
        // A prompt over the budget is never sent, and one of a screen of
        // millions of entries is hundreds of millions of characters.
        return std::optional<MeasuredPrompt>(
            measuredPrompt(budget, [&](PromptText& out) { writeUserPrompt(out, question, snapshot); }));
    };
}

} // namespace quorvane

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

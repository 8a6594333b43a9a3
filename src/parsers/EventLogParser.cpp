/*
 * Turns Event log lines into entries and sorts each into a category. The English and German entry
 * points share one record loop and one table of event IDs; they differ in the severity reader and
 * in the set of words looked for. The event ID is tried first, sometimes backed by a word in the
 * description or by the severity. When that settles nothing, keyword rules over the lower-cased
 * description decide.
 */
#include "parsers/EventLogParser.h"

#include "parsers/common/EventAccessRecords.h"

namespace quorvane {

namespace {

// Compares exact bytes, so case matters. An empty needle counts as found, even in an empty text.
bool textContains(std::string_view text, std::string_view needle) {
    return text.find(needle) != std::string_view::npos;
}

// The words the classifier looks for in English descriptions.
struct EnglishWords {
    static bool schedule(std::string_view d) { return textContains(d, "Schedule"); }
    // Events 1060 and 1061 write the word in lower case.
    static bool lowercaseSchedule(std::string_view d) { return textContains(d, "schedule"); }
    static bool started(std::string_view d) { return textContains(d, "started"); }
    static bool completed(std::string_view d) { return textContains(d, "completed"); }

    // The first match wins, so the order is part of the rule: "Backup of database closed" is a
    // backup, not a closed database.
    static EventCategory keywordRules(Severity severity, std::string_view d) {
        const LowercasedText lower(d);
        if (lower.contains("backup")) return EventCategory::backup;
        if (lower.contains("authentication")) return EventCategory::authentication;
        if (lower.contains("database")) {
            // The stem covers "close", "closed" and "closing". It is tested before "error", so
            // "Error closing database" counts as databaseClosed.
            if (lower.contains("clos")) return EventCategory::databaseClosed;
            if (lower.contains("error")) return EventCategory::databaseError;
        }
        // Needs both the word and error severity; an informational line that merely mentions the
        // server ends as other.
        if (severity == Severity::error && lower.contains("server")) return EventCategory::serverError;
        return EventCategory::other;
    }
};

// The German counterparts. Keyword tests ignore case, except the schedule word.
struct GermanWords {
    static bool schedule(std::string_view d) { return containsAnyKeywordCaseSensitive(d, {"Zeitplan"}); }
    // One spelling serves both tests, as German nouns keep their capital letter inside a sentence.
    static bool lowercaseSchedule(std::string_view d) { return schedule(d); }
    static bool started(std::string_view d) { return containsAnyKeyword(d, {"gestartet"}); }
    static bool completed(std::string_view d) { return containsAnyKeyword(d, {"abgeschlossen", "fertig"}); }

    // The description is lower-cased once for all rules; the keywords are
    // already in lower case.
    static EventCategory keywordRules(Severity severity, std::string_view d) {
        const LowercasedText lower(d);
        if (lower.contains("sicherung")) return EventCategory::backup;
        if (lower.contains("authentifizierung")) return EventCategory::authentication;
        if (lower.contains("datenbank")) {
            // Two words are needed here because no short stem like the English "clos" fits both
            // forms.
            if (lower.containsAny({"geschlossen", "schließt"})) return EventCategory::databaseClosed;
            if (lower.contains("fehler")) return EventCategory::databaseError;
        }
        if (severity == Severity::error && lower.contains("server")) return EventCategory::serverError;
        return EventCategory::other;
    }
};

// Words supplies the language: schedule, lowercaseSchedule, started, completed and keywordRules. A
// case that returns is final, while one that breaks goes on to the keyword rules. Event 2 with
// "Schedule" in its text is scheduleAborted; with "Backup stopped" it breaks and becomes backup.
template <typename Words>
EventCategory classify(std::int64_t eventId, Severity severity, std::string_view d) {
    using C = EventCategory;
    switch (eventId) {
    case 2:
        if (Words::schedule(d)) return C::scheduleAborted;
        break;
    case 10:
        if (Words::schedule(d)) return C::scheduleConfig;
        break;
    case 30:
        return C::clientDisconnect;
    case 126:
        if (Words::schedule(d)) return C::scheduleQueued;
        break;
    case 146:
    case 148:
        if (Words::schedule(d)) return C::scheduleRunning;
        break;
    case 150:
        // Both outcomes are final, so a text without the schedule word never reaches the keyword
        // rules.
        return Words::schedule(d) ? C::scheduleCompleted : C::serverStopped;
    case 152:
        return C::scheduleAborted;
    case 154:
    case 156:
    case 160:
    case 212:
        if (Words::schedule(d)) return C::scheduleAborted;
        break;
    case 486:
        return C::serverStarted;
    case 490:
        return C::serverStopped;
    case 642:
    case 692:
    case 732:
    case 750:
        if (Words::schedule(d)) return C::scheduleAborted;
        break;
    case 643:
    case 691:
    case 757:
        return C::scheduleAborted;
    case 644:
        return C::scheduleError;
    case 674:
    case 675:
    case 676:
    case 734:
    case 735:
        if (Words::schedule(d)) return C::scheduleConfig;
        break;
    case 688:
    case 689:
    case 731:
        // "started" is tested first and wins when both words occur. With neither, the result is
        // other, even if the text mentions a backup.
        if (Words::started(d)) return C::scheduleStarted;
        if (Words::completed(d)) return C::scheduleCompleted;
        return C::other;
    case 690:
        // Severity alone decides here; the description is not read.
        if (severity == Severity::error) return C::scheduleAborted;
        if (severity == Severity::warning) return C::scheduleTimeout;
        return C::scheduleCompleted;
    case 701:
        return C::processCrash;
    case 1060:
    case 1061:
        if (Words::lowercaseSchedule(d)) return C::scheduleConfig;
        break;
    case 1216:
    case 1238:
        if (Words::schedule(d)) return C::scheduleSkipped;
        break;
    default:
        break;
    }
    // Reached by IDs that have no case above and by those whose schedule word was absent.
    return Words::keywordRules(severity, d);
}

template <typename ReadSeverity, typename Classify>
ParserOutput<EventLogEntry> parseEvents(const LogLines& lines, TextArena& arena, ReadSeverity readSeverity,
                                        Classify classifyCategory) {
    // The lambda holds classifyCategory by reference, so it must not be called after parseEvents
    // has returned.
    return readSeverityLogRecords<EventLogEntry>(
        lines, arena, kEventLogParserName, readSeverity, [&](const SeverityLogRecord& r) {
            return EventLogEntry{
                .id = 0,
                .timestamp = r.timestamp,
                .timestampRaw = r.timestampRaw,
                .severityRaw = r.severityRaw,
                .eventId = r.eventId,
                .server = r.server,
                .description = r.description,
                .severity = r.severity,
                .category = classifyCategory(r.eventId, r.severity, r.description.view()),
            };
        });
}

} // namespace

EventCategory classifyEventCategory(std::int64_t eventId, Severity severity, std::string_view description) {
    return classify<EnglishWords>(eventId, severity, description);
}

EventCategory classifyEventCategoryGerman(std::int64_t eventId, Severity severity,
                                          std::string_view description) {
    return classify<GermanWords>(eventId, severity, description);
}

ParserOutput<EventLogEntry> parseEventLog(const LogLines& lines, TextArena& arena) {
    return parseEvents(lines, arena, severityFromRawValue, classifyEventCategory);
}

ParserOutput<EventLogEntry> parseEventLogGerman(const LogLines& lines, TextArena& arena) {
    // The severity reader and the classifier must be of the same language: event 690 and the
    // server error rule depend on the severity that was read.
    return parseEvents(lines, arena, germanSeverityLevel, classifyEventCategoryGerman);
}

} // namespace quorvane

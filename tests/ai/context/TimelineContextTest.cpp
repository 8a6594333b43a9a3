// The timeline's sessions of the shown day and their context text.

#include "ai/AssistantTestSupport.h"
#include "ai/PromptEstimate.h"
#include "ai/context/ToolContextText.h"
#include "model/ErrorCodes.h"

#include <gtest/gtest.h>

using namespace quorvane;
using namespace std::literals;
using namespace quorvane::test;

namespace {

class TimelineContext : public ::testing::Test {
protected:
    PinnedZoneAndLocale pinned{"UTC"};
    AssistantData d;
    std::vector<EventLogEntry> events;

    void add(const char* when, std::int64_t id, const std::string& description) {
        EventLogEntry e;
        e.timestamp = localTime(when);
        e.timestampRaw = Text("t");
        e.eventId = id;
        e.description = d.keep(description);
        events.push_back(e);
    }
    void start(const char* when, const std::string& schedule, const std::string& script) {
        add(when, 689, "Schedule \"" + schedule + "\" has started FileMaker script \"" + script + "\".");
    }
    void end(const char* when, std::int64_t id, const std::string& schedule, const std::string& rest) {
        add(when, id, "Schedule \"" + schedule + "\" " + rest);
    }
    void load() {
        d.load(LogType::event, events);
        d.window.view = ActiveView::of(ActiveView::Kind::ganttChart);
    }
};

std::vector<std::string> scriptsOf(const std::vector<GanttSession>& sessions) {
    std::vector<std::string> out;
    for (const GanttSession& s : sessions)
        out.push_back(s.scriptName.toStdString());
    return out;
}

} // namespace

TEST_F(TimelineContext, DayOfSessionsAndItsText) {
    start("2024-03-04 10:00:00", "Old", "Stale");
    start("2024-03-04 23:50:00", "Nightly", "Import");
    end("2024-03-05 00:20:00", 150, "Nightly", "completed.");
    start("2024-03-05 03:00:00", "Invoices", "Send");
    end("2024-03-05 03:04:10", 644, "Invoices", "completed; last scripting error (101).");
    start("2024-03-05 05:00:00", "Hung", "Loop");
    start("2024-03-06 01:00:00", "Next", "Later");
    end("2024-03-06 01:01:00", 150, "Next", "completed.");
    load();

    // No day stored yet: every session of the date window.
    EXPECT_EQ(scriptsOf(ganttAISessions(d.window)),
              (std::vector<std::string>{"Stale", "Import", "Send", "Loop", "Later"}));

    // The day: what starts on it, and what began before and runs into it;
    // a run of the day before without an end is not.
    d.window.ganttDay = localTime("2024-03-05 00:00");
    EXPECT_EQ(scriptsOf(ganttAISessions(d.window)), (std::vector<std::string>{"Import", "Send", "Loop"}));

    const std::optional<QString> error101 = fmErrorMessage(101);
    ASSERT_TRUE(error101);
    EXPECT_EQ(
        ganttAIContext(d.window).toStdString(),
        "SCRIPT TIMELINE \u2014 Schedule & PSoS Session Analysis\n"
        "\n"
        "SUMMARY:\n"
        "- Total sessions: 3 (3 schedules, 0 PSoS)\n"
        "- PROBLEMS: 1 scripting error, 1 still running (no end time)\n"
        "- Time range: 2024-03-04 23:50 to 2024-03-05 03:04\n"
        "- Avg duration: 17m 5s, max: 30m 0s\n"
        "\n"
        "SESSIONS:\n"
        "- [Schedule] 2024-03-04 23:50 \u2192 2024-03-05 00:20 | 30m 0s | Completed | Schedule: Nightly | "
        "Script: Import\n"
        "- [Schedule] 2024-03-05 03:00 \u2192 2024-03-05 03:04 | 4m 10s | Scripting Error | Schedule: "
        "Invoices | Script: Send | Error: 101 (" +
            error101->toStdString() +
            ")\n"
            "- [Schedule] 2024-03-05 05:00 | Running... | Running | Schedule: Hung | Script: Loop");
    EXPECT_EQ(estimatedPromptTokens(d.window), (80 * 3 + 800 + 60) * 10 / 35);

    // A day without sessions: no text and no estimate.
    d.window.ganttDay = localTime("2024-03-10 00:00");
    EXPECT_EQ(ganttAIContext(d.window), QString());
    EXPECT_EQ(estimatedPromptTokens(d.window), std::nullopt);
}

TEST_F(TimelineContext, ListsTheFirstHundredSessions) {
    for (int i = 0; i < 101; ++i) {
        const std::string when = QStringLiteral("2024-03-05 %1:%2:00")
                                     .arg(i / 60, 2, 10, QLatin1Char('0'))
                                     .arg(i % 60, 2, 10, QLatin1Char('0'))
                                     .toStdString();
        start(d.keep(when).data(), "S" + std::to_string(i), "Run");
    }
    load();
    const QStringList lines = ganttAIContext(d.window).split(QLatin1Char('\n'));
    EXPECT_EQ(lines[3], QStringLiteral("- Total sessions: 101 (101 schedules, 0 PSoS)"));
    EXPECT_EQ(lines[4], QStringLiteral("- PROBLEMS: 101 still running (no end time)"));
    EXPECT_EQ(lines[6], QStringLiteral("SESSIONS (showing first 100 of 101):"));
    EXPECT_EQ(lines.size(), 7 + 100);
}

// Names of a million characters (a damaged or hostile Event log) take a
// bounded start with "…" in the session line; the text stays a few hundred
// characters, as its estimate counts it.
TEST_F(TimelineContext, LongNamesAreBoundedInTheSessionLines) {
    const std::string schedule(1'010'000, 's');
    const std::string script(1'010'000, 'x');
    start("2024-03-05 10:00:00", schedule, script);
    end("2024-03-05 10:05:00", 150, schedule, "completed.");
    load();
    const QString text = ganttAIContext(d.window);
    const QString line = text.section(QLatin1Char('\n'), -1);
    EXPECT_EQ(line,
              QStringLiteral("- [Schedule] 2024-03-05 10:00 \u2192 2024-03-05 10:05 | 5m 0s | Completed | "
                             "Schedule: ") +
                  QString(200, QLatin1Char('s')) + QChar(0x2026) + QStringLiteral(" | Script: ") +
                  QString(200, QLatin1Char('x')) + QChar(0x2026));
    EXPECT_LT(text.size(), 1000);
}

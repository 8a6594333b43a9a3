#pragma once

// What the assistant asks and sends: the fixed system prompt, the built-in
// question of every screen with the user's overrides, the context text of the
// active screen, and the user prompts that wrap a question around the data.
// Labels, separators and the closing instruction are fixed English; only the
// built-in questions go through the string tables. The builders run on the
// GUI thread over the window's state, or on any thread over a snapshot of it
// (ContextSnapshot).

#include "ai/AssistantSettings.h"
#include "ai/context/AIContextFormat.h"
#include "model/ActiveView.h"
#include "model/EntryView.h"

#include <QString>
#include <optional>

namespace quorvane {

class AIContextInputs;
class PromptText;

// The instructions sent before every question (594 characters).
QString assistantSystemPrompt();

// The key under which the user may override a screen's question: "overview",
// "troubleshooter", "logcorrelation", "ganttchart", "logview." + the log
// type's raw value; none for the screens that always ask the built-in question.
std::optional<QString> promptKey(const ActiveView& view);

QString defaultLogViewPrompt(LogType type);
QString defaultPromptForView(const ActiveView& view);
// The user's override when one is stored under the screen's key and is not
// empty (used as stored, white space and all); otherwise the built-in question.
QString promptForView(const ActiveView& view, const CustomPrompts& overrides);

// The context text of a screen; empty for screens with nothing to describe.
QString aiContextForActiveView(const ActiveView& view, AIContextInputs& window);

// The question, the loaded logs, the date filter, the active screen's context
// text and the question again with the closing instruction.
QString buildUserPrompt(const QString& question, AIContextInputs& window);
// The same prompt written to `out`.
void writeUserPrompt(PromptText& out, const QString& question, AIContextInputs& window);
// The question, one line per selected entry, and the question again.
QString buildSelectedEntriesPrompt(const QString& question, const FilteredEntries& entries, LogType type,
                                   AIContextInputs& window);
// The same with the window's target describer taken beforehand: any thread.
QString buildSelectedEntriesPrompt(const QString& question, const FilteredEntries& entries, LogType type,
                                   const DescribeTarget& describeTarget);

} // namespace quorvane

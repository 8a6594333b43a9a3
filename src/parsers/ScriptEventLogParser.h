#pragma once

// The script event log: "Timestamp\tError\tMessage" lines in which the server
// reports a script error of a schedule. The message names the schedule, the
// FileMaker error code, an optional repeat count and the location of the step.

#include "model/LogEntries.h"
#include "model/store/LogFile.h"
#include "model/text/TextStorage.h"

#include <QRegularExpression>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvane {

ParserOutput<ScriptEventEntry> parseScriptEventsLog(const LogLines& lines, TextArena& arena);
ParserOutput<ScriptEventEntry> parseScriptEventsLogGerman(const LogLines& lines, TextArena& arena);

enum class ScriptEventLanguage { english, german };

// The parts of a scripting-error message; views into the message.
struct ScriptingErrorMatch {
    std::string_view scheduleName;
    std::string_view errorCode;                  // one or more ASCII digits
    std::optional<std::string_view> repeatCount; // the digits of "[12x]"
    std::string_view location;                   // between the quotes after "at" / "bei"
};

// Finds the scripting-error sentence in a message, e.g.
//   Schedule "Nightly" scripting error (101 [3x]) at "Sales : Import : 12 : Go to Record".
//   Zeitplan "Nightly": Scriptingfehler (101) bei "Sales : Import : 12 : Gehe zu Datensatz".
// A hand-written equivalent of scriptEventMessagePattern(German) below: the
// first occurrence whose rest matches wins, the schedule name is the shortest
// that works, and the location runs to the last double quote, after which only
// blanks and at most one full stop may follow.
std::optional<ScriptingErrorMatch> matchScriptingErrorMessage(std::string_view message,
                                                              ScriptEventLanguage language);

// The same sentences as regular expressions (capture groups: schedule name,
// error code, repeat count, location), for callers that need a QRegularExpression.
const QRegularExpression& scriptEventMessagePattern();
const QRegularExpression& scriptEventMessagePatternGerman();

// The location "database : script : step number : step name", cut at " : ".
// A script name that itself contains " : " stays whole: the database is the
// first part, the step name the last and the step number the one before it.
struct ScriptEventLocation {
    OptText database;
    OptText scriptName;
    std::optional<std::int64_t> scriptStepNumber;
    OptText scriptStep;
};
// Texts are views into `location` unless a script name must be re-joined from
// padded parts, which then goes into the arena.
ScriptEventLocation splitScriptEventLocation(std::string_view location, TextArena& arena);

} // namespace quorvane

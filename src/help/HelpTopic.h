#pragma once

// The topics of the "User Guide" window: 25 topics in three sidebar sections,
// each with its English title (also its identity and the key of its
// translated title), its symbol and its section. No widgets.

#include <QString>
#include <array>
#include <optional>

namespace quorvane {

enum class HelpTopic {
    gettingStarted,
    importingFiles,
    sampleLogs,
    dateFiltering,
    dataTables,
    eventLog,
    accessLog,
    topCallStats,
    clientStats,
    serverStats,
    dataAPI,
    odata,
    adminConsole,
    scriptEvents,
    scriptErrors,
    wpeCrashes,
    wpeLog,
    loadSchedules,
    troubleshooter,
    logCorrelation,
    scriptTimeline,
    aiAssistant,
    serverConnection,
    ddrImport,
    tips,
};

inline constexpr std::size_t kHelpTopicCount = 25;

// Every topic in catalogue order, which is also the sidebar's order.
const std::array<HelpTopic, kHelpTopicCount>& allHelpTopics();

enum class HelpSection { general, logTypes, tools };
inline constexpr std::array<HelpSection, 3> kHelpSections = {HelpSection::general, HelpSection::logTypes,
                                                             HelpSection::tools};

// The translation context of every help text.
inline constexpr const char* kHelpContext = "HelpView";
// A help text in the interface language: its English text is its key.
QString helpText(const char* english);

// The English title: the topic's identity.
QString rawValue(HelpTopic topic);
// The topic whose English title is exactly `raw` (case-sensitive).
std::optional<HelpTopic> helpTopicFromRawValue(const QString& raw);
// The title in the interface language, as the sidebar shows it.
QString title(HelpTopic topic);
// The symbol name of the sidebar row (see symbolIcon).
QString symbolName(HelpTopic topic);
HelpSection section(HelpTopic topic);
// "General", "Log Types", "Tools" in the interface language.
QString title(HelpSection section);

} // namespace quorvane

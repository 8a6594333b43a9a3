#include "help/HelpTopic.h"

#include <QCoreApplication>

namespace quorvane {

namespace {

struct HelpTopicInfo {
    HelpTopic topic;
    const char* title;
    const char* symbol;
    HelpSection section;
};

constexpr std::array<HelpTopicInfo, kHelpTopicCount> kTopics = {{
    {HelpTopic::gettingStarted, QT_TRANSLATE_NOOP("HelpView", "Getting Started"), "play.circle",
     HelpSection::general},
    {HelpTopic::importingFiles, QT_TRANSLATE_NOOP("HelpView", "Importing Log Files"), "doc.badge.plus",
     HelpSection::general},
    {HelpTopic::sampleLogs, QT_TRANSLATE_NOOP("HelpView", "Sample Log Generator"), "dice",
     HelpSection::general},
    {HelpTopic::dateFiltering, QT_TRANSLATE_NOOP("HelpView", "Date Filtering"), "calendar",
     HelpSection::general},
    {HelpTopic::dataTables, QT_TRANSLATE_NOOP("HelpView", "Data Tables & Export"), "tablecells",
     HelpSection::general},
    {HelpTopic::eventLog, QT_TRANSLATE_NOOP("HelpView", "Event Log"), "exclamationmark.triangle",
     HelpSection::logTypes},
    {HelpTopic::accessLog, QT_TRANSLATE_NOOP("HelpView", "Access Log"), "person.2", HelpSection::logTypes},
    {HelpTopic::topCallStats, QT_TRANSLATE_NOOP("HelpView", "Top Call Stats"), "chart.bar",
     HelpSection::logTypes},
    {HelpTopic::clientStats, QT_TRANSLATE_NOOP("HelpView", "Client Stats"), "person.crop.rectangle",
     HelpSection::logTypes},
    {HelpTopic::serverStats, QT_TRANSLATE_NOOP("HelpView", "Server Stats"), "gauge.with.needle",
     HelpSection::logTypes},
    {HelpTopic::dataAPI, QT_TRANSLATE_NOOP("HelpView", "Data API"), "network", HelpSection::logTypes},
    {HelpTopic::odata, QT_TRANSLATE_NOOP("HelpView", "OData"), "externaldrive.connected.to.line.below",
     HelpSection::logTypes},
    {HelpTopic::adminConsole, QT_TRANSLATE_NOOP("HelpView", "Admin Console"), "gearshape.2",
     HelpSection::logTypes},
    {HelpTopic::scriptEvents, QT_TRANSLATE_NOOP("HelpView", "Script Events"), "scroll",
     HelpSection::logTypes},
    {HelpTopic::scriptErrors, QT_TRANSLATE_NOOP("HelpView", "Script Errors"), "ladybug",
     HelpSection::logTypes},
    {HelpTopic::wpeCrashes, QT_TRANSLATE_NOOP("HelpView", "WPE Crashes"), "globe", HelpSection::logTypes},
    {HelpTopic::wpeLog, QT_TRANSLATE_NOOP("HelpView", "WPE Log"), "globe.badge.chevron.backward",
     HelpSection::logTypes},
    {HelpTopic::loadSchedules, QT_TRANSLATE_NOOP("HelpView", "Load Schedules"), "calendar.badge.clock",
     HelpSection::logTypes},
    {HelpTopic::troubleshooter, QT_TRANSLATE_NOOP("HelpView", "Performance Troubleshooter"), "stethoscope",
     HelpSection::tools},
    {HelpTopic::logCorrelation, QT_TRANSLATE_NOOP("HelpView", "Log Correlation"),
     "point.3.connected.trianglepath.dotted", HelpSection::tools},
    {HelpTopic::scriptTimeline, QT_TRANSLATE_NOOP("HelpView", "Server Activity Timeline"), "chart.bar.xaxis",
     HelpSection::tools},
    {HelpTopic::aiAssistant, QT_TRANSLATE_NOOP("HelpView", "AI Assistant"), "brain.head.profile",
     HelpSection::tools},
    {HelpTopic::serverConnection, QT_TRANSLATE_NOOP("HelpView", "Server Connection"), "network",
     HelpSection::tools},
    {HelpTopic::ddrImport, QT_TRANSLATE_NOOP("HelpView", "DDR Import"), "cylinder.split.1x2",
     HelpSection::tools},
    {HelpTopic::tips, QT_TRANSLATE_NOOP("HelpView", "Tips & Shortcuts"), "lightbulb", HelpSection::tools},
}};

const HelpTopicInfo& info(HelpTopic topic) {
    return kTopics[static_cast<std::size_t>(topic)];
}

} // namespace

const std::array<HelpTopic, kHelpTopicCount>& allHelpTopics() {
    static const std::array<HelpTopic, kHelpTopicCount> topics = [] {
        std::array<HelpTopic, kHelpTopicCount> out{};
        for (std::size_t i = 0; i < kTopics.size(); ++i)
            out[i] = kTopics[i].topic;
        return out;
    }();
    return topics;
}

QString helpText(const char* english) {
    return QCoreApplication::translate(kHelpContext, english);
}

QString rawValue(HelpTopic topic) {
    return QString::fromUtf8(info(topic).title);
}

std::optional<HelpTopic> helpTopicFromRawValue(const QString& raw) {
    for (const HelpTopicInfo& entry : kTopics)
        if (raw == QLatin1String(entry.title)) return entry.topic;
    return std::nullopt;
}

QString title(HelpTopic topic) {
    return helpText(info(topic).title);
}

QString symbolName(HelpTopic topic) {
    return QString::fromLatin1(info(topic).symbol);
}

HelpSection section(HelpTopic topic) {
    return info(topic).section;
}

QString title(HelpSection section) {
    switch (section) {
    case HelpSection::general:
        return helpText(QT_TRANSLATE_NOOP("HelpView", "General"));
    case HelpSection::logTypes:
        return helpText(QT_TRANSLATE_NOOP("HelpView", "Log Types"));
    case HelpSection::tools:
        break;
    }
    return helpText(QT_TRANSLATE_NOOP("HelpView", "Tools"));
}

} // namespace quorvane

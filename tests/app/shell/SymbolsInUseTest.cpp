// Every symbol name the application's screens use has a bundled drawing.

#include "analysis/anomaly/AnomalyModel.h"
#include "app/overview/OverviewCards.h"
#include "app/sidebar/SidebarModel.h"
#include "components/style/Icons.h"
#include "support/QtTestPrinters.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Every symbol name the application's screens use.
QStringList symbolsInUse() {
    // Names come from two sources: functions that are asked for their symbols at run time, so a
    // new enum value in their lists is covered by itself, and literals repeated by hand, which are
    // not.
    QStringList names;
    for (LogType t : kAllLogTypes)
        names << iconName(t);
    // The flags are switched on together so that the rows depending on them are gathered too; rows
    // without a symbol are skipped, as an empty name would be looked up like any other.
    SidebarInputs sidebar;
    sidebar.loadedLogs = {{LogType::event, 1}, {LogType::access, 1}};
    sidebar.canRunTroubleshooter = sidebar.hasTimelineData = sidebar.diagnosticsEnabled = true;
    for (const SidebarRow& r : sidebarRows(sidebar))
        if (!r.symbol.isEmpty()) names << r.symbol;
    // Only the available state of the assistant is asked for here, so a symbol that a card shows
    // in another state has to be among the literals below.
    OverviewInputs overview;
    overview.loadedTypeCount = 2;
    overview.canRunTroubleshooter = overview.hasTimelineData = true;
    overview.assistant.status.kind = AIConnectionStatus::Kind::available;
    for (const ToolCardInfo& card : overviewToolCards(overview))
        names << card.symbol;
    names << QStringLiteral("chevron.right") << QStringLiteral("calendar");
    // Kept by hand: a symbol newly used in a view goes unchecked until its name is added here.
    for (const char* other : {"text.bubble",
                              "network",
                              "stethoscope",
                              "lock.trianglebadge.exclamationmark",
                              "brain.head.profile",
                              "plus.circle",
                              "xmark.circle",
                              "doc.text",
                              "arrow.down.doc",
                              "wand.and.stars",
                              "exclamationmark.triangle",
                              "checkmark.circle",
                              "gearshape",
                              "questionmark.circle",
                              "checkmark.circle.fill",
                              "xmark.circle.fill",
                              "info.circle",
                              "info.circle.fill",
                              "tag",
                              "lock.shield"})
        names << QString::fromLatin1(other);
    // The log-correlation screen's anomaly kinds and its own symbols.
    for (AnomalyType type : kAllAnomalyTypes)
        names << iconName(type);
    for (const char* other :
         {"xmark.octagon", "xmark.octagon.fill", "waveform.path.ecg", "slider.horizontal.3", "lightbulb",
          "lightbulb.fill", "arrow.right.circle", "clock", "list.bullet.rectangle", "person.badge.key",
          "chart.xyaxis.line", "square", "checkmark.square.fill", "doc.text.magnifyingglass",
          "exclamationmark.circle"})
        names << QString::fromLatin1(other);
    // A name gathered from several sources stays once, so an unmapped one is reported once.
    names.removeDuplicates();
    return names;
}

} // namespace

// The check runs one way: a mapped name that nothing uses passes. EXPECT lets the loop go on after
// a failure, so one run names every unmapped symbol.
TEST(IconsTest, EverySymbolInUseIsMapped) {
    const QStringList mapped = mappedSymbolNames();
    for (const QString& name : symbolsInUse())
        EXPECT_TRUE(mapped.contains(name)) << name.toStdString();
}

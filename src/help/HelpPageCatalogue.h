#pragma once

// The page of every help topic, one source file per group of topics.

#include "help/HelpPage.h"

namespace quorvane::helppages {

// First steps (GettingStartedPages.cpp)
const HelpPage& gettingStarted();
const HelpPage& importingFiles();
const HelpPage& sampleLogs();
// The controls every log view shares (SharedControlsPages.cpp)
const HelpPage& dateFiltering();
const HelpPage& dataTables();
// The database server's logs (ServerLogPages.cpp)
const HelpPage& eventLog();
const HelpPage& accessLog();
// The statistics logs (StatisticsLogPages.cpp)
const HelpPage& topCallStats();
const HelpPage& clientStats();
const HelpPage& serverStats();
// The request and alert logs (RequestLogPages.cpp)
const HelpPage& dataAPI();
const HelpPage& odata();
const HelpPage& adminConsole();
// The script logs (ScriptLogPages.cpp)
const HelpPage& scriptEvents();
const HelpPage& scriptErrors();
// The Web Publishing Engine's logs and schedule loading (WebAndScheduleLogPages.cpp)
const HelpPage& wpeCrashes();
const HelpPage& wpeLog();
const HelpPage& loadSchedules();
// The analysis tools (AnalysisToolPages.cpp)
const HelpPage& troubleshooter();
const HelpPage& logCorrelation();
const HelpPage& scriptTimeline();
// AssistantPage.cpp, ServerConnectionPage.cpp, DDRImportPage.cpp
const HelpPage& aiAssistant();
const HelpPage& serverConnection();
const HelpPage& ddrImport();
// Advice beyond single screens (TipsPage.cpp)
const HelpPage& tips();

} // namespace quorvane::helppages

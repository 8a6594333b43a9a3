#pragma once

// Random paths through Log Correlation's incident analysis, for the path test
// and `screen_bench --incident-paths N`: "All" clicked, the list's first
// incident opened (a random one after an incident is gone), one or two of
// its anomaly rows unfolded, then seeded steps that move either end of the
// date window through the window's own "From" and "to" pickers, keys typed as
// a user types them: by a minute or an hour (inward at the logs' own ends),
// into the incident step 2 shows, past it, or back to "All". After each step,
// step 2 must show the new run's incident that holds most of the anomalies
// (the same moment, log and kind) it showed before, the first of equals, with
// the rows unfolded before still unfolded where their anomalies are in it,
// and printing must print that incident; only when the new run holds none of
// them does step 1 show, with "Incident No Longer Detected", and printing
// print the list. The check counts the anomalies over the screen's new
// incident list itself.

#include <QString>
#include <QStringList>
#include <cstdint>

namespace quorvane {

class MainWindow;

namespace inspect {

struct IncidentPathOptions {
    std::uint32_t seed = 1;
    int steps = 10;
};

struct IncidentPathResult {
    // What each step did and what step 2 showed after it: "From -1 min:
    // followed 462 anomalies to 454 of 459 (start +5 min 33 s), 2 of 2 rows open".
    QStringList steps;
    int checked = 0;  // steps after which the screen was checked
    int followed = 0; // of those, the ones where step 2 went on with an incident
    int gone = 0;     // the ones where none of its anomalies was left
    int faults = 0;   // the ones where the screen broke the rule
    QString firstFault;
};

// Walks one path in `window`, whose logs are loaded; leaves it on Log
// Correlation. GUI thread.
IncidentPathResult walkIncidentPath(MainWindow& window, const IncidentPathOptions& options);

} // namespace inspect
} // namespace quorvane

#pragma once

// The fictitious server that every sample log describes: its clients,
// databases, schedules and server-side scripts, the three windows of heavy
// load and the date range. All writers of one generation read the same
// session, so the same names and load peaks show up in every log.

#include "sample/SampleRandom.h"
#include "sample/SampleTimestamps.h"

#include <QTimeZone>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane {

struct SampleClient {
    std::string userName; // first name and surname
    std::string deviceName;
    std::string ip;      // dotted IPv4
    std::string account; // login
};

// A closed range of seconds; both bounds can be drawn.
struct SampleRange {
    double lower = 0;
    double upper = 0;
};

struct SampleSchedule {
    std::string name;       // as the Event log shows it
    std::string scriptName; // the FileMaker script it runs
    std::string database;
    double cadenceSeconds = 0;
    SampleRange durationRange;
    double errorRate = 0; // chance that a run ends with a scripting error
    int errorCode = 0;    // reported when it does
    bool canTimeout = false;
};

// A script run on the server (script-on-server) by a service account.
struct SamplePSoSScript {
    std::string scriptName;
    std::string account;
    std::vector<std::string> databases; // opened in this order
    SampleRange durationRange;
    double callsPerHour = 0;
};

struct SampleSession {
    std::vector<SampleClient> clients;
    std::vector<std::string> databases;
    std::string serverName;
    std::vector<std::string> schedules; // the names of scheduleDefinitions, same order
    std::vector<SampleSchedule> scheduleDefinitions;
    std::vector<SamplePSoSScript> psosScripts;
    std::vector<SampleInterval> spikeWindows; // ascending by start
    SampleTime startDate = 0;
    SampleTime endDate = 0;
    SampleZone zone; // the zone the logs write local times in

    // Whether the instant lies in a spike window, both ends included.
    bool inSpike(SampleTime t) const;
};

// Builds the session for [startDate, endDate]. Draws three numbers (the
// lengths of the spike windows) and nothing else.
SampleSession makeSampleSession(SampleTime startDate, SampleTime endDate, const QTimeZone& zone,
                                SampleRandom& random);

// The 20 made-up people behind the clients, in client order.
const std::array<std::string_view, 20>& sampleUserNames();
// The five server-side scripts; one shared constant, created on first use.
const std::vector<SamplePSoSScript>& samplePSoSScripts();

// "Anna Keller (MacBook Pro) [192.168.1.10]": how the Event, ClientStats and
// TopCallStats logs name a client.
void appendClientLabel(std::string& out, const SampleClient& client);

} // namespace quorvane

#pragma once

// The JSON form of a server snapshot that serverdump prints: the snapshot's
// fields in their order under their own names, each record with its fields
// in their order; an absent record or value is null (a list whose read failed
// too); the fetch time is left out; last "failedReads", every read that failed
// as {"read": field, "error": case name, "message": message}. One line, UTF-8.

#include "server/AdminApiRecords.h"
#include "server/FMAdminAPIError.h"

#include <QByteArray>

namespace quorvane {

QByteArray snapshotJson(const ServerSnapshot& snapshot);
// {"error": "<case name>", "message": "<message>"}, and "failedReads" as in a
// snapshot when there are any.
QByteArray errorJson(const FMAdminAPIError& error, const QList<FailedRead>& failedReads = {});

} // namespace quorvane

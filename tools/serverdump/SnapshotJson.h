#pragma once

// The JSON form of a server snapshot that serverdump prints: the snapshot's
// fields in their order under their own names, each record with its fields
// in their order; an absent record or value is null; the fetch time is left
// out. One line, UTF-8.

#include "server/AdminApiRecords.h"
#include "server/FMAdminAPIError.h"

#include <QByteArray>

namespace quorvane {

QByteArray snapshotJson(const ServerSnapshot& snapshot);
// {"error": "<case name>", "message": "<message>"}
QByteArray errorJson(const FMAdminAPIError& error);

} // namespace quorvane

#pragma once

// The X11 STRING and TEXT clipboard targets are Latin-1 (ICCCM).

#include <QByteArray>

namespace quorvane {

// `utf8` as Latin-1: characters past U+00FF become '?' (those past U+FFFF
// "??"), as QString::toLatin1() makes them, and each broken sequence '?'.
// Any thread.
QByteArray latin1FromUtf8(const QByteArray& utf8);

} // namespace quorvane

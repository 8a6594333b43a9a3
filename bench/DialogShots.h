#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace quorvane::bench {

// The staged-file card of a log that NUL bytes damaged (and its tool tip),
// and the prompt to trust a server's self-signed certificate, as a user
// meets them in a window of `size`: each saved as DIR/NAME.png and its
// texts judged as the screen walk judges a screen's. Prints a line per
// fault and returns their count (negative when a step could not be taken).
int runDialogShots(const QString& dir, const QSize& size, const QStringList& logs);

} // namespace quorvane::bench

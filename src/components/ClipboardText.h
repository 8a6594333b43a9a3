#pragma once

// Plain text for the clipboard, handed over already encoded as UTF-8 under
// every text format a reader asks for: "text/plain" (which the X11 clipboard
// also serves as UTF8_STRING) and "text/plain;charset=utf-8". Qt keeps text
// given as a string as that string and encodes it anew, on the GUI thread, for
// each program that reads it; a clipboard manager reads every copy, so a
// copy of a whole table held the window up for a second each time.
// Pasting inside the application decodes it as usual (QClipboard::text()).
// Only the old Latin-1 targets (STRING, TEXT), which few programs ask for,
// are still converted by Qt for each reader.

#include <QByteArray>
#include <QString>

namespace quorvane {

// Replaces the clipboard's contents with the text `utf8` holds (both
// formats share its bytes): cheap, however long the text. GUI thread.
void setClipboardUtf8(const QByteArray& utf8);
// The same for a text not yet encoded: encoded once, here. GUI thread.
void setClipboardText(const QString& text);

} // namespace quorvane

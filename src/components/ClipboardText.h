#pragma once

// Plain text for the clipboard, handed over already encoded as UTF-8 under
// every text format a reader asks for: "text/plain" (which the X11 clipboard
// also serves as UTF8_STRING) and "text/plain;charset=utf-8". Qt keeps text
// given as a string as that string and encodes it anew, on the GUI thread, for
// each program that reads it; a clipboard manager reads every copy, so a
// copy of a whole table held the window up for a second each time.
// Pasting inside the application decodes it as usual (QClipboard::text()).
//
// On X11 Qt still serves even such text on the GUI thread, in writes of many
// megabytes, and converts it to Latin-1 for each reader of the old STRING and
// TEXT targets: a large text is served by the application itself instead,
// from a thread of its own (XSelectionServer); Qt's clipboard then sees it
// as another program's, and a paste inside the application reads it through
// the X server. Where that server cannot start, Qt's clipboard takes the text.

#include <QByteArray>
#include <QString>

namespace quorvane {

// Texts from this many bytes on are served by the application's own
// selection server on X11.
inline constexpr qsizetype kSelfServedClipboardBytes = 1024 * 1024;

// Replaces the clipboard's contents with the text `utf8` holds (both
// formats share its bytes): cheap, however long the text. GUI thread.
void setClipboardUtf8(const QByteArray& utf8);
// The same for a text not yet encoded: encoded once, here. GUI thread.
void setClipboardText(const QString& text);

} // namespace quorvane

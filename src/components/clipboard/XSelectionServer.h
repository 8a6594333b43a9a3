#pragma once

// The X11 CLIPBOARD selection served from a thread of its own, on an X
// connection of its own, as an ICCCM selection owner: TARGETS, MULTIPLE,
// TIMESTAMP, the text as UTF-8 (UTF8_STRING, text/plain;charset=utf-8,
// text/plain) and as Latin-1 (STRING, TEXT; made once, on the first such
// request). Large texts go in chunks (INCR), each written when the reader
// has taken the last; a reader that takes no chunk for a while, or whose
// window goes, is given up.
//
// Qt's xcb clipboard serves the selection on the GUI thread: a copy of a
// whole table held the window for most of a second per reader in large
// writes, and for many seconds for each Latin-1 reader. Qt sees this
// server as another program owning the clipboard, so a paste in the
// application reads the text through the X server as well.
//
// Another owner taking the clipboard frees the text (once the transfers
// under way end). At the end, a text still owned is handed to the
// clipboard manager if one runs (SAVE_TARGETS), as Qt does for its own.

#include <QByteArray>
#include <memory>
#include <string>

namespace quorvane {

class XSelectionServer {
public:
    struct Options {
        // The X display (empty: $DISPLAY).
        std::string display;
        // Bytes written to the reader at a time (less where the X server
        // takes less in one request); larger texts go in chunks. Few and
        // large: each costs the reader a wait for an event (Qt's clipboard
        // on its GUI thread, as it reads its own paste), and the X server
        // copies a few megabytes in a millisecond or two.
        int chunkBytes = 4 * 1024 * 1024;
        // A reader that takes no chunk for this long is given up.
        int transferTimeoutMs = 5000;
        // How long the end waits for the clipboard manager to answer, or,
        // while it reads, for its next read.
        int handOverTimeoutMs = 5000;
        // How long own() waits for the server to take the selection.
        int ownTimeoutMs = 3000;
    };
    // What the server holds, for tests and benches.
    struct Held {
        bool owner = false;
        // Of the owned text, in every encoding made of it.
        qint64 bytes = 0;
        // Chunked transfers under way.
        int transfers = 0;
    };

    // Connects to the display and starts the thread: nullptr when the
    // display cannot be reached.
    static std::unique_ptr<XSelectionServer> start(const Options& options);
    // Hands an owned text to a running clipboard manager (waiting for it as
    // long as it reads, at most handOverTimeoutMs without progress), then
    // ends the thread and the connection.
    ~XSelectionServer();
    XSelectionServer(const XSelectionServer&) = delete;
    XSelectionServer& operator=(const XSelectionServer&) = delete;

    // Makes `utf8` the clipboard's text: true once the selection is this
    // server's; false when it could not take it in time (the text is then
    // dropped, and the selection left alone). Any one thread.
    bool own(const QByteArray& utf8);
    Held held() const;
    // The window that owns the selection for this server.
    quint32 window() const;

    class Worker;

private:
    explicit XSelectionServer(std::unique_ptr<Worker> worker);
    std::unique_ptr<Worker> worker_;
};

} // namespace quorvane

#pragma once

// The thread of XSelectionServer and what it keeps: its connection, its
// window, the owned text and the chunked transfers under way. Only the
// thread touches the connection once it runs; the GUI thread hands it texts
// and the stop through the mutex and a pipe that wakes its poll().

#include "components/clipboard/XSelectionServer.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace quorvane {

class XSelectionServer::Worker {
public:
    using Clock = std::chrono::steady_clock;

    enum Atom {
        clipboard,
        targets,
        multiple,
        timestamp,
        incr,
        utf8String,
        text,
        textPlainUtf8,
        textPlain,
        atomPair,
        clipboardManager,
        saveTargets,
        ownProperty,
        savedProperty,
        atomCount
    };

    explicit Worker(const Options& options);
    ~Worker();
    // Connects, interns the atoms and makes the window: false when the
    // display cannot be reached. Before the thread runs.
    bool connect();
    void run();

    // The GUI thread's side.
    bool own(const QByteArray& utf8);
    void stop();
    Held held() const;

private:
    // One owned text; the Latin-1 form is made on the first request for it.
    struct Text {
        QByteArray utf8;
        std::optional<QByteArray> latin1;
    };
    // A chunked (INCR) transfer to one reader's property.
    struct Transfer {
        xcb_window_t window = XCB_NONE;
        xcb_atom_t property = XCB_NONE;
        xcb_atom_t type = XCB_NONE;
        QByteArray bytes;
        qsizetype offset = 0;
        Clock::time_point deadline;
    };

    xcb_atom_t atom(Atom a) const { return atoms_[a]; }
    void wake();
    void takeCommands();
    void startOwning(const QByteArray& utf8);
    void finishOwning(xcb_timestamp_t time);
    bool startHandOver();
    void handle(xcb_generic_event_t* event);
    void publishHeld();
    int pollTimeoutMs() const;

    // Answers (XSelectionReplies.cpp).
    void answer(const xcb_selection_request_event_t& request);
    bool convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property);
    bool convertMultiple(xcb_window_t requestor, xcb_atom_t property);
    bool send(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type, const QByteArray& bytes);
    void advance(xcb_window_t window, xcb_atom_t property);
    void dropTransfers(xcb_window_t window);
    void expireTransfers();
    void watch(xcb_window_t window, bool on);

    const Options options_;
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
    xcb_atom_t atoms_[atomCount] = {};
    int chunkBytes_ = 0;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;

    // The thread's own.
    std::optional<Text> owned_;
    xcb_timestamp_t ownedSince_ = 0;
    std::vector<Transfer> transfers_;
    std::optional<QByteArray> owning_; // waiting for the time to own it at
    quint64 owningRequest_ = 0;
    bool handingOver_ = false;
    bool handedOver_ = false;
    Clock::time_point handOverDeadline_;

    // Shared with the GUI thread.
    mutable std::mutex mutex_;
    std::condition_variable answered_;
    std::optional<QByteArray> request_;
    quint64 requested_ = 0; // own() calls made
    quint64 answeredUpTo_ = 0;
    quint64 givenUpUpTo_ = 0; // own() calls that stopped waiting
    bool ownedAsked_ = false; // the answer to the last own()
    bool stopping_ = false;
    bool failed_ = false;
    Held held_;

    std::thread thread_;
    friend class XSelectionServer;
};

} // namespace quorvane

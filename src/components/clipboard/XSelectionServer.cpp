/*
 * Owns the X11 clipboard from a thread with its own connection, so that readers are served
 * whatever the other threads do. own() leaves a text under mutex_, wakes the thread through a pipe
 * and waits; the thread asks the server for a timestamp, takes the selection in finishOwning() and
 * reports back. Each pass of run() takes commands, handles events, expires transfers, publishes a
 * snapshot, flushes and polls. Stopping first offers the text to a clipboard manager. Requests,
 * answers and the snapshot are shared under mutex_; the connection belongs to the thread once it
 * runs.
 */
#include "components/clipboard/XSelectionServer.h"

#include "components/clipboard/XSelectionWorker.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace quorvane {

namespace {

// connect() stores the atom of entry n in atoms_[n], so the order must match the atom indexes. A
// missing entry would be a null pointer whose length connect() measures.
constexpr const char* kAtomNames[XSelectionServer::Worker::atomCount] = {"CLIPBOARD",
                                                                         "TARGETS",
                                                                         "MULTIPLE",
                                                                         "TIMESTAMP",
                                                                         "INCR",
                                                                         "UTF8_STRING",
                                                                         "TEXT",
                                                                         "text/plain;charset=utf-8",
                                                                         "text/plain",
                                                                         "ATOM_PAIR",
                                                                         "CLIPBOARD_MANAGER",
                                                                         "SAVE_TARGETS",
                                                                         "_QUORVANE_OWNED_AT",
                                                                         "_QUORVANE_SAVED"};

// A poll() while nothing is due: the stop and new texts wake it at once.
constexpr int kIdlePollMs = 1000;

} // namespace

// Connects on the caller's thread, so that a failure gives null before any thread exists; the
// Worker's destructor then releases what was opened.
std::unique_ptr<XSelectionServer> XSelectionServer::start(const Options& options) {
    auto worker = std::make_unique<Worker>(options);
    if (!worker->connect()) return nullptr;
    Worker* w = worker.get();
    // The pointer stays valid when the unique_ptr moves on: only ownership changes hands, not the
    // Worker's address.
    w->thread_ = std::thread([w] { w->run(); });
    return std::unique_ptr<XSelectionServer>(new XSelectionServer(std::move(worker)));
}

XSelectionServer::XSelectionServer(std::unique_ptr<Worker> worker)
    : worker_(std::move(worker)) {}

// Blocks until the thread has ended, which includes a hand-over to the clipboard manager or its
// timeout.
XSelectionServer::~XSelectionServer() {
    worker_->stop();
}

bool XSelectionServer::own(const QByteArray& utf8) {
    return worker_->own(utf8);
}

XSelectionServer::Held XSelectionServer::held() const {
    return worker_->held();
}

// Needs no lock: connect() sets window_ before the thread starts.
quint32 XSelectionServer::window() const {
    return worker_->window_;
}

XSelectionServer::Worker::Worker(const Options& options)
    : options_(options) {}

XSelectionServer::Worker::~Worker() {
    // The thread uses the connection and the pipe, so it must end before they are closed.
    if (thread_.joinable()) thread_.join();
    if (connection_) xcb_disconnect(connection_);
    if (wakeRead_ >= 0) ::close(wakeRead_);
    if (wakeWrite_ >= 0) ::close(wakeWrite_);
}

bool XSelectionServer::Worker::connect() {
    int screenNumber = 0;
    // A null name makes xcb use DISPLAY. xcb_connect() gives an object even on failure, so the
    // error is asked for separately.
    connection_ = xcb_connect(options_.display.empty() ? nullptr : options_.display.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection_)) return false;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0) return false;
    // All names are sent before the first reply is awaited, which costs one round trip instead of
    // one per name.
    xcb_intern_atom_cookie_t cookies[atomCount];
    for (int a = 0; a < atomCount; ++a)
        cookies[a] = xcb_intern_atom(connection_, 0,
                                     static_cast<uint16_t>(std::char_traits<char>::length(kAtomNames[a])),
                                     kAtomNames[a]);
    bool interned = true;
    for (int a = 0; a < atomCount; ++a) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection_, cookies[a], nullptr);
        // The loop goes on after a failure so that every reply is collected and freed.
        interned = interned && reply;
        if (reply) atoms_[a] = reply->atom;
        std::free(reply);
    }
    if (!interned) return false;
    window_ = xcb_generate_id(connection_);
    // Without this mask the window would not hear of its own property changes, and startOwning()
    // would never get its timestamp.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    const xcb_void_cookie_t made = xcb_create_window_checked(
        connection_, XCB_COPY_FROM_PARENT, window_, screens.data->root, 0, 0, 1, 1, 0,
        XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    if (xcb_generic_error_t* error = xcb_request_check(connection_, made)) {
        std::free(error);
        return false;
    }
    // A request takes at most this many bytes; a chunk leaves room for its header.
    const auto requestBytes = static_cast<qint64>(xcb_get_maximum_request_length(connection_)) * 4;
    // The length is counted in units of four bytes: 65535 units are 262140 bytes, so a chunk may
    // have 262076 unless the option is smaller. The inner max() keeps the upper bound from falling
    // below 1024, as clamp() requires.
    chunkBytes_ =
        static_cast<int>(std::clamp<qint64>(requestBytes - 64, 1024, std::max(options_.chunkBytes, 1024)));
    int pipeEnds[2];
    // Non-blocking at both ends: wake() may run with mutex_ held and must not stall, and
    // takeCommands() reads until the pipe is empty.
    if (::pipe2(pipeEnds, O_NONBLOCK | O_CLOEXEC) != 0) return false;
    wakeRead_ = pipeEnds[0];
    wakeWrite_ = pipeEnds[1];
    return true;
}

void XSelectionServer::Worker::wake() {
    const char byte = 1;
    // A full pipe already wakes the thread.
    while (::write(wakeWrite_, &byte, 1) < 0 && errno == EINTR) {
    }
}

// Each call draws a number and waits until the thread has answered up to it. A newer text replaces
// one not yet picked up: if calls 5 and 6 overlap and only 6 is answered, call 5 wakes as well but
// returns false.
bool XSelectionServer::Worker::own(const QByteArray& utf8) {
    std::unique_lock lock(mutex_);
    if (failed_ || stopping_) return false;
    request_ = utf8;
    const quint64 mine = ++requested_;
    wake();
    const bool done = answered_.wait_for(lock, std::chrono::milliseconds(options_.ownTimeoutMs),
                                         [&] { return answeredUpTo_ >= mine || failed_; });
    if (!done || failed_) {
        // The thread must not take the selection after the caller has gone
        // another way (Qt's clipboard).
        givenUpUpTo_ = mine;
        // Withdraws only this call's text; a newer caller's stays. If the thread has already
        // picked it up, givenUpUpTo_ tells finishOwning() instead.
        if (request_ && requested_ == mine) request_.reset();
        return false;
    }
    return answeredUpTo_ == mine && ownedAsked_;
}

void XSelectionServer::Worker::stop() {
    {
        // The lock must be released before the join, because run() takes it on its way out.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    if (thread_.joinable()) thread_.join();
}

XSelectionServer::Held XSelectionServer::Worker::held() const {
    std::lock_guard lock(mutex_);
    return held_;
}

void XSelectionServer::Worker::takeCommands() {
    char drained[64];
    // Drained before the request is read: a text that arrives later leaves its own byte in the
    // pipe. The other way round, its wake could be swallowed and the text would wait for the poll
    // to time out.
    while (::read(wakeRead_, drained, sizeof drained) > 0) {
    }
    std::optional<QByteArray> text;
    quint64 id = 0;
    {
        std::lock_guard lock(mutex_);
        if (request_) {
            text = std::move(request_);
            // A moved-from optional still holds a value, so without the reset the next pass would
            // take an empty text.
            request_.reset();
            id = requested_;
        }
    }
    if (text) {
        owningRequest_ = id;
        startOwning(*text);
    }
}

// ICCCM: the selection is taken at a real server time, which a change of
// one of the window's own properties tells.
void XSelectionServer::Worker::startOwning(const QByteArray& utf8) {
    owning_ = utf8;
    // Appending no elements leaves the property as it is, yet the server still sends the
    // PropertyNotify that carries the time.
    xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, atom(ownProperty), XCB_ATOM_INTEGER, 32,
                        0, nullptr);
}

void XSelectionServer::Worker::finishOwning(xcb_timestamp_t time) {
    QByteArray utf8 = std::move(*owning_);
    owning_.reset();
    bool given = false;
    {
        std::lock_guard lock(mutex_);
        // Skips a text whose caller has timed out or that a newer request has replaced; what was
        // owned before then stays.
        given = owningRequest_ <= givenUpUpTo_ || owningRequest_ != requested_;
    }
    bool owner = false;
    if (!given) {
        xcb_set_selection_owner(connection_, window_, atom(clipboard), time);
        // The server silently ignores a claim with an outdated time, so only the owner read back
        // tells whether it worked.
        xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(
            connection_, xcb_get_selection_owner(connection_, atom(clipboard)), nullptr);
        owner = reply && reply->owner == window_;
        std::free(reply);
    }
    if (owner) {
        // The Latin-1 form stays empty until a reader asks convert() for it.
        owned_ = Text{std::move(utf8), std::nullopt};
        ownedSince_ = time;
    }
    // Locked again only now, so that no caller of held() or own() waits on the round trip above.
    std::lock_guard lock(mutex_);
    answeredUpTo_ = std::max(answeredUpTo_, owningRequest_);
    ownedAsked_ = owner;
    answered_.notify_all();
}

// As Qt hands its own clipboard over at its end: the manager is asked to
// save every target (no list given) and reads them from this window.
bool XSelectionServer::Worker::startHandOver() {
    if (!owned_) return false;
    xcb_get_selection_owner_cookie_t ours = xcb_get_selection_owner(connection_, atom(clipboard));
    xcb_get_selection_owner_cookie_t manager = xcb_get_selection_owner(connection_, atom(clipboardManager));
    xcb_get_selection_owner_reply_t* oursReply = xcb_get_selection_owner_reply(connection_, ours, nullptr);
    xcb_get_selection_owner_reply_t* managerReply =
        xcb_get_selection_owner_reply(connection_, manager, nullptr);
    // Asks only if the clipboard is still this window's and a manager is running; otherwise run()
    // ends at once.
    const bool ask =
        oursReply && oursReply->owner == window_ && managerReply && managerReply->owner != XCB_NONE;
    std::free(oursReply);
    std::free(managerReply);
    if (!ask) return false;
    xcb_delete_property(connection_, window_, atom(savedProperty));
    xcb_convert_selection(connection_, window_, atom(clipboardManager), atom(saveTargets),
                          atom(savedProperty), XCB_CURRENT_TIME);
    // advance() moves this deadline on with each chunk, so a long text is not cut off while the
    // manager keeps reading.
    handOverDeadline_ = Clock::now() + std::chrono::milliseconds(options_.handOverTimeoutMs);
    return true;
}

void XSelectionServer::Worker::handle(xcb_generic_event_t* event) {
    // The top bit marks events sent by another client, as a manager's SelectionNotify is;
    // unmasked, the hand-over's answer would match no case.
    switch (event->response_type & ~0x80) {
    case 0: { // an error: a reader's window that has gone
        const auto* error = reinterpret_cast<xcb_generic_error_t*>(event);
        if (error->error_code == XCB_WINDOW) dropTransfers(error->resource_id);
        break;
    }
    case XCB_SELECTION_REQUEST:
        answer(*reinterpret_cast<xcb_selection_request_event_t*>(event));
        break;
    case XCB_SELECTION_CLEAR: {
        const auto* clear = reinterpret_cast<xcb_selection_clear_event_t*>(event);
        // Another client has taken the clipboard. transfers_ is left alone, so reads already under
        // way can finish.
        if (clear->owner == window_ && clear->selection == atom(clipboard)) owned_.reset();
        break;
    }
    case XCB_SELECTION_NOTIFY: {
        const auto* notify = reinterpret_cast<xcb_selection_notify_event_t*>(event);
        // Any answer ends the hand-over, whether the manager saved the text or refused.
        if (notify->requestor == window_ && notify->selection == atom(clipboardManager)) handedOver_ = true;
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
        if (change->window == window_) {
            // If a second text came before the first notify, that notify finishes the newer one
            // and the later notify finds owning_ empty.
            if (change->atom == atom(ownProperty) && owning_) finishOwning(change->time);
        } else if (change->state == XCB_PROPERTY_DELETE) {
            // A reader deletes the property once it has read a chunk, which calls for the next
            // one.
            advance(change->window, change->atom);
        }
        break;
    }
    case XCB_DESTROY_NOTIFY:
        dropTransfers(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
        break;
    default:
        break;
    }
}

// Copies the thread's state for held(), which therefore sees it as of the last pass.
void XSelectionServer::Worker::publishHeld() {
    Held now;
    now.owner = owned_.has_value();
    if (owned_) now.bytes = owned_->utf8.size() + (owned_->latin1 ? owned_->latin1->size() : 0);
    now.transfers = static_cast<int>(transfers_.size());
    std::lock_guard lock(mutex_);
    held_ = now;
}

int XSelectionServer::Worker::pollTimeoutMs() const {
    Clock::time_point due = Clock::now() + std::chrono::milliseconds(kIdlePollMs);
    for (const Transfer& t : transfers_)
        due = std::min(due, t.deadline);
    if (handingOver_) due = std::min(due, handOverDeadline_);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
    // The cast drops fractions, so one is added: 2.7 ms left gives 3, not 2, and the poll does not
    // wake just before the deadline and spin. An overdue deadline gives 0.
    return static_cast<int>(std::clamp<long long>(ms + 1, 0, kIdlePollMs));
}

void XSelectionServer::Worker::run() {
    for (;;) {
        takeCommands();
        bool stopping = false;
        {
            std::lock_guard lock(mutex_);
            stopping = stopping_;
        }
        // Entered once. The loop then keeps running, because the manager reads the text through
        // ordinary selection requests.
        if (stopping && !handingOver_) {
            if (!startHandOver()) break;
            handingOver_ = true;
        }
        // Emptied before poll(): xcb may already have read events into its own queue while waiting
        // for a reply, and the socket would not signal those.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            handle(event);
            std::free(event);
        }
        if (xcb_connection_has_error(connection_)) break;
        expireTransfers();
        if (handingOver_ && (handedOver_ || Clock::now() >= handOverDeadline_)) break;
        publishHeld();
        // Requests sit in xcb's buffer until flushed; without this a reader could wait out the
        // whole poll for its answer.
        xcb_flush(connection_);
        pollfd fds[2] = {{xcb_get_file_descriptor(connection_), POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        ::poll(fds, 2, pollTimeoutMs());
    }
    owned_.reset();
    transfers_.clear();
    publishHeld();
    std::lock_guard lock(mutex_);
    failed_ = true; // no more texts: own() answers false from now on
    // Releases callers still waiting in own(); they see failed_ and return false.
    answeredUpTo_ = requested_;
    ownedAsked_ = false;
    answered_.notify_all();
}

} // namespace quorvane

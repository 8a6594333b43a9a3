// XSelectionServer's answers to readers: the targets, MULTIPLE and the
// chunked (INCR) transfers.

#include "components/clipboard/Latin1Text.h"
#include "components/clipboard/XSelectionWorker.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace quorvane {

namespace {

uint32_t count(qsizetype n) {
    return static_cast<uint32_t>(std::min<qsizetype>(n, std::numeric_limits<uint32_t>::max()));
}

} // namespace

void XSelectionServer::Worker::answer(const xcb_selection_request_event_t& request) {
    // Obsolete readers name no property: the target is the property then.
    const xcb_atom_t property = request.property == XCB_NONE ? request.target : request.property;
    // ICCCM lets an owner refuse a request timed before it took the selection;
    // Qt times its reads with the last event it saw, which may come before a
    // copy that a worker made, so every time is served.
    bool done = false;
    if (owned_ && request.owner == window_ && request.selection == atom(clipboard)) {
        done = request.target == atom(multiple)
                   ? request.property != XCB_NONE && convertMultiple(request.requestor, request.property)
                   : convert(request.requestor, request.target, property);
    }
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = done ? property : XCB_NONE;
    xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
}

bool XSelectionServer::Worker::convert(xcb_window_t requestor, xcb_atom_t target, xcb_atom_t property) {
    if (target == atom(targets)) {
        const xcb_atom_t offered[] = {atom(targets),       atom(multiple),  atom(timestamp), atom(utf8String),
                                      atom(textPlainUtf8), atom(textPlain), XCB_ATOM_STRING, atom(text)};
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_ATOM, 32,
                            std::size(offered), offered);
        return true;
    }
    if (target == atom(timestamp)) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, XCB_ATOM_INTEGER, 32, 1,
                            &ownedSince_);
        return true;
    }
    if (target == atom(utf8String) || target == atom(textPlainUtf8) || target == atom(textPlain))
        return send(requestor, property, target, owned_->utf8);
    if (target == XCB_ATOM_STRING || target == atom(text)) {
        // TEXT lets the owner choose: Latin-1 too, as STRING says.
        if (!owned_->latin1) owned_->latin1 = latin1FromUtf8(owned_->utf8);
        return send(requestor, property, XCB_ATOM_STRING, *owned_->latin1);
    }
    return false;
}

// ICCCM: the property holds pairs of target and property; a pair that
// could not be converted gets None for its property.
bool XSelectionServer::Worker::convertMultiple(xcb_window_t requestor, xcb_atom_t property) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, requestor, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16),
        nullptr);
    if (!reply || reply->format != 32) {
        std::free(reply);
        return false;
    }
    const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    std::vector<xcb_atom_t> pairs(values, values + xcb_get_property_value_length(reply) / 4);
    const xcb_atom_t type = reply->type;
    std::free(reply);
    pairs.resize(pairs.size() / 2 * 2);
    for (std::size_t i = 0; i < pairs.size(); i += 2)
        if (pairs[i] == atom(multiple) || pairs[i + 1] == XCB_NONE ||
            !convert(requestor, pairs[i], pairs[i + 1]))
            pairs[i + 1] = XCB_NONE;
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, type, 32,
                        count(pairs.size()), pairs.data());
    return true;
}

bool XSelectionServer::Worker::send(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type,
                                    const QByteArray& bytes) {
    if (bytes.size() <= chunkBytes_) {
        xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                            count(bytes.size()), bytes.constData());
        return true;
    }
    // ICCCM's INCR: the reader is watched before it can see the property,
    // and each chunk follows its deletion of the last one.
    std::erase_if(transfers_,
                  [&](const Transfer& t) { return t.window == requestor && t.property == property; });
    watch(requestor, true);
    const uint32_t size = count(bytes.size());
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, atom(incr), 32, 1, &size);
    transfers_.push_back({requestor, property, type, bytes, 0,
                          Clock::now() + std::chrono::milliseconds(options_.transferTimeoutMs)});
    return true;
}

void XSelectionServer::Worker::advance(xcb_window_t window, xcb_atom_t property) {
    const auto t = std::find_if(transfers_.begin(), transfers_.end(), [&](const Transfer& x) {
        return x.window == window && x.property == property;
    });
    if (t == transfers_.end()) return;
    const qsizetype n = std::min<qsizetype>(chunkBytes_, t->bytes.size() - t->offset);
    // The last chunk is followed by an empty one, which ends the transfer.
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, window, property, t->type, 8, count(n),
                        t->bytes.constData() + t->offset);
    const auto now = Clock::now();
    if (handingOver_)
        handOverDeadline_ =
            std::max(handOverDeadline_, now + std::chrono::milliseconds(options_.handOverTimeoutMs));
    if (n == 0) {
        transfers_.erase(t);
        watch(window, false);
        return;
    }
    t->offset += n;
    t->deadline = now + std::chrono::milliseconds(options_.transferTimeoutMs);
}

void XSelectionServer::Worker::dropTransfers(xcb_window_t window) {
    const auto dropped = std::erase_if(transfers_, [&](const Transfer& t) { return t.window == window; });
    if (dropped > 0) watch(window, false);
}

void XSelectionServer::Worker::expireTransfers() {
    const auto now = Clock::now();
    std::vector<xcb_window_t> gone;
    std::erase_if(transfers_, [&](const Transfer& t) {
        if (t.deadline > now) return false;
        gone.push_back(t.window);
        return true;
    });
    for (xcb_window_t window : gone)
        watch(window, false);
}

// The reader's window tells this connection of its property deletions and
// of its end while a transfer to it is under way.
void XSelectionServer::Worker::watch(xcb_window_t window, bool on) {
    if (!on && std::any_of(transfers_.begin(), transfers_.end(),
                           [&](const Transfer& t) { return t.window == window; }))
        return;
    const uint32_t events = on ? XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY : 0;
    xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &events);
}

} // namespace quorvane

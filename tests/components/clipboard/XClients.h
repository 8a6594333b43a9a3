#pragma once

// The clipboard tests' X11 world: a display of their own (Xvfb), xclip as
// another program reading or taking the clipboard, a reader that asks for a
// chunked (INCR) transfer and then stops, and a clipboard manager that saves
// the clipboard when its owner asks (SAVE_TARGETS), both written against xcb.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <thread>
#include <xcb/xcb.h>

namespace quorvane::test {

// The text targets a program may ask for, and whether the answer is the
// text's Latin-1 form (else its UTF-8 bytes).
struct TextTarget {
    const char* target;
    bool latin1;
};
inline constexpr TextTarget kTextTargets[] = {{"UTF8_STRING", false},
                                              {"text/plain;charset=utf-8", false},
                                              {"text/plain", false},
                                              {"STRING", true},
                                              {"TEXT", true}};

// Xvfb on a free display; name() is empty when it could not start.
class TestDisplay {
public:
    TestDisplay() {
        if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) return;
        // Xvfb picks a free display itself and writes its number once it listens.
        xvfb_.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                     QStringLiteral("tcp")});
        QByteArray number;
        while (!number.contains('\n') && xvfb_.waitForReadyRead(10000))
            number += xvfb_.readAllStandardOutput();
        if (number.trimmed().isEmpty()) return;
        name_ = QStringLiteral(":") + QString::fromLatin1(number.trimmed());
    }
    ~TestDisplay() {
        xvfb_.terminate();
        if (!xvfb_.waitForFinished(5000)) xvfb_.kill();
        xvfb_.waitForFinished(5000);
    }
    QString name() const { return name_; }
    std::string std() const { return name_.toStdString(); }

private:
    QProcess xvfb_;
    QString name_;
};

inline bool haveXclip() {
    return !QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty();
}

// What another program reads as the clipboard's `target`: nullopt when
// xclip failed or had nothing after `waitMs`.
inline std::optional<QByteArray> xclipRead(const QString& display, const QString& target,
                                           int waitMs = 20000) {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-display"), display, QStringLiteral("-o"), QStringLiteral("-selection"),
                 QStringLiteral("clipboard"), QStringLiteral("-t"), target});
    QByteArray out;
    QElapsedTimer clock;
    clock.start();
    while (xclip.state() != QProcess::NotRunning && clock.elapsed() < waitMs) {
        xclip.waitForReadyRead(200);
        out += xclip.readAllStandardOutput();
    }
    if (xclip.state() != QProcess::NotRunning) {
        xclip.kill();
        xclip.waitForFinished(5000);
        return std::nullopt;
    }
    out += xclip.readAllStandardOutput();
    if (xclip.exitStatus() != QProcess::NormalExit || xclip.exitCode() != 0) return std::nullopt;
    return out;
}

// Another program that takes the clipboard with `text` and serves it until
// it is stopped.
class XclipOwner {
public:
    XclipOwner(const QString& display, const QByteArray& text) {
        xclip_.start(QStringLiteral("xclip"),
                     {QStringLiteral("-display"), display, QStringLiteral("-i"), QStringLiteral("-quiet"),
                      QStringLiteral("-selection"), QStringLiteral("clipboard")});
        xclip_.waitForStarted(10000);
        xclip_.write(text);
        xclip_.closeWriteChannel();
    }
    ~XclipOwner() {
        xclip_.kill();
        xclip_.waitForFinished(5000);
    }

private:
    QProcess xclip_;
};

inline xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return atom;
}

// An unmapped window of a connection of its own, which waits for its events.
class XClient {
public:
    explicit XClient(const std::string& display) {
        connection_ = xcb_connect(display.c_str(), nullptr);
        if (xcb_connection_has_error(connection_)) return;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        window_ = xcb_generate_id(connection_);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        xcb_flush(connection_);
    }
    ~XClient() { disconnect(); }
    bool connected() const { return connection_ && !xcb_connection_has_error(connection_); }
    void disconnect() {
        if (connection_) xcb_disconnect(connection_);
        connection_ = nullptr;
    }
    xcb_connection_t* connection() const { return connection_; }
    xcb_window_t window() const { return window_; }
    // The next event of `type`, or nullptr after `waitMs`.
    std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> next(uint8_t type, int waitMs) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
        while (std::chrono::steady_clock::now() < until) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                if ((event->response_type & ~0x80) == type) return {event, &std::free};
                std::free(event);
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            ::poll(&fd, 1, 50);
        }
        return {nullptr, &std::free};
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_window_t window_ = XCB_NONE;
};

// The bytes of `property` on the reader's window.
inline QByteArray propertyBytes(XClient& reader, xcb_atom_t property) {
    xcb_connection_t* c = reader.connection();
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, reader.window(), property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 20), nullptr);
    QByteArray bytes;
    if (reply)
        bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                           xcb_get_property_value_length(reply));
    std::free(reply);
    return bytes;
}

// Asks for the clipboard's UTF8_STRING and reads only the answer's type:
// "INCR" for a chunked transfer, which it then never takes.
inline QByteArray askAndStop(XClient& reader) {
    xcb_connection_t* c = reader.connection();
    const xcb_atom_t property = internAtom(c, "READ_HERE");
    xcb_convert_selection(c, reader.window(), internAtom(c, "CLIPBOARD"), internAtom(c, "UTF8_STRING"),
                          property, XCB_CURRENT_TIME);
    xcb_flush(c);
    if (!reader.next(XCB_SELECTION_NOTIFY, 10000)) return {};
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, reader.window(), property, XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr);
    QByteArray type;
    if (reply) {
        xcb_get_atom_name_reply_t* name =
            xcb_get_atom_name_reply(c, xcb_get_atom_name(c, reply->type), nullptr);
        if (name) type = QByteArray(xcb_get_atom_name_name(name), xcb_get_atom_name_name_length(name));
        std::free(name);
    }
    std::free(reply);
    return type;
}

// A clipboard manager: owns CLIPBOARD_MANAGER and, asked to SAVE_TARGETS,
// reads the clipboard's UTF8_STRING with xclip before it answers.
class TestClipboardManager {
public:
    explicit TestClipboardManager(const TestDisplay& display)
        : display_(display.name())
        , client_(display.std()) {
        xcb_connection_t* c = client_.connection();
        saveTargets_ = internAtom(c, "SAVE_TARGETS");
        const xcb_atom_t manager = internAtom(c, "CLIPBOARD_MANAGER");
        xcb_set_selection_owner(c, client_.window(), manager, XCB_CURRENT_TIME);
        xcb_flush(c);
        thread_ = std::thread([this] { serve(); });
    }
    ~TestClipboardManager() {
        stop_ = true;
        thread_.join();
    }
    bool asked() const { return asked_; }
    // What it saved, once it has answered.
    std::optional<QByteArray> saved() const { return answered_ ? saved_ : std::nullopt; }

private:
    void serve() {
        while (!stop_) {
            auto event = client_.next(XCB_SELECTION_REQUEST, 100);
            if (!event) continue;
            const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event.get());
            if (request->target != saveTargets_) continue;
            asked_ = true;
            saved_ = xclipRead(display_, QStringLiteral("UTF8_STRING"));
            xcb_selection_notify_event_t notify{};
            notify.response_type = XCB_SELECTION_NOTIFY;
            notify.time = request->time;
            notify.requestor = request->requestor;
            notify.selection = request->selection;
            notify.target = request->target;
            notify.property = saved_ ? request->property : XCB_NONE;
            // Answered before the owner hears it, which may end at once.
            answered_ = true;
            xcb_send_event(client_.connection(), 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&notify));
            xcb_flush(client_.connection());
        }
    }

    QString display_;
    XClient client_;
    xcb_atom_t saveTargets_ = XCB_NONE;
    std::optional<QByteArray> saved_;
    std::atomic<bool> asked_{false};
    std::atomic<bool> answered_{false};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace quorvane::test

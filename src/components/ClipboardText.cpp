/*
 * Puts text on the clipboard as UTF-8 by one of two ways. setClipboardUtf8 first offers the bytes
 * to a selection server kept for the whole process, which takes only large texts on X11; whenever
 * that declines or fails, Qt's clipboard gets them as MIME data.
 */
#include "components/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

#ifdef QUORVANE_HAVE_XCB
#include "components/clipboard/XSelectionServer.h"

#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>
#endif

namespace quorvane {

namespace {

#ifdef QUORVANE_HAVE_XCB
// The process's selection server, started on the first large copy and
// ended with the application, which hands its text to a clipboard manager.
class SelectionServerHolder : public QObject {
public:
    SelectionServerHolder(std::unique_ptr<XSelectionServer> server, QObject* parent)
        : QObject(parent)
        , server_(std::move(server)) {}
    XSelectionServer& server() { return *server_; }

private:
    std::unique_ptr<XSelectionServer> server_;
};

// Whether Qt's own X connection sees `window` own the clipboard: the server
// connects to $DISPLAY, and Qt may have been given another display.
bool qtSeesOwner(quint32 window) {
#if QT_CONFIG(xcb)
    // Null when Qt does not run on X11, and the answer is then no.
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return false;
    // The length passed leaves out the terminating zero. The 1 asks for an existing atom only,
    // without creating one.
    constexpr char kClipboard[] = "CLIPBOARD";
    xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, sizeof kClipboard - 1, kClipboard), nullptr);
    xcb_get_selection_owner_reply_t* owner =
        atom ? xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                             nullptr)
             : nullptr;
    // A missing reply counts as not seen. Replies belong to the caller, and free accepts null.
    const bool seen = owner && owner->owner == window;
    std::free(owner);
    std::free(atom);
    return seen;
#else
    Q_UNUSED(window);
    return false;
#endif
}

// True means the server now owns the clipboard; on false the caller must hand the text to Qt. A
// text of 1048575 bytes is still left to Qt, one of 1048576 is not.
bool servedBySelectionServer(const QByteArray& utf8) {
    if (utf8.size() < kSelfServedClipboardBytes || QGuiApplication::platformName() != QStringLiteral("xcb"))
        return false;
    // Becomes null when the application deletes the holder, its child.
    static QPointer<SelectionServerHolder> holder;
    // Once set, it holds for the rest of the process, so the server is not started again in vain.
    static bool otherDisplay = false;
    if (otherDisplay) return false;
    const bool started = !holder;
    if (!holder) {
        // A failed start is not remembered: the next large copy tries again.
        std::unique_ptr<XSelectionServer> server = XSelectionServer::start({});
        if (!server) return false;
        holder = new SelectionServerHolder(std::move(server), QCoreApplication::instance());
    }
    if (!holder->server().own(utf8)) return false;
    // Checked only after a fresh start, and after own(), since there is no owner to see before it.
    if (started && !qtSeesOwner(holder->server().window())) {
        otherDisplay = true;
        delete holder;
        return false;
    }
    return true;
}
#else
bool servedBySelectionServer(const QByteArray&) {
    return false;
}
#endif

} // namespace

void setClipboardUtf8(const QByteArray& utf8) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    if (servedBySelectionServer(utf8)) return;
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), utf8);
    data->setData(QStringLiteral("text/plain;charset=utf-8"), utf8);
    // The clipboard takes ownership of data.
    clipboard->setMimeData(data);
}

void setClipboardText(const QString& text) {
    setClipboardUtf8(text.toUtf8());
}

} // namespace quorvane

#include "components/ProgressExits.h"

#include <QAbstractNativeEventFilter>
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#if defined(QUORVANE_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace quorvane {

namespace {

#if defined(QUORVANE_HAVE_XCB)
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 1, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}
#endif

// Watches the X server's events for the window manager's WM_DELETE_WINDOW
// message to the dialog's window, which Qt would drop while the dialog shows.
class CloseRequestWatch : public QObject, public QAbstractNativeEventFilter {
public:
    explicit CloseRequestWatch(QProgressDialog* dialog)
        : QObject(dialog)
        , dialog_(dialog)
        , window_(dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr) {
#if defined(QUORVANE_HAVE_XCB)
        // Only the xcb platform has a connection of its own to ask (the
        // offscreen platform answers as X11 too, with none).
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (QGuiApplication::platformName() == QLatin1String("xcb") && x11 && x11->connection()) {
            protocols_ = internAtom(x11->connection(), "WM_PROTOCOLS");
            deleteWindow_ = internAtom(x11->connection(), "WM_DELETE_WINDOW");
        }
#endif
        if (window_) {
            qApp->installNativeEventFilter(this);
            window_->installEventFilter(this);
        }
    }
    ~CloseRequestWatch() override {
        qApp->removeNativeEventFilter(this);
    }

    // A window closed while the work runs (Quit closes every window before
    // the application ends) takes the work with it, as Cancel would; a
    // window the system hides (minimised) does not.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Hide && !event->spontaneous() && dialog_ &&
            dialog_->isVisible())
            emit dialog_->canceled();
        return false;
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (!window_ || !dialog_ || !dialog_->isVisible() || !isCloseRequest(eventType, message))
            return false;
        // Handled once Qt has done with this event: cancel as the dialog's
        // button does (the work stops, the dialog goes), then close.
        QTimer::singleShot(0, window_, [dialog = dialog_, window = window_] {
            if (dialog && dialog->isVisible()) emit dialog->canceled();
            if (dialog) dialog->hide();
            if (window) window->close();
        });
        return false;
    }

private:
    bool isCloseRequest(const QByteArray& eventType, void* message) const {
#if defined(QUORVANE_HAVE_XCB)
        if (eventType != "xcb_generic_event_t" || deleteWindow_ == XCB_ATOM_NONE) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* client = static_cast<const xcb_client_message_event_t*>(message);
        return client->format == 32 && client->type == protocols_ &&
               client->data.data32[0] == deleteWindow_ &&
               client->window == static_cast<xcb_window_t>(window_->winId());
#else
        Q_UNUSED(eventType);
        Q_UNUSED(message);
        return false;
#endif
    }

    QPointer<QProgressDialog> dialog_;
    QPointer<QWidget> window_;
#if defined(QUORVANE_HAVE_XCB)
    xcb_atom_t protocols_ = XCB_ATOM_NONE;
    xcb_atom_t deleteWindow_ = XCB_ATOM_NONE;
#endif
};

} // namespace

void letQuitAndCloseThrough(QProgressDialog* dialog) {
    if (QWidget* parent = dialog->parentWidget())
        for (QAction* action : parent->window()->findChildren<QAction*>())
            if (action->menuRole() == QAction::QuitRole) dialog->addAction(action);
    new CloseRequestWatch(dialog);
}

} // namespace quorvane

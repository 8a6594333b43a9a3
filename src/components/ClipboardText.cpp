#include "components/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

#ifdef QUORVANE_X_SELECTION
#include "components/clipboard/XSelectionServer.h"

#include <memory>
#endif

namespace quorvane {

namespace {

#ifdef QUORVANE_X_SELECTION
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

bool servedBySelectionServer(const QByteArray& utf8) {
    if (utf8.size() < kSelfServedClipboardBytes || QGuiApplication::platformName() != QStringLiteral("xcb"))
        return false;
    static QPointer<SelectionServerHolder> holder;
    if (!holder) {
        // Qt's xcb platform connects to $DISPLAY as well.
        std::unique_ptr<XSelectionServer> server = XSelectionServer::start({});
        if (!server) return false;
        holder = new SelectionServerHolder(std::move(server), QCoreApplication::instance());
    }
    return holder->server().own(utf8);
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
    clipboard->setMimeData(data);
}

void setClipboardText(const QString& text) {
    setClipboardUtf8(text.toUtf8());
}

} // namespace quorvane

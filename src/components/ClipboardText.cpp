#include "components/ClipboardText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quorvane {

void setClipboardUtf8(const QByteArray& utf8) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    auto* data = new QMimeData;
    data->setData(QStringLiteral("text/plain"), utf8);
    data->setData(QStringLiteral("text/plain;charset=utf-8"), utf8);
    clipboard->setMimeData(data);
}

void setClipboardText(const QString& text) {
    setClipboardUtf8(text.toUtf8());
}

} // namespace quorvane

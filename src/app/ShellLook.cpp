#include "app/ShellLook.h"

#if __has_include("components/Icons.h")
#include "components/Icons.h"
#define QUORVANE_HAS_ICON_TABLE 1
#endif

#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace quorvane {

QFont textStyleFont(TextStyle style, const QFont& base, QFont::Weight weight) {
    QFont font = base;
    const qreal size = base.pointSizeF() > 0 ? base.pointSizeF() : 10.0;
    qreal factor = 1.0;
    switch (style) {
    case TextStyle::largeTitle:
        factor = 2.0;
        break;
    case TextStyle::title2:
        factor = 1.5;
        break;
    case TextStyle::headline:
        factor = 1.1;
        if (weight == QFont::Normal) weight = QFont::DemiBold;
        break;
    case TextStyle::callout:
        factor = 1.0;
        break;
    case TextStyle::body:
        factor = 1.05;
        break;
    case TextStyle::caption:
        factor = 0.9;
        break;
    case TextStyle::caption2:
        factor = 0.82;
        break;
    }
    font.setPointSizeF(size * factor);
    font.setWeight(weight);
    return font;
}

void styleLabel(QLabel* label, TextStyle style, const QColor& color, QFont::Weight weight) {
    label->setFont(textStyleFont(style, QApplication::font(), weight));
    if (color.isValid()) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::Text, color);
        label->setPalette(palette);
    }
}

QColor systemColor(SystemColor color) {
    switch (color) {
    case SystemColor::orange:
        return QColor(0xFF, 0x95, 0x00);
    case SystemColor::blue:
        return QColor(0x00, 0x7A, 0xFF);
    case SystemColor::green:
        return QColor(0x34, 0xC7, 0x59);
    case SystemColor::purple:
        return QColor(0xAF, 0x52, 0xDE);
    case SystemColor::cyan:
        return QColor(0x32, 0xAD, 0xE6);
    case SystemColor::red:
        return QColor(0xFF, 0x3B, 0x30);
    case SystemColor::crimson:
        return QColor::fromRgbF(0.78f, 0.12f, 0.32f);
    case SystemColor::indigo:
        return QColor(0x58, 0x56, 0xD6);
    case SystemColor::teal:
        return QColor(0x30, 0xB0, 0xC7);
    case SystemColor::pink:
        return QColor(0xFF, 0x2D, 0x55);
    case SystemColor::brown:
        return QColor(0xA2, 0x84, 0x5E);
    case SystemColor::mint:
        return QColor(0x00, 0xC7, 0xBE);
    case SystemColor::yellow:
        return QColor(0xFF, 0xCC, 0x00);
    }
    return {};
}

namespace {
QPalette paletteOf(const QWidget* widget) {
    return widget ? widget->palette() : QApplication::palette();
}
QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}
} // namespace

QColor accentColor(const QWidget* widget) {
    return paletteOf(widget).color(QPalette::Highlight);
}
QColor secondaryTextColor(const QWidget* widget) {
    return withAlpha(paletteOf(widget).color(QPalette::WindowText), 0.62);
}
QColor tertiaryTextColor(const QWidget* widget) {
    return withAlpha(paletteOf(widget).color(QPalette::WindowText), 0.42);
}
QColor controlBackgroundColor(const QWidget* widget) {
    return paletteOf(widget).color(QPalette::Base);
}
QColor windowBackgroundColor(const QWidget* widget) {
    return paletteOf(widget).color(QPalette::Window);
}

QIcon shellSymbol(const QString& symbolName) {
#ifdef QUORVANE_HAS_ICON_TABLE
    return symbolIcon(symbolName);
#else
    // Stand-ins from the widget style until the bundled icon set is part of the build.
    static const QHash<QString, QStyle::StandardPixmap> kStandIns = {
        {QStringLiteral("arrow.down.doc"), QStyle::SP_ArrowDown},
        {QStringLiteral("xmark.circle.fill"), QStyle::SP_DialogCloseButton},
        {QStringLiteral("exclamationmark.triangle.fill"), QStyle::SP_MessageBoxWarning},
        {QStringLiteral("play.fill"), QStyle::SP_MediaPlay},
        {QStringLiteral("dice"), QStyle::SP_BrowserReload},
        {QStringLiteral("server.rack"), QStyle::SP_DriveNetIcon},
        {QStringLiteral("folder"), QStyle::SP_DirIcon},
        {QStringLiteral("lock.shield"), QStyle::SP_VistaShield},
    };
    const auto it = kStandIns.constFind(symbolName);
    return it == kStandIns.cend() ? QIcon() : QApplication::style()->standardIcon(*it);
#endif
}

QPixmap tintedSymbol(const QString& symbolName, const QColor& color, int size, qreal devicePixelRatio) {
    const QIcon icon = shellSymbol(symbolName);
    const int device = qRound(size * devicePixelRatio);
    QPixmap pixmap(device, device);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        if (icon.isNull()) {
            // No stand-in for this symbol: a dot in its colour.
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            const qreal d = device * 0.55;
            painter.drawEllipse(QRectF((device - d) / 2, (device - d) / 2, d, d));
            painter.end();
            pixmap.setDevicePixelRatio(devicePixelRatio);
            return pixmap;
        }
        icon.paint(&painter, QRect(0, 0, device, device));
#ifdef QUORVANE_HAS_ICON_TABLE
        // The icon set is drawn in one colour; paint it in the requested one.
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(pixmap.rect(), color);
#else
        (void)color; // stand-ins keep their own colours
#endif
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QLabel* makeSymbolLabel(const QString& symbolName, const QColor& color, int size, QWidget* parent) {
    auto* label = new QLabel(parent);
    const qreal ratio = parent ? parent->devicePixelRatioF() : qApp->devicePixelRatio();
    label->setPixmap(tintedSymbol(symbolName, color, size, ratio));
    label->setFixedSize(size, size);
    label->setProperty("symbolName", symbolName);
    return label;
}

} // namespace quorvane

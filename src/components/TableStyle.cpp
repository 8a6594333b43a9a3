#include "components/TableStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPixmap>
#include <vector>

#if __has_include("components/Icons.h")
#include "components/Icons.h"
#define QUORVANE_HAVE_SYMBOL_ICONS 1
#endif

namespace quorvane::tablestyle {

namespace {
QFont scaled(QFont font, double factor) {
    if (font.pointSizeF() > 0)
        font.setPointSizeF(std::max(7.0, font.pointSizeF() * factor));
    else if (font.pixelSize() > 0)
        font.setPixelSize(std::max(9, static_cast<int>(font.pixelSize() * factor)));
    return font;
}
} // namespace

QFont captionFont(const QFont& base) {
    return scaled(base, 0.92);
}

QFont caption2Font(const QFont& base) {
    return scaled(base, 0.8);
}

QFont monospacedCaptionFont(const QFont& base) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    const QFont caption = captionFont(base);
    if (caption.pointSizeF() > 0) font.setPointSizeF(caption.pointSizeF());
    return font;
}

QColor accent(const QPalette& palette) {
    return palette.color(QPalette::Highlight);
}

QColor separator(const QPalette& palette) {
    QColor c = palette.color(QPalette::WindowText);
    c.setAlphaF(0.15f);
    return c;
}

QColor controlBackground(const QPalette& palette) {
    return palette.color(QPalette::Base);
}

QColor secondaryText(const QPalette& palette) {
    QColor c = palette.color(QPalette::WindowText);
    c.setAlphaF(0.6f);
    return c;
}

namespace {

QIcon drawnSymbol(const QString& name) {
    using Path = std::vector<QPointF>;
    std::vector<Path> strokes;
    if (name == u"chevron.up")
        strokes = {{{8, 20}, {16, 12}, {24, 20}}};
    else if (name == u"chevron.down")
        strokes = {{{8, 12}, {16, 20}, {24, 12}}};
    else if (name == u"chevron.left")
        strokes = {{{20, 8}, {12, 16}, {20, 24}}};
    else if (name == u"chevron.right")
        strokes = {{{12, 8}, {20, 16}, {12, 24}}};
    else if (name == u"chevron.left.to.line")
        strokes = {{{22, 8}, {14, 16}, {22, 24}}, {{9, 8}, {9, 24}}};
    else if (name == u"chevron.right.to.line")
        strokes = {{{10, 8}, {18, 16}, {10, 24}}, {{23, 8}, {23, 24}}};
    else if (name != u"magnifyingglass")
        return {};
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QApplication::palette().color(QPalette::WindowText), 3, Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    if (name == u"magnifyingglass") {
        painter.drawEllipse(QPointF(13, 13), 8, 8);
        painter.drawLine(QPointF(19, 19), QPointF(26, 26));
    }
    for (const Path& path : strokes)
        painter.drawPolyline(path.data(), static_cast<int>(path.size()));
    painter.end();
    return QIcon(pixmap);
}

QString themeName(const QString& name) {
    if (name == u"doc.on.doc") return QStringLiteral("edit-copy");
    if (name == u"square.and.arrow.up") return QStringLiteral("document-save-as");
    if (name == u"printer") return QStringLiteral("document-print");
    return {};
}

} // namespace

QIcon symbol(const QString& name) {
#ifdef QUORVANE_HAVE_SYMBOL_ICONS
    QIcon icon = symbolIcon(name);
    if (!icon.isNull()) return icon;
#endif
    QIcon drawn = drawnSymbol(name);
    if (!drawn.isNull()) return drawn;
    const QString theme = themeName(name);
    return theme.isEmpty() ? QIcon() : QIcon::fromTheme(theme);
}

} // namespace quorvane::tablestyle

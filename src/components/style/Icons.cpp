/*
 * Turns symbol names into icons that are drawn from bundled SVG files when they are painted. A
 * name is looked up in a hash built from the constant table; the resulting resource path and an
 * optional fixed colour go into an icon engine. The engine picks its colour at each drawing, puts
 * it into the SVG text and renders that, so icons without a fixed colour follow a change of the
 * application palette. The name hash and the SVG texts are kept in function statics and the
 * finished pixmaps in QPixmapCache; the SVG cache has no lock, which ties the drawing to one
 * thread.
 */
#include "components/style/Icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <array>
#include <optional>

namespace quorvane {

namespace {

// Plain Latin-1 pointers, so that the whole table can be a compile-time constant; symbolTable()
// turns them into QStrings. {"chart.bar", "chart-bar"} becomes the key "chart.bar" with the value
// ":/icons/chart-bar.svg".
struct SymbolMapping {
    const char* symbol;
    const char* file; // under :/icons/, without ".svg"
};

// The one table from symbol names to bundled files. Where the set has no exact
// counterpart the nearest drawing is used (noted beside it).
constexpr std::array kSymbols = {
    // Log types
    SymbolMapping{"chart.bar", "chart-bar"},
    SymbolMapping{"exclamationmark.triangle", "alert-triangle"},
    SymbolMapping{"person.2", "users"},
    SymbolMapping{"person.crop.rectangle", "user-square"},
    SymbolMapping{"gauge.with.needle", "gauge"},
    SymbolMapping{"scroll", "script"},
    SymbolMapping{"ladybug", "bug"},
    SymbolMapping{"network", "network"},
    SymbolMapping{"externaldrive.connected.to.line.below", "cloud-data-connection"}, // box on a bus line
    SymbolMapping{"gearshape.2", "settings-cog"}, // gear with a second gear
    SymbolMapping{"globe", "world"},
    SymbolMapping{"calendar.badge.clock", "calendar-time"},
    SymbolMapping{"globe.badge.chevron.backward", "world-code"}, // globe with angle brackets
    // Navigation and tools
    SymbolMapping{"square.grid.2x2", "layout-grid"},
    SymbolMapping{"stethoscope", "stethoscope"},
    SymbolMapping{"point.3.connected.trianglepath.dotted", "chart-dots-3"},
    SymbolMapping{"chart.bar.xaxis", "chart-gantt"}, // the timeline is a Gantt chart
    SymbolMapping{"list.bullet", "list"},
    SymbolMapping{"cylinder.split.1x2", "database"},
    SymbolMapping{"cylinder", "database"},
    SymbolMapping{"brain.head.profile", "brain"},
    SymbolMapping{"server.rack", "server"},
    SymbolMapping{"plus.circle", "circle-plus"},
    SymbolMapping{"xmark.circle", "circle-x"},
    SymbolMapping{"chevron.right", "chevron-right"},
    SymbolMapping{"calendar", "calendar"},
    // Settings, dialogs and actions
    SymbolMapping{"text.bubble", "message"},
    SymbolMapping{"lock.trianglebadge.exclamationmark", "lock-exclamation"},
    SymbolMapping{"doc.text", "file-text"},
    SymbolMapping{"arrow.down.doc", "file-download"},
    SymbolMapping{"wand.and.stars", "wand"},
    SymbolMapping{"checkmark", "check"},
    SymbolMapping{"chevron.up", "chevron-up"},
    SymbolMapping{"chevron.down", "chevron-down"},
    SymbolMapping{"chevron.left", "chevron-left"},
    SymbolMapping{"chevron.left.to.line", "chevron-left-pipe"},
    SymbolMapping{"chevron.right.to.line", "chevron-right-pipe"},
    SymbolMapping{"magnifyingglass", "search"},
    SymbolMapping{"doc.on.doc", "copy"},
    SymbolMapping{"square.and.arrow.up", "file-export"},
    SymbolMapping{"printer", "printer"},
    SymbolMapping{"checkmark.circle", "circle-check"},
    SymbolMapping{"checkmark.seal", "rosette-discount-check"},
    SymbolMapping{"line.3.horizontal.decrease.circle.fill", "filter"},
    SymbolMapping{"gearshape", "settings"},
    SymbolMapping{"questionmark.circle", "help-circle"},
    // Load Schedules statuses; the filled variants share the outline drawings
    SymbolMapping{"checkmark.circle.fill", "circle-check"},
    SymbolMapping{"xmark.circle.fill", "circle-x"},
    SymbolMapping{"info.circle", "info-circle"},
    SymbolMapping{"info.circle.fill", "info-circle"},
    SymbolMapping{"tag", "tag"},
    // Access log cards and database rows
    SymbolMapping{"link", "link"},
    SymbolMapping{"hand.raised", "hand-stop"},
    SymbolMapping{"lock.fill", "lock"},
    // Event log cards
    SymbolMapping{"exclamationmark.circle", "alert-circle"},
    SymbolMapping{"arrow.clockwise", "rotate-clockwise"},
    // Live server connection
    SymbolMapping{"safari", "compass"}, // the browser's compass
    SymbolMapping{"key", "key"},
    SymbolMapping{"lock.shield", "shield-lock"}, // also the import screen's privacy note
    SymbolMapping{"lock.open", "lock-open"},
    SymbolMapping{"externaldrive", "device-floppy"}, // a storage medium
    SymbolMapping{"folder", "folder"},
    SymbolMapping{"arrow.right", "arrow-right"},
    SymbolMapping{"puzzlepiece.extension", "puzzle"},
    SymbolMapping{"sparkles", "sparkles"},
    SymbolMapping{"flame", "flame"},
    // Model connections and the privacy notes
    SymbolMapping{"plus", "plus"},
    SymbolMapping{"cloud", "cloud"},
    SymbolMapping{"cloud.fill", "cloud"}, // the outline: the set has no filled cloud
    SymbolMapping{"desktopcomputer", "device-desktop"},
    SymbolMapping{"key.fill", "key"},
    SymbolMapping{"trash", "trash"},
    SymbolMapping{"exclamationmark.triangle.fill", "alert-triangle"},
    // Schema import
    SymbolMapping{"doc.badge.plus", "file-plus"},
    SymbolMapping{"tablecells", "table"},
    SymbolMapping{"arrow.triangle.branch", "git-branch"},
    SymbolMapping{"doc.text.magnifyingglass", "file-search"},
    SymbolMapping{"circle.dashed", "circle-dashed"},
    // Admin Console and request log cards; the memory chip is a chip with
    // pins on four sides, the usage arrows have no circle
    SymbolMapping{"cpu", "cpu"},
    SymbolMapping{"memorychip", "cpu-2"},
    SymbolMapping{"person", "user"},
    SymbolMapping{"arrow.up.arrow.down.circle", "arrows-up-down"},
    // Web Publishing and script log screens
    SymbolMapping{"list.number", "list-numbers"},
    SymbolMapping{"curlybraces", "braces"},
    // Help topics and the sample logs
    SymbolMapping{"play.circle", "circle-play"},
    SymbolMapping{"dice", "dice"},
    SymbolMapping{"lightbulb", "bulb"},
    // Log correlation: severities, anomaly kinds, the wizard and its thresholds
    SymbolMapping{"xmark.octagon", "octagon-off"},      // octagon struck through
    SymbolMapping{"xmark.octagon.fill", "octagon-off"}, // outline style only
    SymbolMapping{"waveform.path.ecg", "activity-heartbeat"},
    SymbolMapping{"slider.horizontal.3", "adjustments-horizontal"},
    SymbolMapping{"lightbulb.fill", "bulb"},
    SymbolMapping{"arrow.right.circle", "circle-arrow-right"},
    SymbolMapping{"clock", "clock"},
    SymbolMapping{"chart.line.uptrend.xyaxis", "trending-up"},
    SymbolMapping{"phone.arrow.up.right", "phone-outgoing"},
    SymbolMapping{"person.2.slash", "users-minus"},
    SymbolMapping{"calendar.badge.exclamationmark", "calendar-exclamation"},
    SymbolMapping{"nosign", "ban"},
    SymbolMapping{"lock", "lock"},
    SymbolMapping{"lock.slash", "lock-off"},
    SymbolMapping{"wifi.slash", "wifi-off"},
    SymbolMapping{"tortoise", "snail"}, // the set's slow animal
    SymbolMapping{"person.badge.clock", "user-exclamation"},
    SymbolMapping{"network.slash", "network-off"},
    SymbolMapping{"bell.badge", "bell-exclamation"},
    SymbolMapping{"list.bullet.rectangle", "list-details"},
    SymbolMapping{"person.badge.key", "user-key"},
    SymbolMapping{"chart.xyaxis.line", "chart-line"},
    SymbolMapping{"square", "square"},
    SymbolMapping{"checkmark.square.fill", "square-check"},
    // Statistics screens
    SymbolMapping{"timer", "stopwatch"},
    SymbolMapping{"person.3", "users-group"},
    SymbolMapping{"bolt", "bolt"},
    SymbolMapping{"phone", "phone"},
    SymbolMapping{"hourglass", "hourglass"},
    SymbolMapping{"internaldrive", "server-2"}, // a drive bay; the set has no internal disk
    SymbolMapping{"square.grid.3x3", "grid-3x3"},
    // Troubleshooter
    SymbolMapping{"arrow.up", "arrow-up"},
    SymbolMapping{"arrow.down", "arrow-down"},
    SymbolMapping{"flame.fill", "flame"},
    SymbolMapping{"number", "hash"},
    SymbolMapping{"chart.line.flattrend.xyaxis", "chart-line"},
};

// Built on the first call and constant afterwards. A symbol entered twice in kSymbols would keep
// its last file here, yet be listed twice by mappedSymbolNames().
const QHash<QString, QString>& symbolTable() {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> t;
        for (const SymbolMapping& m : kSymbols)
            t.insert(QString::fromLatin1(m.symbol),
                     QStringLiteral(":/icons/") + QString::fromLatin1(m.file) + QStringLiteral(".svg"));
        return t;
    }();
    return table;
}

// The SVG text of a resource, read once.
QByteArray svgSource(const QString& resource) {
    // Keyed by resource path and never emptied. The texts are stored as read, still with
    // "currentColor" in them, so one entry serves all colours.
    static QHash<QString, QByteArray> cache;
    if (auto it = cache.constFind(resource); it != cache.cend()) return *it;
    QFile file(resource);
    // A resource that can't be opened is remembered as empty bytes and not tried again;
    // renderSymbol then draws nothing for it.
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    cache.insert(resource, bytes);
    return bytes;
}

// Draws the resource's SVG in `color` into `rect`, keeping its square shape.
void renderSymbol(QPainter& painter, const QRectF& rect, const QString& resource, const QColor& color) {
    // A copy that shares its data with the cache until replace() changes it, so the cached text
    // keeps its "currentColor" for the next colour.
    QByteArray svg = svgSource(resource);
    // HexRgb leaves the alpha out, since "#rrggbb" has no place for it; the painter's opacity
    // carries it below.
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    QSvgRenderer renderer(svg);
    // Empty or malformed SVG leaves the target as it was.
    if (!renderer.isValid()) return;
    // The largest square that fits, centred: a rect of 24 × 16 at the origin gives a side of 16 at
    // (4, 0).
    const qreal side = std::min(rect.width(), rect.height());
    const QRectF square(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplied, not set, so that an opacity the caller already has on the painter still counts:
    // 0.5 there and a colour alpha of 0.4 draw at 0.2.
    painter.setOpacity(painter.opacity() * color.alphaF());
    renderer.render(&painter, square);
    painter.restore();
}

// Holds a path and perhaps a colour, but no image. Qt calls paint() or pixmap() with the mode it
// needs; both ask colorFor() for the colour and end in renderSymbol(), paint() going through
// pixmap() for widgets, pixmaps and images.
class SymbolIconEngine : public QIconEngine {
public:
    SymbolIconEngine(QString resource, std::optional<QColor> color)
        : resource_(std::move(resource))
        , color_(color) {}

    // The palette is the application's, read anew on each call; a palette set on a single widget
    // has no effect on the icon.
    QColor colorFor(QIcon::Mode mode) const {
        const QPalette palette = QGuiApplication::palette();
        if (color_) {
            if (mode == QIcon::Disabled) {
                QColor faded = *color_;
                // Fades relative to the colour's own alpha: an opaque colour goes to 0.4, one at
                // 0.5 to 0.2.
                faded.setAlphaF(faded.alphaF() * 0.4f);
                return faded;
            }
            return *color_;
        }
        switch (mode) {
        case QIcon::Disabled:
            return palette.color(QPalette::Disabled, QPalette::WindowText);
        case QIcon::Selected:
            return palette.color(QPalette::HighlightedText);
        // Normal and Active share the window text colour returned after the switch.
        case QIcon::Normal:
        case QIcon::Active:
            break;
        }
        return palette.color(QPalette::WindowText);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // On screen a cached pixmap saves parsing the SVG on every repaint;
        // PDF and print devices get the vector drawing.
        const QPaintDevice* device = painter->device();
        // A painter without a device counts as unknown and takes the vector branch, so `device` is
        // not null where its pixel ratio is read below.
        const int type = device ? device->devType() : QInternal::UnknownDevice;
        if (type != QInternal::Widget && type != QInternal::Pixmap && type != QInternal::Image) {
            renderSymbol(*painter, rect, resource_, colorFor(mode));
            return;
        }
        // The pixmap is made in device pixels to stay sharp on scaled screens: a 16 × 16 rect at a
        // ratio of 2 asks for 32 × 32, which is then drawn back into the 16 × 16 rect.
        const qreal dpr = device->devicePixelRatioF();
        QPixmap pm = pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state);
        // Setting the ratio detaches this copy, so the pixmap in the cache keeps its ratio of 1.
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, pm);
    }

    // `size` is taken as pixels, with no ratio applied here. The on/off state is ignored: both
    // look the same.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const QColor color = colorFor(mode);
        // The key holds the resolved colour instead of the mode, so modes of equal colour share an
        // entry and a palette change leads to a new one without clearing the cache. The colour is
        // written as eight hex digits with its alpha, which keeps a faded icon apart from the full
        // one: opaque black at 32 × 32 ends in ":ff000000:32x32".
        const QString key = QStringLiteral("qv-symbol:%1:%2:%3x%4")
                                .arg(resource_)
                                .arg(color.rgba(), 8, 16, QLatin1Char('0'))
                                .arg(size.width())
                                .arg(size.height());
        QPixmap pm;
        if (QPixmapCache::find(key, &pm)) return pm;
        pm = QPixmap(size);
        // A new QPixmap has undefined content, and the symbol covers just part of it.
        pm.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the pixmap is shared with the cache and
            // returned.
            QPainter p(&pm);
            renderSymbol(p, QRect(QPoint(0, 0), size), resource_, color);
        }
        // The cache may refuse or later drop the pixmap; nothing depends on its staying there, as
        // a miss draws it again.
        QPixmapCache::insert(key, pm);
        return pm;
    }

    // Reports the square that renderSymbol would fill, so that layouts reserve no blank margin: 24
    // × 16 gives 16 × 16.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    // QIcon asks for a clone when a shared icon has to be detached; the caller owns it. Path and
    // colour are all the state there is to copy.
    QIconEngine* clone() const override { return new SymbolIconEngine(resource_, color_); }
    // Names the kind of engine and is the same for all instances; it has nothing to do with the
    // pixmap cache key.
    QString key() const override { return QStringLiteral("QuorvaneSymbol"); }
    // QIcon::name() returns this, so an icon made here reports its resource path, not its symbol
    // name.
    QString iconName() override { return resource_; }

private:
    QString resource_;
    // Empty means the palette decides by mode; set, it holds in all modes and is faded when
    // disabled.
    std::optional<QColor> color_;
};

// An unknown name gives a null icon instead of an engine that draws nothing, so callers can test
// isNull() and draw something else, as paintSymbol and tintedSymbol do. The QIcon takes ownership
// of the engine.
QIcon makeIcon(const QString& symbolName, std::optional<QColor> color) {
    const QString resource = symbolIconResource(symbolName);
    if (resource.isEmpty()) return {};
    return QIcon(new SymbolIconEngine(resource, color));
}

} // namespace

QString symbolIconResource(const QString& symbolName) {
    // value() yields an empty string for an unknown name and adds no entry to the hash.
    return symbolTable().value(symbolName);
}

// Walks the array, not the hash, because QHash keeps no order.
QStringList mappedSymbolNames() {
    QStringList names;
    for (const SymbolMapping& m : kSymbols)
        names.append(QString::fromLatin1(m.symbol));
    return names;
}

QIcon symbolIcon(const QString& symbolName) {
    return makeIcon(symbolName, std::nullopt);
}

// Passing a colour fills the optional, so a selected icon keeps it too and does not switch to the
// highlighted text colour.
QIcon symbolIcon(const QString& symbolName, const QColor& color) {
    return makeIcon(symbolName, color);
}

} // namespace quorvane

#include "screenwalk/ScreenWalk.h"

#include "ai/AIAssistantState.h"
#include "app/shell/AppLanguage.h"
#include "app/shell/Application.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "app/shell/ScreenRegistry.h"
#include "components/AnalyzingOverlay.h"
#include "components/PaintedText.h"
#include "components/SelectableRowList.h"
#include "components/cards/StatCard.h"
#include "components/charts/ChartViews.h"
#include "components/print/PrintJob.h"
#include "components/print/PrintText.h"
#include "components/print/PrintableTable.h"
#include "components/print/PrintedCells.h"
#include "components/table/DataTableGrid.h"
#include "components/table/DataTableModel.h"
#include "components/table/TableStyle.h"
#include "model/store/DataStore.h"
#include "model/work/ParallelWork.h"
#include "parsers/LogParsers.h"
#include "state/AppState.h"
#include "state/SettingsState.h"
#include "views/access/AccessActivityTable.h"
#include "views/access/AccessLogSections.h"
#include "views/access/AccessLogView.h"
#include "views/correlation/LogCorrelationAnomalyTable.h"
#include "views/correlation/LogCorrelationController.h"
#include "views/correlation/LogCorrelationView.h"
#include "views/shared/PrintAfterRun.h"
#include "views/troubleshooter/TroubleshooterController.h"
#include "views/troubleshooter/TroubleshooterView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QLibraryInfo>
#include <QListView>
#include <QLocale>
#include <QMouseEvent>
#include <QMutex>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStyleOption>
#include <QTabBar>
#include <QTableView>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <queue>

namespace quorvane::inspect {

namespace {

// --- colours ---

double luminance(QRgb rgb) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrastRatio(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 6 && std::abs(qGreen(a) - qGreen(b)) <= 6 &&
           std::abs(qBlue(a) - qBlue(b)) <= 6;
}

// `c` lies between `from` and `to` (exclusive), as the smoothed edge of
// something drawn in `from` over `to` does.
bool onRamp(QRgb c, QRgb from, QRgb to) {
    const double d[3] = {double(qRed(to) - qRed(from)), double(qGreen(to) - qGreen(from)),
                         double(qBlue(to) - qBlue(from))};
    const double v[3] = {double(qRed(c) - qRed(from)), double(qGreen(c) - qGreen(from)),
                         double(qBlue(c) - qBlue(from))};
    const double length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (length == 0) return false;
    const double t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / length;
    if (t <= 0 || t >= 1) return false;
    double distance = 0;
    for (int i = 0; i < 3; ++i)
        distance += (v[i] - t * d[i]) * (v[i] - t * d[i]);
    return distance <= 3 * 8 * 8;
}

// The colour most pixels have; `fallback` when there are none.
QRgb mostFrequent(const QHash<QRgb, int>& counts, QRgb fallback) {
    QRgb colour = fallback;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            colour = it.key();
        }
    return colour;
}

// The contrast of text drawn in `rect` of the window's picture: the most
// frequent colour is the background; the text is the widget's own text
// colour where the picture shows it, else the colour furthest from the
// background (smoothed edges of small text seldom reach the full colour).
// Zero when the rectangle holds only one colour.
double pictureContrast(const QImage& picture, const QRect& rect, QRgb textColour,
                       QRgb* backgroundOut = nullptr) {
    const QRect area = rect.intersected(picture.rect());
    if (area.isEmpty()) return 0;
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        // Counted run by run: most of a line is one colour.
        for (int x = area.left(); x <= area.right();) {
            const QRgb colour = line[x] | 0xff000000u;
            int run = 1;
            while (x + run <= area.right() && (line[x + run] | 0xff000000u) == colour)
                ++run;
            counts[colour] += run;
            x += run;
        }
    }
    QRgb background = mostFrequent(counts, 0);
    const QRgb outer = background;
    if (backgroundOut) *backgroundOut = background;
    double best = 0;
    bool ownColourShown = false;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        best = std::max(best, contrastRatio(it.key(), background));
        ownColourShown = ownColourShown || (it.key() != background && near(it.key(), textColour));
    }
    if (ownColourShown && !near(textColour, background)) {
        // The background right around the text: the most frequent other
        // colour within the box of the text's own pixels (a badge's disc, a
        // chip's fill), not the window beside it.
        QRect box;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x)
                if (near(line[x] | 0xff000000u, textColour)) box |= QRect(x, y, 1, 1);
        }
        QHash<QRgb, int> around;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = box.left(); x <= box.right(); ++x)
                // Smoothed edges of text (and of an icon beside it) blend
                // its colour into the background around it: they are not a
                // background of their own.
                if (const QRgb c = line[x] | 0xff000000u;
                    !near(c, textColour) && !onRamp(c, textColour, outer))
                    ++around[c];
        }
        background = mostFrequent(around, background);
        if (backgroundOut) *backgroundOut = background;
        return contrastRatio(textColour, background);
    }
    return best;
}

// Without a picture of it (below the fold): the widget's text colour against
// the background of the nearest ancestor that paints one.
double paletteContrast(const QWidget& widget, QPalette::ColorRole textRole) {
    const QWidget* filler = &widget;
    while (filler->parentWidget() && !filler->autoFillBackground() && !filler->isWindow())
        filler = filler->parentWidget();
    return contrastRatio(widget.palette().color(textRole).rgb(),
                         filler->palette().color(filler->backgroundRole()).rgb());
}

double pointSizeOf(const QFont& font) {
    if (font.pointSizeF() > 0) return font.pointSizeF();
    // Pixel-sized fonts: at the screen's 96 dpi, 4 px are 3 pt.
    return font.pixelSize() * 72.0 / 96.0;
}

// --- geometry ---

// Some of `rect` (in `widget`'s coordinates) lies outside what the window
// shows of it: beyond the side of a scroll area's viewport, or beyond any
// other ancestor. Content below a vertically scrolling viewport's fold is
// reachable and does not count.
bool isClipped(const QWidget& widget, QRect rect, const QWidget& root) {
    const QWidget* child = &widget;
    while (child != &root && child->parentWidget()) {
        rect.translate(child->pos());
        const QWidget* parent = child->parentWidget();
        const auto* area = parent->parentWidget()
                               ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget())
                               : nullptr;
        const bool isViewport = area && area->viewport() == parent;
        const bool scrollsDown = isViewport && area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
        // A table's columns beyond its side are seen with its own scroll bar,
        // as is what a strip that only scrolls sideways holds.
        const bool scrollsAcross = isViewport &&
                                   area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff &&
                                   (qobject_cast<const QAbstractItemView*>(area) ||
                                    area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff);
        if ((!scrollsAcross && (rect.left() < -1 || rect.right() > parent->width() + 1)) ||
            (!scrollsDown && (rect.top() < -1 || rect.bottom() > parent->height() + 1))) {
            return true;
        }
        // What lies above or below the fold of a scrolling viewport is seen by scrolling.
        if (scrollsDown) {
            const int top = std::clamp(rect.top(), 0, parent->height());
            const int bottom = std::clamp(rect.bottom(), top, std::max(top, parent->height() - 1));
            rect.setTop(top);
            rect.setBottom(bottom);
        }
        if (scrollsAcross) {
            const int left = std::clamp(rect.left(), 0, parent->width());
            const int right = std::clamp(rect.right(), left, std::max(left, parent->width() - 1));
            rect.setLeft(left);
            rect.setRight(right);
        }
        child = parent;
    }
    return false;
}

// Where `rect` of `widget` is in the window's picture, when the window shows it.
QRect shownRect(const QWidget& widget, const QRect& rect, const QWidget& root) {
    const QRect visible = widget.visibleRegion().boundingRect().intersected(rect);
    if (visible.isEmpty()) return {};
    return QRect(widget.mapTo(&root, visible.topLeft()), visible.size());
}

QString className(const QObject& object) {
    return QString::fromLatin1(object.metaObject()->className());
}

QString withoutMnemonic(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) == u'&') text.remove(i, 1); // "&&" keeps one
    return text;
}

int widestLine(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// The whole text is in the tool tip (a widget that elides on purpose).
bool toolTipHolds(const QString& toolTip, const QString& whole) {
    if (toolTip.isEmpty()) return false;
    QTextDocument doc;
    if (Qt::mightBeRichText(toolTip))
        doc.setHtml(toolTip);
    else
        doc.setPlainText(toolTip);
    // Lists show their cells side by side and list them line by line in the
    // tool tip: compare the letters and digits only.
    auto letters = [](const QString& text) {
        QString out;
        for (QChar c : text)
            if (c.isLetterOrNumber()) out += c;
        return out;
    };
    return letters(doc.toPlainText()).contains(letters(whole));
}

// A figure whose unit lost its end with no mark ("10.0 m" of "10.0 ms"): it
// reads as another unit (minutes), whatever a tool tip says.
bool endsInUnitStem(const QString& whole, const QString& shown) {
    const QString start = shown.trimmed();
    const QString all = whole.trimmed();
    if (start.isEmpty() || start.size() >= all.size() || !all.startsWith(start)) return false;
    if (!all.at(start.size()).isLetter()) return false; // the unit goes on past the cut
    qsizetype at = start.size();
    while (at > 0 && start.at(at - 1).isLetter())
        --at;
    if (at == start.size()) return false;
    while (at > 0 && start.at(at - 1).isSpace())
        --at;
    return at > 0 && start.at(at - 1).isDigit();
}

// A figure, date or time cut with no mark so that what shows reads as
// another value: "16.12.20" of "16.12.2024", "8.4" of "8.4 s", "10.0 m" of
// "10.0 ms". A cut ending in "…" tells the reader there is more.
bool readsAsAnotherValue(const QString& whole, const QString& shown) {
    if (endsInUnitStem(whole, shown)) return true;
    const QString all = whole.trimmed();
    const QString start = shown.trimmed();
    if (start.isEmpty() || start.size() >= all.size() || !all.startsWith(start) || !start.back().isDigit())
        return false;
    const QString rest = all.mid(start.size());
    if (rest.at(0).isDigit()) return true;
    if ((rest.at(0) == u'.' || rest.at(0) == u',' || rest.at(0) == u':') && rest.size() > 1 &&
        rest.at(1).isDigit())
        return true;
    // The unit lost whole.
    const QString unit = rest.trimmed().section(u' ', 0, 0);
    return !unit.isEmpty() && (unit.at(0).isLetter() || unit.at(0) == u'%') && looksLikeFigure(all);
}

// Lines of a text broken inside an address ("192.168.10." over "42") with no
// mark at the break: two values to the reader.
bool breaksAddress(const QString& shown) {
    const QStringList lines = QString(shown).replace(QChar::LineSeparator, u'\n').split(u'\n');
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QString before = lines[i].trimmed();
        if (before.isEmpty() || before.endsWith(QChar(0x2026))) continue;
        if (insideAddress(QString(before + lines[i + 1].trimmed()), before.size())) return true;
    }
    return false;
}

// The window as it is on screen, drawn into one picture that is kept for the
// next screen of the same size (a new picture each time costs more than the
// drawing). The texts painted by hand meanwhile are added to `painted`.
const QImage& pictureOf(QWidget& root, std::vector<paintedtext::Report>& painted) {
    static QImage picture;
    if (picture.size() != root.size()) picture = QImage(root.size(), QImage::Format_RGB32);
    const paintedtext::Listener listener = [&](const paintedtext::Report& r) { painted.push_back(r); };
    paintedtext::setListener(&listener);
    root.render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    paintedtext::setListener(nullptr);
    return picture;
}

// The texts painted under `root` that its scroll areas hold beyond their
// viewports (below the fold): each area's whole page painted into nothing.
void paintedBeyondFolds(QWidget& root, std::vector<paintedtext::Report>& painted) {
    const paintedtext::Listener listener = [&](const paintedtext::Report& r) { painted.push_back(r); };
    for (QScrollArea* area : root.findChildren<QScrollArea*>()) {
        QWidget* page = area->widget();
        if (!area->isVisible() || !page || !page->isVisible()) continue;
        if (page->width() <= area->viewport()->width() && page->height() <= area->viewport()->height())
            continue;
        // Recorded, not drawn: cheaper than a picture of the whole page.
        QPicture record;
        paintedtext::setListener(&listener);
        page->render(&record, QPoint(), QRegion(), QWidget::DrawChildren);
        paintedtext::setListener(nullptr);
    }
}

class Recorder {
public:
    Recorder(QWidget& root, QString screen, int step)
        : root_(root)
        , screen_(std::move(screen))
        , step_(step)
        , picture_(pictureOf(root, painted_)) {}

    std::vector<WidgetRecord> records;

    // The texts painted by hand, as widgets are recorded: once each, however
    // often it was painted.
    void recordPainted() {
        paintedBeyondFolds(root_, painted_);
        QSet<QString> seen;
        for (const paintedtext::Report& p : painted_) {
            if (!p.widget || !p.widget->isVisible() || p.text.trimmed().isEmpty()) continue;
            const QRect rect = p.rect.toAlignedRect();
            const bool viewport =
                p.widget->parentWidget() &&
                qobject_cast<const QAbstractScrollArea*>(p.widget->parentWidget()) &&
                static_cast<const QAbstractScrollArea*>(p.widget->parentWidget())->viewport() == p.widget;
            // Scrolled out of a view: seen by scrolling, recorded there.
            if (viewport && !rect.intersects(p.widget->rect())) continue;
            const QString key = QStringLiteral("%1 %2,%3,%4,%5 ")
                                    .arg(quintptr(p.widget))
                                    .arg(rect.x())
                                    .arg(rect.y())
                                    .arg(rect.width())
                                    .arg(rect.height()) +
                                p.text;
            if (seen.contains(key)) continue;
            seen.insert(key);
            records.push_back(paintedRecord(p, rect));
        }
    }

    void visit(QWidget& widget) {
        if (!widget.isVisible() || widget.width() <= 0 || widget.height() <= 0) return;
        if (auto* label = qobject_cast<QLabel*>(&widget))
            recordLabel(*label);
        else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
            recordButton(*button);
        else if (auto* combo = qobject_cast<QComboBox*>(&widget))
            recordCombo(*combo);
        else if (auto* box = qobject_cast<QGroupBox*>(&widget))
            recordGroupBox(*box);
        else if (auto* tabs = qobject_cast<QTabBar*>(&widget))
            recordTabs(*tabs);
        else if (auto* header = qobject_cast<QHeaderView*>(&widget))
            recordHeader(*header);
        if (auto* view = qobject_cast<QAbstractItemView*>(&widget); view && !qobject_cast<QHeaderView*>(view))
            recordCells(*view);
        for (QObject* child : widget.children())
            if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow()) visit(*w);
    }

private:
    WidgetRecord base(const QWidget& widget, const QRect& rect, QPalette::ColorRole textRole) {
        WidgetRecord r;
        r.screen = screen_;
        r.step = step_;
        r.className = className(widget);
        r.name = widget.objectName();
        r.pointSize = pointSizeOf(widget.font());
        r.clipped = isClipped(widget, rect, root_);
        const QRect shown = shownRect(widget, rect, root_);
        r.enabled = widget.isEnabled();
        const QRgb own = widget.palette().color(textRole).rgb() | 0xff000000u;
        QRgb background = 0;
        r.contrast = shown.isEmpty() ? 0 : pictureContrast(picture_, shown, own, &background);
        const bool cellArea = widget.parentWidget() &&
                              qobject_cast<QAbstractItemView*>(widget.parentWidget()) &&
                              static_cast<QAbstractItemView*>(widget.parentWidget())->viewport() == &widget;
        if (shown.isEmpty() && cellArea) {
            r.contrast = contrastRatio(widget.palette().color(QPalette::Text).rgb(),
                                       widget.palette().color(QPalette::Base).rgb());
        } else if (shown.isEmpty()) {
            // Below the fold: the widget drawn alone over the background of
            // the nearest ancestor that paints one.
            const QWidget* filler = &widget;
            while (filler->parentWidget() && !filler->autoFillBackground() && !filler->isWindow())
                filler = filler->parentWidget();
            background = filler->palette().color(filler->backgroundRole()).rgb() | 0xff000000u;
            r.contrast = 1.0;
        }
        // Thin strokes of small text seldom reach their full colour on
        // screen: measure once more from a picture at three times the size
        // (of what lies inside the widget; nothing to picture when none does).
        if (const QRect area = rect.intersected(widget.rect());
            r.contrast >= 1.0 && r.contrast < 4.5 && !area.isEmpty()) {
            QImage large(area.size() * 3, QImage::Format_RGB32);
            large.setDevicePixelRatio(3);
            large.fill(background);
            const_cast<QWidget&>(widget).render(&large, QPoint(), QRegion(area), QWidget::DrawChildren);
            r.contrast = std::max(r.contrast, pictureContrast(large, large.rect(), own));
        }
        if (r.contrast <= 1.0) r.contrast = paletteContrast(widget, textRole);
        return r;
    }

    void recordLabel(QLabel& label) {
        if (label.text().isEmpty()) return;
        const Qt::TextFormat format = label.textFormat();
        const bool rich = format == Qt::RichText || format == Qt::MarkdownText ||
                          (format == Qt::AutoText && Qt::mightBeRichText(label.text()));
        WidgetRecord r = base(label, label.rect(), label.foregroundRole());
        r.rich = rich;
        QTextDocument doc;
        doc.setDefaultFont(label.font());
        if (format == Qt::MarkdownText)
            doc.setMarkdown(label.text());
        else if (rich)
            doc.setHtml(label.text());
        else
            doc.setPlainText(label.text());
        r.text = doc.toPlainText();

        const QRect contents =
            label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
        int room = contents.width();
        if (label.indent() > 0) room -= label.indent();
        bool cut = false;
        if (label.wordWrap() || rich) {
            doc.setDocumentMargin(0);
            doc.setTextWidth(room);
            if (label.wordWrap()) {
                // A word longer than the line cannot wrap.
                int longestWord = 0;
                if (!rich) {
                    const QFontMetrics metrics(label.font());
                    // Between two places where the text may break (spaces, and
                    // between most characters of Japanese).
                    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, r.text);
                    qsizetype from = 0;
                    for (qsizetype at = breaks.toNextBoundary(); at != -1; at = breaks.toNextBoundary()) {
                        longestWord = std::max(
                            longestWord, metrics.horizontalAdvance(r.text.mid(from, at - from).trimmed()));
                        from = at;
                    }
                }
                cut = longestWord > room || doc.idealWidth() > room + 1;
                // Lines lost below the label's foot end in no "…": whatever
                // the tool tip says, the reader sees a sentence stop short.
                r.clipped = r.clipped || (label.hasHeightForWidth() &&
                                          label.heightForWidth(label.width()) > label.height() + 1);
            } else {
                doc.setTextWidth(-1);
                cut = doc.idealWidth() > room + 1;
            }
        } else {
            const QFontMetrics metrics(label.font());
            cut = widestLine(metrics, r.text) > room + 1 ||
                  metrics.height() * (r.text.count(u'\n') + 1) > contents.height() + 2;
        }
        r.cut = cut && !toolTipHolds(label.toolTip(), r.text);
        if (!rich && !label.wordWrap() && !r.text.contains(u'\n'))
            r.ink = inkOf(label, contents, QFontMetrics(label.font()).horizontalAdvance(r.text),
                          QStyle::visualAlignment(label.layoutDirection(), label.alignment()));
        records.push_back(r);
    }

    // Where a line of `advance` pixels aligned so in `room` of `widget` is seen
    // in the window: only the part its scroll areas and other ancestors show
    // (a title scrolled up under the toolbar runs into nothing there).
    QRect inkOf(const QWidget& widget, const QRect& room, int advance, Qt::Alignment alignment) const {
        if (room.isEmpty() || advance <= 0) return {};
        QRect line(room.left(), room.top(), std::min(advance, room.width()), room.height());
        if (alignment & Qt::AlignRight)
            line.moveRight(room.right());
        else if (alignment & Qt::AlignHCenter)
            line.moveLeft(room.left() + (room.width() - line.width()) / 2);
        return shownRect(widget, line, root_);
    }

public:
    // Every popover the screen has open (a window of its own): clipped where
    // any of it lies outside the screen's window.
    void recordPopovers() {
        const QRect window(root_.mapToGlobal(QPoint(0, 0)), root_.size());
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top == &root_ || !top->isVisible() || top->windowType() != Qt::Popup) continue;
            const QWidget* owner = top->parentWidget();
            if (!owner || (owner != &root_ && !root_.isAncestorOf(owner))) continue;
            WidgetRecord r;
            r.screen = screen_;
            r.step = step_;
            r.className = className(*top);
            r.name = top->objectName();
            r.item = QStringLiteral("popover");
            const QWidget* shows = top;
            if (const auto* text = top->findChild<QPlainTextEdit*>()) {
                r.text = text->toPlainText();
                shows = text;
            } else if (const auto* label = top->findChild<QLabel*>()) {
                r.text = label->text();
                shows = label;
            }
            r.text = r.text.section(u'\n', 0, 0).simplified();
            r.pointSize = pointSizeOf(shows->font());
            r.contrast = contrastRatio(shows->palette().color(QPalette::Text).rgb(),
                                       shows->palette().color(QPalette::Base).rgb());
            r.clipped = !window.contains(top->geometry());
            records.push_back(r);
        }
    }

    // Texts on one line whose letters come within a pixel of each other
    // read as one ("2026-12-08 00:23:02Cache-Einbruch").
    void markCrowded() {
        std::vector<WidgetRecord*> inked;
        for (WidgetRecord& r : records)
            if (!r.ink.isEmpty()) inked.push_back(&r);
        std::sort(inked.begin(), inked.end(),
                  [](const WidgetRecord* a, const WidgetRecord* b) { return a->ink.left() < b->ink.left(); });
        for (std::size_t i = 0; i < inked.size(); ++i) {
            for (std::size_t j = i + 1; j < inked.size(); ++j) {
                WidgetRecord& a = *inked[i];
                WidgetRecord& b = *inked[j];
                if (b.ink.left() > a.ink.right() + 2) break;
                const int overlap =
                    std::min(a.ink.bottom(), b.ink.bottom()) - std::max(a.ink.top(), b.ink.top());
                if (overlap < std::min(a.ink.height(), b.ink.height()) / 2) continue;
                if (b.ink.left() < a.ink.left() + 2) continue; // one over the other (a heading's lines)
                a.crowded = b.crowded = true;
            }
        }
    }

private:
    void recordButton(QAbstractButton& button) {
        const QString text = withoutMnemonic(button.text());
        if (text.isEmpty()) return;
        // A button made of laid-out labels (a card) shows its text through
        // them, and they are recorded themselves.
        if (button.layout() && !qobject_cast<QPushButton*>(&button) && !qobject_cast<QToolButton*>(&button))
            return;
        if (auto* tool = qobject_cast<QToolButton*>(&button);
            tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        WidgetRecord r = base(button, button.rect(), button.foregroundRole());
        r.text = text;
        const QFontMetrics metrics(button.font());
        int need = widestLine(metrics, text);
        int room = button.width();
        if (auto* push = qobject_cast<QPushButton*>(&button)) {
            QStyleOptionButton option;
            option.initFrom(push);
            option.text = push->text();
            option.icon = push->icon();
            option.iconSize = push->iconSize();
            if (push->isFlat()) option.features |= QStyleOptionButton::Flat;
            room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
            if (!push->icon().isNull()) need += push->iconSize().width() + 4;
            // A raised button's face is shaded from its button colour.
            if (!push->isFlat() && push->styleSheet().isEmpty())
                r.contrast = contrastRatio(push->palette().color(QPalette::ButtonText).rgb(),
                                           push->palette().color(QPalette::Button).rgb());
        } else {
            // Tool buttons, check boxes, radio buttons: their own hint has no padding beyond the text's
            // needs.
            need = button.sizeHint().width();
        }
        r.cut = need > room + 1 && !toolTipHolds(button.toolTip(), text);
        records.push_back(r);
    }

    void recordCombo(QComboBox& combo) {
        const QString text = combo.currentText();
        if (text.isEmpty()) return;
        WidgetRecord r = base(combo, combo.rect(), QPalette::ButtonText);
        r.text = text;
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        const QRect field =
            combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo);
        int need = QFontMetrics(combo.font()).horizontalAdvance(text);
        if (!combo.itemIcon(combo.currentIndex()).isNull()) need += combo.iconSize().width() + 4;
        r.cut = !combo.isEditable() && need > field.width() + 1;
        records.push_back(r);
    }

    void recordGroupBox(QGroupBox& box) {
        const QString text = withoutMnemonic(box.title());
        if (text.isEmpty()) return;
        WidgetRecord r = base(box, box.rect(), QPalette::WindowText);
        r.text = text;
        r.cut = QFontMetrics(box.font()).horizontalAdvance(text) > box.width();
        records.push_back(r);
    }

    void recordTabs(QTabBar& tabs) {
        for (int i = 0; i < tabs.count(); ++i) {
            if (!tabs.isTabVisible(i) || tabs.tabText(i).isEmpty()) continue;
            const QRect rect = tabs.tabRect(i);
            WidgetRecord r = base(tabs, rect, QPalette::WindowText);
            r.item = QStringLiteral("tab %1").arg(i);
            r.text = withoutMnemonic(tabs.tabText(i));
            // The bar elides a tab narrower than its wish.
            const QFontMetrics metrics(tabs.font());
            r.cut = metrics.horizontalAdvance(r.text) + 8 > rect.width() &&
                    !toolTipHolds(tabs.tabToolTip(i), r.text);
            records.push_back(r);
        }
    }

    void recordHeader(QHeaderView& header) {
        if (!header.model() || header.orientation() != Qt::Horizontal) return;
        const bool dataTable = qobject_cast<DataTableGrid*>(header.parentWidget()) != nullptr;
        QFont font = header.font();
        if (dataTable) font.setWeight(QFont::DemiBold);
        const QFontMetrics metrics(font);
        double wholeSectionContrast = 0;
        std::vector<std::size_t> leftSlivers;
        for (int section = 0; section < header.count(); ++section) {
            if (header.isSectionHidden(section)) continue;
            const QString label = header.model()->headerData(section, Qt::Horizontal).toString();
            if (label.isEmpty()) continue;
            const QRect rect(header.sectionViewportPosition(section), 0, header.sectionSize(section),
                             header.height());
            if (rect.right() < 0 || rect.left() > header.width()) continue; // scrolled away
            WidgetRecord r = base(header, rect.intersected(header.rect()), QPalette::WindowText);
            r.item = QStringLiteral("section %1").arg(section);
            r.text = label;
            // A section cut at the view's side shows a sliver of its label: it
            // reads as the whole section before it, drawn the same way (the
            // first whole one after it, at the left side).
            if (rect.intersected(header.rect()) != rect) {
                if (wholeSectionContrast > 0)
                    r.contrast = wholeSectionContrast;
                else
                    leftSlivers.push_back(records.size());
            } else {
                wholeSectionContrast = r.contrast;
                for (std::size_t at : leftSlivers)
                    records[at].contrast = r.contrast;
                leftSlivers.clear();
            }
            r.pointSize = pointSizeOf(font);
            const bool sorted = header.isSortIndicatorShown() && header.sortIndicatorSection() == section;
            const int padding =
                dataTable ? 16 : 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
            const int arrow = sorted ? metrics.height() + 4 : 0;
            // A heading is never cut: not by the section's side, not to
            // "…" (whatever its tool tip says), not below the header's foot.
            const QString whole =
                header.model()->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString();
            const bool elided = label.endsWith(QChar(0x2026)) && !whole.isEmpty() &&
                                QString(label).replace(u'\n', u' ').simplified() != whole.simplified();
            r.cut = elided || widestLine(metrics, label) + padding + arrow > rect.width() + 1 ||
                    metrics.height() * (label.count(u'\n') + 1) > rect.height();
            records.push_back(r);
        }
    }

    // A one-line cell beyond the side of its view's viewport: what shows of
    // it ends in a unit's stem ("10.0 m" of "10.0 ms" at a sideways-scrolled
    // grid's edge).
    static bool unitCutBySide(const QAbstractItemView& view, const QModelIndex& index, const QRect& rect,
                              const QString& text, const QFont& font) {
        const int side = view.viewport()->width();
        if (rect.right() < side || text.contains(u'\n')) return false;
        const QFontMetrics metrics(font);
        const QRect content = rect.adjusted(8, 0, -8, 0);
        if (qobject_cast<const DataTableGrid*>(&view)) {
            // A data table lays a cell its side cuts out in the part in sight.
            const int shown = std::min(content.right(), side - 1 - 8) - content.left() + 1;
            if (shown <= 0 || shown >= content.width()) return false;
            QString cut = sideCutText(text, font, shown);
            cut.removeIf([](QChar c) { return c >= QChar(0x2066) && c <= QChar(0x2069); });
            return readsAsAnotherValue(text, cut);
        }
        const int advance = metrics.horizontalAdvance(text);
        if (advance > content.width()) return false; // wrapped or elided: judged as such
        const auto alignment = qvariant_cast<Qt::Alignment>(index.data(Qt::TextAlignmentRole));
        const int left = (QStyle::visualAlignment(view.layoutDirection(), alignment) & Qt::AlignRight)
                             ? content.right() + 1 - advance
                         : (alignment & Qt::AlignHCenter) ? content.left() + (content.width() - advance) / 2
                                                          : content.left();
        qsizetype shown = text.size();
        while (shown > 0 && left + metrics.horizontalAdvance(text.left(shown)) > side)
            --shown;
        return shown < text.size() && readsAsAnotherValue(text, text.left(shown));
    }

    // A list's row laid out shorter than its delegate now asks (a name
    // wrapped over more lines at the list's width): its lines run into the
    // next row. (Tables and trees give their rows a height of their own.)
    static bool rowShorterThanAsked(const QAbstractItemView& view, const QModelIndex& index,
                                    const QRect& rect) {
        const QAbstractItemDelegate* delegate = view.itemDelegateForIndex(index);
        if (!delegate || !qobject_cast<const QListView*>(&view)) return false;
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.font = view.font();
        option.rect = rect;
        return delegate->sizeHint(option, index).height() > rect.height() + 1;
    }

    void recordCells(QAbstractItemView& view) {
        QAbstractItemModel* model = view.model();
        if (!model) return;
        QWidget* viewport = view.viewport();
        // A view whose delegate tells what it paints is recorded from that
        // (a data table's delegate tells only its drawn cells).
        if (!qobject_cast<DataTableGrid*>(&view) &&
            std::any_of(painted_.begin(), painted_.end(),
                        [&](const paintedtext::Report& p) { return p.widget == viewport; }))
            return;
        const bool dataTable = qobject_cast<DataTableGrid*>(&view) != nullptr;
        const int rows = std::min(model->rowCount(view.rootIndex()), 200);
        const int columns = model->columnCount(view.rootIndex());
        int shown = 0;
        std::map<int, double> wholeRowContrast;          // by column
        std::map<int, std::vector<std::size_t>> slivers; // by column: records waiting for a whole row
        for (int row = 0; row < rows && shown < 60; ++row) {
            for (int column = 0; column < columns; ++column) {
                const QModelIndex index = model->index(row, column, view.rootIndex());
                const QRect rect = view.visualRect(index);
                if (rect.isEmpty() || rect.bottom() < 0 || rect.top() > viewport->height()) continue;
                if (rect.right() < 0 || rect.left() > viewport->width()) continue;
                const QString text = index.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                if (dataTable && index.data(DataTableModel::CustomCellRole).toBool()) continue;
                ++shown;
                // Rows above or below the fold are seen by scrolling.
                QRect seen = rect.intersected(viewport->rect());
                WidgetRecord r = base(*viewport, seen, QPalette::Text);
                r.className = className(view);
                r.name = view.objectName();
                r.item = QStringLiteral("cell %1,%2").arg(row).arg(column);
                r.text = text;
                r.enabled = r.enabled && (model->flags(index) & Qt::ItemIsEnabled);
                // A row cut by the view's own fold shows a sliver of its
                // letters: it reads as the whole row above it in its column,
                // drawn the same way.
                // A sliver at the top, with no whole row above it, reads as
                // the first whole row below it.
                // A column cut by the view's side reads as its cells drawn whole.
                if (seen.width() < rect.width())
                    r.contrast = contrastRatio(view.palette().color(QPalette::Text).rgb(),
                                               view.palette().color(QPalette::Base).rgb());
                else if (seen.height() < rect.height()) {
                    if (const auto above = wholeRowContrast.find(column); above != wholeRowContrast.end())
                        r.contrast = above->second;
                    else
                        slivers[column].push_back(records.size());
                } else {
                    wholeRowContrast[column] = r.contrast;
                    for (std::size_t at : slivers[column])
                        records[at].contrast = r.contrast;
                    slivers[column].clear();
                }
                QFont font = view.font();
                if (const QVariant f = index.data(Qt::FontRole); f.isValid()) font = qvariant_cast<QFont>(f);
                if (dataTable)
                    font = index.data(Qt::FontRole).isValid() ? tablestyle::monospacedCaptionFont(view.font())
                                                              : tablestyle::captionFont(view.font());
                r.pointSize = pointSizeOf(font);
                bool cut = false;
                bool split = false; // a figure, date or time over two lines
                if (dataTable) {
                    // Two lines at most, the second elided.
                    QString flat = text;
                    flat.replace(u'\n', QChar::LineSeparator);
                    QTextLayout layout(flat, font);
                    QTextOption option;
                    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                    layout.setTextOption(option);
                    layout.beginLayout();
                    int lines = 0;
                    const qreal width = rect.width() - 16;
                    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                        line.setLineWidth(width);
                        ++lines;
                    }
                    layout.endLayout();
                    cut = lines > 2;
                    split = lines > 1 && text.size() <= 64 && looksLikeFigure(text);
                } else {
                    int need = QFontMetrics(font).horizontalAdvance(text) + 8;
                    if (!index.data(Qt::DecorationRole).isNull()) need += view.iconSize().width() + 4;
                    cut = !view.property("wordWrap").toBool() && need > rect.width() + 1;
                }
                r.cut = (cut && !toolTipHolds(index.data(Qt::ToolTipRole).toString(), text)) || split;
                r.misread = unitCutBySide(view, index, rect, text, font);
                r.clipped = r.clipped || r.misread || rowShorterThanAsked(view, index, rect);
                records.push_back(r);
            }
        }
    }

    WidgetRecord paintedRecord(const paintedtext::Report& p, const QRect& rect) {
        const QWidget& widget = *p.widget;
        // An item view paints on its viewport: the record names the view.
        const QWidget* named = &widget;
        if (auto* view = qobject_cast<const QAbstractScrollArea*>(widget.parentWidget());
            view && view->viewport() == &widget)
            named = view;
        WidgetRecord r;
        r.screen = screen_;
        r.step = step_;
        r.className = className(*named);
        r.name = named->objectName();
        r.item = QStringLiteral("painted");
        r.text = p.text;
        r.enabled = widget.isEnabled();
        r.pointSize = pointSizeOf(p.font);
        // Beyond its own widget's side the text is cut off, unless the
        // widget is a view's viewport (scrolling shows it).
        const bool viewport = named != &widget;
        const bool pastSide = !viewport && !QRectF(widget.rect()).adjusted(-1, -1, 1, 1).contains(p.ink);
        r.clipped = p.overflows || pastSide || isClipped(widget, rect.intersected(widget.rect()), root_);
        // What was drawn of it, as one line.
        const auto flat = [](QString text) {
            // Marks that keep outside text in its own run, and places where
            // a long word may break, are not letters the reader misses.
            text.removeIf(
                [](QChar c) { return c == QChar(0x200b) || (c >= QChar(0x2066) && c <= QChar(0x2069)); });
            // A line broken inside a word with the mark joins without a space.
            text.replace(QChar::LineSeparator, u'\n');
            text.replace(QString(QChar(paintedtext::kContinuationMark)) + u'\n', QString());
            text.replace(u'\n', u' ');
            return text.simplified();
        };
        // Letters lost: a line that breaks after a hyphen (or between two
        // Japanese characters) joins without a space, one that breaks at a
        // space with one; neither loses a letter.
        const auto letters = [&](const QString& text) {
            QString out = flat(text);
            out.removeIf([](QChar c) { return c.isSpace(); });
            return out;
        };
        const bool elided = letters(p.shown) != letters(p.text);
        r.brokenUnmarked = unmarkedBreaks(p.text, p.shown) > 0;
        if (!(p.flags & Qt::TextWordWrap) && !p.shown.contains(u'\n'))
            r.ink = inkOf(widget, rect, QFontMetrics(p.font).horizontalAdvance(p.shown),
                          Qt::Alignment(p.flags) & Qt::AlignHorizontal_Mask);
        // A unit cut to its stem, or an address broken over two lines, with
        // no mark: wrong values to the reader, whatever a tool tip holds.
        const bool misread = (!p.shown.isEmpty() && readsAsAnotherValue(flat(p.text), flat(p.shown))) ||
                             breaksAddress(p.shown);
        switch (p.kind) {
        case paintedtext::Kind::text:
            r.cut = elided && !p.wholeInToolTip && !toolTipHolds(named->toolTip(), p.text);
            break;
        case paintedtext::Kind::badge:
            // A capsule elides its word when it must (tool tip whole); a
            // word cut by the capsule's edge without "…" is clipped.
            r.cut = elided && !p.wholeInToolTip && !toolTipHolds(named->toolTip(), p.text);
            break;
        case paintedtext::Kind::heading:
        case paintedtext::Kind::figure:
            r.cut = elided;
            break;
        }
        r.misread = misread;
        r.cut = r.cut || misread;
        const QRgb own = p.colour.rgb() | 0xff000000u;
        const QRect shown = shownRect(widget, rect.intersected(widget.rect()), root_);
        if (p.background.isValid()) {
            QColor background = p.background;
            if (background.alpha() < 255) {
                // A tint over the widget's own background.
                const QColor under = widget.palette().color(widget.backgroundRole());
                const double a = background.alphaF();
                background = QColor::fromRgbF(background.redF() * a + under.redF() * (1 - a),
                                              background.greenF() * a + under.greenF() * (1 - a),
                                              background.blueF() * a + under.blueF() * (1 - a));
            }
            r.contrast = contrastRatio(own, background.rgb());
            r.colours = QColor(own).name() + QStringLiteral(" on ") + background.name();
        } else if (!shown.isEmpty()) {
            r.contrast = pictureContrast(picture_, shown, own);
        }
        if (r.contrast <= 1.0) r.contrast = contrastRatio(own, widget.palette().color(QPalette::Base).rgb());
        return r;
    }

    QWidget& root_;
    QString screen_;
    int step_;
    std::vector<paintedtext::Report> painted_;
    const QImage& picture_;
};

} // namespace

QAbstractScrollArea* pageScrollArea(QWidget* screen) {
    if (!screen) return nullptr;
    std::queue<QWidget*> queue;
    queue.push(screen);
    while (!queue.empty()) {
        QWidget* w = queue.front();
        queue.pop();
        if (auto* area = qobject_cast<QAbstractScrollArea*>(w); area && area->isVisible() &&
                                                                area->width() >= screen->width() / 2 &&
                                                                !qobject_cast<QAbstractItemView*>(area))
            return area;
        for (QObject* child : w->children())
            if (auto* c = qobject_cast<QWidget*>(child); c && !c->isWindow() && c->isVisible()) queue.push(c);
    }
    return nullptr;
}

namespace {

// The page's width beside the width it is shown in: the page's scroll area
// (see pageScrollArea), or the screen itself.
PageRecord pageOf(QWidget* screen, const QString& name, int step) {
    PageRecord page;
    page.screen = name;
    page.step = step;
    if (!screen) return page;
    if (QAbstractScrollArea* area = pageScrollArea(screen)) {
        page.viewportWidth = area->viewport()->width();
        page.contentWidth = page.viewportWidth + area->horizontalScrollBar()->maximum();
        if (auto* scroll = qobject_cast<QScrollArea*>(area); scroll && scroll->widget())
            page.contentWidth = std::max(page.contentWidth, scroll->widget()->width());
        return page;
    }
    page.viewportWidth = screen->width();
    page.contentWidth = std::max(screen->width(), screen->minimumSizeHint().width());
    return page;
}

// The width a view's columns take: its horizontal header's sections (a
// scroll bar turned off still hides what lies past the viewport), or what the
// scroll bar's range adds to the viewport, whichever is more.
TableRecord tableOf(const QAbstractItemView& view, const QString& screen, int step) {
    TableRecord table;
    table.screen = screen;
    table.step = step;
    table.className = className(view);
    table.name = view.objectName();
    table.sidewaysByDesign = qobject_cast<const DataTableGrid*>(&view) != nullptr;
    table.viewportWidth = view.viewport()->width();
    const QScrollBar* bar = view.horizontalScrollBar();
    table.contentWidth = table.viewportWidth + std::max(0, bar->maximum() - bar->minimum());
    const QHeaderView* header = nullptr;
    if (auto* tree = qobject_cast<const QTreeView*>(&view))
        header = tree->header();
    else if (auto* grid = qobject_cast<const QTableView*>(&view))
        header = grid->horizontalHeader();
    if (header && header->model()) {
        table.contentWidth = std::max(table.contentWidth, header->length());
        for (int section = 0; section < header->count(); ++section) {
            if (header->isSectionHidden(section)) continue;
            QString heading = header->model()->headerData(section, Qt::Horizontal).toString();
            heading.replace(u'\n', u' ');
            table.headings << heading.simplified();
        }
    }
    return table;
}

// A table drawn by hand in a strip of its own (a scroll area that scrolls
// sideways only, as tall as the table): the table's width beside the strip's.
// Its headings are those the table names (a `columnTitles` property).
std::optional<TableRecord> stripTableOf(const QScrollArea& strip, const QString& screen, int step) {
    const QWidget* table = strip.widget();
    if (!table || qobject_cast<const QAbstractItemView*>(&strip) ||
        strip.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ||
        strip.horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        return std::nullopt;
    TableRecord record;
    record.screen = screen;
    record.step = step;
    record.className = className(*table);
    record.name = table->objectName().isEmpty() ? strip.objectName() : table->objectName();
    // A grid whose cells keep the width their figures need scrolls sideways
    // by design, as a data table's grid does.
    record.sidewaysByDesign = strip.property("sidewaysByDesign").toBool();
    record.viewportWidth = strip.viewport()->width();
    const QScrollBar* bar = strip.horizontalScrollBar();
    record.contentWidth =
        std::max(record.viewportWidth + std::max(0, bar->maximum() - bar->minimum()), table->width());
    for (const QString& heading : table->property("columnTitles").toStringList())
        record.headings << QString(heading).replace(u'\n', u' ').simplified();
    return record;
}

void collectTables(QWidget& widget, const QString& screen, int step, std::vector<TableRecord>& tables) {
    if (!widget.isVisible() || widget.width() <= 0 || widget.height() <= 0) return;
    if (auto* view = qobject_cast<QAbstractItemView*>(&widget); view && !qobject_cast<QHeaderView*>(view))
        tables.push_back(tableOf(*view, screen, step));
    if (auto* strip = qobject_cast<QScrollArea*>(&widget))
        if (std::optional<TableRecord> table = stripTableOf(*strip, screen, step))
            tables.push_back(std::move(*table));
    for (QObject* child : widget.children())
        if (auto* w = qobject_cast<QWidget*>(child); w && !w->isWindow())
            collectTables(*w, screen, step, tables);
}

ScreenRecords recordScreen(MainWindow& window, const QString& name, int step) {
    ScreenRecords records;
    records.page =
        pageOf(window.detailRouter() ? window.detailRouter()->currentScreen() : nullptr, name, step);
    records.page.windowWidth = window.width();
    records.windowSize = window.size();
    records.widgets = inspectWidgets(window, name, step);
    records.tables = inspectTables(window, name, step);
    return records;
}

std::vector<QTranslator*>& installedTranslators() {
    static std::vector<QTranslator*> translators;
    return translators;
}

} // namespace

int unmarkedBreaks(const QString& text, const QString& shown) {
    // Marks that keep outside text in its own run, and zero-width spaces: not drawn.
    const auto unseen = [](QChar c) {
        return c == QChar(0x200b) || (c >= QChar(0x2066) && c <= QChar(0x2069));
    };
    // Where the text may break: at a space, after a hyphen, beside a
    // Japanese character; never inside a number, an address or a word.
    const auto japanese = [](QChar c) {
        const QChar::Script script = c.script();
        return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
               script == QChar::Script_Katakana;
    };
    const auto mayBreakAt = [&](qsizetype at) {
        const QChar before = text[at - 1];
        const QChar after = text[at];
        return before.isSpace() || after.isSpace() || before == u'-' || japanese(before) || japanese(after);
    };
    int count = 0;
    qsizetype at = 0; // in `text`
    bool marked = false;
    const auto skipUnseen = [&] {
        while (at < text.size() && unseen(text[at]))
            ++at;
    };
    for (const QChar c : shown) {
        if (unseen(c)) continue;
        if (c == u'\n' || c == QChar::LineSeparator) {
            skipUnseen();
            if (at > 0 && at < text.size() && !marked && !mayBreakAt(at)) ++count;
            while (at < text.size() && text[at].isSpace()) // the space the break took
                ++at;
            marked = false;
            continue;
        }
        if (c == QChar(paintedtext::kContinuationMark)) {
            marked = true;
            continue;
        }
        marked = false;
        skipUnseen();
        // "…" or a text of its own: where the lines stand in the text is not known further.
        if (at >= text.size() || text[at] != c) break;
        ++at;
    }
    return count;
}

QJsonObject WidgetRecord::toJson() const {
    QJsonObject o{{QStringLiteral("screen"), screen},
                  {QStringLiteral("class"), className},
                  {QStringLiteral("name"), name},
                  {QStringLiteral("text"), text},
                  {QStringLiteral("rich"), rich},
                  {QStringLiteral("cut"), cut},
                  {QStringLiteral("clipped"), clipped},
                  {QStringLiteral("pointSize"), std::round(pointSize * 10) / 10},
                  {QStringLiteral("contrast"), std::round(contrast * 100) / 100}};
    if (!enabled) o.insert(QStringLiteral("enabled"), false);
    if (crowded) o.insert(QStringLiteral("crowded"), true);
    if (brokenUnmarked) o.insert(QStringLiteral("brokenUnmarked"), true);
    if (misread) o.insert(QStringLiteral("misread"), true);
    if (!colours.isEmpty()) o.insert(QStringLiteral("colours"), colours);
    if (step) o.insert(QStringLiteral("step"), step);
    if (!item.isEmpty()) o.insert(QStringLiteral("item"), item);
    return o;
}

QJsonObject PageRecord::toJson() const {
    QJsonObject o{{QStringLiteral("screen"), screen},
                  {QStringLiteral("record"), QStringLiteral("page")},
                  {QStringLiteral("contentWidth"), contentWidth},
                  {QStringLiteral("viewportWidth"), viewportWidth},
                  {QStringLiteral("windowWidth"), windowWidth}};
    if (step) o.insert(QStringLiteral("step"), step);
    return o;
}

QJsonObject TableRecord::toJson() const {
    QJsonObject o{{QStringLiteral("screen"), screen},
                  {QStringLiteral("record"), QStringLiteral("table")},
                  {QStringLiteral("class"), className},
                  {QStringLiteral("name"), name},
                  {QStringLiteral("headings"), QJsonArray::fromStringList(headings)},
                  {QStringLiteral("contentWidth"), contentWidth},
                  {QStringLiteral("viewportWidth"), viewportWidth}};
    if (scrollsSideways()) o.insert(QStringLiteral("scrollsSideways"), true);
    if (sidewaysByDesign) o.insert(QStringLiteral("sidewaysByDesign"), true);
    if (step) o.insert(QStringLiteral("step"), step);
    return o;
}

void installLanguage(const QString& code) {
    for (QTranslator* translator : installedTranslators()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installedTranslators().clear();
    const std::optional<AppLanguage> language = appLanguageFromRawValue(code);
    QLocale::setDefault(interfaceLocale(language.value_or(AppLanguage::english), QLocale::system()));
    if (!language || *language == AppLanguage::english || *language == AppLanguage::system) return;
    if (std::unique_ptr<QTranslator> own = loadAppTranslator(*language)) {
        QCoreApplication::installTranslator(own.get());
        installedTranslators().push_back(own.release());
    }
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        installedTranslators().push_back(qt.release());
    }
}

std::vector<WidgetRecord> inspectWidgets(QWidget& root, const QString& screen, int step) {
    Recorder recorder(root, screen, step);
    recorder.visit(root);
    recorder.recordPopovers();
    recorder.recordPainted();
    recorder.markCrowded();
    return std::move(recorder.records);
}

std::vector<TableRecord> inspectTables(QWidget& root, const QString& screen, int step) {
    std::vector<TableRecord> tables;
    collectTables(root, screen, step, tables);
    return tables;
}

namespace {

// Where every shown widget sits and what the text-bearing ones say: two equal
// prints a while apart mean the screen has stopped changing.
QByteArray layoutPrint() {
    QByteArray print;
    QDataStream out(&print, QIODevice::WriteOnly);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        out << top->geometry();
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(top)) continue;
            out << w->geometry();
            if (auto* label = qobject_cast<QLabel*>(w))
                out << label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                out << button->text();
        }
    }
    return print;
}

// Work the window is still waiting for: a screen's computation under its
// "Analyzing" veil, or an answer the assistant is still receiving.
bool screenStillWorking() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible()) continue;
        if (auto* window = qobject_cast<MainWindow*>(top);
            window && window->appState().aiAssistant().isGenerating())
            return true;
        for (const AnalyzingOverlay* veil : top->findChildren<AnalyzingOverlay*>())
            if (veil->isVisibleTo(top)) return true;
    }
    return false;
}

} // namespace

void clickAt(QWidget& widget, QPointF at, Qt::KeyboardModifiers modifiers) {
    const QPointF global = widget.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, modifiers);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, modifiers);
    QCoreApplication::sendEvent(&widget, &press);
    QCoreApplication::sendEvent(&widget, &release);
}

int scrollPageDown(MainWindow& window, const std::function<void(int)>& shown) {
    QAbstractScrollArea* area =
        pageScrollArea(window.detailRouter() ? window.detailRouter()->currentScreen() : nullptr);
    if (!area) return 0;
    QScrollBar* bar = area->verticalScrollBar();
    bar->setValue(bar->minimum());
    settle();
    int stretches = 0;
    // Wheel notches on the page's viewport, as a mouse wheel over the page
    // sends them, until the page has moved on by most of a view's height.
    while (bar->value() < bar->maximum()) {
        const int from = bar->value();
        const int target = std::min(bar->maximum(), from + std::max(1, area->viewport()->height() * 4 / 5));
        for (int notch = 0; notch < 200 && bar->value() < target; ++notch) {
            const QPointF at(area->viewport()->width() / 2.0, area->viewport()->height() / 2.0);
            QWheelEvent wheel(at, area->viewport()->mapToGlobal(at), QPoint(0, 0), QPoint(0, -120),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(area->viewport(), &wheel);
        }
        if (bar->value() <= from) break; // the wheel does not move this page
        settle();
        shown(++stretches);
    }
    return stretches;
}

namespace {
// The left button pressed at `from` on `widget`, moved by `dx` in steps and
// released, as the pointer makes a drag.
void dragBy(QWidget& widget, QPoint from, int dx) {
    // Where the pointer is on the screen; the widget may follow it (a
    // splitter's handle does), so its own coordinates are taken afresh.
    const QPoint start = widget.mapToGlobal(from);
    const auto send = [&](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(widget.mapFromGlobal(global)), QPointF(global), button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    constexpr int kSteps = 4;
    for (int step = 1; step <= kSteps; ++step)
        send(QEvent::MouseMove, start + QPoint(dx * step / kSteps, 0), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + QPoint(dx, 0), Qt::LeftButton, Qt::NoButton);
}

// Resizes the window and waits until it has the size (a window manager may
// take a while, or refuse it).
void resizeWindow(QWidget& window, const QSize& size) {
    // Nothing changes, so nothing to wait for.
    if (window.size() == size) return;
    window.resize(size);
    QElapsedTimer waited;
    waited.start();
    while (window.size() != size && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    settle();
}
} // namespace

namespace {
// The explain button clicked as a user clicks it, and the answer (or the size
// warning) awaited; the pane switched on without a click where the screen
// offers no explain button.
void explainWithAnswer(MainWindow& window) {
    AIAssistantState& ai = window.appState().aiAssistant();
    auto* button = window.findChild<QAbstractButton*>(QStringLiteral("explainButton"));
    const auto clickable = [&] { return button && button->isVisible() && button->isEnabled(); };
    // With the pane still open from the step before (a wizard keeps it open
    // on its way to the analysis step), a click only closes it: a user clicks
    // once more to have this screen explained.
    if (clickable() && ai.showChatPanel()) {
        clickAt(*button, QPointF(button->rect().center()));
        settle();
    }
    if (clickable()) {
        clickAt(*button, QPointF(button->rect().center()));
        QElapsedTimer waited;
        waited.start();
        // Until the click has had its answer (or the size warning, or the
        // pane closed again when there was nothing to analyse after all):
        // nothing measured, asked or arriving.
        while (waited.elapsed() < 120'000 &&
               (ai.isWaitingForPromptSize() || ai.isBuildingPrompt() || ai.isGenerating()))
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    if (!ai.showChatPanel()) ai.setShowChatPanel(true);
}
} // namespace

void openPaneWithAnswer(MainWindow& window, const QSize& size) {
    resizeWindow(window, size + QSize(320, 0));
    explainWithAnswer(window);
    settle();
    resizeWindow(window, size);
    auto* split = window.findChild<QSplitter*>(QStringLiteral("mainSplit"));
    if (!split || split->count() < 2) return;
    QWidget* pane = split->widget(split->count() - 1);
    QSplitterHandle* handle = split->handle(split->count() - 1);
    if (!pane->isVisible() || !handle) return;
    const QPoint middle = handle->rect().center();
    const int before = pane->width();
    dragBy(*handle, middle, -(pane->maximumWidth() - before));
    settle();
    dragBy(*handle, middle, pane->width() - before);
    settle();
}

void settle() {
    // The same screen must give the same record on an idle and on a busy
    // machine, so this waits for what ends the screen's changes, not for a
    // length of time: background work delivered, no veil up, no answer
    // arriving, every posted event (layout requests among them) handled, and
    // then the layout unchanged across a quiet stretch, which lets late
    // timers and network replies land. A screen that never stops changing is
    // taken as it is after a minute.
    constexpr qint64 kQuietMs = 100;
    constexpr qint64 kGiveUpMs = 60000;
    QThreadPool* pool = &workPool();
    QElapsedTimer total;
    total.start();
    QElapsedTimer unchanged;
    QByteArray last;
    while (total.elapsed() < kGiveUpMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (pool->activeThreadCount() > 0) {
            pool->waitForDone(50);
            unchanged.invalidate();
            continue;
        }
        if (screenStillWorking()) {
            QThread::msleep(5);
            unchanged.invalidate();
            continue;
        }
        QByteArray now = layoutPrint();
        if (!unchanged.isValid() || now != last) {
            last = std::move(now);
            unchanged.start();
        } else if (unchanged.elapsed() >= kQuietMs) {
            return;
        }
        QThread::msleep(5);
    }
}

namespace {

// Opens the first and the last row of every anomaly table of Log
// Correlation's step 2 as a user does, with a click on each line, so that
// the walk judges the tables with their details unfolded, two at once in a
// table of two rows or more.
void clickAnomalyRowsOpen(QWidget& screen) {
    // The page is judged where it stood: scrolled back after the clicks.
    std::vector<std::pair<QPointer<QScrollBar>, int>> scrolled;
    for (QScrollArea* area : screen.findChildren<QScrollArea*>())
        scrolled.emplace_back(area->verticalScrollBar(), area->verticalScrollBar()->value());
    const auto scrollBack = qScopeGuard([&] {
        for (const auto& [bar, value] : scrolled)
            if (bar) bar->setValue(value);
    });
    for (AnomalyTable* table : screen.findChildren<AnomalyTable*>()) {
        if (table->rowCount() == 0) continue;
        for (const int index : {0, table->rowCount() - 1}) {
            // Scrolled to first, as a user scrolls to a row before a click.
            AnomalyDisclosureRow* row = table->showRow(index);
            if (!row || row->isExpanded()) continue;
            clickAt(*row, QPointF(40, 10));
        }
    }
}

template <typename T> QList<QPointer<T>> visibleChildren(QWidget& screen) {
    QList<QPointer<T>> found;
    for (T* child : screen.findChildren<T*>())
        if (child->isVisible()) found << QPointer<T>(child);
    return found;
}

// The first row of a breakdown list or an activity table clicked (and, with
// `again`, clicked once more); false when it has no row.
bool clickFirstRow(QAbstractItemView& view, int column = 0) {
    QAbstractItemModel* model = view.model();
    if (!model || model->rowCount() == 0) return false;
    const QModelIndex index = model->index(0, std::min(column, model->columnCount() - 1));
    view.scrollTo(index);
    const QRect rect = view.visualRect(index);
    if (rect.isEmpty()) return false;
    clickAt(*view.viewport(), rect.center());
    return true;
}

// The first place of `chart`'s canvas over a bar.
std::optional<QPoint> barOf(ChartView& chart) {
    if (!chart.chart()) return std::nullopt;
    const QRectF area = chart.chartRect();
    const ChartContext context = chart.paintContext();
    for (qreal y = area.top() + 2; y < area.bottom(); y += 3)
        for (qreal x = area.left() + 2; x < area.right(); x += 3)
            if (chart.chart()->hitTest(area, QPointF(x, y), context)) return QPointF(x, y).toPoint();
    return std::nullopt;
}

} // namespace

void clickThrough(QWidget& screen, const std::function<void(const QString& what)>& visit) {
    // A click, visited when made. A sort, a row or a type chosen changes
    // what tables show whatever the layout.
    const auto visitClicked = [&](const std::function<bool()>& click, const QString& what) {
        if (!click()) return;
        settle();
        visit(what);
    };
    // A click on what may take none, visited when it changed the screen's layout.
    const auto visitIfChanged = [&](const std::function<bool()>& click, const QString& what) {
        const QByteArray before = layoutPrint();
        if (!click()) return;
        settle();
        if (layoutPrint() != before) visit(what);
    };
    // Every heading of every table: a sort each.
    for (const QPointer<QHeaderView>& header : visibleChildren<QHeaderView>(screen)) {
        if (!header || header->orientation() != Qt::Horizontal || !header->sectionsClickable()) continue;
        for (int section = 0; header && section < header->count(); ++section) {
            if (header->isSectionHidden(section) || !header->isVisible()) continue;
            const QString heading = header->model()->headerData(section, Qt::Horizontal).toString();
            visitClicked(
                [&] {
                    if (auto* view = qobject_cast<QAbstractItemView*>(header->parentWidget()))
                        view->horizontalScrollBar()->setValue(header->sectionPosition(section));
                    clickAt(*header->viewport(), QPoint(header->sectionViewportPosition(section) +
                                                            header->sectionSize(section) / 2,
                                                        header->height() / 2));
                    return true;
                },
                QStringLiteral("sorted by ") + QString(heading).replace(u'\n', u' ').simplified());
        }
    }
    // Every User Activity type, and back to the one shown first.
    if (auto* access = qobject_cast<AccessLogView*>(&screen)) {
        QAbstractButton* first = access->userSection()->typeButtons()->checkedButton();
        const QList<QAbstractButton*> types = access->userSection()->typeButtons()->buttons();
        for (QAbstractButton* type : types)
            if (type->isVisible() && type != first)
                visitClicked(
                    [&] {
                        clickAt(*type, type->rect().center());
                        return true;
                    },
                    QStringLiteral("User Activity ") + withoutMnemonic(type->text()));
        if (first && !first->isChecked()) {
            clickAt(*first, first->rect().center());
            settle();
        }
    }
    // The first row of every breakdown list and activity table, clicked
    // again after its visit.
    const auto firstRows = [&](const QString& where) {
        for (const QPointer<SelectableRowList>& list : visibleChildren<SelectableRowList>(screen)) {
            const QString what = where + QStringLiteral("first row of ") + list->headerTexts().join(u'/');
            visitClicked([&] { return list && clickFirstRow(*list->listView()); }, what);
            if (list && clickFirstRow(*list->listView())) settle();
        }
        for (const QPointer<AccessActivityTable>& table : visibleChildren<AccessActivityTable>(screen)) {
            if (!table || table->activityColumns().empty()) continue;
            const QString what =
                where + QStringLiteral("first row of ") + table->activityColumns().front().header;
            // Past the chevron, which opens the row rather than choosing it.
            visitClicked([&] { return table && clickFirstRow(*table, 1); }, what);
            if (table && clickFirstRow(*table, 1)) settle();
        }
    };
    firstRows(QString());
    for (const QPointer<StatCard>& card : visibleChildren<StatCard>(screen)) {
        if (!card || !card->isClickable()) continue;
        const QString title = card->accessibleName().isEmpty() ? card->objectName() : card->accessibleName();
        clickAt(*card, card->rect().center());
        settle();
        firstRows(QStringLiteral("card ") + title + QStringLiteral(", "));
        if (card) {
            clickAt(*card, card->rect().center());
            settle();
        }
    }
    // A bar of every bar chart.
    int charts = 0;
    for (const QPointer<ChartView>& chart : visibleChildren<ChartView>(screen)) {
        ++charts;
        if (!chart || (!qobject_cast<BarChartView*>(chart) && !qobject_cast<StackedBarChartView*>(chart)))
            continue;
        const std::optional<QPoint> bar = barOf(*chart);
        if (!bar) continue;
        visitIfChanged(
            [&] {
                clickAt(*chart->canvas(), *bar);
                return true;
            },
            QStringLiteral("bar of ") +
                (chart->title().isEmpty() ? QStringLiteral("chart %1").arg(charts) : chart->title()));
    }
}

const Incident* largestIncident(const std::vector<Incident>& incidents) {
    const auto largest =
        std::max_element(incidents.begin(), incidents.end(), [](const Incident& a, const Incident& b) {
            return std::pair(a.logTypes().size(), a.anomalies.size()) <
                   std::pair(b.logTypes().size(), b.anomalies.size());
        });
    return largest == incidents.end() ? nullptr : &*largest;
}

std::vector<ScreenStep> laterSteps(MainWindow& window) {
    QWidget* screen = window.detailRouter() ? window.detailRouter()->currentScreen() : nullptr;
    if (auto* correlation = qobject_cast<LogCorrelationView*>(screen)) {
        LogCorrelationController* controller = &correlation->controller();
        return {{2, [controller] {
                     const Incident* largest = largestIncident(controller->incidents());
                     if (largest) controller->selectIncident(*largest);
                     return largest != nullptr;
                 }}};
    }
    if (auto* troubleshooter = qobject_cast<TroubleshooterView*>(screen)) {
        TroubleshooterController* controller = &troubleshooter->controller();
        return {{2,
                 [controller] {
                     if (controller->filteredHotSpots().empty()) return false;
                     controller->selectSpike(controller->filteredHotSpots().front());
                     return true;
                 }},
                {3, [controller] {
                     if (controller->currentStep() != 2 || controller->clientAggregates().empty())
                         return false;
                     controller->drillIntoClient(
                         controller->clientAggregates().front().clientName.toQString());
                     return true;
                 }}};
    }
    return {};
}

InspectedWindow::InspectedWindow(Wiring wiring) {
    if (wiring == Wiring::likeTheApplication) {
        app_ = Application::create();
        return;
    }
    app_ = std::make_unique<Application>(
        std::make_unique<DataStore>(builtinLogParsers()),
        std::make_unique<SettingsState>(std::make_unique<QSettings>(
            settingsDir_.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)));
    installBuiltinParts(*app_);
}

InspectedWindow::~InspectedWindow() {
    if (window_) window_->close();
    settle();
}

MainWindow& InspectedWindow::window() {
    if (!window_) {
        window_ = app_->newWindow();
        window_->resize(1200, 800);
        window_->show();
        settle();
    }
    return *window_;
}

void InspectedWindow::loadLogs(const QStringList& paths) {
    AppState& state = window().appState();
    state.loadFiles(paths);
    while (app_->data().isParsing() || state.activeView() != ActiveView::of(ActiveView::Kind::overview))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    settle();
}

void InspectedWindow::ingest(const std::vector<ParseResult>& results) {
    AppState& state = window().appState();
    for (const ParseResult& result : results)
        app_->data().ingest(result);
    state.setActiveView(ActiveView::of(ActiveView::Kind::overview));
    settle();
}

std::vector<ScreenRecords> InspectedWindow::walk(const WalkOptions& options) {
    return std::move(walkStates(options.size, {options.analysisPane}, options.clicks,
                                options.analysisPane && options.answer)
                         .front());
}

PaneWalk InspectedWindow::walkWithAndWithoutPane(const QSize& size) {
    std::vector<std::vector<ScreenRecords>> walks = walkStates(size, {false, true});
    return PaneWalk{std::move(walks[0]), std::move(walks[1])};
}

void InspectedWindow::visitScreens(const std::function<void(const QString& name, int step)>& visit,
                                   bool clicks) {
    MainWindow& win = window();
    AppState& state = win.appState();
    std::vector<ActiveView> screens;
    for (LogType type : kAllLogTypes)
        if (app_->screens().has(ActiveView::log(type))) screens.push_back(ActiveView::log(type));
    for (ActiveView::Kind kind :
         {ActiveView::Kind::troubleshooter, ActiveView::Kind::logCorrelation, ActiveView::Kind::ganttChart,
          ActiveView::Kind::aiAssistant, ActiveView::Kind::server, ActiveView::Kind::ddrImport,
          ActiveView::Kind::diagnostics, ActiveView::Kind::overview})
        if (app_->screens().has(ActiveView::of(kind))) screens.push_back(ActiveView::of(kind));

    for (const ActiveView& view : screens) {
        state.setActiveView(view);
        settle();
        const QString name = screenTitle(view);
        QWidget* screen = win.detailRouter() ? win.detailRouter()->currentScreen() : nullptr;
        // The last step of a wizard, or a screen of one, and then what its clicks show.
        const auto visitAndClick = [&](int step) {
            visit(name, step);
            if (clicks && screen)
                clickThrough(*screen,
                             [&](const QString& what) { visit(name + QStringLiteral(" · ") + what, step); });
        };
        if (auto* correlation = qobject_cast<LogCorrelationView*>(screen)) {
            visit(name, 1);
            LogCorrelationController& controller = correlation->controller();
            if (const Incident* largest = largestIncident(controller.incidents())) {
                controller.selectIncident(*largest);
                settle();
                clickAnomalyRowsOpen(*correlation);
                settle();
                visitAndClick(2);
            }
        } else if (auto* troubleshooter = qobject_cast<TroubleshooterView*>(screen)) {
            visit(name, 1);
            TroubleshooterController& controller = troubleshooter->controller();
            if (controller.hasDetection() && !controller.hotSpots().empty()) {
                controller.selectHighestPeak();
                settle();
                if (controller.currentStep() == 2) {
                    visit(name, 2);
                    controller.selectAllClients();
                    settle();
                    if (controller.currentStep() == 3) visitAndClick(3);
                }
            }
        } else {
            visitAndClick(0);
        }
    }
}

ScreenRecords InspectedWindow::record(int step) {
    MainWindow& win = window();
    return recordScreen(win, screenTitle(win.appState().activeView()), step);
}

std::vector<std::vector<ScreenRecords>> InspectedWindow::walkStates(const QSize& size,
                                                                    const std::vector<bool>& paneStates,
                                                                    bool clicks, bool answer) {
    MainWindow& win = window();
    AppState& state = win.appState();
    if (win.size() != size) {
        win.resize(size);
        settle();
    }
    // Every screen is built once and recorded in each pane state in turn:
    // opening the pane lays the screen out again, it does not rebuild it.
    std::vector<std::vector<ScreenRecords>> out(paneStates.size());
    visitScreens(
        [&](const QString& name, int step) {
            for (std::size_t i = 0; i < paneStates.size(); ++i) {
                if (paneStates[i] && answer) {
                    // Afresh on every visit: a click before the visit may have closed it.
                    if (state.aiAssistant().showChatPanel()) {
                        state.aiAssistant().setShowChatPanel(false);
                        settle();
                    }
                    openPaneWithAnswer(win, size);
                } else if (state.aiAssistant().showChatPanel() != paneStates[i]) {
                    state.aiAssistant().setShowChatPanel(paneStates[i]);
                    settle();
                }
                out[i].push_back(recordScreen(win, name, step));
            }
        },
        clicks);
    if (state.aiAssistant().showChatPanel()) {
        state.aiAssistant().setShowChatPanel(false);
        settle();
    }
    return out;
}

QString sweepWayName(SweepWay way) {
    switch (way) {
    case SweepWay::resized:
        return QStringLiteral("resized");
    case SweepWay::opened:
        return QStringLiteral("opened");
    case SweepWay::paneWider:
        return QStringLiteral("pane wider");
    case SweepWay::paneNarrower:
        return QStringLiteral("pane narrower");
    case SweepWay::sidebarWider:
        return QStringLiteral("sidebar wider");
    case SweepWay::sidebarNarrower:
        return QStringLiteral("sidebar narrower");
    case SweepWay::fontChanged:
        return QStringLiteral("font changed");
    case SweepWay::fontBack:
        return QStringLiteral("font back");
    case SweepWay::rowClicked:
        return QStringLiteral("row clicked");
    }
    return {};
}

namespace {

// The edge of the splitter before column `index` dragged by `dx` with the
// mouse, and the window settled.
void dragColumnEdge(QSplitter& split, int index, int dx) {
    QSplitterHandle* handle = split.handle(index);
    if (!handle || !handle->isVisible() || dx == 0) return;
    dragBy(*handle, handle->rect().center(), dx);
    settle();
}

// The first row of every data table of `screen` clicked, then clicked again
// with Ctrl (which takes it out of the selection): a line naming the table
// for each click after which the row no longer lay under the pointer (the
// table moved, or its rows scrolled).
QStringList clickFirstRows(QWidget& screen, QWidget& window, const QString& where) {
    QStringList faults;
    for (DataTableGrid* grid : screen.findChildren<DataTableGrid*>()) {
        if (!grid->isVisible() || !grid->model() || grid->model()->rowCount() == 0) continue;
        int column = 0;
        while (column < grid->model()->columnCount() && grid->isColumnHidden(column))
            ++column;
        const QModelIndex first = grid->model()->index(0, column);
        QWidget* viewport = grid->viewport();
        const QRect rect = grid->visualRect(first).intersected(viewport->rect());
        if (rect.isEmpty()) continue;
        const QPoint at = rect.center();
        const QString table = grid->objectName().isEmpty() ? className(*grid) : grid->objectName();
        for (const Qt::KeyboardModifiers modifiers :
             {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ControlModifier)}) {
            const QPoint before = viewport->mapTo(&window, at);
            clickAt(*viewport, QPointF(at), modifiers);
            settle();
            const QPoint after = viewport->mapTo(&window, at);
            const bool sameRow = grid->indexAt(at).row() == first.row();
            if (after != before || !sameRow)
                faults << where + QStringLiteral(
                                      ": table %1: the row %2 moved from under the pointer by %3,%4 px%5")
                                      .arg(table, modifiers == Qt::NoModifier
                                                      ? QStringLiteral("clicked")
                                                      : QStringLiteral("Ctrl-clicked"))
                                      .arg(after.x() - before.x())
                                      .arg(after.y() - before.y())
                                      .arg(sameRow ? QString() : QStringLiteral(", another row there"));
        }
    }
    return faults;
}

} // namespace

void InspectedWindow::sweep(const SweepOptions& options,
                            const std::function<void(const SweepPoint&)>& visit) {
    MainWindow& win = window();
    AIAssistantState& ai = win.appState().aiAssistant();
    if (options.widths.empty() || options.heights.empty()) return;
    const QSize first(options.widths.front(), options.heights.front());
    auto* split = win.findChild<QSplitter*>(QStringLiteral("mainSplit"));
    visitScreens([&](const QString& name, int step) {
        if (!options.screens.empty() && std::find(options.screens.begin(), options.screens.end(),
                                                  win.appState().activeView()) == options.screens.end())
            return;
        const QString where = name + (step ? QStringLiteral(" step %1").arg(step) : QString());
        if (ai.showChatPanel()) {
            ai.setShowChatPanel(false);
            settle();
        }
        openPaneWithAnswer(win, first);
        for (const int height : options.heights) {
            for (const int width : options.widths) {
                const QSize size(width, height);
                const auto record = [&](SweepWay way, QStringList faults = {}) {
                    visit(SweepPoint{size, way, recordScreen(win, name, step), std::move(faults)});
                };
                // The window resized with the pane open.
                if (!ai.showChatPanel()) {
                    ai.setShowChatPanel(true);
                    settle();
                }
                resizeWindow(win, size);
                record(SweepWay::resized);
                // The pane opened at this size, with the explain button.
                ai.setShowChatPanel(false);
                settle();
                resizeWindow(win, size);
                explainWithAnswer(win);
                settle();
                record(SweepWay::opened);
                QWidget* router = win.detailRouter();
                const int panelIndex = split ? split->count() - 1 : -1;
                QWidget* pane = split ? split->widget(panelIndex) : nullptr;
                if (options.dragPane && pane && pane->isVisible()) {
                    const int before = pane->width();
                    dragColumnEdge(*split, panelIndex, -(pane->maximumWidth() - pane->width()));
                    record(SweepWay::paneWider);
                    dragColumnEdge(*split, panelIndex, pane->width() - pane->minimumWidth());
                    record(SweepWay::paneNarrower);
                    dragColumnEdge(*split, panelIndex, pane->width() - before);
                }
                const int routerIndex = split && router ? split->indexOf(router) : -1;
                if (options.dragSidebar && routerIndex > 0) {
                    QWidget* sidebar = split->widget(0);
                    const int before = sidebar->width();
                    dragColumnEdge(*split, routerIndex, 200);
                    record(SweepWay::sidebarWider);
                    dragColumnEdge(*split, routerIndex, -sidebar->width());
                    record(SweepWay::sidebarNarrower);
                    dragColumnEdge(*split, routerIndex, before - sidebar->width());
                }
                if (options.changeFont) {
                    // As a desktop's font setting reaches a running application.
                    const QFont font = QApplication::font();
                    QFont changed = font;
                    changed.setPointSizeF(font.pointSizeF() + (font.pointSizeF() < 11 ? 2 : -2));
                    QApplication::setFont(changed);
                    settle();
                    record(SweepWay::fontChanged);
                    QApplication::setFont(font);
                    settle();
                    record(SweepWay::fontBack);
                }
                if (options.clickRows && router) {
                    if (QWidget* screen = win.detailRouter()->currentScreen()) {
                        QStringList moved = clickFirstRows(*screen, win, where);
                        record(SweepWay::rowClicked, std::move(moved));
                    }
                }
            }
        }
    });
    if (ai.showChatPanel()) {
        ai.setShowChatPanel(false);
        settle();
    }
}

namespace {

// The letters and digits of a heading, in lower case, without accents; a
// number or share sign counts as a letter ("Step #" is not "Step").
QString headingLetters(const QString& heading) {
    QString letters;
    for (const QChar c : heading.normalized(QString::NormalizationForm_D))
        if (c.isLetterOrNumber() || c == u'#' || c == u'%' || c == QChar(0x2116)) letters += c.toCaseFolded();
    return letters;
}

// The first letter of each of a heading's words.
QString headingInitials(const QString& heading) {
    QString initials;
    bool inWord = false;
    for (const QChar c : heading.normalized(QString::NormalizationForm_D)) {
        if (c.isMark()) continue;
        const bool letter = c.isLetterOrNumber();
        if (letter && !inWord) initials += c.toCaseFolded();
        inWord = letter;
    }
    return initials;
}

} // namespace

bool headingsReadAlike(const QString& a, const QString& b) {
    const QString lettersA = headingLetters(a);
    const QString lettersB = headingLetters(b);
    if (lettersA.isEmpty() || lettersB.isEmpty()) return false;
    if (lettersA == lettersB) return true;
    // An abbreviation of initials ("E/S", "I/O") beside words with those initials.
    const auto initialsOf = [](const QString& shortOne, const QString& longOne, const QString& shortLetters) {
        return shortOne.size() <= 5 && headingInitials(longOne) == shortLetters &&
               headingInitials(shortOne).size() > 1;
    };
    return initialsOf(a, b, lettersA) || initialsOf(b, a, lettersB);
}

QStringList alikeHeadings(const TableRecord& table) {
    QStringList pairs;
    for (int i = 0; i < table.headings.size(); ++i)
        for (int j = i + 1; j < table.headings.size(); ++j)
            if (headingsReadAlike(table.headings[i], table.headings[j]))
                pairs << QStringLiteral("\"%1\" and \"%2\"").arg(table.headings[i], table.headings[j]);
    return pairs;
}

QStringList sweepFaults(const ScreenRecords& records) {
    QStringList faults;
    const QString where = records.page.screen +
                          (records.page.step ? QStringLiteral(" step %1").arg(records.page.step) : QString());
    if (records.page.tooWide())
        faults << where + QStringLiteral(": page wider than its view: %1 px in %2 px")
                              .arg(records.page.contentWidth)
                              .arg(records.page.viewportWidth);
    for (const TableRecord& t : records.tables) {
        const QString table = t.name.isEmpty() ? t.className : t.name;
        if (t.needsSidewaysScroll())
            faults << where + QStringLiteral(": table %1 scrolls sideways: columns %2 px in %3 px")
                                  .arg(table)
                                  .arg(t.contentWidth)
                                  .arg(t.viewportWidth);
        for (const QString& pair : alikeHeadings(t))
            faults << where + QStringLiteral(": table %1: headings %2 read alike").arg(table, pair);
    }
    for (const WidgetRecord& r : records.widgets) {
        const QString what = (r.name.isEmpty() ? r.className : r.name) +
                             (r.item.isEmpty() ? QString() : QStringLiteral(" ") + r.item) +
                             QStringLiteral(" \"") + r.text + QStringLiteral("\"");
        if (r.misread)
            faults << where + QStringLiteral(": reads as another value: ") + what;
        else if (r.cut && !r.text.trimmed().endsWith(QChar(0x2026)) && !r.text.contains(QChar(0x2026)))
            faults << where + QStringLiteral(": cut without \u2026: ") + what;
    }
    return faults;
}

struct StallProbe::Pings {
    std::mutex mutex;
    std::condition_variable wake;
    QElapsedTimer clock;   // since the probe began; read on both threads
    bool stopping = false; // guarded by mutex, as are all below
    bool waiting = false;  // a ping is posted and not yet answered
    qint64 postedNs = 0;   // when the waiting ping was posted
    qint64 resetNs = 0;    // the last reset
    double longestMs = 0;
    double longestEndedMs = 0; // since the last reset

    // A stretch without an answer from `fromNs` until now (lock held).
    void count(qint64 fromNs) {
        const qint64 now = clock.nsecsElapsed();
        const double ms = static_cast<double>(now - std::max(fromNs, resetNs)) / 1e6;
        if (ms > longestMs) {
            longestMs = ms;
            longestEndedMs = static_cast<double>(now - resetNs) / 1e6;
        }
    }
};

StallProbe::StallProbe()
    : pings_(std::make_shared<Pings>())
    , answerer_(std::make_unique<QObject>()) {
    pings_->clock.start();
    thread_ = std::thread([pings = pings_, answerer = answerer_.get()] {
        constexpr auto kInterval = std::chrono::milliseconds(10);
        std::unique_lock lock(pings->mutex);
        while (!pings->stopping) {
            pings->waiting = true;
            pings->postedNs = pings->clock.nsecsElapsed();
            lock.unlock();
            // Handled on the GUI thread once it comes back to its event loop;
            // dropped unhandled when the probe (and so the answerer) goes.
            QMetaObject::invokeMethod(
                answerer,
                [pings] {
                    const std::lock_guard answered(pings->mutex);
                    pings->count(pings->postedNs);
                    pings->waiting = false;
                    pings->wake.notify_all();
                },
                Qt::QueuedConnection);
            lock.lock();
            pings->wake.wait(lock, [&] { return pings->stopping || !pings->waiting; });
            pings->wake.wait_for(lock, kInterval, [&] { return pings->stopping; });
        }
    });
}

StallProbe::~StallProbe() {
    {
        const std::lock_guard lock(pings_->mutex);
        pings_->stopping = true;
    }
    pings_->wake.notify_all();
    thread_.join();
}

void StallProbe::reset() {
    const std::lock_guard lock(pings_->mutex);
    pings_->resetNs = pings_->clock.nsecsElapsed();
    pings_->longestMs = 0;
    pings_->longestEndedMs = 0;
}

double StallProbe::longestMs() {
    const std::lock_guard lock(pings_->mutex);
    if (pings_->waiting) pings_->count(pings_->postedNs);
    return pings_->longestMs;
}

double StallProbe::elapsedMs() const {
    const std::lock_guard lock(pings_->mutex);
    return static_cast<double>(pings_->clock.nsecsElapsed() - pings_->resetNs) / 1e6;
}

double StallProbe::longestEndedMs() const {
    const std::lock_guard lock(pings_->mutex);
    return pings_->longestEndedMs;
}

namespace {

// Waits in the event loop only (so that a stall probe sees the print's own
// stalls, not the wait's) until no background work or print preparation is
// left and `done` holds.
void awaitPrint(const std::function<bool()>& done) {
    QThreadPool* pool = &workPool();
    QElapsedTimer total;
    total.start();
    for (int quiet = 0; quiet < 3 && total.elapsed() < 600000;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bool busy = pool->activeThreadCount() > 0 || !done();
        for (QWidget* top : QApplication::topLevelWidgets())
            busy = busy || (top->isVisible() && qobject_cast<QProgressDialog*>(top));
        quiet = busy ? 0 : quiet + 1;
    }
}

// The sheets of a PDF file the print pipeline wrote.
std::size_t pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray data = file.readAll();
    return static_cast<std::size_t>(data.count("/Type /Page\n") + data.count("/Type /Page\r") +
                                    data.count("/Type /Page/") + data.count("/Type /Page "));
}

QString fileNamePart(QString text) {
    text = text.toLower();
    text.replace(
        QRegularExpression(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption),
        QStringLiteral("-"));
    return text;
}

} // namespace

std::vector<PrintedFile> InspectedWindow::printWalk(const QString& dir, bool clicks) {
    MainWindow& win = window();
    std::vector<PrintedFile> files;
    StallProbe stalls;
    PrintedFile* current = nullptr;
    // Every print is written to the walk's file in place of the dialog, on
    // the print's own thread as the dialog's "Print to File" writes it.
    int running = 0;
    PrintJob::setPdfDestination([&](PrintJob* job) {
        if (!current) return QString();
        ++running;
        QObject::connect(job, &PrintJob::finished, [&, index = files.size() - 1](PrintOutcome outcome) {
            --running;
            files[index].written = outcome == PrintOutcome::saved;
        });
        return current->path;
    });
    // The cells each print draws, told from its thread; one print runs at a time.
    QMutex cellsMutex;
    std::vector<printedcells::Cell> cells;
    printedcells::setListener([&](const printedcells::Cell& cell) {
        const QMutexLocker lock(&cellsMutex);
        cells.push_back(cell);
    });
    const auto print = [&](PrintedFile file, const std::function<void()>& request) {
        files.push_back(std::move(file));
        current = &files.back();
        stalls.reset();
        {
            const QMutexLocker lock(&cellsMutex);
            cells.clear();
        }
        request();
        // A print asked for during a screen's run waits for it before its job starts.
        awaitPrint([&] { return running == 0 && PrintAfterRun::waitingCount() == 0; });
        {
            const QMutexLocker lock(&cellsMutex);
            current->cells = std::move(cells);
            cells.clear();
        }
        current->longestStallMs = stalls.longestMs();
        current->pages = pdfPageCount(current->path);
        if (!current->written) files.pop_back();
        current = nullptr;
    };
    int visits = 0;
    visitScreens(
        [&](const QString& name, int step) {
            const QString base =
                QDir(dir).filePath(QStringLiteral("%1-%2%3")
                                       .arg(++visits, 2, 10, QLatin1Char('0'))
                                       .arg(fileNamePart(name))
                                       .arg(step ? QStringLiteral("-step-%1").arg(step) : QString()));
            print({base + QStringLiteral(".pdf"), name, step}, [&] { win.appState().requestPrint(); });
            settle();
            QWidget* screen = win.detailRouter() ? win.detailRouter()->currentScreen() : nullptr;
            if (!screen) return;
            int table = 0;
            for (QPushButton* button :
                 screen->findChildren<QPushButton*>(QStringLiteral("tablePrintButton"))) {
                if (!button->isVisibleTo(&win) || !button->isEnabled()) continue;
                print({base + QStringLiteral("-table-%1.pdf").arg(++table), name, step, true},
                      [&] { button->click(); });
                settle();
            }
        },
        clicks);
    PrintJob::setPdfDestination({});
    printedcells::setListener({});
    return files;
}

} // namespace quorvane::inspect

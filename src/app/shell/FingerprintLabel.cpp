#include "app/shell/FingerprintLabel.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QtMath>

namespace quorvane {

namespace {

constexpr qsizetype kPairsPerGroup = 4;

// Pairs written with spaces or line breaks between groups, as shown, joined
// by colons only. (A selection's line breaks are paragraph separators, which
// simplified() takes for white space too.)
QString joinedByColons(const QString& shown) {
    return shown.simplified().replace(u' ', u':');
}

void toClipboard(const QString& text) {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(text);
}

} // namespace

FingerprintLabel::FingerprintLabel(const QByteArray& sha256, QWidget* parent)
    : QLabel(parent) {
    for (qsizetype at = 0; at < sha256.size(); at += kPairsPerGroup)
        groups_ << QString::fromLatin1(sha256.mid(at, kPairsPerGroup).toHex(':').toUpper());
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    relayout();
}

QString FingerprintLabel::colonForm() const {
    return groups_.join(u':');
}

void FingerprintLabel::copy() const {
    toClipboard(colonForm());
}

void FingerprintLabel::copySelection() const {
    toClipboard(joinedByColons(selectedText()));
}

int FingerprintLabel::widthForGroups(int groups) const {
    const QMargins m = contentsMargins();
    return fontMetrics().horizontalAdvance(QStringList(groups_.mid(0, groups)).join(u' ')) + m.left() +
           m.right() + 1;
}

int FingerprintLabel::heightForWidth(int width) const {
    const qsizetype perLine = groupsPerLine(width);
    const int lines = static_cast<int>((groups_.size() + perLine - 1) / perLine);
    // Each line as high as the label lays it out: a whole number of pixels,
    // rounded up from the font's line spacing.
    const int lineHeight = qCeil(QFontMetricsF(font()).lineSpacing());
    const QMargins m = contentsMargins();
    return lines * lineHeight + m.top() + m.bottom();
}

QSize FingerprintLabel::sizeHint() const {
    const int width = widthForGroups(static_cast<int>(groups_.size()));
    return {width, heightForWidth(width)};
}

QSize FingerprintLabel::minimumSizeHint() const {
    const int width = widthForGroups(1);
    return {width, heightForWidth(width)};
}

void FingerprintLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    relayout();
}

void FingerprintLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        relayout();
        updateGeometry();
    }
}

// The label's own copy gives the colon form too, of the selection or, with
// nothing selected, of the whole fingerprint.
void FingerprintLabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        hasSelectedText() ? copySelection() : copy();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void FingerprintLabel::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addAction(copyText(), this, [this] { hasSelectedText() ? copySelection() : copy(); });
    menu.exec(event->globalPos());
    event->accept();
}

// The most groups that fit a line, of the counts that divide them evenly
// (8, 4, 2 or 1 groups), so that the lines hold equal parts and two
// fingerprints side by side wrap alike, line for line.
qsizetype FingerprintLabel::groupsPerLine(int width) const {
    for (qsizetype fit = groups_.size(); fit > 1; --fit)
        if (groups_.size() % fit == 0 && widthForGroups(static_cast<int>(fit)) <= width) return fit;
    return 1;
}

void FingerprintLabel::relayout() {
    const qsizetype perLine = groupsPerLine(width());
    QStringList lines;
    for (qsizetype at = 0; at < groups_.size(); at += perLine)
        lines << QStringList(groups_.mid(at, perLine)).join(u' ');
    const QString text = lines.join(u'\n');
    if (text != this->text()) setText(text);
}

} // namespace quorvane

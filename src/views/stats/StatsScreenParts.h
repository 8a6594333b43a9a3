#pragma once

// Small pieces the Client Stats, Server Stats and Top Call Stats screens have
// in common: section titles and captions, the blue chip that names a narrowing
// (a committed time range, a heat-map cell) beside its "Clear" button, and the
// texts of a date range. GUI thread only.

#include "model/LogType.h"
#include "views/shared/ViewHeader.h"
#include "views/stats/StatsPrintParts.h"

#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <optional>

class QAbstractScrollArea;
class QBoxLayout;
class QPainter;
class QPushButton;
class QScrollArea;

namespace quorvane {

class ReflowRowLayout;

// A card's figure: `text` once known, an em dash while it is still being
// computed (as cardCountText does for counts).
QString cardFigureText(const QString& text, bool known);

// A table cell's text in the caption font with monospaced figures, in the
// readable form of `tone` on the table's background, or in its text colour
// without one. For the renderView of a column (the painter's device is the
// table's viewport).
void paintFigureCell(QPainter& painter, const QRect& cell, const QString& text,
                     std::optional<SystemColor> tone, Qt::Alignment alignment = Qt::AlignLeft);
// A table cell's text in the caption font and the table's text colour, in at
// most two lines broken at word boundaries, the second elided. For the
// renderView of a column that keeps its declared width however narrow the
// page (a drawn column is never squeezed), so that a long name reads whole.
void paintWrappedTextCell(QPainter& painter, const QRect& cell, const QString& text);
// The lines paintWrappedTextCell draws for `text` in `font` at `width`.
QStringList wrappedCellLines(const QString& text, const QFont& font, int width);
// The colour paintFigureCell gives a tone on `palette`.
QColor figureCellColor(std::optional<SystemColor> tone, const QPalette& palette);

// A section's title in the headline font that wraps between its words
// where the page is narrower than it (a long translation at a large font).
QLabel* makeWrappingSectionTitle(const QString& text, QWidget* parent);

// A section's header row: its title and what stands beside it (hint, chip,
// picker) side by side where their whole texts fit, one below the other
// otherwise.
ReflowRowLayout* makeSectionHeaderRow();

// Caption text in blue on a blue capsule at 10 %. A range ("start – end")
// narrower than its one line breaks after its dash onto a second line,
// each bound whole.
class CapsuleLabel : public QLabel {
    Q_OBJECT
public:
    explicit CapsuleLabel(QWidget* parent = nullptr);
    // An optional symbol before the text ("" for none).
    void setSymbol(const QString& symbolName);
    // On one line.
    QSize sizeHint() const override;
    // As wide as its wider line when broken.
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The lines the text takes at `width`.
    QStringList linesAt(int width) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int textLeft() const;
    QSize sizeOf(const QStringList& lines) const;

    QString symbol_;
};

// A copy of a wide table's horizontal scroll bar held at the bottom of the
// scrolling page the table stands in. A table as tall as its page of rows has
// its own bar below its last row, out of sight while its first rows are read:
// the copy shows while the table is on the page and its own bar is not, and
// moves the table's columns as the table's own bar does.
class PinnedHorizontalBar : public QScrollBar {
    Q_OBJECT
public:
    PinnedHorizontalBar(QAbstractScrollArea* table, QScrollArea* page);
    // Shows or hides the copy and puts it in place.
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractScrollArea* table_;
    QScrollArea* page_;
};

// A chip and its "Clear" button; hidden while it has no text.
class ClearableChip : public QWidget {
    Q_OBJECT
public:
    explicit ClearableChip(QWidget* parent = nullptr);
    void setText(const QString& text); // empty: hides the chip
    QString text() const;
    CapsuleLabel* chip() const { return chip_; }
    QPushButton* clearButton() const { return clear_; }

signals:
    void clearClicked();

private:
    CapsuleLabel* chip_;
    QPushButton* clear_;
};

// The bar that names a committed time range above a table: the filter symbol
// and the text in blue on a light blue rounded rectangle, the caller's
// "Clear" button at the trailing edge. Hidden while it has no text.
class RangeFilterChip : public QWidget {
    Q_OBJECT
public:
    explicit RangeFilterChip(const QString& clearLabel, QWidget* parent = nullptr);
    void setText(const QString& text); // empty: hides the chip
    QString text() const;
    QLabel* symbol() const { return symbol_; }
    QPushButton* clearButton() const { return clear_; }

signals:
    void clearClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyColours();

    QLabel* symbol_;
    QLabel* text_;
    QPushButton* clear_;
};

} // namespace quorvane

#pragma once

// A tinted capsule label: the text (and an optional symbol) in the badge's
// colour on that colour at 15 % opacity. `Badge` is the value that table
// delegates paint; `BadgeLabel` shows one as a widget.

#include "model/LogEnums.h"

#include <QColor>
#include <QFont>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

class QPainter;

namespace quorvane {

struct ChartContext;

struct Badge {
    QString text; // shown unchanged
    QColor color;
    QString icon; // symbol name; empty = no symbol
    // A count or position of our own ("Day 2 of 5"): shown whole, never
    // elided (a capsule of outside text elides and its tool tip holds it).
    bool figure = false;

    // Action badges: Connect green, Disconnect gray, Open DB blue, Close DB
    // orange, Denied red, Other gray; no symbol.
    static Badge forAccessAction(AccessAction action, bool dark);
    static Badge forAccessAction(AccessAction action);
    // Info, Warning, Error with their symbols and colours; `other` shows the raw
    // text verbatim, or "Other" without one.
    static Badge forSeverity(Severity severity, const std::optional<QString>& rawText, bool dark);
    static Badge forSeverity(Severity severity, const std::optional<QString>& rawText = std::nullopt);

    // The capsule's size in the context's caption-2 text, medium weight.
    QSizeF size(const ChartContext& context) const;
    // The width a table column needs to show any of `badges` whole (in the
    // application's text size).
    static double columnWidth(const std::vector<Badge>& badges);
    // Paints the capsule with its top-left corner at `topLeft` over
    // `background`; the text is darkened or lightened as far as it takes to
    // read at 4.5:1 on the tinted capsule. `whole`: the text this badge
    // shows elided, whose tool tip holds it whole.
    void paint(QPainter& painter, QPointF topLeft, const ChartContext& context, const QColor& background,
               const QString& whole = {}) const;
    // Paints the capsule at the leading edge of a table cell, centred
    // vertically, in the text size and base colour of the cell's widget; a
    // cell narrower than the capsule shows its text elided (the cell's tool
    // tip holds it whole).
    void paintInCell(QPainter& painter, const QRect& cell) const;
    // The capsule's fill over `background`, and its text colour on that fill.
    QColor fillOver(const QColor& background) const;
    QColor textColorOver(const QColor& background) const;
};

class BadgeLabel : public QWidget {
    Q_OBJECT
public:
    explicit BadgeLabel(Badge badge, QWidget* parent = nullptr);
    void setBadge(Badge badge);
    const Badge& badge() const { return badge_; }
    QSize sizeHint() const override;
    // A badge's text can come from outside (a server's version, a log's
    // level): narrower than its text, the badge elides it and its tool tip
    // holds it whole. A figure badge asks for its whole text.
    QSize minimumSizeHint() const override;
    // The badge as painted at the current width.
    Badge shownBadge() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateToolTip();

    Badge badge_;
    bool toolTipIsOurs_ = false;
};

} // namespace quorvane

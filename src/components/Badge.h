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

class QPainter;

namespace quorvane {

struct Badge {
    QString text; // shown unchanged
    QColor color;
    QString icon; // symbol name; empty = no symbol

    // Action badges: Connect green, Disconnect gray, Open DB blue, Close DB
    // orange, Denied red, Other gray; no symbol.
    static Badge forAccessAction(AccessAction action, bool dark);
    static Badge forAccessAction(AccessAction action);
    // Info, Warning, Error with their symbols and colours; `other` shows the raw
    // text verbatim, or "Other" without one.
    static Badge forSeverity(Severity severity, const std::optional<QString>& rawText, bool dark);
    static Badge forSeverity(Severity severity, const std::optional<QString>& rawText = std::nullopt);

    // The capsule's size for a body font (caption 2, medium weight).
    QSizeF size(const QFont& base, double bodySize) const;
    // Paints the capsule with its top-left corner at `topLeft`.
    void paint(QPainter& painter, QPointF topLeft, const QFont& base, double bodySize) const;
};

class BadgeLabel : public QWidget {
    Q_OBJECT
public:
    explicit BadgeLabel(Badge badge, QWidget* parent = nullptr);
    void setBadge(Badge badge);
    const Badge& badge() const { return badge_; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Badge badge_;
};

} // namespace quorvane

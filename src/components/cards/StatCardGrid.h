#pragma once

#include "components/cards/StatCard.h"

#include <QList>
#include <QWidget>

namespace quorvane {

// Cards in adaptive columns at least `minimumColumnWidth` pt wide (150 unless a
// screen asks for other), 12 pt apart (measured between the cards' rounded
// rectangles), as many columns as fit.
class StatCardGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kDefaultColumnWidth = 150;

    explicit StatCardGrid(QWidget* parent = nullptr, int minimumColumnWidth = kDefaultColumnWidth);
    void addCard(StatCard* card);
    // A figure card with value "0", the symbol and colour given, added last.
    StatCard* addCard(const QString& title, const QString& symbolName, const QColor& color);
    void clear(); // deletes the cards
    QList<StatCard*> cards() const;
    int columnCount() const;
};

} // namespace quorvane

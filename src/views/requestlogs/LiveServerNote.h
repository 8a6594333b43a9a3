#pragma once

// A fact of the live server beside a log's figures: a symbol and caption
// texts in a row on a faint blue rounded card. GUI thread only.

#include "components/style/TextStyles.h"

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace quorvane {

class LiveServerNote : public QWidget {
    Q_OBJECT
public:
    LiveServerNote(const QString& symbol, int spacing, QWidget* parent = nullptr);
    // A text in the secondary colour (the tertiary one when asked).
    QLabel* addText(const QString& text, TextStyle style = TextStyle::caption, bool tertiary = false);
    // A text in the colour given.
    QLabel* addText(const QString& text, const QColor& color);
    // Ends the row: what follows the texts is empty space.
    void finish();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QHBoxLayout* row_;
};

} // namespace quorvane

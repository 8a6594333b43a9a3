#pragma once

// A symbol followed by text, both in one colour: the warnings, results and
// notes of the settings pages. The text wraps and can be selected.

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

namespace quorvane {

// `color` darkened (on a light background) or lightened (on a dark one) just
// enough for text in it to reach a contrast of 4.5:1 against `background`.
QColor legibleTextColor(const QColor& color, const QColor& background);

class SymbolLabel : public QWidget {
    Q_OBJECT
public:
    SymbolLabel(const QString& symbol, const QColor& color, const QString& text, const QFont& font,
                QWidget* parent = nullptr);

    void setSymbol(const QString& symbol, const QColor& color);
    void setText(const QString& text);
    QString text() const;
    QLabel* textLabel() const { return text_; }

private:
    QLabel* icon_;
    QLabel* text_;
    QColor color_;
};

} // namespace quorvane

#pragma once

// A symbol followed by text, both in one colour: the warnings, results and
// notes of the settings pages. The text wraps and can be selected.

#include <QColor>
#include <QString>
#include <QWidget>

class QLabel;

namespace quorvane {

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

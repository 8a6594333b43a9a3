#pragma once

// Small pieces shared by the server connection panel, the server banner and
// the "Server Connection" page: styled labels, symbol-and-text labels, the
// status dot and the disclosure header of the page's lists. GUI thread.

#include "components/style/TextStyles.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <optional>

class QLabel;

namespace quorvane {

// A label in a text style and colour (an invalid colour keeps the palette's).
// Its text may come from the server: it is plain text (an `OutsideTextLabel`).
QLabel* styledLabel(const QString& text, TextStyle style, const QColor& color, QWidget* parent,
                    QFont::Weight weight = QFont::Normal);
// A caption that says a fact of the server could not be read, and why (the
// error's message, outside text), shown where the fact would be; hidden
// while there is no reason to show.
QLabel* readFailureLabel(QWidget* parent);
void showReadFailure(QLabel* label, const std::optional<QString>& reason);
// "Could not be read from the server: <reason>", as read: shown through the
// outside-text helpers, as a whole.
QString readFailureText(const QString& reason);

// A symbol drawn `size` points square in `color`.
QLabel* symbolLabel(const QString& symbol, const QColor& color, int size, QWidget* parent);

// A symbol followed by a text, both in one style and colour; the text label is
// named `textName` for tests and accessibility.
class SymbolTextLabel : public QWidget {
    Q_OBJECT
public:
    SymbolTextLabel(const QString& symbol, const QString& text, TextStyle style, const QColor& color,
                    QWidget* parent = nullptr, QFont::Weight weight = QFont::Normal);
    void setText(const QString& text);
    QString text() const;
    QString symbol() const { return symbol_; }

private:
    QString symbol_;
    QLabel* text_;
};

// A filled circle.
class StatusDot : public QWidget {
    Q_OBJECT
public:
    explicit StatusDot(int diameter, const QColor& color, QWidget* parent = nullptr);
    void setColor(const QColor& color);
    QColor color() const { return color_; }
    QSize sizeHint() const override { return {diameter_, diameter_}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int diameter_;
    QColor color_;
};

// The header row of a list that opens and closes: a chevron ("chevron.down"
// when open, "chevron.right" when closed), a symbol and a headline title; the
// whole row is the button. Checkable: checked means open.
class DisclosureHeader : public QAbstractButton {
    Q_OBJECT
public:
    DisclosureHeader(const QString& symbol, QWidget* parent = nullptr);
    QString chevronSymbol() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
};

} // namespace quorvane

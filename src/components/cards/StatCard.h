#pragma once

// A summary figure with a caption, an optional third line and, when it has an
// action, a click that runs it (the log views use that to toggle a filter).
// A clickable card carries a faint wash of its colour while the pointer is
// away; under the pointer the wash goes and the card grows by 2 %, animated
// over 0.15 s. An active card has a 2 pt border in its colour.
//
// The card keeps a 3 pt halo around its rounded rectangle for the shadow and
// the hover growth; StatCardGrid (StatCardGrid.h) accounts for it.

#include <QColor>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

class QVariantAnimation;

namespace quorvane {

class StatCard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHalo = 3;
    static constexpr int kMinimumCardWidth = 140;
    static constexpr double kWashOpacity = 0.035;
    static constexpr double kHoverScale = 1.02;
    static constexpr int kHoverAnimationMs = 150;

    StatCard(const QString& title, const QString& value, QWidget* parent = nullptr);

    void setTitle(const QString& title);
    void setValue(const QString& value);
    void setSubValue(std::optional<QString> subValue); // an empty text still makes a third row
    void setIcon(const QString& symbolName);           // none by default
    void setColor(const QColor& color);                // blue by default
    void setActive(bool active);                       // off by default
    void setAction(std::function<void()> action);      // none: the card takes no clicks

    QString title() const { return title_; }
    QString value() const { return value_; }
    std::optional<QString> subValue() const { return subValue_; }
    QString icon() const { return icon_; }
    QColor color() const { return color_; }
    bool isActive() const { return active_; }
    bool isClickable() const { return static_cast<bool>(action_); }
    bool isHovered() const { return hovered_; }
    // The wash shows only on a clickable card that is not under the pointer.
    bool washVisible() const { return isClickable() && !hovered_; }
    // Current drawn scale and wash opacity (they move during the animation).
    double currentScale() const;
    double currentWashOpacity() const;
    int rowCount() const { return subValue_ ? 3 : 2; }

    // The rounded card inside the halo.
    QRectF cardRect() const;

    // Taller where the card is too narrow for a text on one line: the text
    // wraps between its words.
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Runs the action as a click would (keyboard and tests).
    void click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void setHovered(bool hovered);
    void updateAccessibility();
    struct Row;
    struct Rows;
    Rows rows(double width) const;

    QString title_;
    QString value_;
    std::optional<QString> subValue_;
    QString icon_;
    QColor color_;
    bool active_ = false;
    std::function<void()> action_;
    bool hovered_ = false;
    bool pressed_ = false;
    bool keyboardFocus_ = false;
    double hoverProgress_ = 0; // 0 = away, 1 = hovered
    QVariantAnimation* animation_ = nullptr;
};

// A card's count: grouped digits once it is known, an em dash while it is
// still being computed (never a zero that reads as final).
QString cardCountText(std::int64_t value, bool known);

} // namespace quorvane

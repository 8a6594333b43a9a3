#pragma once

// A wide card on the overview that opens a tool, the assistant or the live
// server: the symbol in the card's colour, title over description, and a
// chevron, on a tinted rounded background.

#include "app/overview/OverviewCards.h"

#include <QAbstractButton>

class QLabel;

namespace quorvane {

class OverviewToolCard : public QAbstractButton {
    Q_OBJECT
public:
    explicit OverviewToolCard(const ToolCardInfo& info, QWidget* parent = nullptr);

    const ToolCardInfo& info() const { return info_; }
    QString titleText() const;
    QString descriptionText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QColor tint() const;
    void applyColors();

    ToolCardInfo info_;
    QLabel* icon_;
    QLabel* title_;
    QLabel* description_;
    QLabel* chevron_;
};

} // namespace quorvane

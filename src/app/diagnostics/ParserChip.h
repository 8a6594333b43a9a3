#pragma once

// A capsule button naming one parser (or "All") with the number of captured
// kinds beside it; the selected chip is drawn in the accent colour.

#include <QAbstractButton>

namespace quorvane {

class ParserChip : public QAbstractButton {
    Q_OBJECT
public:
    ParserChip(const QString& label, qsizetype count, bool selected, QWidget* parent = nullptr);

    bool isSelected() const { return selected_; }
    qsizetype count() const { return count_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString countText() const;
    QFont nameFont() const;
    QFont countFont() const;

    qsizetype count_;
    bool selected_;
};

} // namespace quorvane

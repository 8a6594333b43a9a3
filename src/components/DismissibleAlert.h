#pragma once

// An alert (AlertBox) that stays until the user dismisses it with its close
// button, for news that must not vanish with the screen that had it: the
// settings read as defaults, the files of a batch that failed to load.

#include "components/AlertBox.h"

#include <QWidget>

class QToolButton;

namespace quorvane {

class DismissibleAlert : public QWidget {
    Q_OBJECT
public:
    DismissibleAlert(const QString& title, const QString& message, AlertBox::AlertSeverity severity,
                     std::optional<QStringList> details = std::nullopt, QWidget* parent = nullptr);

    AlertBox* alert() const { return alert_; }
    QToolButton* dismissButton() const { return dismiss_; }

signals:
    // The close button was pressed; the alert has hidden itself.
    void dismissed();

private:
    AlertBox* alert_;
    QToolButton* dismiss_;
};

} // namespace quorvane

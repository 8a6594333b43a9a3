/*
 * Lays a close button over the corner of an alert box; a click hides the whole widget without
 * deleting it and then tells the owner through dismissed().
 */
#include "components/DismissibleAlert.h"

#include "components/style/Icons.h"

#include <QGridLayout>
#include <QToolButton>

namespace quorvane {

DismissibleAlert::DismissibleAlert(const QString& title, const QString& message,
                                   AlertBox::AlertSeverity severity, std::optional<QStringList> details,
                                   QWidget* parent)
    : QWidget(parent) {
    // Maximum keeps a layout from stretching the alert above its preferred height.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // The close button sits in the alert's top right corner, over its padding.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    alert_ = new AlertBox(title, message, severity, std::move(details), this);
    grid->addWidget(alert_, 0, 0);
    dismiss_ = new QToolButton(this);
    dismiss_->setObjectName(QStringLiteral("dismissAlertButton"));
    dismiss_->setIcon(symbolIcon(QStringLiteral("xmark.circle")));
    dismiss_->setAutoRaise(true);
    dismiss_->setToolTip(tr("Dismiss"));
    dismiss_->setAccessibleName(tr("Dismiss"));
    // Shares the alert's cell. The button is created after the alert, so it is stacked above it
    // and receives the clicks.
    grid->addWidget(dismiss_, 0, 0, Qt::AlignTop | Qt::AlignRight);
    // Hidden first, so that receivers of the signal find the alert already gone from view.
    connect(dismiss_, &QToolButton::clicked, this, [this] {
        hide();
        emit dismissed();
    });
}

} // namespace quorvane

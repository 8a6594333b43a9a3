/*
 * Stacks two labels in a nested layout, which the caller's layout takes over; the labels
 * themselves belong to the parent widget.
 */
#include "views/ViewHeader.h"

#include "components/Palette.h"
#include "components/TextStyles.h"

#include <QLabel>
#include <QVBoxLayout>

namespace quorvane {

// `parent` must not be null: its font and palette are read here.
QLabel* addViewHeader(QBoxLayout* layout, const QString& title, QWidget* parent) {
    auto* header = new QVBoxLayout;
    header->setSpacing(2);
    auto* titleLabel = new QLabel(title, parent);
    titleLabel->setFont(textStyleFont(TextStyle::title2, parent->font()));
    auto* subtitle = new QLabel(parent);
    subtitle->setFont(textStyleFont(TextStyle::subheadline, parent->font()));
    // A label draws its text in WindowText, so only that role changes.
    QPalette secondary = subtitle->palette();
    secondary.setColor(QPalette::WindowText, secondaryColor(parent->palette()));
    subtitle->setPalette(secondary);
    header->addWidget(titleLabel);
    header->addWidget(subtitle);
    layout->addLayout(header);
    return subtitle;
}

} // namespace quorvane

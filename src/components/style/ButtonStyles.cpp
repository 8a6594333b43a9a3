#include "components/style/ButtonStyles.h"

#include <QPushButton>

namespace quorvane {

void makeProminent(QPushButton* button) {
    button->setMinimumHeight(32);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: palette(highlight); color: palette(highlighted-text);"
                       " border: none; border-radius: 6px; padding: 6px 18px; font-weight: 600; }"
                       "QPushButton:hover { background-color: palette(highlight); }"
                       "QPushButton:pressed { padding-top: 7px; padding-bottom: 5px; }"
                       "QPushButton:disabled { background-color: palette(midlight); color: palette(mid); }"));
}

} // namespace quorvane

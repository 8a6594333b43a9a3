/*
 * Restyles a push button as a filled accent button: the face colour is worked out from the
 * button's palette at the time of the call, so a later palette change needs another call.
 */
#include "components/style/ButtonStyles.h"

#include "components/style/Palette.h"

#include <QPushButton>

namespace quorvane {

void makeProminent(QPushButton* button) {
    button->setMinimumHeight(32);
    // The accent, darkened where needed for its text to read on it.
    const QPalette palette = button->palette();
    const QString face =
        readableOn(palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)).name();
    // Pressing shifts the label down a pixel without resizing the button: 7 + 5 makes the same 12
    // px as 6 + 6.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: palette(highlighted-text);"
                       " border: none; border-radius: 6px; padding: 6px 18px; font-weight: 600; }"
                       "QPushButton:hover { background-color: %1; }"
                       "QPushButton:pressed { padding-top: 7px; padding-bottom: 5px; }"
                       "QPushButton:disabled { background-color: palette(midlight); color: palette(mid); }")
            .arg(face));
}

} // namespace quorvane

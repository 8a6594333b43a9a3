/*
 * Builds the common skeleton of an analysis screen and wires it to the application state. The
 * header, the cards and the overlay are created first, then the signals are connected with a
 * widget as context, so each connection ends with the widget it serves. The caller fills the
 * returned column with its own sections and can later scroll to one of them.
 */
#include "views/shared/ScreenFrame.h"

#include "components/AnalyzingOverlay.h"
#include "components/OutsideText.h"
#include "components/cards/StatCardGrid.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "views/shared/ViewHeader.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quorvane {

ScreenFrame buildScreenFrame(QWidget* screen, AppState& appState, LogType type, const QString& title,
                             const std::vector<CardSpec>& cards, std::function<void()> print,
                             std::function<void()> onAssistantChanged) {
    ScreenFrame frame;
    screen->setWindowTitle(title);
    const ScreenPage page = addScreenPage(screen);
    frame.scroll = page.scroll;
    frame.content = page.content;
    frame.column = page.column;
    frame.subtitle = addViewHeader(frame.column, title, frame.content);
    auto* grid = new StatCardGrid(frame.content);
    // Cards are returned in the order of `cards`, so a caller can match them by index.
    for (const CardSpec& card : cards)
        frame.cards << grid->addCard(card.title, QString::fromLatin1(card.symbol), card.color);
    frame.column->addWidget(grid);
    frame.overlay = new AnalyzingOverlay(
        frame.scroll, QCoreApplication::translate("quorvane::ScreenFrame", "Analyzing..."), screen);

    DataStore& store = appState.data();
    QLabel* subtitle = frame.subtitle;
    // File names are outside text: a direction control in one cannot reorder the line.
    const auto showFiles = [subtitle, &store, type] { setOutsideText(subtitle, store.filenames(type)); };
    QObject::connect(&store, &DataStore::logFilenamesChanged, subtitle, showFiles);
    // The signal reports only later changes, so the names already loaded are shown here.
    showFiles();
    QObject::connect(&appState, &AppState::printRequestChanged, screen, [screen, print = std::move(print)] {
        // A hidden screen gets the request as well; without this check it would print too.
        if (screen->isVisible()) print();
    });
    // Runs on changes only; the caller applies the assistant's initial state itself.
    QObject::connect(&appState.aiAssistant(), &AIAssistantState::statusChanged, screen,
                     std::move(onAssistantChanged));
    return frame;
}

// Queued so that the scroll happens after the current event handler has finished. `section` must
// be a direct child of the scrolled content, because its y() is used as the scroll position, and
// `scroll` must outlive it: only the section's destruction drops the call.
void scrollToSectionLater(QScrollArea* scroll, QWidget* section) {
    QMetaObject::invokeMethod(
        section,
        [scroll, section] {
            // Applies a pending layout now; otherwise y() could still be the position from before
            // a section was shown or resized.
            if (QWidget* content = scroll->widget()) content->layout()->activate();
            scroll->verticalScrollBar()->setValue(section->y());
        },
        Qt::QueuedConnection);
}

} // namespace quorvane

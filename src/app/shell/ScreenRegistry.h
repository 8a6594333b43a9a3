#pragma once

// Creates the screen of the detail area that an ActiveView names, afresh each
// time it is selected. Screens not part of this build show a plain notice.

#include "model/ActiveView.h"
#include "state/WindowContext.h"

#include <QHash>
#include <QWidget>
#include <functional>

namespace quorvane {

class ServerConnectionState;

class ScreenRegistry {
public:
    using Factory = std::function<QWidget*(WindowContext& context, QWidget* parent)>;

    void add(const ActiveView& view, Factory factory) { factories_.insert(view, std::move(factory)); }
    bool has(const ActiveView& view) const { return factories_.contains(view); }
    // The screen for `view`; the import value is answered with the overview.
    QWidget* create(const ActiveView& view, WindowContext& context, QWidget* parent) const;

    // Every screen this build has.
    static const ScreenRegistry& builtin();

private:
    QHash<ActiveView, Factory> factories_;
};

// The page shown for a screen this build does not have.
QWidget* makeUnavailableScreen(const QString& title, QWidget* parent);
// The title of a screen, as the sidebar names it.
QString screenTitle(const ActiveView& view);
// The window's live server connection, or null when the store has none.
ServerConnectionState* liveServer(WindowContext& context);

} // namespace quorvane

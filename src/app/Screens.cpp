// The parts of this build's windows: the window's fixed parts, the screens of
// the detail area and the settings tabs, one line each.
#include "app/Application.h"
#include "app/ScreenRegistry.h"
#include "components/DateRangeFilter.h"

namespace quorvane {

const ScreenRegistry& ScreenRegistry::builtin() {
    static const ScreenRegistry registry = [] {
        ScreenRegistry r;
        return r;
    }();
    return registry;
}

void installBuiltinParts(Application& app) {
    app.shellParts().dateFilter = [](WindowContext& context, QWidget* parent) -> QWidget* {
        return new DateRangeFilter(context.appState, parent);
    };
}

} // namespace quorvane

// The parts of this build's windows: the window's fixed parts, the screens of
// the detail area and the settings tabs, one line each.
#include "app/Application.h"
#include "app/FileImportView.h"
#include "app/ScreenRegistry.h"

namespace quorvane {

const ScreenRegistry& ScreenRegistry::builtin() {
    static const ScreenRegistry registry = [] {
        ScreenRegistry r;
        return r;
    }();
    return registry;
}

void installBuiltinParts(Application& app) {
    app.shellParts().importScreen = [](WindowContext& context, QWidget* parent) -> QWidget* {
        FileImportView::EmbeddedParts embedded; // language picker and server form, where this build has them
        return new FileImportView(context, std::move(embedded), parent);
    };
}

} // namespace quorvane

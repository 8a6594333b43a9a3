// The screens of the detail area that this build has, one line each.
#include "app/ScreenRegistry.h"

namespace quorvane {

const ScreenRegistry& ScreenRegistry::builtin() {
    static const ScreenRegistry registry = [] {
        ScreenRegistry r;
        return r;
    }();
    return registry;
}

} // namespace quorvane

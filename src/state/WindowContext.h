#pragma once

// What every screen of a content window reaches: the window's state, the
// process-wide settings and the application's commands.

namespace quorvane {

class AppState;
class ApplicationCommands;
class SettingsState;

struct WindowContext {
    AppState& appState;
    SettingsState& settings;
    ApplicationCommands& application;
};

} // namespace quorvane

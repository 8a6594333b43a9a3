#pragma once

// What every screen of a content window reaches: the window's state, the
// process-wide settings and the application's commands.

namespace quorvane {

class AppState;
class DataStore;
class SettingsState;
class Application;

struct WindowContext {
    AppState& appState;
    SettingsState& settings;
    Application& application;
};

} // namespace quorvane

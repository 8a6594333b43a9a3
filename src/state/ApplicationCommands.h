#pragma once

// The application's commands a screen may give, whatever window it is in. The
// application implements them; screens reach them through their WindowContext,
// so nothing below the application depends on how it is put together.

class QWidget;

namespace quorvane {

class AppState;
class LoadedFileRecord;

class ApplicationCommands {
public:
    virtual ~ApplicationCommands() = default;

    // The files loaded in this process, shared by every path that loads files.
    virtual LoadedFileRecord& loadedFiles() const = 0;
    // Lets the user choose log files for the content window `window` belongs
    // to: on its import screen they are staged there; otherwise they are
    // checked and loaded into the window.
    virtual void chooseFiles(QWidget& window) = 0;
    // Lets the user choose log files and loads those that pass the checks
    // ("Add More Files"); `dialogParent` carries the chooser and any message.
    virtual void chooseFiles(AppState& state, QWidget* dialogParent) = 0;
    virtual void showSettings() = 0;
    virtual void showHelp() = 0;
    virtual void quit() = 0;
};

} // namespace quorvane

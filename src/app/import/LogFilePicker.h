#pragma once

// The file chooser for log files, shared by the import screen, the "Choose
// Files..." command and "Add More Files".

#include <QStringList>
#include <functional>

class QFileDialog;
class QWidget;

namespace quorvane {

// Opens a window-modal chooser over `parent` for several existing files (no
// folders), filtered to .log and .txt files; other files show greyed out, and a
// name of any ending typed into it is passed on for the caller's own check.
// `chosen` receives the paths in the chooser's order when the user confirms;
// nothing happens on cancel. The dialog deletes itself when it closes.
QFileDialog* openLogFilePicker(QWidget* parent, std::function<void(const QStringList& paths)> chosen);

} // namespace quorvane

#pragma once

// The application as the window benches build it: exactly as `main` does
// (Application::create: provider discovery on the default local ports, the
// sample generator, the schema reader, the server connection), with every
// setting the process reads or writes kept in a private folder, so that a
// model server on the default port (Ollama 11434, LM Studio 1234) is found
// as the application finds it and the user's own settings are neither read
// nor changed.

#include <QTemporaryDir>

namespace quorvane {

class MainWindow;

namespace bench {

// Points the settings of this process (QSettings in its default place) into a
// temporary folder for as long as it lives. Make it right after the
// QApplication, before anything reads a setting (startLikeTheApplication).
class PrivateSettings {
public:
    PrivateSettings();
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Waits (up to 30 s) until the window's assistant has asked the model servers
// and prints what it found as one line:
//   model servers asked (Ollama http://localhost:11434, LM Studio http://localhost:1234): none answered
//   model servers asked (...): Ollama, LM Studio answered, 6 models (llama3.2:latest, ...); chosen
//   llama3.2:latest
// The window must be shown (its discovery starts then).
void reportModelServers(MainWindow& window);

} // namespace bench
} // namespace quorvane

#include "app/shell/AppLanguage.h"
#include "app/shell/Application.h"
#include "state/SettingsState.h"

#include <QApplication>
#include <QLocale>
#include <QSettings>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Halvadore"));

    // The interface language is fixed for the life of the process: the user's
    // stored choice, or else the system's, before any text is translated.
    quorvane::installAppTranslations(qtApp, quorvane::SettingsState::readAppleLanguages(QSettings()),
                                     QLocale::system().uiLanguages());

    auto app = quorvane::Application::create();
    app->newWindow();
    return QApplication::exec();
}

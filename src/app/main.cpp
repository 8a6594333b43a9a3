#include "app/Application.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Halvadore"));

    auto app = quorvane::Application::create();
    app->newWindow();
    return QApplication::exec();
}

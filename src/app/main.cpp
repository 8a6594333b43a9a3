#include "app/shell/Application.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    quorvane::startLikeTheApplication(qtApp);
    auto app = quorvane::Application::create();
    app->newWindow();
    return QApplication::exec();
}

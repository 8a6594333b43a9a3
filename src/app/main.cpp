/*
 * Creates the Qt application object and hands it to runApplication, whose result becomes the exit
 * code.
 */
#include "app/shell/Application.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication qtApp(argc, argv);
    return quorvane::runApplication(qtApp);
}

#include "app/MainWindow.h"
#include "model/DataStore.h"
#include "parsers/LogParsers.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Halvadore"));

    quorvane::DataStore store(quorvane::builtinLogParsers());
    quorvane::MainWindow window(store);
    window.show();
    return QApplication::exec();
}

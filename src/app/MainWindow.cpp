#include "app/MainWindow.h"

#include "model/DataStore.h"

#include <QLabel>

namespace quorvane {

MainWindow::MainWindow(DataStore& store, QWidget* parent)
    : QMainWindow(parent)
    , store_(store) {
    setWindowTitle(QStringLiteral("Quorvane"));
    setMinimumSize(1000, 600);
    resize(1200, 800);
    auto* label = new QLabel(tr("Drop FileMaker Server log files here"), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    store_.addContentWindow(this);
}

} // namespace quorvane

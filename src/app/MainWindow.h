#pragma once

#include <QMainWindow>

namespace quorvane {

class DataStore;

// One content window over the shared data store.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(DataStore& store, QWidget* parent = nullptr);

private:
    DataStore& store_;
};

} // namespace quorvane

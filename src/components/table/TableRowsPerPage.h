#pragma once

// The rows-per-page choice shared by every data table that has a print title,
// in every window, stored under "tableRowsPerPage" (written off the GUI
// thread by the settings file's writer). GUI thread only.

#include "model/settings/SettingsFile.h"

#include <QLatin1StringView>
#include <QObject>
#include <memory>

class QSettings;

namespace quorvane {

class TableRowsPerPage : public QObject {
    Q_OBJECT
public:
    static constexpr QLatin1StringView kKey{"tableRowsPerPage"};
    static constexpr int kChoices[] = {50, 100, 250};

    static TableRowsPerPage& shared();

    // Over another store (tests); re-reads the value.
    void setStore(std::unique_ptr<QSettings> store);

    int value() const { return value_; }
    // Writes at once, also when unchanged; observers hear only of changes.
    void setValue(int value);
    // A stored value other than 50, 100 or 250 becomes 250 (when a table
    // comes on screen).
    void normalise();

signals:
    void valueChanged(int value);

private:
    TableRowsPerPage();
    ~TableRowsPerPage() override;
    void load();

    std::shared_ptr<SettingsFile> file_;
    int value_ = 50;
};

} // namespace quorvane

/*
 * Keeps one process-wide rows-per-page number in step with a settings file: loading reads it,
 * setting writes it back and then signals observers if it changed.
 */
#include "components/table/TableRowsPerPage.h"

#include <QSettings>
#include <algorithm>
#include <iterator>

namespace quorvane {

TableRowsPerPage& TableRowsPerPage::shared() {
    static TableRowsPerPage* instance = new TableRowsPerPage(); // lives as long as the process
    return *instance;
}

TableRowsPerPage::TableRowsPerPage()
    : file_(SettingsFile::application()) {
    load();
}

TableRowsPerPage::~TableRowsPerPage() = default;

void TableRowsPerPage::setStore(std::unique_ptr<QSettings> store) {
    file_ = SettingsFile::of(*store);
    const int old = value_;
    load();
    if (value_ != old) emit valueChanged(value_);
}

void TableRowsPerPage::load() {
    bool ok = false;
    // Text that is no integer, or a missing value, gives 50; a stored 70 loads as 70 and stays
    // until normalise() turns it into 250, which is also written and signalled.
    const int stored = file_->value(kKey).toInt(&ok);
    value_ = ok ? stored : 50;
}

void TableRowsPerPage::setValue(int value) {
    file_->write(
        kKey, value,
        {tr("Tables show %1 rows per page until you quit, but this could not be saved.").arg(value), {}});
    if (value == value_) return;
    value_ = value;
    emit valueChanged(value_);
}

void TableRowsPerPage::normalise() {
    if (std::find(std::begin(kChoices), std::end(kChoices), value_) == std::end(kChoices)) setValue(250);
}

} // namespace quorvane

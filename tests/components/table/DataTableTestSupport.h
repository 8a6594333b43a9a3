#pragma once

// Small rows and columns for the data table tests.

#include "components/table/DataTableColumn.h"
#include "components/table/TableRowsPerPage.h"
#include "components/table/TableSource.h"
#include "support/QtTestPrinters.h"

#include <QLocale>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <vector>

namespace tabletest {

struct Row {
    std::uint64_t id = 0;
    QString name;
    QString amount; // as a view would write it
    double value = 0;
};

// name (text), amount (number read from the text), value (explicit sort value).
inline std::vector<quorvane::DataTableColumn<Row>> columns() {
    using quorvane::DataTableColumn;
    return {
        {.label = QStringLiteral("Name"), .accessor = [](const Row& r) { return r.name; }},
        {.label = QStringLiteral("Amount"),
         .accessor = [](const Row& r) { return r.amount; },
         .numericSort = true},
        {.label = QStringLiteral("Value"),
         .accessor = [](const Row& r) { return r.amount; },
         .sortValue = [](const Row& r) { return r.value; },
         .alignment = quorvane::ColumnAlignment::trailing},
    };
}

// Rows named by the texts, ids 1, 2, …; the amount repeats the name.
inline std::vector<Row> rowsNamed(const QStringList& names) {
    std::vector<Row> rows;
    for (qsizetype i = 0; i < names.size(); ++i)
        rows.push_back({static_cast<std::uint64_t>(i + 1), names[i], names[i], 0});
    return rows;
}

// n rows "r1" … "rn" with ids 1 … n and value = id.
inline std::vector<Row> numberedRows(int n) {
    std::vector<Row> rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back(
            {static_cast<std::uint64_t>(i), QStringLiteral("r%1").arg(i), QString::number(i), double(i)});
    return rows;
}

inline std::shared_ptr<const quorvane::TypedTableSource<Row>> sourceOf(std::vector<Row> rows) {
    return quorvane::makeTableSource<Row>(
        std::move(rows), std::make_shared<const std::vector<quorvane::DataTableColumn<Row>>>(columns()));
}

// The names of the rows in the given order.
inline QStringList namesOf(const quorvane::TableSource& source, const std::vector<std::uint32_t>& order) {
    QStringList names;
    for (auto row : order)
        names << source.text(row, 0);
    return names;
}

// The shared rows-per-page setting in a file of the test's own, and English
// collation and number formats.
struct TableEnvironment {
    TableEnvironment() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        quorvane::TableRowsPerPage::shared().setStore(
            std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat));
    }
    // The shared setting leaves the file while its folder is still there: a
    // store dropped later would write the folder anew and leave it behind.
    ~TableEnvironment() { quorvane::TableRowsPerPage::shared().setStore(std::make_unique<QSettings>()); }
    TableEnvironment(const TableEnvironment&) = delete;
    TableEnvironment& operator=(const TableEnvironment&) = delete;
    QTemporaryDir dir;
};

} // namespace tabletest

#pragma once

// Comma-separated export of table rows: the text, the save dialog and the
// write. UTF-8 without byte-order mark; lines joined by "\n" with none after
// the last; a cell a spreadsheet would read as a formula gets an apostrophe.

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace quorvane {

template <typename E> struct CSVColumn {
    QString label{};
    std::function<QString(const E&)> accessor{};
};

// A cell: an apostrophe before a text that starts with = + - @ | tab or
// carriage return; then quoted (quotes doubled) when it holds a comma, a
// quote, a line feed or a carriage return.
QString csvEscape(const QString& text);
// A header label: quoted like a cell, but never given an apostrophe.
QString csvHeaderField(const QString& label);

// Builds the text line by line; `cell(row, column)` gives a cell's text.
QString csvText(const QStringList& labels, std::size_t rowCount,
                const std::function<QString(std::size_t row, int column)>& cell);

template <typename E, typename Items>
QString csvText(const Items& items, const std::vector<CSVColumn<E>>& columns) {
    QStringList labels;
    for (const auto& c : columns)
        labels << c.label;
    return csvText(labels, static_cast<std::size_t>(items.size()), [&](std::size_t row, int column) {
        const auto& c = columns[static_cast<std::size_t>(column)];
        return c.accessor ? c.accessor(items[row]) : QString();
    });
}

struct CsvWriteResult {
    bool ok = false;
    QString error; // the system's reason when not ok
};

// Writes whole or not at all (through a temporary file renamed into place).
CsvWriteResult writeCsvFile(const QString& path, const QString& text);

// The save dialog, offering `filename` + ".csv"; empty when cancelled. Tests
// replace the dialog with a function of their own.
QString chooseCsvSavePath(QWidget* parent, const QString& filename);
using CsvPathChooser = std::function<QString(QWidget* parent, const QString& proposedName)>;
void setCsvPathChooser(CsvPathChooser chooser); // empty: the real dialog

// Asks where to save, builds the text with `buildText` and writes it; a failed
// write is reported in a window-modal message box. Returns whether a file was written.
bool saveCsv(QWidget* parent, const QString& filename, const std::function<QString()>& buildText);

template <typename E, typename Items>
bool exportCSV(const Items& items, const std::vector<CSVColumn<E>>& columns, const QString& filename,
               QWidget* parent = nullptr) {
    return saveCsv(parent, filename, [&] { return csvText(items, columns); });
}

} // namespace quorvane

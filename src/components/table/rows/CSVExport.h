#pragma once

// Comma-separated export of table rows: the text, the save dialog and the
// write. UTF-8 without byte-order mark; lines joined by "\n" with none after
// the last; a cell a spreadsheet would read as a formula gets an apostrophe.

#include "model/work/BackgroundWork.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace quorvane {

struct RowWorkCounters;
class RowWorkProgress;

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

// Rows to write as they are made: the header labels and each cell's text.
// `cell` is called on a worker thread, so it reads only data shared
// immutably (a table snapshot and its row order), never a widget's state.
struct CsvRows {
    QStringList labels;
    std::size_t rowCount = 0;
    std::function<QString(std::size_t row, int column)> cell;
};

struct CsvStreamResult {
    enum class Outcome { written, failed, cancelled };
    Outcome outcome = Outcome::failed;
    QString error; // the system's reason when failed
};

// Writes the text csvText would make of the rows, byte for byte, a block of
// `blockRows` rows at a time: never the whole text in memory. Into a temporary
// file beside `path`, renamed into place once the last row is written; when
// `cancelled()` turns true (asked between blocks) or a write fails, the
// temporary file goes and whatever was at `path` stays as it was.
// `rowsWritten(n)` follows each block. Any thread.
CsvStreamResult writeCsvRows(const QString& path, const CsvRows& rows, const std::function<bool()>& cancelled,
                             const std::function<void(std::size_t rowsWritten)>& rowsWritten,
                             std::size_t blockRows = 4096);

// One export running in the background behind a window-modal progress
// dialog whose Cancel stops it (objectName "csvExportProgress"). A failed
// write is reported in a window-modal message box. Deletes itself when done.
class CsvExport : public QObject {
    Q_OBJECT
public:
    // Starts writing the rows to `path` at once.
    static CsvExport* start(QWidget* parent, const QString& path, CsvRows rows);
    ~CsvExport() override;

signals:
    // Once, when the file is in place (true) or the export failed or was cancelled.
    void finished(bool written);

private:
    CsvExport(QWidget* parent, std::size_t rowCount);
    void done(const CsvStreamResult& result);

    std::shared_ptr<RowWorkCounters> counters_;
    QWidget* parent_;
    RowWorkProgress* progress_ = nullptr;
    std::size_t rowCount_ = 0;
    BackgroundWork work_{this};
};

// The save dialog, offering `filename` + ".csv"; empty when cancelled. Tests
// replace the dialog with a function of their own.
QString chooseCsvSavePath(QWidget* parent, const QString& filename);
using CsvPathChooser = std::function<QString(QWidget* parent, const QString& proposedName)>;
void setCsvPathChooser(CsvPathChooser chooser); // empty: the real dialog

// Asks where to save, then exports the rows in the background (CsvExport).
// Null when the dialog was cancelled.
CsvExport* saveCsvInBackground(QWidget* parent, const QString& filename, CsvRows rows);

// Asks where to save, builds the text with `buildText` and writes it; a failed
// write is reported in a window-modal message box. Returns whether a file was written.
bool saveCsv(QWidget* parent, const QString& filename, const std::function<QString()>& buildText);

template <typename E, typename Items>
bool exportCSV(const Items& items, const std::vector<CSVColumn<E>>& columns, const QString& filename,
               QWidget* parent = nullptr) {
    return saveCsv(parent, filename, [&] { return csvText(items, columns); });
}

} // namespace quorvane

/*
 * Makes CSV text from labels and a cell callback and gets it into a file, at once or on a worker.
 * Both routes pass cells through csvEscape and write through QSaveFile, so the target changes when
 * commit succeeds and not before. In the background route, the save dialog yields a path,
 * CsvExport hands the rows to writeCsvRows, and the worker and the progress dialog meet solely in
 * the shared counters. The result comes back to done(), which reports it and disposes of the task.
 */
#include "components/table/rows/CSVExport.h"

#include "components/OutsideText.h"
#include "components/table/rows/RowWorkProgress.h"
#include "model/Timestamps.h"

#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <atomic>

namespace quorvane {

namespace {

bool needsQuotes(const QString& text) {
    return text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
}

// Inner quotes are doubled before the outer pair is added, since the other order would double the
// outer ones too: a"b becomes "a""b".
QString quoted(QString text) {
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

void showCsvWriteFailure(QWidget* parent, const QString& error) {
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("CSVExport", "Export CSV"),
                                QCoreApplication::translate("CSVExport", "The CSV file could not be saved."),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("csvWriteFailure"));
    box->setInformativeText(error);
    showMessageAsText(box); // the system's words, with the file's path
    box->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the box lives on the heap and the delete-on-close attribute set
    // above frees it.
    box->open();
}

// Holds the replacement for the save dialog. It starts out empty, which chooseCsvSavePath takes as
// the signal to show the real one.
CsvPathChooser& pathChooser() {
    static CsvPathChooser chooser;
    return chooser;
}

} // namespace

QString csvEscape(const QString& text) {
    QString out = text;
    // Spreadsheets start a formula at these; a tab or carriage return in front
    // of one is skipped by some of them. The first code unit decides, so a
    // combining mark after "=" does not slip past.
    static constexpr QStringView kFormulaStarts = u"=+-@|\t\r";
    // The apostrophe is added before quoting is decided, so it ends up inside the quotes: =1,2
    // becomes "'=1,2". A negative number such as -5 gets one as well. The empty test must come
    // first because front() needs a character.
    if (!out.isEmpty() && kFormulaStarts.contains(out.front())) out.prepend(u'\'');
    return needsQuotes(out) ? quoted(std::move(out)) : out;
}

QString csvHeaderField(const QString& label) {
    return needsQuotes(label) ? quoted(label) : label;
}

QString csvText(const QStringList& labels, std::size_t rowCount,
                const std::function<QString(std::size_t row, int column)>& cell) {
    QString text;
    // A guess of 64 characters a row plus 256: 1000 rows reserve 64256. Capping the rows at
    // 1048576 limits the memory asked for up front; longer text still grows as it is appended.
    text.reserve(static_cast<qsizetype>(std::min<std::size_t>(rowCount, 1u << 20) * 64 + 256));
    for (qsizetype c = 0; c < labels.size(); ++c) {
        if (c > 0) text += u',';
        text += csvHeaderField(labels[c]);
    }
    const int columns = static_cast<int>(labels.size());
    for (std::size_t row = 0; row < rowCount; ++row) {
        text += u'\n';
        for (int c = 0; c < columns; ++c) {
            if (c > 0) text += u',';
            text += csvEscape(cell(row, c));
        }
    }
    return text;
}

CsvWriteResult writeCsvFile(const QString& path, const QString& text) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    const QByteArray bytes = text.toUtf8();
    // A short write counts as a failure. The reason is read before cancelWriting so that it
    // belongs to the write.
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

CsvStreamResult writeCsvRows(const QString& path, const CsvRows& rows, const std::function<bool()>& cancelled,
                             const std::function<void(std::size_t rowsWritten)>& rowsWritten,
                             std::size_t blockRows) {
    using Outcome = CsvStreamResult::Outcome;
    const DateTimeBatch batch;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {Outcome::failed, file.errorString()};
    // Shared exit for a cancel or a failed write: it drops the temporary file and fills in a
    // reason just for a failure, so a cancelled result carries an empty error.
    const auto stop = [&](Outcome outcome) {
        const QString error = outcome == Outcome::failed ? file.errorString() : QString();
        file.cancelWriting();
        return CsvStreamResult{outcome, error};
    };
    const int columns = static_cast<int>(rows.labels.size());
    // A block of zero rows would never move the row index forward, and the loop below would not
    // end.
    blockRows = std::max<std::size_t>(blockRows, 1);
    QString text;
    // Blocks end between rows, so no character is split across two writes
    // and the bytes are those of the whole text converted at once.
    for (qsizetype c = 0; c < rows.labels.size(); ++c) {
        if (c > 0) text += u',';
        text += csvHeaderField(rows.labels[c]);
    }
    // The end test sits at the bottom so that the first pass also runs with zero rows and writes
    // the header. With 10000 rows and blocks of 4096, writes end at rows 4096, 8192 and 10000.
    for (std::size_t row = 0;;) {
        const std::size_t end = std::min(rows.rowCount, row + blockRows);
        for (; row < end; ++row) {
            text += u'\n';
            for (int c = 0; c < columns; ++c) {
                if (c > 0) text += u',';
                text += csvEscape(rows.cell ? rows.cell(row, c) : QString());
            }
        }
        // Asked after the block is built and before it is written, so a cancel noticed here skips
        // that write.
        if (cancelled && cancelled()) return stop(Outcome::cancelled);
        const QByteArray bytes = text.toUtf8();
        if (file.write(bytes) != bytes.size()) return stop(Outcome::failed);
        text.clear(); // keeps its capacity for the next block
        if (rowsWritten) rowsWritten(row);
        if (row >= rows.rowCount) break;
    }
    // The last point at which a cancel can still leave the target untouched; after commit the new
    // file is in place.
    if (cancelled && cancelled()) return stop(Outcome::cancelled);
    if (!file.commit()) return {Outcome::failed, file.errorString()};
    return {Outcome::written, {}};
}

// --- the export in the background ---

CsvExport::CsvExport(QWidget* parent, std::size_t rowCount)
    : QObject(parent)
    , counters_(std::make_shared<RowWorkCounters>())
    , parent_(parent)
    , rowCount_(rowCount) {}

CsvExport::~CsvExport() {
    // A parent that goes while the export runs stops it; the worker then
    // drops its temporary file.
    counters_->cancelled = true;
}

CsvExport* CsvExport::start(QWidget* parent, const QString& path, CsvRows rows) {
    // The constructor copies the row count before the rows are moved into the worker's closure.
    // The progress helper is set before the work starts, because done() closes it without a null
    // check.
    auto* task = new CsvExport(parent, rows.rowCount);
    task->progress_ =
        new RowWorkProgress(parent, task, QStringLiteral("csvExportProgress"),
                            QCoreApplication::translate("CSVExport", "Export CSV"),
                            QCoreApplication::translate("CSVExport", "Exporting %1 rows...")
                                .arg(QLocale().toString(static_cast<qulonglong>(task->rowCount_))),
                            task->rowCount_, task->counters_);
    // The worker's closure holds the counters by shared pointer and owns the path and rows, so it
    // does not touch the task. Relaxed order is enough for the row count, since it is just a
    // number to display and guards no other data.
    task->work_.start(
        [counters = task->counters_, path, rows = std::move(rows)](const WorkToken& token) {
            return writeCsvRows(
                path, rows, [&] { return counters->cancelled.load() || token.isStale(); },
                [&](std::size_t n) { counters->rowsDone.store(n, std::memory_order_relaxed); });
        },
        [task](CsvStreamResult&& result) { task->done(result); });
    return task;
}

void CsvExport::done(const CsvStreamResult& result) {
    // The progress dialog goes first so that it does not stand over the failure box. A cancel
    // shows no box but still emits finished(false). Deletion is deferred because this runs from
    // the callback of work_, a member of this object.
    progress_->close();
    const bool written = result.outcome == CsvStreamResult::Outcome::written;
    if (result.outcome == CsvStreamResult::Outcome::failed) showCsvWriteFailure(parent_, result.error);
    emit finished(written);
    deleteLater();
}

CsvExport* saveCsvInBackground(QWidget* parent, const QString& filename, CsvRows rows) {
    // Tracks the parent across the dialog's nested event loop. A null parent is allowed, so the
    // test below checks parent as well; otherwise it would look like a deleted one.
    const QPointer<QWidget> alive(parent);
    const QString path = chooseCsvSavePath(parent, filename);
    if (path.isEmpty() || (parent && !alive)) return nullptr; // the table may have gone while the dialog ran
    return CsvExport::start(parent, path, std::move(rows));
}

void setCsvPathChooser(CsvPathChooser chooser) {
    pathChooser() = std::move(chooser);
}

QString chooseCsvSavePath(QWidget* parent, const QString& filename) {
    const QString proposed = filename + QStringLiteral(".csv");
    if (pathChooser()) return pathChooser()(parent, proposed);
    // On the heap: a parent deleted while the dialog runs deletes it too.
    const QPointer<QFileDialog> dialog = new QFileDialog(parent);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(QCoreApplication::translate("CSVExport", "CSV files (*.csv)"));
    dialog->setDefaultSuffix(QStringLiteral("csv"));
    dialog->selectFile(proposed);
    // exec() runs an event loop in which the parent, and with it the dialog, may be deleted. The
    // guarded pointer is therefore tested before the files are read, and deleting it when null
    // does nothing.
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QStringList files = dialog && accepted ? dialog->selectedFiles() : QStringList();
    delete dialog;
    return files.isEmpty() ? QString() : files.front();
}

bool saveCsv(QWidget* parent, const QString& filename, const std::function<QString()>& buildText) {
    const QPointer<QWidget> alive(parent);
    const QString path = chooseCsvSavePath(parent, filename);
    if (path.isEmpty() || (parent && !alive)) return false;
    // The text is built once a path is known, so a cancelled dialog costs no work. buildText is
    // called before this function returns and is not kept, which lets exportCSV capture its
    // arguments by reference.
    const CsvWriteResult result = writeCsvFile(path, buildText());
    if (result.ok) return true;
    showCsvWriteFailure(parent, result.error);
    return false;
}

} // namespace quorvane

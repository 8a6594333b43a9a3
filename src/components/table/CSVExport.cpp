/*
 * Builds CSV text from labels and a cell callback, asks for a path and writes the file. saveCsv
 * runs the steps in order: the text is built only once a path has been chosen, and a failed write
 * ends in a message box that does not block. The path chooser is one function shared by the whole
 * process and, when set, takes the place of the file dialog.
 */
#include "components/table/CSVExport.h"

#include "components/OutsideText.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QSaveFile>

namespace quorvane {

namespace {

bool needsQuotes(const QString& text) {
    return text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
}

QString quoted(QString text) {
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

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
    // The apostrophe goes in before the quote test, so it ends up inside the quotes: =A1,B1
    // becomes "'=A1,B1". A negative number is marked too, so -5 becomes '-5.
    if (!out.isEmpty() && kFormulaStarts.contains(out.front())) out.prepend(u'\'');
    return needsQuotes(out) ? quoted(std::move(out)) : out;
}

QString csvHeaderField(const QString& label) {
    return needsQuotes(label) ? quoted(label) : label;
}

QString csvText(const QStringList& labels, std::size_t rowCount,
                const std::function<QString(std::size_t row, int column)>& cell) {
    QString text;
    // Reserves 64 characters a row plus 256, with the row count capped at 1048576 so that a huge
    // table does not claim its memory up front. Longer text still grows as needed.
    text.reserve(static_cast<qsizetype>(std::min<std::size_t>(rowCount, 1u << 20) * 64 + 256));
    for (qsizetype c = 0; c < labels.size(); ++c) {
        if (c > 0) text += u',';
        text += csvHeaderField(labels[c]);
    }
    const int columns = static_cast<int>(labels.size());
    for (std::size_t row = 0; row < rowCount; ++row) {
        // The break goes before each row, so the last line has none after it and an empty table
        // gives the header alone.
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
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return {false, error};
    }
    // The target file is replaced only here, so a failed commit counts as a failed write.
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

void setCsvPathChooser(CsvPathChooser chooser) {
    pathChooser() = std::move(chooser);
}

QString chooseCsvSavePath(QWidget* parent, const QString& filename) {
    const QString proposed = filename + QStringLiteral(".csv");
    if (pathChooser()) return pathChooser()(parent, proposed);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QCoreApplication::translate("CSVExport", "CSV files (*.csv)"));
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted) return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.front();
}

bool saveCsv(QWidget* parent, const QString& filename, const std::function<QString()>& buildText) {
    const QString path = chooseCsvSavePath(parent, filename);
    if (path.isEmpty()) return false;
    const CsvWriteResult result = writeCsvFile(path, buildText());
    if (result.ok) return true;
    // open() returns at once, so the box lives on the heap and deletes itself when closed, after
    // this method has returned.
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("CSVExport", "Export CSV"),
                                QCoreApplication::translate("CSVExport", "The CSV file could not be saved."),
                                QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("csvWriteFailure"));
    box->setInformativeText(result.error);
    showMessageAsText(box); // the system's words, with the file's path
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    return false;
}

} // namespace quorvane

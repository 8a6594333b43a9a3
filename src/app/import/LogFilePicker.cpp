#include "app/import/LogFilePicker.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileSystemModel>
#include <QHash>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListView>
#include <QMimeDatabase>
#include <QMutex>
#include <QPushButton>
#include <QTreeView>
#include <algorithm>
#include <vector>

namespace quorvane {

namespace {

// The chooser's "Type" column, named once per file ending. Qt names each
// file's type as the folder is listed, on the GUI thread, by looking the
// file up in the MIME database (its name, and at times its first bytes) and
// translating the type's description: in a folder of 10,000 logs most of the
// stall while the folder opened. Files of the same ending get the same name
// here, the one Qt gives for that ending; a file without ending, a folder or
// a drive is named by Qt as before. Any thread (the chooser's reader may ask).
class QuickTypeNames : public QFileIconProvider {
public:
    QString type(const QFileInfo& info) const override {
        const QString suffix = info.suffix();
        if (suffix.isEmpty() || !info.isFile()) return QFileIconProvider::type(info);
        const QString key = suffix.toLower();
        const QMutexLocker lock(&mutex_);
        if (const auto known = names_.constFind(key); known != names_.cend()) return *known;
        const QMimeType mime =
            QMimeDatabase().mimeTypeForFile(QStringLiteral("file.") + key, QMimeDatabase::MatchExtension);
        return *names_.insert(key, mime.comment().isEmpty() ? mime.name() : mime.comment());
    }

private:
    mutable QMutex mutex_;
    mutable QHash<QString, QString> names_;
};

// Qt's chooser answers every change of its selection and of its name field by
// looking each selected or named file up in its list, and each look-up walks
// the whole folder; Open then reads every chosen file's state from the disk
// again. After Ctrl+A in a folder of 10,000 logs the window froze for a
// second, and again on Open. For a selection of more than kLargeSelection
// rows this chooser does that work itself, from the list it already holds:
// - the name field is written as Qt writes it ("a" "b" ..., folders left out),
//   without the look-ups (every file it names is selected already), and the
//   Open button is enabled;
// - Open hands over the selected files without reading them again (the
//   staging checks each file anyway); a folder among them is left to Qt's
//   Open, which goes into it.
// Typing, and small selections, keep Qt's own handling. Where this Qt does not
// have the handlers by these names, the chooser is left as Qt made it.
class LogFileDialog : public QFileDialog {
public:
    static constexpr qsizetype kLargeSelection = 200;

    explicit LogFileDialog(QWidget* parent)
        : QFileDialog(parent) {
        // Never deleted: the chooser's reader thread may ask it while a
        // closed chooser goes, and every chooser shares what it learnt.
        static auto* typeNames = new QuickTypeNames;
        setIconProvider(typeNames);
    }

    // Takes over Qt's handling of large selections; false when it stays Qt's.
    bool keepLargeSelectionsQuick() {
        edit_ = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        list_ = findChild<QListView*>(QStringLiteral("listView"));
        buttons_ = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        files_ = findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model"));
        QItemSelectionModel* selection = list_ ? list_->selectionModel() : nullptr;
        if (!edit_ || !list_ || !buttons_ || !files_ || !selection || list_->model() != files_) return false;
        struct Handler {
            QObject* sender;
            const char* signal;
            const char* slot;
        };
        const Handler handlers[] = {
            {selection, SIGNAL(selectionChanged(QItemSelection, QItemSelection)),
             SLOT(_q_selectionChanged())},
            {edit_, SIGNAL(textChanged(QString)), SLOT(_q_autoCompleteFileName(QString))},
            {edit_, SIGNAL(textChanged(QString)), SLOT(_q_updateOkButton())},
        };
        for (std::size_t i = 0; i < std::size(handlers); ++i) {
            if (QObject::disconnect(handlers[i].sender, handlers[i].signal, this, handlers[i].slot)) continue;
            for (std::size_t j = 0; j < i; ++j)
                QObject::connect(handlers[j].sender, handlers[j].signal, this, handlers[j].slot);
            return false;
        }
        connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { selectionChanged(); });
        connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) { nameChanged(text); });
        quick_ = true;
        return true;
    }

    void accept() override {
        if (!quick_ || selectedRowCount() <= kLargeSelection) {
            QFileDialog::accept();
            return;
        }
        QStringList paths;
        for (const int row : selectedRows()) {
            const QModelIndex index = files_->index(row, 0, list_->rootIndex());
            if (files_->isDir(index)) {
                QFileDialog::accept();
                return;
            }
            paths << files_->filePath(index);
        }
        emit filesSelected(paths);
        QDialog::accept();
    }

private:
    // The rows selected, in order, read from the selection's ranges (no cell
    // is asked whether it is selected).
    std::vector<int> selectedRows() const {
        std::vector<int> rows;
        for (const QItemSelectionRange& range : list_->selectionModel()->selection())
            for (int row = range.top(); row <= range.bottom(); ++row)
                rows.push_back(row);
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        return rows;
    }

    qsizetype selectedRowCount() const {
        qsizetype rows = 0;
        for (const QItemSelectionRange& range : list_->selectionModel()->selection())
            rows += range.height();
        return rows;
    }

    void enableOpen() {
        if (QPushButton* open = buttons_->button(QDialogButtonBox::Open)) open->setEnabled(true);
    }

    void selectionChanged() {
        if (selectedRowCount() <= kLargeSelection) {
            QMetaObject::invokeMethod(this, "_q_selectionChanged", Qt::DirectConnection);
            return;
        }
        QStringList names;
        for (const int row : selectedRows()) {
            const QModelIndex index = files_->index(row, 0, list_->rootIndex());
            if (!files_->isDir(index)) names << files_->fileName(index);
        }
        if (names.size() > 1)
            for (QString& name : names)
                name = u'"' + name + u'"';
        if (!names.isEmpty() && !edit_->hasFocus() && edit_->isVisible())
            edit_->setText(names.join(u' '));
        else
            enableOpen();
    }

    void nameChanged(const QString& text) {
        if (!edit_->hasFocus() && !text.isEmpty() && selectedRowCount() > kLargeSelection) {
            enableOpen();
            return;
        }
        QMetaObject::invokeMethod(this, "_q_autoCompleteFileName", Qt::DirectConnection,
                                  Q_ARG(QString, text));
        QMetaObject::invokeMethod(this, "_q_updateOkButton", Qt::DirectConnection);
    }

    QLineEdit* edit_ = nullptr;
    QListView* list_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QFileSystemModel* files_ = nullptr;
    bool quick_ = false;
};

} // namespace

QFileDialog* openLogFilePicker(QWidget* parent, std::function<void(const QStringList& paths)> chosen) {
    auto* dialog = new LogFileDialog(parent);
    dialog->setObjectName(QStringLiteral("logFilePicker"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Pipes, devices and links to them are listed too: the chooser accepts
    // only a typed name it lists, and would otherwise drop such a name without
    // a word. The staging says why it is not added.
    dialog->setFilter(dialog->filter() | QDir::System);
    dialog->setNameFilters({QCoreApplication::translate("LogFilePicker", "Log Files (*.log *.txt)"),
                            QCoreApplication::translate("LogFilePicker", "Plain Text (*.txt)")});
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog,
                     [chosen = std::move(chosen)](const QStringList& paths) {
                         if (!paths.isEmpty() && chosen) chosen(paths);
                     });
    dialog->open();
    // Files the filter does not match are shown greyed out rather than hidden,
    // so that a name typed into the chooser is passed on whatever its ending:
    // the staging then names the refusal instead of the chooser dropping it.
    if (auto* model = dialog->findChild<QFileSystemModel*>(QStringLiteral("qt_filesystem_model")))
        model->setNameFilterDisables(true);
    dialog->keepLargeSelectionsQuick();
    // Every row of the detail list is one line high: said so, the list finds a
    // row's place without measuring each row above it (which reads each file's
    // type), and marking thousands of selected rows stays quick.
    if (auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView")))
        details->setUniformRowHeights(true);
    return dialog;
}

} // namespace quorvane

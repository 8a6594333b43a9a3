#include "app/import/LogFilePicker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>

namespace quorvane {

QFileDialog* openLogFilePicker(QWidget* parent, std::function<void(const QStringList& paths)> chosen) {
    auto* dialog = new QFileDialog(parent);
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
    return dialog;
}

} // namespace quorvane

#include "app/import/LogFilePicker.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace quorvane {

QFileDialog* openLogFilePicker(QWidget* parent, std::function<void(const QStringList& paths)> chosen) {
    auto* dialog = new QFileDialog(parent);
    dialog->setObjectName(QStringLiteral("logFilePicker"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilters({QCoreApplication::translate("LogFilePicker", "Log Files (*.log *.txt)"),
                            QCoreApplication::translate("LogFilePicker", "Plain Text (*.txt)")});
    QObject::connect(dialog, &QFileDialog::filesSelected, dialog,
                     [chosen = std::move(chosen)](const QStringList& paths) {
                         if (!paths.isEmpty() && chosen) chosen(paths);
                     });
    dialog->open();
    return dialog;
}

} // namespace quorvane

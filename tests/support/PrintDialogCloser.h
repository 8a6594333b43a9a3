#pragma once

// Closes every print dialog that opens while it lives, as a user would, and
// keeps the dialogs' titles in the order they opened.

#include <QApplication>
#include <QPrintDialog>
#include <QStringList>
#include <QTimer>

namespace quorvane::test {

class PrintDialogCloser {
public:
    PrintDialogCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QPrintDialog*>(w); dialog && dialog->isVisible()) {
                    titles_ << dialog->windowTitle();
                    dialog->reject();
                }
        });
        timer_.start(20);
    }
    const QStringList& titles() const { return titles_; }

private:
    QStringList titles_;
    QTimer timer_;
};

} // namespace quorvane::test

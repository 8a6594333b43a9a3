#pragma once

// The "Trusted Servers" tab of the settings window: the server certificates
// the user chose to trust (host, port and SHA-256), each of which can be
// removed; a removed server is asked about again on its next connection.
// Follows the list when it changes elsewhere. GUI thread.

#include <QWidget>

class QPushButton;
class QTreeWidget;

namespace quorvane {

class TrustedHostStore;

class TrustedServersSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit TrustedServersSettingsView(TrustedHostStore& store, QWidget* parent = nullptr);

    QTreeWidget* list() const { return list_; }
    QPushButton* removeButton() const { return remove_; }
    QSize sizeHint() const override { return {520, 360}; }

private:
    void showEntries();
    void removeSelected();

    TrustedHostStore& store_;
    QTreeWidget* list_;
    QPushButton* remove_;
};

} // namespace quorvane

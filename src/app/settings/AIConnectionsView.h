#pragma once

// The "AI Connections" tab of the settings window: the user's custom model
// connections as cards, each with Test, Edit and Delete, the "Add Connection"
// button that opens the editor sheet, and the privacy note. The list lives in
// SettingsState::aiConnections; the screen keeps only the test results, for as
// long as it exists. GUI thread.
//
// A key that cannot be removed from the system keychain when its connection is
// deleted is named in a notice on the screen; the connection goes all the same.

#include "ai/providers/AIConnection.h"
#include "app/keychain/ConnectionKeychain.h"
#include "app/settings/AIConnectionCard.h"

#include <QHash>
#include <QPointer>
#include <QScrollArea>
#include <QUuid>

class QPushButton;
class QVBoxLayout;

namespace quorvane {

class AlertBox;
class ConnectionEditor;
class SettingsState;

class AIConnectionsView : public QScrollArea {
    Q_OBJECT
public:
    explicit AIConnectionsView(SettingsState& settings, QWidget* parent = nullptr);
    AIConnectionsView(SettingsState& settings, ConnectionKeychain keychain, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {640, 600}; }

    // Opens the editor on a fresh connection.
    void addConnection();
    void editConnection(const AIConnection& connection);
    // The editor's save: replaces the connection with the same id, or appends it.
    void saveConnection(const AIConnection& connection);
    void deleteConnection(const AIConnection& connection);
    // Tests the saved connection against its endpoint.
    void testConnection(const AIConnection& connection);

    const QHash<QUuid, ConnectionTestResult>& testResults() const { return testResults_; }
    QList<AIConnectionCard*> cards() const;
    QWidget* emptyBox() const { return emptyBox_; }
    QPushButton* addButton() const { return add_; }
    ConnectionEditor* editor() const;
    // The notice of a key the keychain kept; null while there is none.
    AlertBox* keychainNotice() const;

private:
    void rebuild();
    // The settings file holds the connection as in force, its key with it.
    bool isSaved(const AIConnection& connection) const;
    void setResult(const QUuid& id, const ConnectionTestResult& result);
    void showNotice(const QString& message);

    SettingsState& settings_;
    ConnectionKeychain keychain_;
    QHash<QUuid, ConnectionTestResult> testResults_;
    QVBoxLayout* list_ = nullptr;
    QWidget* emptyBox_ = nullptr;
    QPushButton* add_ = nullptr;
    QPointer<ConnectionEditor> editor_;
    QPointer<AlertBox> notice_;
    QVBoxLayout* noticeSlot_ = nullptr;
};

} // namespace quorvane

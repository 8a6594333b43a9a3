#pragma once

// One custom connection on the connections screen: its name, a Local or
// Remote badge, the key mark, Edit and Delete, the base URL, and the Test
// Connection button with the latest result.

#include "ai/providers/AIConnection.h"
#include "components/cards/CardPanel.h"

#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;

namespace quorvane {

class BusySpinner;
class SymbolLabel;

// The latest test of a connection.
struct ConnectionTestResult {
    enum class Kind { testing, success, failure };
    Kind kind = Kind::testing;
    int modelCount = 0; // success
    QString text;       // failure, shown verbatim
    friend bool operator==(const ConnectionTestResult&, const ConnectionTestResult&) = default;
};

class AIConnectionCard : public CardPanel {
    Q_OBJECT
public:
    explicit AIConnectionCard(const AIConnection& connection, QWidget* parent = nullptr);

    const AIConnection& connection() const { return connection_; }
    void setResult(const std::optional<ConnectionTestResult>& result);
    // Whether the settings file holds the connection as shown; when not, a
    // note says that it is in use until the application quits.
    void setSaved(bool saved);
    SymbolLabel* unsavedNote() const { return unsaved_; }

    QLabel* nameLabel() const { return name_; }
    QWidget* badge() const { return badge_; }
    QWidget* keyMark() const { return keyMark_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* deleteButton() const { return delete_; }
    QPushButton* testButton() const { return test_; }
    // The shown result's text ("Testing…", "Connected — 3 models", a failure); empty when none.
    QString resultText() const;

signals:
    void editRequested();
    void deleteRequested();
    void testRequested();

private:
    AIConnection connection_;
    QLabel* name_ = nullptr;
    QWidget* badge_ = nullptr;
    QWidget* keyMark_ = nullptr;
    QPushButton* edit_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* test_ = nullptr;
    BusySpinner* spinner_ = nullptr;
    SymbolLabel* result_ = nullptr;
    SymbolLabel* unsaved_ = nullptr;
};

} // namespace quorvane

#pragma once

// The green strip that stands for a connected FileMaker Server: its name,
// version and address, the counts of hosted files, clients and licensed
// users, when its facts were last read, and the actions "Open in Browser"
// (the Admin Console), refresh and disconnect. Reads the connection state
// only and follows its changes. GUI thread.

#include <QUrl>
#include <QWidget>
#include <optional>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QToolButton;

namespace quorvane {

class BadgeLabel;
class ServerConnectionState;
class SymbolTextLabel;

class ServerInfoBanner : public QWidget {
    Q_OBJECT
public:
    explicit ServerInfoBanner(ServerConnectionState& state, QWidget* parent = nullptr);

    // The Admin Console of the connected host ("<host>/admin-console/"); none
    // without a host or when that forms no URL.
    std::optional<QUrl> adminConsoleURL() const;

    // The shown texts, for tests and accessibility.
    QString identityText() const;
    QString versionText() const;     // empty without metadata
    QString addressText() const;     // empty when not shown
    QStringList countTexts() const;  // the shown counts in order
    QString updatedText() const;     // empty without a fetch time
    QString failedReadsText() const; // empty when every read of the last snapshot succeeded

    QPushButton* openInBrowserButton() const { return openButton_; }
    QToolButton* refreshButton() const { return refreshButton_; }
    QToolButton* disconnectButton() const { return disconnectButton_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showFacts();

    ServerConnectionState& state_;
    SymbolTextLabel* name_ = nullptr;
    QLabel* host_ = nullptr;
    BadgeLabel* version_ = nullptr;
    QLabel* address_ = nullptr;
    QLabel* failedReads_ = nullptr;
    QPushButton* openButton_ = nullptr;
    QToolButton* refreshButton_ = nullptr;
    QToolButton* disconnectButton_ = nullptr;
    SymbolTextLabel* files_ = nullptr;
    SymbolTextLabel* clients_ = nullptr;
    SymbolTextLabel* users_ = nullptr;
    QLabel* updated_ = nullptr;
};

} // namespace quorvane

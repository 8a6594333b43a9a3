#pragma once

// The "Server Connection" page: while a FileMaker Server is connected, its
// banner and facts (databases, schedules, services, certificate, backup,
// plug-ins); otherwise the status and the connection form. Below either, what
// a connection adds to the log analysis. The page only reads the connection
// state and redraws when it changes; it is created anew each time it is shown,
// so its lists start closed. GUI thread.

#include <QScrollArea>

class QLabel;
class QVBoxLayout;

namespace quorvane {

class AdaptiveGridLayout;
class BackupBox;
class CertificateBox;
class DatabasesBox;
class PluginsBox;
class SchedulesBox;
class ServerConnectionPanel;
class ServerConnectionState;
class ServerInfoBanner;
enum class ServerRecord;

class ServerView : public QScrollArea {
    Q_OBJECT
public:
    explicit ServerView(ServerConnectionState& state, QWidget* parent = nullptr);

    QWidget* connectedContent() const { return connected_; }
    QWidget* notConnectedContent() const { return notConnected_; }
    ServerInfoBanner* banner() const { return banner_; }
    ServerConnectionPanel* connectionPanel() const { return panel_; }
    DatabasesBox* databasesBox() const { return databases_; }
    SchedulesBox* schedulesBox() const { return schedules_; }
    QWidget* servicesBox() const { return services_; }
    CertificateBox* certificateBox() const { return certificate_; }
    BackupBox* backupBox() const { return backup_; }
    PluginsBox* pluginsBox() const { return plugins_; }
    // The services shown, each with whether it is on: "Data API: on".
    QStringList serviceTexts() const;
    // How many "Active" badges the enhancements box shows.
    int activeBadgeCount() const;
    // "Not Connected", "Connecting..." or, while a certificate question about
    // the server the facts came from is open, "Waiting for Your Answer".
    QString statusBoxText() const;
    // Above the facts of the last snapshot after a refresh failed: what
    // happened (no answer, another certificate, replies that could not be
    // read, the server's error) and when they were read. Empty while hidden.
    QString staleFactsText() const;
    // Under the banner while connected: the password of the connection was
    // not kept in the keychain. Empty while hidden.
    QString credentialsNotSavedText() const;

private:
    QWidget* headerSection(QWidget* parent);
    QWidget* buildConnectedContent(QWidget* parent);
    QWidget* buildNotConnectedContent(QWidget* parent);
    QWidget* enhancementsSection(QWidget* parent);
    void followStatus();
    bool waitingForCertificateAnswer() const;
    QString staleFactsLine() const;
    void showRecord(ServerRecord record);
    void showServices();

    ServerConnectionState& state_;
    QWidget* connected_ = nullptr;
    QWidget* notConnected_ = nullptr;
    ServerInfoBanner* banner_ = nullptr;
    QLabel* staleFacts_ = nullptr;
    QLabel* credentialsNotSaved_ = nullptr;
    DatabasesBox* databases_ = nullptr;
    SchedulesBox* schedules_ = nullptr;
    QWidget* services_ = nullptr;
    AdaptiveGridLayout* servicesGrid_ = nullptr;
    QWidget* certificateRow_ = nullptr;
    CertificateBox* certificate_ = nullptr;
    BackupBox* backup_ = nullptr;
    PluginsBox* plugins_ = nullptr;
    QWidget* statusBusy_ = nullptr;
    QWidget* statusIdle_ = nullptr;
    QWidget* statusWaiting_ = nullptr;
    QVBoxLayout* connectBox_ = nullptr;
    ServerConnectionPanel* panel_ = nullptr;
    QList<QWidget*> activeBadges_;
    QStringList serviceTexts_;
};

} // namespace quorvane

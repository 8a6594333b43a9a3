#pragma once

// The boxes of the connected "Server Connection" page that show records of
// the server as lists: the hosted databases (a list that opens and closes),
// the schedules (the same), the installed plug-ins, the SSL certificate and
// the backup configuration. Each box shows what it is given and keeps no other
// state than whether its list is open. GUI thread.

#include "components/cards/CardPanel.h"
#include "server/AdminApiRecords.h"

#include <QList>
#include <QString>
#include <optional>

class QLabel;
class QVBoxLayout;

namespace quorvane {

class AccessActivityTable;
class DisclosureHeader;
class SymbolTextLabel;

// "2.4 MB": a byte count in decimal units; "—" when absent.
QString databaseSizeText(std::optional<std::int64_t> bytes);

// A titled list that opens and closes by its header ("Database Definitions (3)").
class DisclosureListBox : public CardPanel {
    Q_OBJECT
public:
    DisclosureListBox(const QString& symbol, QWidget* parent = nullptr);

    DisclosureHeader* header() const { return header_; }
    AccessActivityTable* table() const { return table_; }
    bool isExpanded() const;
    // The list's read failed: the box shows why under `title` instead of a
    // list; nothing shows it again.
    void setReadFailure(const QString& title, const std::optional<QString>& reason);
    QLabel* readFailure() const { return failure_; }

signals:
    void expandedChanged(bool expanded);

protected:
    DisclosureHeader* header_;
    QLabel* failure_;
    AccessActivityTable* table_;
};

class DatabasesBox : public DisclosureListBox {
    Q_OBJECT
public:
    explicit DatabasesBox(QWidget* parent = nullptr);
    void setDatabases(const QList<DatabaseInfo>& databases);
    void setReadFailure(const std::optional<QString>& reason);
};

class SchedulesBox : public DisclosureListBox {
    Q_OBJECT
public:
    explicit SchedulesBox(QWidget* parent = nullptr);
    void setSchedules(const QList<ScheduleInfo>& schedules);
    void setReadFailure(const std::optional<QString>& reason);
};

class PluginsBox : public CardPanel {
    Q_OBJECT
public:
    explicit PluginsBox(QWidget* parent = nullptr);
    void setPlugins(const QList<PluginInfo>& plugins);
    // The list's read failed: why, instead of the list; nothing shows it again.
    void setReadFailure(const std::optional<QString>& reason);
    AccessActivityTable* table() const { return table_; }
    QLabel* readFailure() const { return failure_; }

private:
    QLabel* failure_;
    AccessActivityTable* table_;
};

// Lines of "Label: value" under a titled symbol; a line whose value is absent
// is left out.
class FactLinesBox : public CardPanel {
    Q_OBJECT
public:
    FactLinesBox(const QString& symbol, const QString& title, QWidget* parent = nullptr);
    // The shown lines, for tests and accessibility.
    QStringList lineTexts() const;
    // Why the box's record could not be read, above its lines; nothing hides it.
    void setReadFailure(const std::optional<QString>& reason);
    QLabel* readFailure() const { return failure_; }

protected:
    void clearLines();
    void addLine(QWidget* line, const QString& text);

private:
    QLabel* failure_;
    QVBoxLayout* lines_;
    QStringList texts_;
};

class CertificateBox : public FactLinesBox {
    Q_OBJECT
public:
    explicit CertificateBox(QWidget* parent = nullptr);
    void setCertificate(const CertificateInfo& certificate);
};

class BackupBox : public FactLinesBox {
    Q_OBJECT
public:
    explicit BackupBox(QWidget* parent = nullptr);
    void setBackup(const std::optional<BackupPathInfo>& path,
                   const std::optional<ParallelBackupConfig>& parallel);
};

} // namespace quorvane

#pragma once

// The Access screen's Database Activity and User Activity sections and the
// live server strip. Each reads the screen's controller (and, while
// connected, the live server's records) and rebuilds itself when they change.
// GUI thread only.

#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QLayout;
class QLabel;

namespace quorvane {

class AccessActivityTable;
class AccessLogController;

// "Database Activity Summary": one row per database of the date window.
class DatabaseActivitySection : public QWidget {
    Q_OBJECT
public:
    explicit DatabaseActivitySection(AccessLogController& controller, QWidget* parent = nullptr);

    AccessActivityTable* table() const { return table_; }
    QLabel* emptyLabel() const { return empty_; }
    void rebuild();

private:
    AccessLogController& controller_;
    AccessActivityTable* table_ = nullptr;
    QLabel* empty_ = nullptr;
};

// "User Activity Summary": one row per user, limited to one client type.
class UserActivitySection : public QWidget {
    Q_OBJECT
public:
    explicit UserActivitySection(AccessLogController& controller, QWidget* parent = nullptr);

    AccessActivityTable* table() const { return table_; }
    QLabel* emptyLabel() const { return empty_; }
    QButtonGroup* typeButtons() const { return typeButtons_; }
    // The offered types, in order, and the one shown selected (empty: none).
    QStringList typeOptions() const;
    QString checkedType() const;
    void rebuild();

private:
    void rebuildPicker();

    AccessLogController& controller_;
    QLayout* pickerLayout_ = nullptr; // the type label, then a button per type
    QButtonGroup* typeButtons_ = nullptr;
    AccessActivityTable* table_ = nullptr;
    QLabel* empty_ = nullptr;
};

// The strip of session settings shown while connected to a live server.
class AccessLiveServerPanel : public QWidget {
    Q_OBJECT
public:
    explicit AccessLiveServerPanel(AccessLogController& controller, QWidget* parent = nullptr);
    QStringList itemTexts() const;
    void rebuild();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AccessLogController& controller_;
    QHBoxLayout* layout_ = nullptr;
    QList<QLabel*> items_;
};

} // namespace quorvane

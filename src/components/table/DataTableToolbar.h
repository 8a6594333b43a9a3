#pragma once

// The toolbar row of a data table: the search field, the caller's controls,
// the number of shown rows and the Copy, Export CSV and Print buttons.

#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <cstdint>

class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace quorvane {

// A button as wide as the widest of the texts it may show: changing its
// text moves nothing beside or under it, so the next click lands where the
// pointer is.
class ReservedWidthButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    void reserveFor(const QStringList& texts);
    QSize sizeHint() const override { return widened(QPushButton::sizeHint()); }
    QSize minimumSizeHint() const override { return widened(QPushButton::minimumSizeHint()); }

private:
    QSize sizeFor(const QString& text) const;
    QSize widened(QSize size) const;
    QStringList reserved_;
};

class DataTableController;

// A small turning arc, drawn while a search runs. Its place in the row is
// kept when it is still, so that starting and ending a search lays nothing
// out anew (a screen's page may be costly to lay out).
class BusySpinner : public QWidget {
    Q_OBJECT
public:
    explicit BusySpinner(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {14, 14}; }
    void setSpinning(bool spinning);
    bool isSpinning() const { return spinning_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void updateTimer();
    bool spinning_ = false;
    int timer_ = 0;
    int angle_ = 0;
};

class DataTableToolbar : public QWidget {
    Q_OBJECT
public:
    DataTableToolbar(DataTableController& controller, QWidget* parent = nullptr);

    // Adds the calling view's own controls after the search field.
    void addToolbarContent(QWidget* widget);

    QLineEdit* searchField() const { return searchField_; }
    QLabel* rowCountLabel() const { return rowCount_; }
    QPushButton* copyButton() const { return copy_; }
    QPushButton* exportButton() const { return export_; } // null without an export file name
    QPushButton* printButton() const { return print_; }   // null without a print title
    BusySpinner* spinner() const { return spinner_; }

    void refresh();

signals:
    void copyClicked();
    void exportClicked();
    void printClicked();

private:
    void reserveCopyWidth(std::uint64_t shown);

    DataTableController& controller_;
    QHBoxLayout* content_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    BusySpinner* spinner_ = nullptr;
    QLabel* rowCount_ = nullptr;
    ReservedWidthButton* copy_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* print_ = nullptr;
};

} // namespace quorvane

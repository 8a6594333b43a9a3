#pragma once

// The footer of a data table: which rows the page shows, the rows-per-page
// menu (tables with a print title), and the page buttons and page field.

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace quorvane {

class DataTableController;

class DataTableFooter : public QWidget {
    Q_OBJECT
public:
    DataTableFooter(DataTableController& controller, QWidget* parent = nullptr);

    QLabel* rangeLabel() const { return range_; }
    QComboBox* rowsPerPageMenu() const { return rowsMenu_; } // null without a print title
    QToolButton* firstButton() const { return first_; }
    QToolButton* previousButton() const { return previous_; }
    QToolButton* nextButton() const { return next_; }
    QToolButton* lastButton() const { return last_; }
    QLineEdit* pageField() const { return pageField_; }
    QLabel* pageCountLabel() const { return pageCount_; }

    void refresh();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DataTableController& controller_;
    QLabel* range_ = nullptr;
    QComboBox* rowsMenu_ = nullptr;
    QToolButton* first_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* last_ = nullptr;
    QLineEdit* pageField_ = nullptr;
    QLabel* pageCount_ = nullptr;
};

} // namespace quorvane

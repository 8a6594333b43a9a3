#pragma once

// The overview: a header with the number of loaded log types, one card per
// loaded type in a grid of as many columns as fit, and cards for the tools,
// the assistant and the live server. Each card sets the window's active view.
// Counts and time spans cover everything loaded, not the date window.

#include <QList>
#include <QScrollArea>

class QLabel;
class QVBoxLayout;

namespace quorvane {

class AdaptiveGridLayout;
class AppState;
class DismissibleAlert;
class LogTypeCard;
class OverviewToolCard;

class OverviewView : public QScrollArea {
    Q_OBJECT
public:
    explicit OverviewView(AppState& appState, QWidget* parent = nullptr);

    QString headerCountText() const;
    QList<LogTypeCard*> logTypeCards() const;
    QList<OverviewToolCard*> toolCards() const;
    // Columns the card grid uses at its current width.
    int gridColumns() const;
    // The line naming the files of the last batch that failed to load, until
    // the user dismisses it; null while there is none.
    DismissibleAlert* failedFilesAlert() const { return failedFiles_; }

private:
    void rebuildLogTypeCards();
    void rebuildToolCards();
    void showFailedFiles();

    AppState& appState_;
    QLabel* countLabel_;
    QWidget* grid_;
    AdaptiveGridLayout* gridLayout_;
    QWidget* tools_;
    QVBoxLayout* toolsLayout_;
    QVBoxLayout* failedFilesSlot_;
    DismissibleAlert* failedFiles_ = nullptr;
};

} // namespace quorvane

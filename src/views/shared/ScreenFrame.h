#pragma once

// The frame the statistics screens are built in: a scroll area filling the
// screen with a column of sections (16 pt margins and spacing) that opens with
// the title block and the summary cards, the "Analyzing..." overlay over it,
// and the wiring every such screen has: the subtitle follows the loaded files
// of its log, a print request while the screen is shown prints it, and a
// change of the assistant's status reaches the screen. GUI thread only.

#include "model/LogType.h"

#include <QColor>
#include <QList>
#include <QString>
#include <functional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace quorvane {

class AnalyzingOverlay;
class AppState;
class StatCard;

struct CardSpec {
    QString title;
    const char* symbol;
    QColor color;
};

struct ScreenFrame {
    QScrollArea* scroll = nullptr;
    QWidget* content = nullptr;
    QVBoxLayout* column = nullptr;
    QLabel* subtitle = nullptr;
    QList<StatCard*> cards;
    AnalyzingOverlay* overlay = nullptr;
};

ScreenFrame buildScreenFrame(QWidget* screen, AppState& appState, LogType type, const QString& title,
                             const std::vector<CardSpec>& cards, std::function<void()> print,
                             std::function<void()> onAssistantChanged);

// Brings `section` (a widget of the frame's column) to the top of the frame's
// scroll area once the column has been laid out anew.
void scrollToSectionLater(QScrollArea* scroll, QWidget* section);

} // namespace quorvane

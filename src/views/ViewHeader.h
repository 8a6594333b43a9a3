#pragma once

// The title block every analysis screen opens with: the log's name and, under
// it in the secondary colour, the names of its loaded files.

class QBoxLayout;
class QLabel;
class QString;
class QWidget;

namespace quorvane {

// Adds the title and an empty subtitle line to `layout`; returns the subtitle
// label for the screen to fill.
QLabel* addViewHeader(QBoxLayout* layout, const QString& title, QWidget* parent);

} // namespace quorvane

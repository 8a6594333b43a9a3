#pragma once

// The title block every analysis screen opens with: the log's name and, under
// it in the secondary colour, the names of its loaded files.

class QBoxLayout;
class QLabel;
class QScrollArea;
class QString;
class QVBoxLayout;
class QWidget;

namespace quorvane {

// Adds the title and an empty subtitle line to `layout`; returns the subtitle
// label for the screen to fill.
QLabel* addViewHeader(QBoxLayout* layout, const QString& title, QWidget* parent);

// The scrolling page a screen lays its sections on: a frameless scroll area
// filling `screen`, around one column with 16 pt margins and spacing. The
// column is as tall as its sections at the page's width, never taller.
struct ScreenPage {
    QScrollArea* scroll = nullptr;
    QWidget* content = nullptr;
    QVBoxLayout* column = nullptr;
};
ScreenPage addScreenPage(QWidget* screen);
// The content widget of such a page, for a screen that builds its scroll area
// itself: as tall as its sections at the page's width, never taller.
QWidget* makePageContent(QWidget* parent);

// A section's title in the headline style, and a hint in the caption style
// (or the smaller caption2) and the secondary colour.
QLabel* makeSectionTitle(const QString& text, QWidget* parent);
QLabel* makeSecondaryCaption(const QString& text, QWidget* parent, bool smaller = false);

} // namespace quorvane

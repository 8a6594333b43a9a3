#pragma once

// One column of a data table, and of its printed pages, over rows of type E.
//
// The accessor and the sort value are called on worker threads while the table
// sorts and searches: they must be pure functions of the row and capture only
// data that nobody changes while the table lives. An accessor lambda that
// joins texts with + must say `-> QString`: otherwise it returns a string
// builder over temporaries that are gone when the text is read.

#include <QString>
#include <QtCore/qnamespace.h>
#include <functional>
#include <optional>
#include <string_view>

class QPainter;
class QRect;

namespace quorvane {

enum class ColumnAlignment { leading, center, trailing };

inline Qt::Alignment qtAlignment(ColumnAlignment alignment) {
    switch (alignment) {
    case ColumnAlignment::center:
        return Qt::AlignHCenter;
    case ColumnAlignment::trailing:
        return Qt::AlignRight;
    case ColumnAlignment::leading:
        break;
    }
    return Qt::AlignLeft;
}

// What a column's cells are, for the printed pages that fit columns to them.
enum class ColumnKind {
    figure, // a figure with its unit, a date, a time, an address or an id: one line, never cut
    name,   // a name or a short text: wraps between words over its lines, then gives way
    text,   // the one long text (a description, a message): takes the room left
};

// UTF-8 `text` decoded whole when it has at most `limit` characters, else a
// start of it longer than `limit`: what a cell needs of a text of millions.
QString utf8Start(std::string_view text, qsizetype limit);

template <typename E> struct DataTableColumn {
    QString label{};                             // header text, shown as given; the column's identity
    std::function<QString(const E&)> accessor{}; // cell text: shown, searched, copied and exported
    bool numericSort = false;                    // sort by the number read from the text; monospaced cells
    std::function<double(const E&)> sortValue{}; // explicit numeric sort key; used whenever set
    std::optional<double> width{};               // content width in pixels; absent = shares the free width
    ColumnAlignment alignment = ColumnAlignment::leading;
    // Draws the cell instead of the text (GUI thread only); search, sort, copy
    // and export still use the accessor text.
    std::function<void(QPainter&, const QRect&, const E&)> renderView{};
    // The cell's hover help instead of its text; an empty help shows none.
    std::function<QString(const E&)> toolTip{};
    // What the cells are; none: read from the column (a numeric sort is a
    // figure, no width the long text) and, on a printed page, from its cells.
    std::optional<ColumnKind> kind{};
    // The start of the cell text for display: the whole text when it has at
    // most `limit` characters, else any start of it longer than `limit`. Set
    // where a text may run to millions of characters; absent: the accessor.
    std::function<QString(const E&, qsizetype limit)> shownText{};
};

// Makes a column whose cells are one text of the row (`field` gives it as
// UTF-8) show the start of that text that a cell needs: a log's message or
// name may run to a million characters, and a screen reads a page of cells
// whenever it lays out. The accessor still gives the whole text.
template <typename E, typename Field> void showStartOf(DataTableColumn<E>& column, Field field) {
    column.shownText = [field](const E& e, qsizetype limit) { return utf8Start(field(e), limit); };
}

} // namespace quorvane

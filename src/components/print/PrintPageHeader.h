#pragma once

// The header that begins every printed page:
//   Quorvane — <title>                                   <print date>
//   <subtitle>
//   ───────────────────────────────────────────────────────────────
// Any thread; laid out and painted where its page is.

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <memory>
#include <optional>

class QPainter;

namespace quorvane {

class PrintTextLayout;

struct PrintPageHeader {
    QString title;
    // Absent: no second line. Present but empty: the line is there, blank.
    std::optional<QString> subtitle;
    // Callers pass the current date and time.
    QDateTime printDate;
};

// The print date in `locale`: year, abbreviated month, day, hour and minute in
// the locale's order ("Mar 5, 2025 2:07 PM" in US English); no seconds.
QString formatPrintDate(const QDateTime& date, const QLocale& locale = QLocale());

// The title of a page that continues the previous one: "<title> (cont.)".
// A title that already says so is kept as it is.
QString continuedTitle(const QString& title);

// The header laid out at a page width.
class PrintPageHeaderView {
public:
    static constexpr double kItemSpacing = 4;
    static constexpr double kBottomSpace = 8;

    explicit PrintPageHeaderView(PrintPageHeader header);
    ~PrintPageHeaderView();

    const PrintPageHeader& header() const { return header_; }
    // Lays the header out at `width`; returns its height, the space below included.
    double layout(double width);
    void paint(QPainter& painter, double top) const;

private:
    PrintPageHeader header_;
    double width_ = 0;
    double titleLineHeight_ = 0;
    double baseline_ = 0;
    std::unique_ptr<PrintTextLayout> product_, dash_, title_, date_, subtitle_;
};

} // namespace quorvane

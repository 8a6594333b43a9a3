/*
 * Shows one session as a two-column grid of named fields, with its databases listed below.
 * ganttDetailFields turns the session into name and value pairs, and setSession throws away the
 * old widgets and lays the pairs out anew on every call. The same pass records each text in
 * shown_, which shownTexts returns. The panel never hides itself: its close button only emits
 * closeRequested, and the owner decides.
 */
#include "views/timeline/GanttSessionDetail.h"

#include "components/OutsideText.h"
#include "components/WrappedOutsideText.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/ErrorCodes.h"
#include "views/timeline/GanttChartStyle.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// The line limit given to each field value's label.
constexpr int kValueLines = 3;

// The zone decides the date as well as the hour: one instant can read 23:30 in one zone and 00:30
// of the next day in another.
QString at(EpochMs ms, const QTimeZone& zone, const char* format) {
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms, zone), QString::fromLatin1(format));
}

// A selectable label of the panel; figures in the fixed-pitch face.
QLabel* label(const QString& text, TextStyle style, QWidget* parent, bool secondary,
              QFont::Weight weight = QFont::Normal, bool monospaced = false) {
    QLabel* l = ganttLabel(text, style, parent, secondary, weight);
    // ganttLabel has already set the proportional font; this replaces it with the fixed-pitch one
    // of the same size and weight.
    if (monospaced) l->setFont(ganttMonospacedFont(parent->font(), style, weight));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// Empties the layout but keeps it for reuse. Nested layouts are emptied first, because deleting a
// layout does not delete the widgets in it: those belong to the panel and would stay on screen.
void clearLayout(QLayout* layout) {
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) delete w;
        if (QLayout* inner = item->layout()) {
            clearLayout(inner);
        }
        // For a nested layout, item and inner are the same object, so this one delete frees it and
        // inner must not be deleted as well.
        delete item;
    }
}

} // namespace

// The order here is the order on screen. A value the session lacks adds no pair, so the later ones
// move up. A scheduled run with no optional value gives five: Type, Script, Start, Duration and
// Status.
std::vector<std::pair<QString, QString>> ganttDetailFields(const GanttSession& s, const QTimeZone& zone) {
    std::vector<std::pair<QString, QString>> cells;
    const auto add = [&](const char* name, const QString& value) {
        cells.emplace_back(QString::fromLatin1(name), value);
    };
    add("Type", rawValue(s.sessionType));
    // Client sessions are told by client name and address, other sessions by their script.
    if (!isClientSessionType(s.sessionType)) {
        add("Script", s.scriptName);
    } else {
        if (s.clientName) add("Client", *s.clientName);
        if (s.ipAddress) add("IP", *s.ipAddress);
    }
    if (s.scheduleName) add("Schedule", *s.scheduleName);
    if (s.accountName) add("Account", *s.accountName);
    if (s.sessionNumber) add("Session #", *s.sessionNumber);
    add("Start", at(s.startTime, zone, "MM/dd HH:mm:ss"));
    if (s.endTime) add("End", at(*s.endTime, zone, "MM/dd HH:mm:ss"));
    add("Duration", s.durationText());
    add("Status", rawValue(s.status));
    if (s.scriptingErrorCode) add("Error Code", fmErrorDisplayText(*s.scriptingErrorCode));
    if (s.abortReason) add("Abort Reason", *s.abortReason);
    return cells;
}

// Gives "09:15:02 — 09:15:40", or "09:15:02 — open" for a window with no close time. Only clock
// times appear, so a window that runs past midnight may end on an earlier time than it starts.
QString ganttDetailWindowRange(const DatabaseWindow& w, const QTimeZone& zone) {
    const QString open = ganttClock(w.openTime, zone);
    if (!w.closeTime) return GanttSessionDetail::tr("%1 \u2014 open").arg(open);
    return GanttSessionDetail::tr("%1 \u2014 %2").arg(open, ganttClock(*w.closeTime, zone));
}

GanttSessionDetail::GanttSessionDetail(QWidget* parent)
    : CardPanel(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    stack()->setSpacing(12);
    auto* header = new QHBoxLayout;
    header->addWidget(label(tr("Session Details"), TextStyle::headline, this, false, QFont::DemiBold));
    header->addStretch(1);
    close_ = new QToolButton(this);
    close_->setAutoRaise(true);
    close_->setIcon(symbolIcon(QStringLiteral("xmark.circle.fill"), secondaryColor(palette())));
    close_->setAccessibleName(tr("Close Session Details"));
    close_->setToolTip(tr("Close"));
    header->addWidget(close_);
    stack()->addLayout(header);
    // The grid and the database column stay empty until setSession fills them; the header above
    // them is built once.
    fields_ = new QGridLayout;
    fields_->setHorizontalSpacing(16);
    fields_->setVerticalSpacing(8);
    // Equal stretch shares the spare width evenly between the two columns.
    fields_->setColumnStretch(0, 1);
    fields_->setColumnStretch(1, 1);
    stack()->addLayout(fields_);
    databases_ = new QVBoxLayout;
    databases_->setSpacing(4);
    stack()->addLayout(databases_);
    connect(close_, &QToolButton::clicked, this, &GanttSessionDetail::closeRequested);
}

void GanttSessionDetail::setSession(const GanttSession& session, const QTimeZone& zone) {
    // Widgets, rows and recorded texts of the previous session go first, or the new ones would be
    // laid over them.
    clearLayout(fields_);
    clearLayout(databases_);
    shown_.clear();
    const auto cells = ganttDetailFields(session, zone);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto* cell = new QHBoxLayout;
        cell->setSpacing(8);
        auto* name = label(cells[i].first, TextStyle::caption, this, true);
        // One width for all the names lines the values up down each column.
        name->setFixedWidth(80);
        name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // A client, script or schedule name may run to a million characters.
        auto* value = new WrappedOutsideTextLabel(cells[i].second, kValueLines, this);
        QFont valueFont = textStyleFont(TextStyle::caption, font());
        valueFont.setWeight(QFont::Medium);
        value->setFont(valueFont);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        cell->addWidget(name);
        cell->addWidget(value, 1);
        // Fills the grid row by row: pair 0 goes to row 0 column 0, pair 1 beside it, and pair 4
        // to row 2 column 0.
        fields_->addLayout(cell, static_cast<int>(i / 2), static_cast<int>(i % 2));
        shown_ << cells[i].first + QStringLiteral(": ") + cells[i].second;
    }

    // Windows are preferred, since they carry times; the plain names serve only when there are
    // none. The count in the heading is that of whichever list is shown, and with both empty there
    // is no heading.
    const bool windows = !session.databaseWindows.empty();
    if (!windows && session.databases.empty()) return;
    const qsizetype count = windows ? static_cast<qsizetype>(session.databaseWindows.size())
                                    : static_cast<qsizetype>(session.databases.size());
    const QString heading = tr("Databases (%1):").arg(count);
    databases_->addWidget(label(heading, TextStyle::caption, this, false, QFont::DemiBold));
    shown_ << heading;
    const QColor secondary = secondaryColor(palette());
    const auto line = [&](const QString& name, const QString& range) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        auto* icon = new QLabel(this);
        // The icon is as tall as a line of the small caption font, so it scales with the text.
        const int size = QFontMetrics(textStyleFont(TextStyle::caption2, font())).height();
        icon->setPixmap(symbolIcon(QStringLiteral("cylinder"), secondary).pixmap(size, size));
        row->addWidget(icon);
        // One line, cut with "…" when the panel is narrower than the name.
        QLabel* nameLabel = outsideTextLabel(name, this);
        nameLabel->setFont(textStyleFont(TextStyle::caption, font()));
        nameLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(nameLabel);
        row->addStretch(1);
        // Plain names have no times, so they get no range label.
        if (!range.isEmpty())
            row->addWidget(label(range, TextStyle::caption2, this, true, QFont::Normal, true));
        databases_->addLayout(row);
        // Records the full name, even where the label on screen cuts it.
        shown_ << (range.isEmpty() ? name : name + QLatin1Char(' ') + range);
    };
    if (windows)
        for (const DatabaseWindow& w : session.databaseWindows)
            line(w.name, ganttDetailWindowRange(w, zone));
    else
        for (const QString& name : session.databases)
            line(name, QString());
}

// In screen order: the fields as "name: value", then the heading and the database lines if there
// are any. Empty until setSession is first called.
QStringList GanttSessionDetail::shownTexts() const {
    return shown_;
}

} // namespace quorvane

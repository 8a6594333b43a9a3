// chart-gallery OUTDIR: renders every card and chart kind with realistic data,
// in light and dark, as on screen and as exported, into PNG (and PDF) files,
// so a developer can look at them side by side.

#include "HelpOption.h"
#include "components/AlertBox.h"
#include "components/cards/Badge.h"
#include "components/cards/StatCard.h"
#include "components/cards/StatCardGrid.h"
#include "components/charts/ChartExport.h"
#include "components/charts/ChartViews.h"
#include "components/charts/HeatmapView.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "model/Formatting.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QStyle>
#include <QStyleFactory>
#include <QThread>
#include <QTimeZone>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

using namespace quorvane;

namespace {

// Only the nine roles set here get a dark value; the rest stay as the default-constructed palette
// has them. A widget that paints with another role needs that role added here to follow the dark
// theme.
QPalette darkPalette() {
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::WindowText, QColor(0xF5, 0xF5, 0xF7));
    p.setColor(QPalette::Base, QColor(0x28, 0x28, 0x2A));
    p.setColor(QPalette::AlternateBase, QColor(0x30, 0x30, 0x32));
    p.setColor(QPalette::Text, QColor(0xF5, 0xF5, 0xF7));
    p.setColor(QPalette::Button, QColor(0x32, 0x32, 0x34));
    p.setColor(QPalette::ButtonText, QColor(0xF5, 0xF5, 0xF7));
    p.setColor(QPalette::PlaceholderText, QColor(0x98, 0x98, 0x9D));
    p.setColor(QPalette::Highlight, QColor(0x0A, 0x84, 0xFF));
    return p;
}

// One week of hourly Event log counts with a bad afternoon.
std::vector<TimeSeriesDataPoint> eventTimeline(std::int64_t start) {
    // The points of the three series are interleaved hour by hour: 168 hours with one point for
    // each series, so 504 points in ascending time.
    std::vector<TimeSeriesDataPoint> points;
    // The seed is fixed, so the light and the dark pass, and repeated runs, draw the same numbers
    // and their pictures differ in theme alone. Adding or reordering a draw shifts the values that
    // follow it.
    QRandomGenerator rng(7);
    const QString info = QStringLiteral("Information"), warnings = QStringLiteral("Warnings"),
                  errors = QStringLiteral("Errors");
    for (int h = 0; h < 24 * 7; ++h) {
        const std::int64_t t = start + h * 3600000LL;
        // A sine with a period of one day, shifted by six hours: hour 0 gives 30 - 25 = 5, hour 6
        // gives 30 and hour 12 gives the peak of 55. Up to 9 random events come on top.
        const double daily = 30 + 25 * std::sin((h % 24 - 6) / 24.0 * 2 * 3.14159);
        // Day index 4 counts from the start, so with the Monday that renderAll() passes this is
        // Friday. Hours 109 to 112, both included, are the four points from 13:00 to 16:00.
        const bool incident = h >= 24 * 4 + 13 && h <= 24 * 4 + 16;
        points.push_back({t, info, std::round(std::max(0.0, daily + rng.bounded(10)))});
        points.push_back({t, warnings, static_cast<double>(rng.bounded(4) + (incident ? 18 : 0))});
        // About 8 hours in 100 show a single error. During the incident 9 are added, so those
        // points hold 9 or 10.
        points.push_back({t, errors, static_cast<double>(rng.bounded(100) < 8 ? 1 : 0) + (incident ? 9 : 0)});
    }
    return points;
}

// Six hours in steps of two minutes: 180 times with two series each. The maximum is built from the
// average, 2.2 times it plus up to 3, so it can't fall below it.
std::vector<TimeSeriesDataPoint> elapsedSeries(std::int64_t start) {
    std::vector<TimeSeriesDataPoint> points;
    QRandomGenerator rng(11);
    for (int m = 0; m < 6 * 60; m += 2) {
        const std::int64_t t = start + m * 60000LL;
        // The slow wave stays between 1.5 and 3.5. The two strict comparisons and the step of 2
        // put the spike of 9 on the samples from minute 202 to minute 228.
        const double base = 2.5 + std::sin(m / 40.0) + (m > 200 && m < 230 ? 9 : 0);
        const double avg = base + rng.generateDouble();
        points.push_back({t, QStringLiteral("Max Elapsed"), avg * 2.2 + rng.generateDouble() * 3});
        points.push_back({t, QStringLiteral("Avg Elapsed"), avg});
    }
    return points;
}

// One day in steps of 15 minutes, 96 times with two series. Reads wave between 50 and 409
// including the noise, and writes follow at 40 percent of the read value plus up to 39, so the two
// areas rise and fall together.
std::vector<TimeSeriesDataPoint> diskSeries(std::int64_t start) {
    std::vector<TimeSeriesDataPoint> points;
    QRandomGenerator rng(3);
    for (int m = 0; m < 24 * 60; m += 15) {
        const std::int64_t t = start + m * 60000LL;
        const double load = 200 + 150 * std::sin(m / 200.0) + rng.bounded(60);
        points.push_back({t, QStringLiteral("Disk Read"), std::max(0.0, load)});
        points.push_back({t, QStringLiteral("Disk Write"), std::max(0.0, load * 0.4 + rng.bounded(40))});
    }
    return points;
}

// Holds what a pass over the pictures shares. One object serves both themes: `dark` selects the
// file prefix and whether exports are made, and `written` runs on from the light pass into the
// dark one.
struct Gallery {
    QString outDir;
    bool dark = false;
    int written = 0;

    // The theme goes in front of the name, so both passes can write to one directory without
    // overwriting each other: "pie-screen" becomes "light-pie-screen.png" or
    // "dark-pie-screen.png".
    QString path(const QString& name, const char* ext = "png") const {
        return QDir(outDir).filePath((dark ? QStringLiteral("dark-") : QStringLiteral("light-")) + name +
                                     QLatin1Char('.') + QLatin1String(ext));
    }
    // A picture that can't be written is reported on standard error and left out of `written`; the
    // run goes on with the next one.
    void save(const QImage& image, const QString& name) {
        if (image.save(path(name)))
            ++written;
        else
            std::fprintf(stderr, "could not write %s\n", qPrintable(path(name)));
    }
    // A panel like the screens' sections: control background, padding.
    QWidget* panel(QWidget* content, int width) {
        // The frame has no parent, so the caller owns it and must delete it. The layout makes
        // `content` a child of the frame, so that one delete removes the content too.
        auto* frame = new QWidget;
        frame->setAutoFillBackground(true);
        frame->setBackgroundRole(QPalette::Base);
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(16, 12, 16, 12);
        layout->addWidget(content);
        // The height is asked for twice. Showing the frame polishes the widgets and activates
        // their layouts, which can change the size hint, so the second resize uses the settled
        // value.
        frame->resize(width, frame->sizeHint().height());
        frame->show();
        frame->resize(width, frame->sizeHint().height());
        // Delivers the pending layout and paint events, so that the caller renders a finished
        // panel and can send mouse events to widgets already in their final place.
        QCoreApplication::processEvents();
        return frame;
    }
    // Takes over `view`: the panel becomes its parent and is deleted at the end, so callers pass a
    // new view and must not touch it afterwards. `hover` is a point in the coordinates of the
    // view's canvas, not of the panel.
    void screen(ChartView* view, const QString& name, std::optional<QPointF> hover = std::nullopt) {
        QWidget* frame = panel(view, 760);
        if (hover) {
            // A made-up mouse move with no button pressed. sendEvent() handles it before
            // returning, so the view has seen the pointer by the time the frame is rendered.
            QMouseEvent move(QEvent::MouseMove, *hover, view->canvas()->mapToGlobal(hover->toPoint()),
                             Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view->canvas(), &move);
        }
        // The image has twice the frame's size in pixels and a device pixel ratio of 2, so the
        // painter keeps working in widget units: a panel 760 wide gives a picture of 1520 sharp
        // pixels, not a panel drawn in one quarter.
        QImage image(frame->size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        frame->render(&image);
        save(image, name + QStringLiteral("-screen"));
        if (!dark) {
            // Exports are always light, on white: once is enough.
            const auto chart = view->exporter().renderView();
            // Must come before the frame is deleted, since the exporter is reached through the
            // view, which goes with the frame.
            save(renderChartImage(*chart, kDefaultExportSize, 1), name + QStringLiteral("-export"));
            // The PDF is drawn from the same chart as the exported PNG. It doesn't pass through
            // save(), so it isn't part of the `written` count.
            QFile pdf(path(name + QStringLiteral("-export"), "pdf"));
            if (pdf.open(QIODevice::WriteOnly)) pdf.write(renderChartPdf(*chart, kDefaultExportSize));
        }
        delete frame;
    }
};

// Builds each widget afresh for one theme, because the colours are resolved with `d` while the
// charts are being put together. The application palette has to match g.dark already when this is
// called; main() sets both before each call.
void renderAll(Gallery& g) {
    // Monday, 2 March 2026, midnight UTC. A fixed date instead of the current one keeps axis
    // labels the same from run to run, and the weekday matters for the incident and for the heat
    // map's working days.
    const std::int64_t week = QDateTime(QDate(2026, 3, 2), QTime(0, 0), QTimeZone::utc()).toMSecsSinceEpoch();
    const bool d = g.dark;

    // Cards.
    {
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        auto* grid = new StatCardGrid;
        // Makes a card, gives it to the grid and returns it, so that the few cards which need an
        // action, an active state or a second line can be adjusted afterwards.
        auto add = [&](const QString& title, const QString& value, const QString& icon, SystemColor color) {
            auto* card = new StatCard(title, value);
            card->setIcon(icon);
            card->setColor(chartColor(color, d));
            grid->addCard(card);
            return card;
        };
        add(QStringLiteral("Total Entries"), formatDecimal(48213), QStringLiteral("list.bullet"),
            SystemColor::blue);
        auto* errors = add(QStringLiteral("Errors"), formatDecimal(312), QStringLiteral("xmark.circle"),
                           SystemColor::red);
        // The empty function makes the card a clickable one; nothing is clicked here, so it has
        // nothing to do. This card is active and the warnings card is not, which puts both states
        // into one picture.
        errors->setAction([] {});
        errors->setActive(true);
        auto* warnings = add(QStringLiteral("Warnings"), formatDecimal(1287),
                             QStringLiteral("exclamationmark.triangle"), SystemColor::orange);
        warnings->setAction([] {});
        auto* avg = add(QStringLiteral("Avg Elapsed/Call"), formatDuration(48250), QStringLiteral("timer"),
                        SystemColor::purple);
        avg->setSubValue(QStringLiteral("over 12,408 calls"));
        add(QStringLiteral("Restarts"), QStringLiteral("2"), QStringLiteral("arrow.clockwise"),
            SystemColor::green);
        // The title is longer than a card can show, so the picture tells whether the text is cut
        // properly.
        add(QStringLiteral("A card with a rather long title that must be cut"), QStringLiteral("1.0M"),
            QStringLiteral("bolt"), SystemColor::cyan);
        column->addWidget(grid);

        // One badge for each severity and each access action, so a value added to either list
        // turns up here by itself. The stretch at the end takes the spare width and keeps the
        // badges together.
        auto* badges = new QHBoxLayout;
        for (Severity s : kAllSeverities)
            badges->addWidget(new BadgeLabel(Badge::forSeverity(s, QStringLiteral("Notice"), d)));
        for (AccessAction a : allAccessActions())
            badges->addWidget(new BadgeLabel(Badge::forAccessAction(a, d)));
        badges->addStretch(1);
        column->addLayout(badges);

        // The three alerts cover the three ways of giving the detail lines: a filled list, the
        // argument left out, and an explicitly empty list.
        column->addWidget(new AlertBox(QStringLiteral("Process crash detected"),
                                       QStringLiteral("The Database Server stopped unexpectedly 2 times."),
                                       AlertBox::AlertSeverity::critical,
                                       QStringList{QStringLiteral("Mar 6, 2026 at 13:12:04"),
                                                   QStringLiteral("Mar 6, 2026 at 15:40:51")}));
        column->addWidget(
            new AlertBox(QStringLiteral("3 clients look anomalous"),
                         QStringLiteral("Their elapsed time per call is more than three times the median."),
                         AlertBox::AlertSeverity::warning));
        column->addWidget(new AlertBox(QStringLiteral("Primary Bottleneck: I/O"),
                                       QStringLiteral("Most time is spent reading and writing the disk."),
                                       AlertBox::AlertSeverity::info, QStringList{}));
        column->addStretch(1);
        QWidget* frame = g.panel(content, 760);
        // Hover the second clickable card to show the hover state next to the wash.
        QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
        // The panel has to be shown and laid out before the card gets its enter event, which is
        // why this follows panel(). `warnings` belongs to the frame and is still alive until the
        // delete below.
        QCoreApplication::sendEvent(warnings, &enter);
        QCoreApplication::processEvents();
        // The first processEvents() starts whatever the enter event queued, the pause lets a short
        // transition run out, and the second call handles the timers and repaints that came due
        // meanwhile. Without the wait the picture could catch the card halfway.
        QThread::msleep(200);
        QCoreApplication::processEvents();
        // Rendered here and not through screen(), which needs a ChartView with a canvas and an
        // exporter; the cards have neither. The doubled size works as it does there.
        QImage image(frame->size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        frame->render(&image);
        g.save(image, QStringLiteral("cards"));
        delete frame;
    }

    // Bars.
    const std::vector<BarChartDataPoint> scripts = {
        {QStringLiteral("Invoice::Post Batch"), 182},
        {QStringLiteral("Sync Contacts"), 95},
        {QStringLiteral("Nightly Export (Server)"), 1510},
        {QStringLiteral("Reports::Monthly Close"), 64},
        {QStringLiteral("Import Orders"), 312},
        {QStringLiteral("Cleanup Temp Records"), 12},
        {QStringLiteral("Send Reminders"), 48},
        {QStringLiteral("Archive Logs"), 7},
        {QStringLiteral("Rebuild Index"), 26},
        {QStringLiteral("Update Prices"), 133},
        {QStringLiteral("Geocode Addresses"), 2},
        {QStringLiteral("Validate Payments"), 41},
    };
    // The twelve entries are unsorted and reach from 2 to 1510, with 10 passed as the last
    // argument, so the input is longer than that number. The consumers chart further down passes
    // 10 as well but has five entries.
    g.screen(new BarChartView(scripts, BarOrientation::horizontal, chartColor(SystemColor::red, d), 10),
             QStringLiteral("bar-horizontal"));
    // The counts run from 12 to 8123, so the smallest bar is next to nothing beside the tallest.
    // The point puts the pointer over the canvas to show the hover state.
    g.screen(new BarChartView({{QStringLiteral("GET"), 8123},
                               {QStringLiteral("POST"), 2210},
                               {QStringLiteral("PATCH"), 940},
                               {QStringLiteral("DELETE"), 85},
                               {QStringLiteral("PUT"), 12}},
                              BarOrientation::vertical, chartColor(SystemColor::blue, d)),
             QStringLiteral("bar-vertical"), QPointF(200, 100));
    // The largest values are beyond 32 bits (5.4e9 against about 2.1e9), so the formatter below
    // has to convert to a 64-bit integer.
    const std::vector<BarChartDataPoint> consumers = {
        {QStringLiteral("anna (FileMaker Pro 21.0.1)"), 5.4e9},
        {QStringLiteral("WebDirect 10.0.3.12"), 2.1e9},
        {QStringLiteral("fmserver_scripting"), 9.8e8},
        {QStringLiteral("odbc_reporting"), 4.0e8},
        {QStringLiteral("jonas (FileMaker Go 21)"), 1.2e8},
    };
    g.screen(new BarChartView(consumers, BarOrientation::horizontal, chartColor(SystemColor::purple, d), 10,
                              [](double v) { return formatDuration(static_cast<std::int64_t>(v)); }),
             QStringLiteral("bar-duration"));

    // Donut.
    const ColorMap clientColors{{QStringLiteral("FileMaker Pro"), chartColor(SystemColor::blue, d)},
                                {QStringLiteral("WebDirect"), chartColor(SystemColor::green, d)},
                                {QStringLiteral("Data API"), chartColor(SystemColor::orange, d)},
                                {QStringLiteral("ODBC"), chartColor(SystemColor::purple, d)}};
    // Six counts against four colours: "Server" and "FileMaker Go" have no entry in the colour
    // map, and the latter counts zero. The chart data is thus also built for a missing colour and
    // an empty slice.
    const OrderedCounts clientCounts = {
        {QStringLiteral("FileMaker Pro"), 412}, {QStringLiteral("WebDirect"), 96},
        {QStringLiteral("Data API"), 57},       {QStringLiteral("ODBC"), 12},
        {QStringLiteral("Server"), 5},          {QStringLiteral("FileMaker Go"), 0}};
    auto* pie = new PieChartView(makePieChartData(clientCounts, clientColors));
    // Has to be set before screen(), which deletes the view when it is done.
    setChartExportFilename(pie, QStringLiteral("Access Log Client Types"));
    g.screen(pie, QStringLiteral("pie"), QPointF(380, 40));

    // Stacked bars.
    std::vector<StackedBarSegment> segments;
    const QStringList clients = {QStringLiteral("anna (FileMaker Pro)"),
                                 QStringLiteral("WebDirect 10.0.3.12"), QStringLiteral("fmserver_scripting"),
                                 QStringLiteral("odbc_reporting"), QStringLiteral("jonas (FileMaker Go)")};
    // The segments are drawn once and shared by the two stacked charts, so the horizontal and the
    // vertical picture show the same figures. For each client the draws go in the order wait, I/O,
    // processing.
    QRandomGenerator rng(5);
    for (const QString& c : clients) {
        segments.push_back({c, QStringLiteral("Wait"), static_cast<double>(rng.bounded(4000))});
        segments.push_back({c, QStringLiteral("I/O"), static_cast<double>(rng.bounded(9000))});
        segments.push_back({c, QStringLiteral("Processing"), static_cast<double>(rng.bounded(6000))});
    }
    // The formatter multiplies by 1000 before it calls formatDuration(), so a segment of 4000 is
    // formatted from 4,000,000. The vertical chart below gets no formatter and shows how values
    // look without one.
    g.screen(
        new StackedBarChartView(segments, BarOrientation::horizontal,
                                ColorMap{{QStringLiteral("Wait"), chartColor(SystemColor::orange, d)},
                                         {QStringLiteral("I/O"), chartColor(SystemColor::cyan, d)},
                                         {QStringLiteral("Processing"), chartColor(SystemColor::purple, d)}},
                                [](double v) { return formatDuration(static_cast<std::int64_t>(v * 1000)); }),
        QStringLiteral("stacked-horizontal"));
    g.screen(
        new StackedBarChartView(segments, BarOrientation::vertical,
                                ColorMap{{QStringLiteral("Wait"), chartColor(SystemColor::orange, d)},
                                         {QStringLiteral("I/O"), chartColor(SystemColor::cyan, d)},
                                         {QStringLiteral("Processing"), chartColor(SystemColor::purple, d)}}),
        QStringLiteral("stacked-vertical"));

    // Time series: the Event timeline with a committed band and a hover read-out.
    TimeSeriesChart events;
    // The hourly counts start at `week`, the same base as the band below, so the two stay aligned
    // when the date is changed.
    events.data = eventTimeline(week);
    events.yLabel = QStringLiteral("Events");
    // The keys repeat the series names that eventTimeline() writes. A series renamed there needs
    // the same change here to keep its colour.
    events.colorScale = ColorMap{{QStringLiteral("Information"), chartColor(SystemColor::blue, d)},
                                 {QStringLiteral("Warnings"), chartColor(SystemColor::orange, d)},
                                 {QStringLiteral("Errors"), chartColor(SystemColor::red, d)}};
    // From 12:00 to 18:00 on day index 4, which encloses the incident hours 13:00 to 16:00 with
    // some room on both sides.
    events.bandRange =
        DateRange{week + 4 * 86400000LL + 12 * 3600000LL, week + 4 * 86400000LL + 18 * 3600000LL};
    events.useRangeSelection = true;
    events.exportFilename = QStringLiteral("Event Log Timeline");
    g.screen(new TimeSeriesChartView(events), QStringLiteral("timeseries-line"), QPointF(470, 90));

    TimeSeriesChart elapsed;
    elapsed.data = elapsedSeries(week);
    elapsed.yLabel = QStringLiteral("ms");
    elapsed.chartType = TimeSeriesChart::ChartType::area;
    // Outside the spike the maximum reaches at most 4.5 * 2.2 + 3 = 12.9 and stays under the line
    // at 15. In the spike the average is above 10, so the maximum passes 22 and crosses it.
    elapsed.referenceLines = {{15, QStringLiteral("Threshold"), chartColor(SystemColor::red, d)},
                              {4, QStringLiteral("Median"), chartColor(SystemColor::green, d)}};
    // Three hours in is minute 180, an existing sample that lies shortly before the spike.
    elapsed.selection = week + 3 * 3600000LL;
    elapsed.exportFilename = QStringLiteral("Top Call Stats Elapsed Time Trends");
    g.screen(new TimeSeriesChartView(elapsed), QStringLiteral("timeseries-area"));

    TimeSeriesChart disk;
    // No colour scale is set here, nor for the elapsed chart above, in contrast to the event
    // timeline.
    disk.data = diskSeries(week);
    disk.yLabel = QStringLiteral("KB/s");
    disk.chartType = TimeSeriesChart::ChartType::stackedArea;
    disk.exportFilename = QStringLiteral("Server Stats Disk I/O");
    g.screen(new TimeSeriesChartView(disk), QStringLiteral("timeseries-stacked"));

    TimeSeriesChart fixed;
    // A chart without a single point. The fixed maximum of 100, the line at 95 and the band of one
    // hour are the only values it is given to draw from.
    fixed.data = {};
    fixed.yLabel = QStringLiteral("%");
    fixed.yMax = 100;
    fixed.referenceLines = {{95, QStringLiteral("95%"), chartColor(SystemColor::orange, d)}};
    fixed.bandRange = DateRange{week, week + 3600000LL};
    g.screen(new TimeSeriesChartView(fixed), QStringLiteral("timeseries-empty"));

    // Heat map: calls per day and hour.
    {
        // One inner vector for each day and one value for each hour: 14 rows of 24 cells. The
        // outer order has to match `rows` and the inner order `cols`.
        std::vector<std::vector<double>> cells;
        QStringList rows, cols;
        for (int c = 0; c < 24; ++c)
            cols << QString::number(c);
        QRandomGenerator heat(9);
        for (int day = 0; day < 14; ++day) {
            rows << QDate(2026, 3, 2).addDays(day).toString(QStringLiteral("MMM d"));
            std::vector<double> row;
            for (int h = 0; h < 24; ++h) {
                // Day 0 is a Monday, so day % 7 < 5 means Monday to Friday. Cells from 8 to 18 on
                // those days hold 400 to 999, the others 0 to 39.
                const double work =
                    (h >= 8 && h <= 18 && day % 7 < 5) ? 400 + heat.bounded(600) : heat.bounded(40);
                // 1800 replaces whatever was drawn for hour 2 and is above the other cells'
                // highest possible value of 999, so this column marks the top of the scale.
                row.push_back(h == 2 ? 1800 : std::round(work)); // the nightly job
            }
            cells.push_back(row);
        }
        auto* map = new HeatmapView;
        map->setData(cells, rows, cols);
        // Both ends use the same blue, the low one at a tenth of its opacity, so the panel's
        // background shows through quiet cells in either theme.
        map->setColors(withOpacity(chartColor(SystemColor::blue, d), 0.1), chartColor(SystemColor::blue, d));
        map->setSelectedCell(HeatmapCell{3, 10});
        // The heat map is rendered directly, like the cards, so it yields one picture for each
        // theme and no export.
        QWidget* frame = g.panel(map, 760);
        QImage image(frame->size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        frame->render(&image);
        g.save(image, QStringLiteral("heatmap"));
        delete frame;
    }
}

} // namespace

// Goes to standard output when help was asked for and to standard error after a wrong call.
constexpr const char* kUsage =
    "usage: chart-gallery OUTDIR\n"
    "Renders every card and chart kind with realistic data, light and dark, as on screen and\n"
    "as exported, into PNG (and PDF) files in OUTDIR.\n";

int main(int argc, char** argv) {
    // Comes before QApplication is built, so asking for help works without starting the GUI
    // platform.
    if (quorvane::tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    // Chooses the platform that needs no display, unless the caller has set one. QApplication
    // reads the variable while it is constructed, so setting it later would have no effect.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after QApplication has taken its own options out of argc and argv: "chart-gallery
    // -platform offscreen out" arrives here as two arguments and is accepted.
    if (argc != 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // One named style instead of the desktop's own keeps the pictures alike across machines. It
    // must be set before the light palette is taken from it below.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Gallery gallery{QString::fromLocal8Bit(argv[1])};
    // mkpath() also creates missing parents and succeeds when the directory exists already, so an
    // earlier gallery is written over.
    if (!QDir().mkpath(gallery.outDir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    // Read once before the loop. Each pass then sets a complete choice of palette, so the order of
    // the themes doesn't matter.
    const QPalette light = QApplication::style()->standardPalette();
    for (bool dark : {false, true}) {
        QApplication::setPalette(dark ? darkPalette() : light);
        gallery.dark = dark;
        renderAll(gallery);
    }
    // A full run reports 34: the light pass writes the cards, the heat map, ten screens and ten
    // exports, 22 in all, and the dark pass 12, as it has no exports. The ten PDF files are not in
    // that number.
    std::printf("%d images in %s\n", gallery.written, argv[1]);
    return 0;
}

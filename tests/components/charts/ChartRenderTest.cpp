// Every chart kind rendered through the export path: PNG and PDF sizes, ink
// in the plot and none in the margins, labels that pdftotext can read; saving,
// copying and dragging out; and hit-testing of painted items.

#include "components/charts/ChartExport.h"
#include "components/charts/ChartViews.h"
#include "components/charts/time/TimeSeriesChartView.h"
#include "support/QtTestPrinters.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>
#include <memory>

using namespace quorvane;
using namespace Qt::StringLiterals;

namespace {

// The values are chosen so later checks can lean on them: they stand in falling order, and 1510 is
// more than four times 312, which the hit test uses to compare bar widths.
std::shared_ptr<Chart> barChart(BarOrientation orientation) {
    auto chart = std::make_shared<BarChart>();
    chart->data = {{u"Nightly Export"_s, 1510}, {u"Import Orders"_s, 312}, {u"Sync Contacts"_s, 95}};
    chart->orientation = orientation;
    chart->barColor = Qt::red;
    return chart;
}

// The slices add up to 508, so the first takes 412 / 508 of the circle, about 292°, and the second
// the remaining 68° or so. The hit test picks its two directions from that split.
std::shared_ptr<Chart> pieChart() {
    auto chart = std::make_shared<PieChart>();
    chart->data = {{u"FileMaker Pro"_s, 412, Qt::blue}, {u"WebDirect"_s, 96, Qt::darkGreen}};
    return chart;
}

// Two bars from three rows: "anna" stacks 300 and 900 to 1200, "jonas" holds a single 500. Rows
// with the same first text belong to one bar, and the colour map has an entry for all three
// categories used.
std::shared_ptr<Chart> stackedChart() {
    auto chart = std::make_shared<StackedBarChart>();
    chart->data = {
        {u"anna"_s, u"Wait"_s, 300}, {u"anna"_s, u"I/O"_s, 900}, {u"jonas"_s, u"Processing"_s, 500}};
    chart->colorMap =
        ColorMap{{u"Wait"_s, Qt::darkYellow}, {u"I/O"_s, Qt::cyan}, {u"Processing"_s, Qt::magenta}};
    return chart;
}

// Returns the concrete type, not Chart, because callers read `data` and set selection fields. The
// two series are interleaved, so entries 2h and 2h + 1 share the date of hour h; entry 20, for
// example, is "Warnings" at hour 10.
std::shared_ptr<TimeSeriesChart> timeChart(TimeSeriesChart::ChartType type) {
    auto chart = std::make_shared<TimeSeriesChart>();
    const std::int64_t start = 1'772'409'600'000; // 2026-03-02 00:00 UTC
    // The values cycle with the hour: h = 7 gives 2 warnings and 1 error, and h = 14 gives the
    // largest pair, 4 and 2.
    for (int h = 0; h < 48; ++h) {
        chart->data.push_back({start + h * 3'600'000LL, u"Warnings"_s, double(h % 5)});
        chart->data.push_back({start + h * 3'600'000LL, u"Errors"_s, double(h % 3)});
    }
    chart->yLabel = u"Events"_s;
    chart->chartType = type;
    // The line sits at 6, above any single value of either series, so its label is looked for at a
    // height that neither line reaches.
    chart->referenceLines = {{6, u"Threshold"_s, Qt::red}};
    return chart;
}

// One row of the table that drives the export tests. The name serves both as trace text and as the
// PDF's file name, so it has to be unique and valid in a path.
struct Kind {
    const char* name;
    // A factory rather than a finished chart: a test that calls it gets a fresh object and cannot
    // be affected by changes made elsewhere.
    std::function<std::shared_ptr<const Chart>()> make;
    std::vector<QString> texts; // found in the PDF's text
};

// The expected texts mix data labels with axis labels. Upright bars are searched for "1500" and
// lying bars for "1.0K", so a change to the number format of either value axis shows up here.
std::vector<Kind> kinds() {
    return {
        {"bar-vertical", [] { return barChart(BarOrientation::vertical); }, {u"Nightly Export"_s, u"1500"_s}},
        {"bar-horizontal",
         [] { return barChart(BarOrientation::horizontal); },
         {u"Import Orders"_s, u"1.0K"_s}},
        {"pie", [] { return pieChart(); }, {u"FileMaker Pro"_s, u"WebDirect"_s}},
        {"stacked", [] { return stackedChart(); }, {u"jonas"_s, u"Processing"_s, u"1000"_s}},
        {"line",
         [] { return timeChart(TimeSeriesChart::ChartType::line); },
         {u"Events"_s, u"Warnings"_s, u"Threshold"_s}},
        {"area", [] { return timeChart(TimeSeriesChart::ChartType::area); }, {u"Events"_s, u"Errors"_s}},
        {"stacked-area", [] { return timeChart(TimeSeriesChart::ChartType::stackedArea); }, {u"Events"_s}},
    };
}

// Only exact white passes, so the faintest antialiased edge counts as ink. Alpha is ignored: a
// fully transparent pixel that reads as 0 counts as ink too, which is why images are filled with
// white before painting.
bool isWhite(QRgb p) {
    return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255;
}

// Non-white pixels within `rect` (in image pixels).
int inkIn(const QImage& image, const QRect& rect) {
    // Counts sampled pixels, not all of them: with steps of 2 both ways, a solid 10 × 10 block
    // gives 25. A one-pixel line that falls on a skipped row or column adds nothing.
    int ink = 0;
    // Callers pass rectangles that run past the image, such as a full page height starting below
    // the chart. Clipping keeps pixel() in range, and an empty intersection skips the loops and
    // gives 0.
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2)
            if (!isWhite(image.pixel(x, y))) ++ink;
    return ink;
}

// Returns what the program printed, or an empty string if it did not start, ran longer than 20
// seconds or ended with a non-zero code. Callers see such a failure as expected text that is not
// found.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0) return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

TEST(ChartRender, EveryKindExportsAsPngAtTheDocumentedSize) {
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const auto chart = kind.make();
        // The PNG is decoded again below rather than compared as bytes, so the checks concern size
        // and pixels and not how the file was compressed.
        const QByteArray png = renderChartPng(*chart, kDefaultExportSize);
        QImage image;
        ASSERT_TRUE(image.loadFromData(png, "PNG"));
        EXPECT_EQ(image.size(), QSize(2520, 1320)); // the 1260 × 660 page at twice the scale

        // The chart keeps its own height, centred in the 1200 × 600 frame 30 pt in.
        const double h = chart->preferredHeight(ChartContext::forExport());
        // Page points are doubled to get image pixels. A chart 300 pt high would start at (30 +
        // 150) * 2 = 360 and be 600 pixels high, covering rows 360 to 959.
        const QRect chartArea = QRectF(30 * 2, (30 + (600 - h) / 2) * 2, 1200 * 2, h * 2).toRect();
        // The threshold is in sampled pixels, about a quarter of the real ink, so it asks for
        // clearly more than a stray line.
        EXPECT_GT(inkIn(image, chartArea), 500);
        // The strips above and below stop 4 pixels short of the chart, which leaves room for
        // rounding and for strokes that spill over its edge.
        EXPECT_EQ(inkIn(image, QRect(0, 0, 2520, chartArea.top() - 4)), 0);       // white above
        EXPECT_EQ(inkIn(image, QRect(0, chartArea.bottom() + 4, 2520, 1320)), 0); // and below
        EXPECT_EQ(inkIn(image, QRect(0, 0, 58, 1320)), 0);                        // left margin
    }
}

TEST(ChartRender, EveryKindExportsAsOnePagePdfWithReadableLabels) {
    const QString pdfinfo = QStandardPaths::findExecutable(u"pdfinfo"_s);
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    // Both tools are needed to look inside the PDF, so the test is skipped, not failed, on a
    // machine that has only one of them or none.
    if (pdfinfo.isEmpty() || pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    QTemporaryDir dir;
    for (const Kind& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        const QByteArray pdf = renderChartPdf(*kind.make(), kDefaultExportSize);
        ASSERT_TRUE(pdf.startsWith("%PDF"));
        const QString path = dir.filePath(QString::fromLatin1(kind.name) + u".pdf"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdf);
        // Closing writes out what QFile still buffers. The tools below are separate processes that
        // read the file from disk and could otherwise see only part of it.
        file.close();
        // pdfinfo pads its field names into a column, so the run of spaces in the expected
        // "Pages:" text has to match its output exactly.
        const QString info = run(pdfinfo, {path});
        EXPECT_TRUE(info.contains(u"Pages:           1"_s)) << info.toStdString();
        EXPECT_TRUE(info.contains(u"1260 x 660 pts"_s)) << info.toStdString();
        // "-layout" keeps the text placed roughly as on the page, and the final "-" sends it to
        // standard output, where run() collects it.
        const QString text = run(pdftotext, {u"-layout"_s, path, u"-"_s});
        for (const QString& expected : kind.texts)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    }
}

// A name of thousands of characters (a damaged log) on an axis, in a legend
// or beside a donut shows its start and "…", as a long sentence does; its end
// is never drawn.
TEST(ChartRender, AVeryLongNameShowsItsStartCut) {
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (pdftotext.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
    // The name has a recognisable start and end with numbered filler between them. The number is
    // the length before the append, so it grows from "Nightly export7" to "Nightly export7
    // export15" and on past 4000 characters.
    QString name = u"Nightly"_s;
    while (name.size() < 4000)
        name += u" export"_s + QString::number(name.size());
    name += u" TheEnd"_s;
    const auto bars = [&](BarOrientation orientation) {
        auto chart = std::make_shared<BarChart>();
        chart->data = {{name, 1510}, {u"Import Orders"_s, 312}};
        chart->orientation = orientation;
        chart->barColor = Qt::red;
        return chart;
    };
    auto stacked = std::make_shared<StackedBarChart>();
    // The long name is used in both roles, as a bar's label and as a category. As a category it
    // also needs its own entry in the colour map, under exactly the same text.
    stacked->data = {{name, u"Wait"_s, 300}, {u"jonas"_s, name, 500}};
    stacked->colorMap = ColorMap{{u"Wait"_s, Qt::darkYellow}, {name, Qt::magenta}};
    auto pie = std::make_shared<PieChart>();
    pie->data = {{name, 412, Qt::blue}, {u"WebDirect"_s, 96, Qt::darkGreen}};
    const std::vector<std::pair<const char*, std::shared_ptr<const Chart>>> charts = {
        {"bar-horizontal", bars(BarOrientation::horizontal)},
        {"bar-vertical", bars(BarOrientation::vertical)},
        {"stacked", stacked},
        {"pie", pie}};
    QTemporaryDir dir;
    for (const auto& [kind, chart] : charts) {
        SCOPED_TRACE(kind);
        const QString path = dir.filePath(QString::fromLatin1(kind) + u".pdf"_s);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(renderChartPdf(*chart, kDefaultExportSize));
        file.close();
        const QString text = run(pdftotext, {path, u"-"_s});
        // This check and the next also prove that text was read at all. An empty result from run()
        // would satisfy the last check, the one for the missing end, by itself.
        EXPECT_TRUE(text.contains(u"Nightly"_s)) << text.left(400).toStdString();
        EXPECT_TRUE(text.contains(QChar(0x2026))) << text.left(400).toStdString();
        EXPECT_FALSE(text.contains(u"TheEnd"_s));
    }
}

// Lying bars with no rows yet (a screen whose date window holds none) still
// show their value axis; its first label, centred under the plot's left
// edge, is drawn whole within the chart: "0 µs", never "µs" cut at the edge.
TEST(ChartRender, LyingBarsWithoutRowsDrawTheirFirstAxisLabelWithinTheChart) {
    // The chart is tried with a labeler that adds a unit and with an empty function, so the room
    // for the first label is checked for both custom labels and those drawn without a labeler.
    const std::vector<std::pair<const char*, std::function<std::vector<QString>(const std::vector<double>&)>>>
        labelers = {{"durations",
                     [](const std::vector<double>& ticks) {
                         std::vector<QString> labels;
                         for (double t : ticks)
                             labels.push_back(QString::number(t) + u" \u00B5s"_s);
                         return labels;
                     }},
                    {"counts", nullptr}};
    for (const auto& [name, labeler] : labelers) {
        SCOPED_TRACE(name);
        BarChart chart;
        chart.orientation = BarOrientation::horizontal;
        chart.xAxisLabeler = labeler;
        for (const int width : {300, 640, 1200}) {
            SCOPED_TRACE(width);
            // The chart's rect with a blank band either side, where nothing may be drawn.
            constexpr int kBand = 100;
            // For a width of 300 the image is 500 wide and the chart covers columns 100 to 399.
            // The checks then look at columns 0 to 98 and 401 to 499, leaving one pixel at either
            // edge for antialiasing.
            QImage image(width + 2 * kBand, 120, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, so without this fill the blank bands could
            // count as ink.
            image.fill(Qt::white);
            QPainter painter(&image);
            chart.paint(painter, QRectF(kBand, 0, width, 120), ChartContext::forExport());
            painter.end();
            EXPECT_EQ(inkIn(image, QRect(0, 0, kBand - 1, 120)), 0);
            EXPECT_EQ(inkIn(image, QRect(kBand + width + 1, 0, kBand - 1, 120)), 0);
            // Without this check a chart that painted nothing would pass the two above.
            EXPECT_GT(inkIn(image, QRect(kBand, 0, width, 120)), 0); // the axis and its labels
        }
    }
}

TEST(ChartRender, EmptyChartsStillExport) {
    const std::vector<std::shared_ptr<const Chart>> empties = {
        std::make_shared<BarChart>(), std::make_shared<PieChart>(), std::make_shared<StackedBarChart>(),
        std::make_shared<TimeSeriesChart>()};
    for (const auto& chart : empties) {
        // At scale 1 a page point is one pixel, so the size is half that of the PNG export in both
        // directions.
        const QImage image = renderChartImage(*chart, kDefaultExportSize, 1);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(1260, 660));
        EXPECT_FALSE(renderChartPdf(*chart, kDefaultExportSize).isEmpty());
    }
    // This chart has data, so it is the zero width alone that gives an empty result; the margins
    // around the frame do not turn it into a page.
    EXPECT_TRUE(renderChartPng(*pieChart(), QSizeF(0, 600)).isEmpty()); // nothing to render into
}

TEST(ChartRender, TheExportNeverShowsTheMarkOrTheBand) {
    auto plain = timeChart(TimeSeriesChart::ChartType::line);
    // A copy of the chart itself, not of the pointer, so the fields set below leave `plain` as the
    // untouched reference.
    auto marked = std::make_shared<TimeSeriesChart>(*plain);
    // Two entries share an hour, so the mark lies at hour 5, the band runs from hour 10 to 20 and
    // the range being dragged from hour 2 to 4. They do not overlap, so one cannot hide another.
    marked->selection = plain->data[10].date;
    marked->bandRange = DateRange{plain->data[20].date, plain->data[40].date};
    marked->rangeSelection = DateRange{plain->data[4].date, plain->data[8].date};
    const auto copy = marked->exportCopy(marked);
    EXPECT_EQ(renderChartImage(*copy, kDefaultExportSize, 1),
              renderChartImage(*plain, kDefaultExportSize, 1));
    // On screen the band and the mark are painted.
    QImage screen(600, 200, QImage::Format_ARGB32_Premultiplied),
        bare(600, 200, QImage::Format_ARGB32_Premultiplied);
    // Both charts are painted with the same rectangle and context, so a difference can come only
    // from the three fields set above. The export context by itself does not suppress them, which
    // is why the export goes through exportCopy().
    for (auto [image, chart] : {std::pair{&screen, marked}, std::pair{&bare, plain}}) {
        image->fill(Qt::white);
        QPainter painter(image);
        chart->paint(painter, QRectF(0, 0, 600, 200), ChartContext::forExport());
    }
    EXPECT_NE(screen, bare);
}

TEST(ChartExportNames, ExtensionAfterTheWholeNameAndNoFolders) {
    struct Case {
        QString base, extension, expected;
    };
    // The extension is added to the whole name, so the ".2" of "v1.2" stays and is not taken for
    // an extension. A slash or backslash becomes "-", since it would otherwise name a folder.
    const Case cases[] = {
        {u"Chart"_s, u"png"_s, u"Chart.png"_s},
        {u"Report v1.2"_s, u"pdf"_s, u"Report v1.2.pdf"_s},
        {u"Server Stats Disk I/O"_s, u"png"_s, u"Server Stats Disk I-O.png"_s},
        {u"a\\b"_s, u"png"_s, u"a-b.png"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exportFileName(c.base, c.extension), c.expected);
}

TEST(ChartExportNames, EnvironmentNameComesFromTheNearestAncestor) {
    // The widgets are locals declared parent first. They are destroyed in reverse, so a child has
    // left its parent before the parent deletes its children; in the other order Qt would delete
    // an object on the stack.
    QWidget screen;
    QWidget section(&screen);
    BarChartView chart(&section);
    // With no name set on the chart or on an ancestor, the fallback is "Chart".
    EXPECT_EQ(chartExportFilename(&chart), u"Chart"_s);
    EXPECT_EQ(chart.exporter().filename(), u"Chart"_s);
    // The name is set two levels up and after the chart was already asked once. The new answer
    // shows that the exporter looks the name up when asked and does not keep the earlier one.
    setChartExportFilename(&screen, u"Access Log"_s);
    EXPECT_EQ(chart.exporter().filename(), u"Access Log"_s);
    // The chart itself counts as the nearest place, so its own name wins over the one on the
    // screen.
    setChartExportFilename(&chart, u"Access Log Client Types"_s);
    EXPECT_EQ(chart.exporter().filename(), u"Access Log Client Types"_s);

    // The time chart uses its own name, not the environment's.
    TimeSeriesChartView timeline(&section);
    // The screen above still carries "Access Log", yet the default definition's own name is used
    // until another definition is set.
    EXPECT_EQ(timeline.exporter().filename(), u"Time Series"_s);
    TimeSeriesChart definition;
    definition.exportFilename = u"Event Log Timeline"_s;
    timeline.setDefinition(definition);
    EXPECT_EQ(timeline.exporter().filename(), u"Event Log Timeline"_s);
}

namespace {

// Replaces the save dialog and the outcome message with functions that record their input, so
// saveAs() runs to its end without a user. The view's name contains a slash on purpose: tests
// check that it is cleaned before it is proposed.
struct ExportFixture : ::testing::Test {
    ExportFixture() {
        setChartExportFilename(&view, u"Server Stats Disk I/O"_s);
        view.setData({{u"GET"_s, 10}, {u"POST"_s, 4}});
        view.exporter().reportOutcome = [this](const ExportOutcome& o) { outcomes.push_back(o); };
        // The function reads `answer` at the moment of the call, so a test sets it before
        // saveAs(). An empty string stands for a dialog that was cancelled.
        view.exporter().chooseSavePath = [this](const QString& proposed, ExportFormat) {
            proposedNames.push_back(proposed);
            return answer;
        };
    }
    // Declared before the view, so the folder and the files in it outlive the widget and are
    // removed after it.
    QTemporaryDir dir;
    BarChartView view;
    QString answer;
    std::vector<QString> proposedNames;
    std::vector<ExportOutcome> outcomes;
};

} // namespace

TEST_F(ExportFixture, SavesPngAndPdfWhereTheUserChose) {
    answer = dir.filePath(u"out.png"_s);
    EXPECT_EQ(view.exporter().saveAs(ExportFormat::png).status, ExportOutcome::Status::saved);
    QImage image(answer);
    EXPECT_EQ(image.size(), QSize(2520, 1320));

    answer = dir.filePath(u"out.pdf"_s);
    EXPECT_EQ(view.exporter().saveAs(ExportFormat::pdf).status, ExportOutcome::Status::saved);
    QFile pdf(answer);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));

    // The dialog is offered the cleaned name with the extension of the chosen format, one proposal
    // per save and in the order of the saves.
    EXPECT_EQ(proposedNames,
              (std::vector<QString>{u"Server Stats Disk I-O.png"_s, u"Server Stats Disk I-O.pdf"_s}));
}

TEST_F(ExportFixture, CancelWriteFailureAndRenderFailureAreTold) {
    answer.clear();
    EXPECT_EQ(view.exporter().saveAs(ExportFormat::png).status, ExportOutcome::Status::cancelled);

    // The folder does not exist and saving does not create it, so opening the target fails. The
    // outcome then carries an error text, and no file is left behind.
    answer = dir.filePath(u"no such folder/out.png"_s);
    const ExportOutcome failed = view.exporter().saveAs(ExportFormat::png);
    EXPECT_EQ(failed.status, ExportOutcome::Status::writeFailed);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_FALSE(QFile::exists(answer));

    // A separate exporter whose chart source returns null. The fixture's functions are set on the
    // view's exporter only, so this one needs its own before saveAs() is called.
    ExportableModifier broken(&view, u"Broken"_s, kDefaultExportSize,
                              [] { return std::shared_ptr<const Chart>(); });
    broken.chooseSavePath = [&](const QString&, ExportFormat) { return dir.filePath(u"broken.pdf"_s); };
    broken.reportOutcome = [&](const ExportOutcome& o) { outcomes.push_back(o); };
    EXPECT_EQ(broken.saveAs(ExportFormat::pdf).status, ExportOutcome::Status::renderFailed);
    // A path was chosen, but a failed render must not leave an empty or partial file there.
    EXPECT_FALSE(QFile::exists(dir.filePath(u"broken.pdf"_s)));

    ASSERT_EQ(outcomes.size(), 3u); // every ending reaches the user's report
}

TEST_F(ExportFixture, MenuAndDragOut) {
    // Created without a parent, so no widget deletes the menu and the test has to own it. The drag
    // data below is held the same way.
    std::unique_ptr<QMenu> menu(view.exporter().createMenu(nullptr));
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << a->text();
    EXPECT_EQ(texts, (QStringList{u"Save as PNG…"_s, u"Save as PDF…"_s})); // these two and nothing else

    std::unique_ptr<QMimeData> data(view.exporter().createDragData());
    ASSERT_TRUE(data);
    QImage dragged;
    EXPECT_TRUE(dragged.loadFromData(data->data(u"image/png"_s), "PNG"));
    EXPECT_EQ(dragged.size(), QSize(2520, 1320));
    // The drag offers the picture twice, as image data and as a local file, for targets that
    // accept only one of them. The file has to exist already while the data is held, under the
    // same cleaned name as a saved one.
    ASSERT_EQ(data->urls().size(), 1);
    EXPECT_EQ(QFileInfo(data->urls().front().toLocalFile()).fileName(), u"Server Stats Disk I-O.png"_s);
    EXPECT_TRUE(QFile::exists(data->urls().front().toLocalFile()));

    // A chart that cannot be rendered gives nothing to drag, and no drag starts.
    ExportableModifier broken(&view, u"Broken"_s, kDefaultExportSize,
                              [] { return std::shared_ptr<const Chart>(); });
    EXPECT_EQ(broken.createDragData(), nullptr);
    EXPECT_FALSE(broken.startDrag(&view));
}

TEST(ChartHitTesting, ItemsUnderThePointer) {
    const ChartContext context = ChartContext::forExport();
    const QRectF rect(0, 0, 600, 200);

    // The helper returns the base type, while limit, data and layout() belong to the concrete
    // chart, hence the cast. The pie and the stacked bars below need it too.
    auto bars = std::dynamic_pointer_cast<BarChart>(barChart(BarOrientation::horizontal));
    bars->limit = 2; // largest first: Nightly Export, Import Orders
    // Layout and hit test must get the same rectangle and context, or the points taken from the
    // layout would lie somewhere else on the chart being tested.
    const auto g = bars->layout(QRectF(0, 0, 600, bars->preferredHeight(context)), context);
    ASSERT_EQ(g.bars.size(), 2u);
    auto hit = bars->hitTest(QRectF(0, 0, 600, bars->preferredHeight(context)), g.bands[1].center(), context);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->index, 1);
    EXPECT_EQ(hit->tooltip.title, u"Import Orders"_s);
    // The true ratio is 1510 / 312, about 4.8, so a factor of 4 leaves some slack while still
    // proving that the widths follow the values.
    EXPECT_GT(g.bars[0].width(), g.bars[1].width() * 4); // 1510 against 312
    // A bar whose label was cut names its whole text in the tool tip.
    for (BarChartDataPoint& point : bars->data)
        if (point.label == u"Import Orders"_s) point = {u"Import Ord"_s, point.value, u"Import Orders"_s};
    // The row keeps its value and with it its second place, so the earlier layout still gives a
    // point inside it. The title must now come from the third field, not from the shortened label.
    hit = bars->hitTest(QRectF(0, 0, 600, bars->preferredHeight(context)), g.bands[1].center(), context);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->tooltip.title, u"Import Orders"_s);

    auto pie = std::dynamic_pointer_cast<PieChart>(pieChart());
    const auto pg = pie->layout(rect, context);
    // Halfway between the two radii, so a point at this distance from the centre lies on the
    // coloured ring and not in the hole or outside.
    const double ring = (pg.outerRadius + pg.innerRadius) / 2;
    // FileMaker Pro takes 0°…290°; straight up and to the right lies in it, left of top in WebDirect.
    hit = pie->hitTest(rect, pg.centre + QPointF(ring, 0), context);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->index, 0);
    // This point lies about 30° left of the top, near 330° clockwise, and at 0.99 of the ring
    // distance. That is past the end of the first slice at about 292°, so the second one is hit.
    hit = pie->hitTest(rect, pg.centre + QPointF(-ring * 0.5, -ring * 0.85), context);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->index, 1);
    EXPECT_FALSE(pie->hitTest(rect, pg.centre, context)); // the hole

    auto stacked = std::dynamic_pointer_cast<StackedBarChart>(stackedChart());
    const QRectF srect(0, 0, 600, stacked->preferredHeight(context));
    const auto sg = stacked->layout(srect, context);
    // Segments follow the data rows, so number 1 is the 900 of "anna". The hit names the bar in
    // `index` and the part within it in `subIndex`.
    hit = stacked->hitTest(srect, sg.segments[1].center(), context);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->index, 0);    // the bar "anna"
    EXPECT_EQ(hit->subIndex, 1); // its I/O segment
    EXPECT_EQ(hit->tooltip.lines.size(), 2u);

    auto line = timeChart(TimeSeriesChart::ChartType::line);
    const auto tl = line->layout(rect, context);
    // The pointer is one pixel beside the date. Hours are at most 600 / 47, about 13 pixels,
    // apart, so the nearest date is expected to be found without an exact match.
    hit = line->hitTest(rect, QPointF(tl.mapX(line->data[20].date) + 1, tl.plot.center().y()), context);
    ASSERT_TRUE(hit);
    // Compares dates and not indexes, because entries 20 and 21 share this date and either would
    // be a correct answer.
    EXPECT_EQ(line->data[static_cast<std::size_t>(hit->index)].date, line->data[20].date);
    ASSERT_TRUE(hit->guideX);
    // The guide line stands at the date itself, not at the pointer one pixel to the right.
    EXPECT_DOUBLE_EQ(*hit->guideX, tl.mapX(line->data[20].date));
    EXPECT_EQ(hit->tooltip.lines.size(), 2u); // both series at that date
    EXPECT_FALSE(line->hitTest(rect, QPointF(tl.plot.left() - 30, 5), context));
}

TEST_F(ExportFixture, ContextMenuAnywhereOnTheChartIsTheExportMenu) {
    view.resize(500, view.height());
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Tried on both child widgets, since a context menu event goes to the widget under the pointer
    // and has to lead to the same menu from either.
    for (QWidget* where : {view.canvas(), view.titleRow()}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), where->mapToGlobal(QPoint(10, 10)));
        QCoreApplication::sendEvent(where, &event);
        // Reset in each round, so the second widget cannot pass on the menu found for the first.
        QMenu* menu = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                // The test has no pointer to the menu, so it searches the top-level widgets. The
                // visibility check skips menus that exist but are closed.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) menu = m;
                return menu != nullptr;
            },
            20000));
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->actions().constFirst()->text(), u"Save as PNG…"_s);
        menu->close();
        // Handles the events left by closing before the next round searches for a visible menu
        // again.
        QCoreApplication::processEvents();
    }
}

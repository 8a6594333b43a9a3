// Chart speed: the repaint of a time-series chart of three series of 1,000
// points each (target under 5 ms) and its first paint, downsampleSeries over
// 1,000,000 points (target under 50 ms), and the log-correlation by-log chart
// with 100,000 anomalies, every one drawn (target under 100 ms). Prints the
// median and best of several runs.
//
//   chart_bench [--runs N]

#include "HelpOption.h"
#include "analysis/ChartSeries.h"
#include "components/charts/time/TimeSeriesChart.h"
#include "views/correlation/LogCorrelationCharts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>

using namespace quorvane;

namespace {

struct Timing {
    double median = 0;
    double best = 0;
};

template <typename F> Timing measure(int runs, F&& body) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        body();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms.front()};
}

void report(const char* what, const Timing& t, double targetMs = 0) {
    std::printf("%-58s median %8.3f ms   best %8.3f ms", what, t.median, t.best);
    if (targetMs > 0) std::printf("   target < %g ms  %s", targetMs, t.median < targetMs ? "ok" : "SLOW");
    std::printf("\n");
}

} // namespace

constexpr const char* kUsage =
    "usage: chart_bench [--runs N]\n"
    "Times the repaint and the first paint of a time-series chart of 3 x 1,000 points,\n"
    "downsampleSeries over 1,000,000 points and the log-correlation chart of 100,000\n"
    "anomalies by log; prints the median and best of N runs (default 21).\n";

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 21;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));

    const std::int64_t start = 1'772'409'600'000;
    std::mt19937_64 rng(42);
    std::normal_distribution<double> noise(0, 5);

    // Three series of 1,000 points, as a view hands them over after downsampling.
    TimeSeriesChart chart;
    chart.yLabel = QStringLiteral("Events");
    const QString names[] = {QStringLiteral("Information"), QStringLiteral("Warnings"),
                             QStringLiteral("Errors")};
    for (int i = 0; i < 1000; ++i)
        for (int s = 0; s < 3; ++s)
            chart.data.push_back({start + i * 60'000LL, names[s],
                                  std::max(0.0, 40 - s * 15 + 20 * std::sin(i / 50.0) + noise(rng))});
    chart.referenceLines = {{60, QStringLiteral("Threshold"), Qt::red}};
    chart.bandRange = DateRange{start + 200 * 60'000LL, start + 300 * 60'000LL};

    // A repaint paints the same chart again (a hover read-out, an expose, the
    // band dragged over it: the view's new chart shares the painted series).
    // A first paint is of a chart that has never been painted: every segment
    // is stroked.
    constexpr double kRepaintGoalMs = 5;
    double repaintAt2x = 0;
    for (const qreal dpr : {1.0, 2.0}) {
        QImage image(QSize(900, 200) * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        const ChartContext context = ChartContext::forExport();
        const auto paint = [&](const Chart& c) {
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            c.paint(painter, QRectF(0, 0, 900, 200), context);
        };
        const Timing t = measure(runs, [&] { paint(chart); });
        char label[96];
        std::snprintf(label, sizeof label, "repaint, 3 series × 1,000 points, 900 × 200 pt @%gx", dpr);
        report(label, t, kRepaintGoalMs);
        repaintAt2x = t.median;

        const Timing first = measure(runs, [&] {
            chart.forgetPaintedSeries();
            paint(chart);
        });
        std::snprintf(label, sizeof label, "first paint, 3 series × 1,000 points, 900 × 200 pt @%gx", dpr);
        report(label, first);
    }
    std::printf("goal %s: a repaint of 3 series x 1,000 points at 2x within %.0f ms (median %.2f ms)\n",
                repaintAt2x < kRepaintGoalMs ? "met" : "NOT met", kRepaintGoalMs, repaintAt2x);

    // One million points of three interleaved series, in date order.
    std::vector<TimeSeriesDataPoint> million;
    million.reserve(1'000'000);
    for (int i = 0; i < 1'000'000; ++i)
        million.push_back(
            {start + (i / 3) * 1000LL, names[i % 3], 50 + 30 * std::sin(i / 5000.0) + noise(rng)});
    std::size_t kept = 0;
    const Timing sorted =
        measure(std::max(3, runs / 3), [&] { kept = downsampleSeries(million, 1000, false).size(); });
    char label[96];
    std::snprintf(label, sizeof label, "downsampleSeries, 1,000,000 points → %zu", kept);
    report(label, sorted, 50);

    // The same points in no particular order: every series needs its sort.
    // Views hand over date-ordered points, so this has no target.
    std::shuffle(million.begin(), million.end(), rng);
    const Timing shuffled =
        measure(std::max(3, runs / 3), [&] { kept = downsampleSeries(million, 1000, false).size(); });
    report("downsampleSeries, 1,000,000 shuffled points", shuffled);

    // One series of a million points.
    for (auto& p : million)
        p.series = names[0];
    std::sort(million.begin(), million.end(), [](const auto& a, const auto& b) { return a.date < b.date; });
    const Timing single =
        measure(std::max(3, runs / 3), [&] { kept = downsampleSeries(million, 1000, false).size(); });
    report("downsampleSeries, 1 series of 1,000,000 points", single, 50);

    // 100,000 anomalies over a week in ten logs, as the log-correlation screen
    // draws them by log: every anomaly is a point.
    {
        const LogType logs[] = {LogType::stats,        LogType::event,       LogType::access,
                                LogType::topCallStats, LogType::fmdapi,      LogType::fmodata,
                                LogType::scriptEvent,  LogType::clientStats, LogType::fac,
                                LogType::wpe};
        std::vector<Anomaly> anomalies(100'000);
        std::uniform_int_distribution<std::int64_t> when(0, 7LL * 24 * 3600 * 1000);
        std::uniform_int_distribution<int> which(0, 9), severity(0, 2);
        for (Anomaly& a : anomalies) {
            a.timestamp = start + when(rng);
            a.logType = logs[which(rng)];
            a.severity = static_cast<AnomalySeverity>(severity(rng));
        }
        const auto lanes = incidentTimelineByLog(anomalies);
        for (const qreal dpr : {1.0, 2.0}) {
            const QSizeF size(900, lanes->preferredHeight(ChartContext::forExport()));
            QImage image((size * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            const ChartContext context = ChartContext::forExport();
            const Timing t = measure(std::max(3, runs / 3), [&] {
                image.fill(Qt::white);
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                lanes->paint(painter, QRectF(QPointF(0, 0), size), context);
            });
            char label[96];
            std::snprintf(label, sizeof label, "by-log repaint, 100,000 anomalies in 10 lanes @%gx", dpr);
            report(label, t, 100);
        }
        const Timing build = measure(std::max(3, runs / 3), [&] { (void)incidentTimelineByLog(anomalies); });
        report("by-log chart built from 100,000 anomalies", build, 20);
    }
    return 0;
}

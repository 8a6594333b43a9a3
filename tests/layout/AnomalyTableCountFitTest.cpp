// Log Correlation's step 2 on pages as narrow as the window leaves them with
// the AI Analysis pane holding an answer (420 to 560 px), at the system
// fonts desktops set (9, 11 and 13 points), in every interface language,
// over an incident whose tables hold counts of five to seven digits (an
// Event table of 408 rows among them): every heading and figure of every
// anomaly table (its Count cells above all) is drawn whole, inside its row
// and inside the page's view, while the rows are still being measured and
// once they all are.

#include "components/PaintedText.h"
#include "model/store/DataStore.h"
#include "parsers/LogParsers.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "state/SettingsState.h"
#include "support/SystemFont.h"
#include "support/TestSupport.h"
#include "views/correlation/LogCorrelationAnomalyTable.h"
#include "views/correlation/LogCorrelationController.h"
#include "views/correlation/LogCorrelationView.h"

#include <QDateTime>
#include <QImage>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

// An incident over every log with anomalies, its counts of five to seven
// digits: 408 Event rows (crashes, aborted and blocked schedules, error
// bursts, each burst a summary of its own) and a few rows of every other
// type.
Incident wideCountIncident() {
    struct Kind {
        AnomalyType type;
        LogType log;
        AnomalySeverity severity;
        const char* summary; // %1: the row's number
        int rows;
    };
    const Kind kinds[] = {
        {AnomalyType::processCrash, LogType::event, AnomalySeverity::critical, "Process crash (Event 701)",
         150},
        {AnomalyType::scheduleAbort, LogType::event, AnomalySeverity::warning, "Schedule aborted", 100},
        {AnomalyType::scheduleBlocked, LogType::event, AnomalySeverity::warning,
         "Schedule blocked from running", 58},
        {AnomalyType::errorEvent, LogType::event, AnomalySeverity::warning, "Error burst: %1 errors in 5 min",
         100},
        {AnomalyType::elapsedSpike, LogType::stats, AnomalySeverity::critical,
         "Elapsed time spike: %1 \u00b5s average", 4},
        {AnomalyType::cacheHitDrop, LogType::stats, AnomalySeverity::warning, "Cache hit dropped to 72.5%",
         3},
        {AnomalyType::highRemoteCalls, LogType::stats, AnomalySeverity::warning,
         "%1 remote calls in progress", 3},
        {AnomalyType::accessDenied, LogType::access, AnomalySeverity::warning, "%1 denied access attempts",
         5},
        {AnomalyType::massDisconnect, LogType::access, AnomalySeverity::critical, "%1 clients disconnected",
         2},
        {AnomalyType::disconnectCluster, LogType::event, AnomalySeverity::warning, "%1 disconnections", 3},
        {AnomalyType::slowCall, LogType::topCallStats, AnomalySeverity::warning,
         "Slow call: %1 ms on CRM_Production_Archive_Customer_Relationship_Management_2024", 7},
        {AnomalyType::recordLocking, LogType::topCallStats, AnomalySeverity::critical, "Lock wait %1 ms", 4},
        {AnomalyType::clientOutlier, LogType::clientStats, AnomalySeverity::warning,
         "Client iMac-Reception-Front-Desk-Building-B-Ground-Floor-Visitor-01: %1 remote calls", 3},
        {AnomalyType::scriptError, LogType::scriptEvent, AnomalySeverity::warning, "%1 script errors", 4},
        {AnomalyType::apiError, LogType::fmdapi, AnomalySeverity::warning, "Data API error rate 12.5%", 3},
        {AnomalyType::odataError, LogType::fmodata, AnomalySeverity::critical, "OData error rate 40.0%", 3},
        {AnomalyType::facAlert, LogType::fac, AnomalySeverity::warning, "Admin Console alert %1", 3},
    };
    // Counts as wide as a busy server's: five to seven digits.
    const std::int64_t counts[] = {10'000, 99'999, 123'456, 1'048'576, 8'888'888, 9'999'999, 40'960};
    const EpochMs start = QDateTime(QDate(2024, 3, 5), QTime(10, 0)).toMSecsSinceEpoch();
    std::vector<Anomaly> anomalies;
    int n = 0;
    for (const Kind& kind : kinds)
        for (int r = 0; r < kind.rows; ++r, ++n) {
            Anomaly a;
            a.id = QUuid::createUuid();
            a.timestamp = start + static_cast<EpochMs>(n) * 1'000;
            a.logType = kind.log;
            a.anomalyType = kind.type;
            a.severity = kind.severity;
            a.summary = QString::fromUtf8(kind.summary);
            if (a.summary.contains(QStringLiteral("%1"))) a.summary = a.summary.arg(1'000 + n);
            a.detail = QStringLiteral("Detail of anomaly %1.").arg(n);
            a.entryCount = counts[n % std::size(counts)];
            anomalies.push_back(std::move(a));
        }
    std::stable_sort(anomalies.begin(), anomalies.end(),
                     [](const Anomaly& a, const Anomaly& b) { return a.timestamp < b.timestamp; });
    return Incident(std::move(anomalies));
}

// A window with no logs, its step 2 showing an incident selected in it.
struct StepTwoWindow {
    QTemporaryDir dir;
    DataStore store{builtinLogParsers()};
    SettingsState settings{
        std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat)};
    AppState state{store};
    LogCorrelationView view{state, settings, nullptr};
};

// Makes the page's view `width` wide: the window's width less what lies
// beside the page (its vertical bar).
void setPageWidth(LogCorrelationView& view, int width) {
    for (int round = 0; round < 3; ++round) {
        const int now = view.scrollArea()->viewport()->width();
        if (now == width) return;
        view.resize(view.width() + width - now, 600);
        QCoreApplication::sendPostedEvents();
    }
}

// What of the anomaly tables' headings and figures is not drawn whole, or
// not inside its row and the page's view.
QStringList figuresNotWhole(LogCorrelationView& view, const QString& where) {
    QStringList faults;
    QWidget* viewport = view.scrollArea()->viewport();
    const QString count = AnomalyColumnFit::titles()[AnomalyColumnFit::count];
    int counts = 0;
    for (AnomalyTable* table : view.stepContent()->findChildren<AnomalyTable*>()) {
        auto* strip = qobject_cast<QScrollArea*>(table->parentWidget()->parentWidget());
        std::vector<paintedtext::Report> reports;
        const paintedtext::Listener listener = [&](const paintedtext::Report& r) { reports.push_back(r); };
        paintedtext::setListener(&listener);
        for (QWidget* part : table->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (part->isVisible()) {
                QImage image(part->size(), QImage::Format_RGB32);
                part->render(&image);
            }
        paintedtext::setListener(nullptr);
        for (const paintedtext::Report& r : reports) {
            if (r.kind != paintedtext::Kind::figure && r.kind != paintedtext::Kind::heading) continue;
            const bool isCount = (r.kind == paintedtext::Kind::heading && r.text == count) ||
                                 (r.kind == paintedtext::Kind::figure && (r.flags & Qt::AlignRight));
            counts += isCount ? 1 : 0;
            const QString what =
                where +
                QStringLiteral(": \"%1\"%2").arg(r.text, isCount ? QStringLiteral(" (Count)") : QString());
            if (r.overflows || (!r.shown.isEmpty() && r.shown != r.text))
                faults << what + QStringLiteral(" drawn as \"%1\" in %2 px").arg(r.shown).arg(r.rect.width());
            const QRect ink = r.ink.toAlignedRect();
            if (!r.widget->rect().contains(ink.adjusted(0, 1, 0, -1)))
                faults << what + QStringLiteral(" cut by its row (%1 px tall, the text to %2)")
                                     .arg(r.widget->height())
                                     .arg(ink.bottom());
            const QRect inView(r.widget->mapTo(viewport, ink.topLeft()), ink.size());
            const QRect inStrip(r.widget->mapTo(strip->viewport(), ink.topLeft()), ink.size());
            if (inView.left() < 0 || inView.right() >= viewport->width() || inStrip.left() < 0 ||
                inStrip.right() >= strip->viewport()->width())
                faults << what + QStringLiteral(" out of view (x %1 to %2 of %3, strip %4)")
                                     .arg(inView.left())
                                     .arg(inView.right())
                                     .arg(viewport->width())
                                     .arg(strip->viewport()->width());
        }
    }
    if (counts == 0) faults << where + QStringLiteral(": no Count drawn");
    return faults;
}

class AnomalyTableCountFitTest : public ::testing::TestWithParam<FontCase> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

TEST_P(AnomalyTableCountFitTest, EveryCountIsDrawnWholeOnNarrowPages) {
    const FontCase& param = GetParam();
    const QString language = QString::fromLatin1(param.language);
    inspect::installLanguage(language);
    const SystemFontScope font(param.points);
    StepTwoWindow window;
    LogCorrelationView& view = window.view;
    // As narrow as a window with the pane leaves it, whatever its step bar asks.
    view.layout()->setSizeConstraint(QLayout::SetNoConstraint);
    view.setMinimumSize(0, 0);
    view.resize(1000, 600);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ASSERT_TRUE(test::waitUntil([&] { return !view.controller().isComputing(); }));
    view.controller().selectIncident(wideCountIncident());
    ASSERT_TRUE(test::waitUntil([&] { return view.controller().stepTwoContent() != nullptr; }));
    ASSERT_TRUE(
        test::waitUntil([&] { return view.stepContent()->findChildren<AnomalyTable*>().size() == 9; }));

    QStringList faults;
    QScrollBar* bar = view.scrollArea()->verticalScrollBar();
    for (const int width : {560, 530, 500, 470, 445, 420}) {
        const QString where = language + QStringLiteral(" %1 pt, page %2 px").arg(param.points).arg(width);
        // At the page's top and at the end of the Event table, each while the
        // rows at the new width are still being measured (turn by turn) and
        // once they are.
        for (const bool atEnd : {false, true}) {
            if (atEnd) {
                auto* events = view.stepContent()->findChild<QWidget*>(QStringLiteral("logBlock-event"));
                ASSERT_TRUE(events);
                bar->setValue(events->mapTo(view.stepContent(), QPoint()).y() + events->height() -
                              view.scrollArea()->viewport()->height());
            } else {
                bar->setValue(0);
            }
            setPageWidth(view, width + (atEnd ? 1 : 0));
            setPageWidth(view, width);
            const QString at =
                where + (atEnd ? QStringLiteral(", Event table's end") : QStringLiteral(", top"));
            for (int turn = 0; turn < 6; ++turn) {
                faults << figuresNotWhole(view, at + QStringLiteral(", turn %1").arg(turn));
                QCoreApplication::processEvents();
            }
            for (int i = 0; i < 20; ++i)
                QCoreApplication::processEvents();
            faults << figuresNotWhole(view, at + QStringLiteral(", measured"));
            // With QUORVANE_TEST_SHOTS set to a folder, the window as it is
            // is saved there, to be looked at.
            if (const QString folder = qEnvironmentVariable("QUORVANE_TEST_SHOTS");
                !folder.isEmpty() && width == 445) {
                EXPECT_TRUE(view.grab().save(
                    folder + QStringLiteral("/step2-%1-%2pt-%3.png")
                                 .arg(language)
                                 .arg(param.points)
                                 .arg(atEnd ? QStringLiteral("event-end") : QStringLiteral("top"))));
            }
        }
    }
    faults.removeDuplicates();
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.mid(0, 40).join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndPoints, AnomalyTableCountFitTest,
                         ::testing::ValuesIn(languageFontCases()), fontCaseName);

} // namespace
} // namespace quorvane

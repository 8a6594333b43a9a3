// Step 2 of Log Correlation across a change of the date window made with the
// window's own date filter: the incident opened stays on screen as the new
// run's incident holding most of its anomalies, even when the change took
// some of them and a log or two away, with the anomaly rows the user had
// unfolded still unfolded where their anomalies are left; printing prints
// it. Only a window without any of its anomalies goes back to step 1 with
// "Incident No Longer Detected", and printing prints the list.

#include "components/AlertBox.h"
#include "components/cards/StatCard.h"
#include "components/filters/DateRangeFilter.h"
#include "support/PrintTestSupport.h"
#include "support/ScreenTestSupport.h"
#include "support/TestSupport.h"
#include "views/correlation/LogCorrelationAnomalyTable.h"
#include "views/correlation/LogCorrelationController.h"
#include "views/correlation/LogCorrelationSections.h"
#include "views/correlation/LogCorrelationView.h"

#include <QAbstractButton>
#include <QDateTimeEdit>
#include <QFile>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

class IncidentFollowTest : public test::ScreenFixture {
protected:
    // The logs of one short incident over seven logs: 09:00 to 10:02:01 UTC,
    // the incident from 10:00:00 on, its Data API errors at 10:02 and its
    // script errors at 10:01:10 the only anomalies of their logs.
    void SetUp() override {
        const struct {
            const char* file;
            LogType type;
        } logs[] = {{"Access.log", LogType::access}, {"ClientStats.log", LogType::clientStats},
                    {"Event.log", LogType::event},   {"ScriptEvent.log", LogType::scriptEvent},
                    {"Stats.log", LogType::stats},   {"TopCallStats.log", LogType::topCallStats},
                    {"fmdapi.log", LogType::fmdapi}};
        for (const auto& log : logs) {
            QFile file(QStringLiteral(QUORVANE_TEST_DATA_DIR "/correlation/") + QLatin1String(log.file));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << log.file;
            store().ingest(parseLogTextAs(log.type, false, QLatin1String(log.file),
                                          FileText(file.readAll().toStdString()), builtinLogParsers()));
        }
        filter_ = std::make_unique<DateRangeFilter>(state);
        filter_->show();
        view_ = std::make_unique<LogCorrelationView>(state, settings, nullptr);
        view_->resize(1100, 2400); // every block's rows in view
        view_->show();
        settle();
    }

    LogCorrelationController& controller() { return view_->controller(); }

    void settle() {
        ASSERT_TRUE(test::waitUntil([&] {
            const LogCorrelationController& c = view_->controller();
            return !c.isComputing() &&
                   (!c.selectedIncident() ||
                    (c.stepTwoContent() && c.stepTwoContent()->incident == c.selectedIncident()));
        }));
        QCoreApplication::processEvents();
    }

    // A date typed into the filter's "From" or "to" picker, as a user types it.
    void typeDate(const char* picker, const QDateTime& date) {
        auto* edit = filter_->findChild<QDateTimeEdit*>(QLatin1String(picker));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, date.toLocalTime().toString(edit->displayFormat()));
        QTest::keyClick(edit, Qt::Key_Return);
        settle();
    }

    // The table of a log's block in step 2; null when step 2 has no such block.
    AnomalyTable* table(LogType type) const {
        QWidget* block = view_->stepContent()->findChild<QWidget*>(QStringLiteral("logBlock-") +
                                                                   QString::fromLatin1(rawValue(type)));
        return block ? block->findChild<AnomalyTable*>() : nullptr;
    }

    // The first row of a block unfolded with a click.
    void unfoldFirstRow(LogType type) {
        AnomalyTable* t = table(type);
        ASSERT_NE(t, nullptr) << rawValue(type);
        AnomalyDisclosureRow* row = t->showRow(0);
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(12, 8));
        ASSERT_TRUE(row->isExpanded());
    }

    bool firstRowUnfolded(LogType type) const {
        AnomalyTable* t = table(type);
        AnomalyDisclosureRow* row = t ? t->rowWidget(0) : nullptr;
        return row && row->isExpanded();
    }

    QString stepTwoCard(const QString& title) const {
        for (StatCard* card : view_->stepContent()->findChildren<StatCard*>())
            if (card->title() == title) return card->value();
        return {};
    }

    bool showsNotice() const {
        for (AlertBox* box : view_->stepContent()->findChildren<AlertBox*>())
            if (box->title() == QStringLiteral("Incident No Longer Detected")) return true;
        return false;
    }

    std::unique_ptr<DateRangeFilter> filter_;
    std::unique_ptr<LogCorrelationView> view_;
};

QDateTime utc(int hour, int minute) {
    return QDateTime(QDate(2024, 3, 5), QTime(hour, minute), QTimeZone::utc());
}

} // namespace

TEST_F(IncidentFollowTest, StepTwoKeepsItsIncidentAndOpenRowsUntilNoneOfItsAnomaliesIsLeft) {
    QTest::mouseClick(filter_->findChild<QAbstractButton*>(QStringLiteral("preset-All")), Qt::LeftButton);
    settle();
    const QList<IncidentRow*> rows = view_->stepContent()->findChildren<IncidentRow*>();
    ASSERT_EQ(rows.size(), 1);
    QTest::mouseClick(rows.front(), Qt::LeftButton);
    settle();
    ASSERT_EQ(controller().currentStep(), 2);
    const std::shared_ptr<const Incident> opened = controller().selectedIncident();
    ASSERT_EQ(opened->anomalies.size(), 7u);
    ASSERT_EQ(opened->logTypes().size(), 7u);
    for (LogType type : {LogType::event, LogType::access, LogType::scriptEvent})
        unfoldFirstRow(type);

    // "to" a minute earlier, 10:02 to 10:01: the Data API errors and the
    // script errors, two logs' only anomalies, fall out of the window.
    typeDate("toPicker", utc(10, 1));
    ASSERT_EQ(state.dateEnd(), utc(10, 1).toMSecsSinceEpoch());
    EXPECT_EQ(controller().currentStep(), 2);
    EXPECT_TRUE(controller().note().isEmpty());
    const std::shared_ptr<const Incident> followed = controller().selectedIncident();
    ASSERT_TRUE(followed);
    EXPECT_NE(followed, opened);
    EXPECT_EQ(followed->startTime, opened->startTime);
    EXPECT_EQ(followed->anomalies.size(), 5u);
    EXPECT_EQ(state.logCorrelationSelectedIncident(), followed);
    EXPECT_EQ(stepTwoCard(QStringLiteral("Anomalies")), QStringLiteral("5"));
    EXPECT_TRUE(firstRowUnfolded(LogType::event)) << "its anomaly is still there";
    EXPECT_TRUE(firstRowUnfolded(LogType::access)) << "its anomaly is still there";
    EXPECT_EQ(table(LogType::scriptEvent), nullptr) << "its log has no anomaly left";
    EXPECT_FALSE(firstRowUnfolded(LogType::stats)) << "never unfolded";
    const QString printed = test::printedText(view_->printPages());
    EXPECT_TRUE(printed.contains(QStringLiteral("Anomaly Sequence"))) << printed.toStdString();

    // A row folded again stays folded; the incident goes on through another move.
    QTest::mouseClick(table(LogType::access)->rowWidget(0), Qt::LeftButton, {}, QPoint(12, 8));
    typeDate("fromPicker", utc(9, 1));
    EXPECT_EQ(controller().currentStep(), 2);
    EXPECT_TRUE(firstRowUnfolded(LogType::event));
    EXPECT_FALSE(firstRowUnfolded(LogType::access));

    // "to" before the incident: none of its anomalies is left.
    typeDate("toPicker", utc(9, 59));
    EXPECT_EQ(controller().currentStep(), 1);
    EXPECT_FALSE(controller().selectedIncident());
    EXPECT_EQ(state.logCorrelationSelectedIncident(), nullptr);
    EXPECT_TRUE(showsNotice());
    EXPECT_FALSE(test::printedText(view_->printPages()).contains(QStringLiteral("Anomaly Sequence")));
}

/*
 * Drives one random path through the log correlation screen with mouse and key input and judges
 * the screen after each step. The walker remembers the incident and unfolded rows shown before a
 * move, moves one end of the date window and lets the window settle. It then works out from the
 * new incident list which incident should be shown, and compares that with the screen, the print
 * state and the open rows. Step texts, counters and the first fault gather in one result. When a
 * step leads back to the list, an incident is opened again before the next move.
 */
#include "screenwalk/IncidentPaths.h"

#include "analysis/anomaly/LogCorrelation.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "app/sidebar/SidebarModel.h"
#include "app/sidebar/SidebarView.h"
#include "components/AlertBox.h"
#include "components/cards/StatCard.h"
#include "model/ActiveView.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "screenwalk/PresetClicks.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "views/correlation/LogCorrelationAnomalyTable.h"
#include "views/correlation/LogCorrelationController.h"
#include "views/correlation/LogCorrelationSections.h"
#include "views/correlation/LogCorrelationView.h"

#include <QDateTimeEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

namespace quorvane::inspect {

namespace {

constexpr EpochMs kMinute = 60'000;
constexpr EpochMs kHour = 60 * kMinute;

// Rounds down by integer division, for times from the epoch on: 125'000 ms becomes 120'000.
EpochMs wholeMinute(EpochMs t) {
    return t / kMinute * kMinute;
}

// The sign comes first and then the absolute value is split, so the parts carry no sign of their
// own: 333'000 gives "+5 min 33 s", -3'605'000 gives "-1 h 0 min 5 s". Parts of a second are
// dropped.
QString signedSpan(EpochMs ms) {
    const EpochMs s = (ms < 0 ? -ms : ms) / 1000;
    QString text = ms < 0 ? QStringLiteral("-") : QStringLiteral("+");
    if (s >= 3600) text += QStringLiteral("%1 h ").arg(s / 3600);
    if (s >= 60) text += QStringLiteral("%1 min ").arg(s % 3600 / 60);
    return text + QStringLiteral("%1 s").arg(s % 60);
}

// The anomaly rows step 2 shows unfolded, by mark (rows of one mark count once).
std::set<AnomalyMark> openRows(QWidget* content) {
    std::set<AnomalyMark> open;
    if (!content) return open;
    // A row that has no widget counts as folded.
    for (AnomalyTable* table : content->findChildren<AnomalyTable*>())
        for (int i = 0; i < table->rowCount(); ++i)
            if (AnomalyDisclosureRow* row = table->rowWidget(i); row && row->isExpanded())
                open.insert(markOf(table->anomaly(i)));
    return open;
}

class IncidentPathWalker {
public:
    // The options are kept by reference and must outlive the walker; the random numbers depend on
    // their seed alone.
    IncidentPathWalker(MainWindow& window, const IncidentPathOptions& options)
        : window_(window)
        , options_(options)
        , random_(options.seed) {}

    IncidentPathResult walk() {
        toLogCorrelation();
        clickAll();
        openIncident();
        for (int i = 0; i < options_.steps; ++i) {
            LogCorrelationView* screen = view();
            if (!screen || !screen->controller().selectedIncident()) break;
            // Holding the pointer keeps the old incident alive for check() after the controller
            // has moved on to a new run. The open rows are likewise read before the move, which
            // may rebuild them.
            const std::shared_ptr<const Incident> shown = screen->controller().selectedIncident();
            const std::set<AnomalyMark> open = openRows(screen->stepContent());
            step_ = moveEnd(*shown);
            settle();
            result_.steps << step_ + QStringLiteral(": ") + check(*shown, open);
            // The step ended on the list, so the next one needs an incident to start from; without
            // one the loop breaks off.
            if (view() && view()->controller().currentStep() == 1) openIncident();
        }
        // A member is not moved by a plain return. The walker is spent after this.
        return std::move(result_);
    }

private:
    // A number from 0 to n - 1. For n of 1 or less it is 0 and nothing is drawn, which also keeps
    // an empty table from giving the distribution a reversed range.
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // Looked up anew at each use, as a step may change the screen; null when another screen is
    // current.
    LogCorrelationView* view() const {
        return window_.detailRouter()
                   ? qobject_cast<LogCorrelationView*>(window_.detailRouter()->currentScreen())
                   : nullptr;
    }

    void toLogCorrelation() {
        auto* bar = window_.findChild<SidebarView*>();
        if (!bar) return;
        const auto& rows = bar->model()->rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].target == ActiveView::of(ActiveView::Kind::logCorrelation)) {
                const QModelIndex index = bar->model()->index(static_cast<int>(i));
                // The row must be scrolled into the viewport first, because the click goes to the
                // position visualRect gives there.
                bar->list()->scrollTo(index);
                clickAt(*bar->list()->viewport(), QRectF(bar->list()->visualRect(index)).center());
                settle();
                return;
            }
    }

    void clickAll() {
        if (QPushButton* all = presetButton(window_, DateRangeFilter::Preset::all)) {
            postClick(*all);
            settle();
        }
    }

    // An incident of the list's page pressed, then a row or two of its
    // anomaly tables unfolded, each with the mouse.
    void openIncident() {
        LogCorrelationView* screen = view();
        if (!screen) return;
        if (screen->controller().currentStep() == 2) {
            // A path before this one left its incident open.
            clickAt(*screen->stepButton(1), QRectF(screen->stepButton(1)->rect()).center());
            settle();
        }
        // The last move may have left a window without incidents; the full range gives the list
        // another chance.
        if (screen->controller().incidents().empty()) clickAll();
        QList<IncidentRow*> rows = screen->stepContent()->findChildren<IncidentRow*>();
        if (rows.isEmpty()) return;
        // The list's first incident first, as users open it; later ones at random.
        IncidentRow* row = rows[opened_++ == 0 ? 0 : below(static_cast<int>(rows.size()))];
        // Scrolled to and settled before the click, so that the row has its final place when its
        // centre is pressed.
        screen->scrollArea()->ensureWidgetVisible(row);
        settle();
        clickAt(*row, QRectF(row->rect()).center());
        settle();
        // The tables belong to step 2's content, so they are looked up only once the click has
        // been handled.
        const QList<AnomalyTable*> tables = view()->stepContent()->findChildren<AnomalyTable*>();
        for (int t = 0; t < std::min<int>(2, static_cast<int>(tables.size())); ++t) {
            // One time in four the row is drawn from the whole table, otherwise from its first
            // eight rows, or fewer if the table is shorter.
            AnomalyTable* table = tables[t];
            // Most often near the top, where users read first.
            const int index = below(std::min(table->rowCount(), below(4) == 0 ? table->rowCount() : 8));
            if (AnomalyDisclosureRow* anomalyRow = table->showRow(index)) {
                settle();
                // The row is fetched again because settling may have replaced its widget; the
                // earlier pointer is not used.
                if ((anomalyRow = table->rowWidget(index))) {
                    clickAt(*anomalyRow, QPointF(12, 8));
                    settle();
                }
            }
        }
    }

    // One move of an end of the date window, typed into its picker.
    QString moveEnd(const Incident& shown) {
        const AppState& state = window_.appState();
        const DataStore& data = window_.appState().data();
        // An end that is not set stands for the logs' own end, or 0 when that is unknown too.
        const EpochMs from = state.dateStart().value_or(data.cachedEarliestTimestamp().value_or(0));
        const EpochMs to = state.dateEnd().value_or(data.cachedLatestTimestamp().value_or(0));
        // Out of 20: 0 to 5 moves by a minute (30%), 6 to 10 by an hour (25%), 11 to 14 goes into
        // the incident (20%), 15 to 17 past it (15%), and 18 or 19 clicks "All" (10%).
        const int roll = below(20);
        const bool fromEnd = below(2) == 0;
        EpochMs sign = below(2) == 0 ? -1 : 1;
        // At the logs' own end a move outward changes nothing: inward instead.
        if (fromEnd && sign < 0 && from <= data.cachedEarliestTimestamp().value_or(0)) sign = 1;
        if (!fromEnd && sign > 0 && to >= data.cachedLatestTimestamp().value_or(0)) sign = -1;
        EpochMs date = 0;
        QString what;
        if (roll < 6) {
            // Rounded before the move, so the real shift can be shorter or longer than a minute:
            // from 10:07:42, +1 min gives 10:08:00 and -1 min gives 10:06:00.
            date = wholeMinute(fromEnd ? from : to) + sign * kMinute;
            what = sign < 0 ? QStringLiteral("-1 min") : QStringLiteral("+1 min");
        } else if (roll < 11) {
            date = wholeMinute(fromEnd ? from : to) + sign * kHour;
            what = sign < 0 ? QStringLiteral("-1 h") : QStringLiteral("+1 h");
        } else if (roll < 15) {
            // Between 10% and 90% of the incident's span, so that the new end tends to cut it in
            // two rather than just touch its edge.
            const double share = 0.1 + 0.8 * std::uniform_real_distribution<double>(0, 1)(random_);
            date = wholeMinute(shown.startTime +
                               static_cast<EpochMs>(share * double(shown.endTime - shown.startTime)));
            what = QStringLiteral("into the incident (%1%)").arg(qRound(share * 100));
        } else if (roll < 18) {
            // Rounding down and then adding a minute lands after the end: 10:07:42 gives From
            // 10:08. For the start, 10:03:10 gives To 10:02, before the first anomaly.
            date = fromEnd ? wholeMinute(shown.endTime) + kMinute : wholeMinute(shown.startTime) - kMinute;
            what = fromEnd ? QStringLiteral("past the incident") : QStringLiteral("before the incident");
        } else {
            clickAll();
            return QStringLiteral("All");
        }
        // A window that would end before it starts: "All" instead.
        if ((fromEnd && date >= to) || (!fromEnd && date <= from)) {
            // Equal ends count as well, since such a window would have no length.
            clickAll();
            return QStringLiteral("All (for ") + (fromEnd ? QStringLiteral("From ") : QStringLiteral("To ")) +
                   what + u')';
        }
        QDateTimeEdit* picker =
            datePicker(window_, fromEnd ? QStringLiteral("fromPicker") : QStringLiteral("toPicker"));
        if (!picker) return QStringLiteral("no date picker");
        // The keys are only queued here; walk() settles the window before it checks.
        postTypedDate(*picker, date);
        return (fromEnd ? QStringLiteral("From ") : QStringLiteral("To ")) + what;
    }

    // A step that broke the rule; the first is kept with the steps up to it.
    void fault(const QString& what) {
        // Each fault is counted, but only the first is described.
        ++result_.faults;
        if (!result_.firstFault.isEmpty()) return;
        // The current step is not in the result's list yet, as walk() adds it after check()
        // returns, so it is appended to a copy.
        QStringList steps = result_.steps;
        steps << step_;
        result_.firstFault = QStringLiteral("seed ") + QString::number(options_.seed) +
                             QStringLiteral(" after: ") + steps.join(QStringLiteral(" → ")) +
                             QStringLiteral(": ") + what;
    }

    // What the screen shows after a step, against the incident and rows it
    // showed before.
    QString check(const Incident& before, const std::set<AnomalyMark>& openBefore) {
        LogCorrelationView* screen = view();
        if (!screen) {
            fault(QStringLiteral("Log Correlation is gone"));
            return QStringLiteral("no screen");
        }
        ++result_.checked;
        const LogCorrelationController& c = screen->controller();
        // A reference into the controller's list, not a copy: the addresses of its incidents are
        // compared further down.
        const std::vector<Incident>& run = c.incidents();
        // How many of `before`'s anomalies each new incident holds.
        std::map<AnomalyMark, int> wanted;
        for (const Anomaly& a : before.anomalies)
            ++wanted[markOf(a)];
        std::optional<std::size_t> best;
        std::size_t bestShared = 0;
        for (std::size_t i = 0; i < run.size(); ++i) {
            // Each incident uses up its own copy of the counts, so repeated marks match only as
            // often as they occurred before: two before and three now share 2.
            std::map<AnomalyMark, int> left = wanted;
            std::size_t shared = 0;
            for (const Anomaly& a : run[i].anomalies)
                if (auto it = left.find(markOf(a)); it != left.end() && it->second > 0) {
                    --it->second;
                    ++shared;
                }
            // Strictly more is needed, so the first of equals wins: shares of 3, 5 and 5 pick the
            // second incident. With nothing shared, best stays empty.
            if (shared > bestShared) {
                best = i;
                bestShared = shared;
            }
        }
        const LogCorrelationPrintState print = screen->printState();
        if (!best) {
            ++result_.gone;
            bool notice = false;
            // The title is compared through the view's own translation, so the check holds in
            // other languages too.
            for (AlertBox* box : screen->stepContent()->findChildren<AlertBox*>())
                notice = notice || box->title() == LogCorrelationView::tr("Incident No Longer Detected");
            // The conditions form a chain, so a step adds at most one fault.
            if (c.currentStep() != 1 || c.selectedIncident())
                fault(QStringLiteral("none of its %1 anomalies is left, yet step 2 goes on")
                          .arg(before.anomalies.size()));
            else if (!notice)
                fault(QStringLiteral("none of its anomalies is left, and step 1 does not say so"));
            else if (print.printsIncident())
                fault(QStringLiteral("step 1 prints an incident"));
            return QStringLiteral("none of its %1 anomalies left: step 1 with the notice")
                .arg(before.anomalies.size());
        }
        ++result_.followed;
        const Incident& expected = run[*best];
        // Compared by address below: step 2 has to hold the very incident of the new list, and an
        // equal copy would count as a fault.
        const Incident* shown = c.selectedIncident().get();
        std::set<AnomalyMark> openExpected;
        // A row whose anomaly is not in the expected incident cannot stay open, so only the
        // remaining marks are required.
        for (const AnomalyMark& mark : openBefore)
            if (std::any_of(expected.anomalies.begin(), expected.anomalies.end(),
                            [&](const Anomaly& a) { return markOf(a) == mark; }))
                openExpected.insert(mark);
        const std::set<AnomalyMark> openAfter = openRows(screen->stepContent());
        QString anomaliesCard;
        for (StatCard* card : screen->stepContent()->findChildren<StatCard*>())
            if (card->title() == LogCorrelationView::tr("Anomalies")) anomaliesCard = card->value();
        const QString figures =
            QStringLiteral("followed %1 anomalies to %2 of %3 (start %4), %5 of %6 rows open")
                .arg(before.anomalies.size())
                .arg(bestShared)
                .arg(expected.anomalies.size())
                .arg(signedSpan(expected.startTime - before.startTime))
                .arg(openAfter.size())
                .arg(openBefore.size());
        // Ordered from the broadest mismatch to the narrowest, because later comparisons mean
        // little when the wrong step or incident is showing.
        if (c.currentStep() != 2)
            fault(QStringLiteral("%1 of its anomalies are in the new run, yet step 1 shows").arg(bestShared));
        else if (shown != &expected)
            fault(QStringLiteral("step 2 shows %1 (%2 anomalies), not %3, which holds %4 of its anomalies")
                      .arg(shown ? incidentTimeRangeText(shown->startTime, shown->endTime)
                                 : QStringLiteral("none"))
                      .arg(shown ? shown->anomalies.size() : 0)
                      .arg(incidentTimeRangeText(expected.startTime, expected.endTime))
                      .arg(bestShared));
        else if (!c.note().isEmpty())
            fault(QStringLiteral("step 2 goes on with a notice"));
        else if (anomaliesCard != formatDecimal(static_cast<std::int64_t>(expected.anomalies.size())))
            fault(QStringLiteral("step 2's Anomalies reads %1, not %2")
                      .arg(anomaliesCard)
                      .arg(expected.anomalies.size()));
        else if (!print.printsIncident() || print.selectedIncident.get() != &expected)
            fault(QStringLiteral("printing would not print the incident step 2 shows"));
        else if (openAfter != openExpected)
            fault(QStringLiteral("%1 rows open, not the %2 whose anomalies are still there")
                      .arg(openAfter.size())
                      .arg(openExpected.size()));
        return figures;
    }

    MainWindow& window_;
    const IncidentPathOptions& options_;
    std::mt19937 random_;
    IncidentPathResult result_;
    QString step_; // the step being checked
    // Counts the openings of this path; 0 makes the first one take the top row.
    int opened_ = 0;
};

} // namespace

IncidentPathResult walkIncidentPath(MainWindow& window, const IncidentPathOptions& options) {
    return IncidentPathWalker(window, options).walk();
}

} // namespace quorvane::inspect

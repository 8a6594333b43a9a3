#include "screenwalk/ScreenPaths.h"

#include "ai/AIAssistantState.h"
#include "app/shell/Application.h"
#include "app/shell/DetailRouter.h"
#include "app/shell/MainWindow.h"
#include "app/shell/ScreenRegistry.h"
#include "app/sidebar/SidebarModel.h"
#include "app/sidebar/SidebarView.h"
#include "components/cards/StatCard.h"
#include "components/charts/BarChart.h"
#include "components/charts/ChartView.h"
#include "components/charts/PieChart.h"
#include "components/charts/StackedBarChart.h"
#include "components/charts/time/TimeSeriesChart.h"
#include "components/print/PrintJob.h"
#include "components/print/PrintPageHeader.h"
#include "components/table/DataTableController.h"
#include "components/table/DataTableViewBase.h"
#include "model/store/DataStore.h"
#include "model/work/ParallelWork.h"
#include "screenwalk/PresetClicks.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "views/shared/PrintAfterRun.h"
#include "views/timeline/GanttChartController.h"
#include "views/timeline/GanttChartView.h"
#include "views/troubleshooter/TroubleshooterController.h"
#include "views/troubleshooter/TroubleshooterSteps.h"
#include "views/troubleshooter/TroubleshooterView.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QListView>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <random>

namespace quorvane::inspect {

namespace {

QString widgetName(const QWidget& widget) {
    return widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                         : widget.objectName();
}

// The number of points and the sum of the values of a chart whose data is a
// list of values; none for other charts.
template <typename Points> QString chartLine(const QString& name, const Points& points) {
    double total = 0;
    for (const auto& p : points)
        total += p.value;
    return QStringLiteral("chart %1: %2 points, total %3")
        .arg(name)
        .arg(points.size())
        .arg(QString::number(total, 'g', 12));
}

std::optional<QString> chartFigures(const ChartView& view) {
    const std::shared_ptr<const Chart> chart = view.chart();
    const QString name = view.title().isEmpty() ? widgetName(view) : view.title();
    if (const auto* bar = dynamic_cast<const BarChart*>(chart.get())) return chartLine(name, bar->data);
    if (const auto* pie = dynamic_cast<const PieChart*>(chart.get())) return chartLine(name, pie->data);
    if (const auto* stacked = dynamic_cast<const StackedBarChart*>(chart.get()))
        return chartLine(name, stacked->data);
    if (const auto* series = dynamic_cast<const TimeSeriesChart*>(chart.get()))
        return chartLine(name, series->data);
    return std::nullopt;
}

// The screens whose figures follow the date window.
bool comparable(const ActiveView& view) {
    switch (view.kind) {
    case ActiveView::Kind::logView:
    case ActiveView::Kind::overview:
    case ActiveView::Kind::troubleshooter:
    case ActiveView::Kind::logCorrelation:
    case ActiveView::Kind::ganttChart:
        return true;
    default:
        return false;
    }
}

QWidget* currentScreen(MainWindow& window) {
    return window.detailRouter() ? window.detailRouter()->currentScreen() : nullptr;
}

// A window as a fresh start of the application shows it: opened over the
// store with `state`'s date window, timeline day and screen, at `size`.
MainWindow* openLike(Application& app, const AppState& state, const QSize& size) {
    MainWindow* window = app.newWindow();
    window->resize(size);
    AppState& fresh = window->appState();
    fresh.setDateStart(state.dateStart());
    fresh.setDateEnd(state.dateEnd());
    fresh.setGanttSelectedDate(state.ganttSelectedDate());
    fresh.setActiveView(state.activeView());
    settle();
    return window;
}

void closeWindow(MainWindow* window) {
    QPointer<MainWindow> closing(window);
    window->close();
    settle();
    delete closing.data(); // deleted on close already, unless a dialog held it
}

// The timeline keeps the day it shows while the date window still holds
// sessions on it, where a fresh one shows the earliest: the fresh one is
// taken to the same day, as its day navigator takes it.
void showSameDay(QWidget& shown, QWidget& fresh) {
    auto* day = qobject_cast<GanttChartView*>(&shown);
    auto* freshDay = qobject_cast<GanttChartView*>(&fresh);
    if (!day || !freshDay) return;
    GanttChartController& to = freshDay->controller();
    for (EpochMs before = 0;
         to.selectedDate() < day->controller().selectedDate() && to.selectedDate() != before;) {
        before = to.selectedDate();
        to.goToNextDay();
        settle();
    }
}

// The troubleshooter is taken where `shown` is: the same spike window (the
// listed spike of that window, as a click on it chooses it, or that window
// where new data no longer lists it) and the same client, or all clients.
void takeSameChoice(QWidget& shown, QWidget& fresh) {
    auto* from = qobject_cast<TroubleshooterView*>(&shown);
    auto* to = qobject_cast<TroubleshooterView*>(&fresh);
    if (!from || !to) return;
    const TroubleshooterController& chosen = from->controller();
    TroubleshooterController& c = to->controller();
    if (chosen.currentStep() < 2 || !chosen.selectedTimeRange()) return;
    const DateRange window = *chosen.selectedTimeRange();
    HotSpot spot;
    spot.startTime = window.lower + kSpikeMarginMs;
    spot.endTime = window.upper - kSpikeMarginMs;
    for (const HotSpot& listed : c.hotSpots())
        if (spikeWindow(listed) == window) spot = listed;
    c.selectSpike(spot);
    settle();
    if (chosen.currentStep() < 3) return;
    if (chosen.selectedClient())
        c.drillIntoClient(*chosen.selectedClient());
    else
        c.selectAllClients();
    settle();
}

// The lines of `a` and `b` that the other lacks, marked "-" and "+".
QString difference(const QStringList& a, const QStringList& b) {
    QStringList out;
    for (const QString& line : a)
        if (!b.contains(line)) out << QStringLiteral("- ") + line;
    for (const QString& line : b)
        if (!a.contains(line)) out << QStringLiteral("+ ") + line;
    if (out.isEmpty()) out << QStringLiteral("(the same lines in another order)");
    return out.join(u'\n');
}

class PathWalker {
public:
    PathWalker(Application& app, const PathOptions& options)
        : app_(app)
        , options_(options)
        , random_(options.seed) {}

    PathResult walk() {
        size_ = options_.sizes.front();
        window_ = app_.newWindow();
        window_->resize(size_);
        settle();
        load();
        goHome();
        for (int i = 0; i < options_.steps; ++i) {
            result_.steps << step();
            settle();
            compare();
        }
        if (window_) closeWindow(window_);
        if (other_) closeWindow(other_);
        return std::move(result_);
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    void load() {
        options_.load(window_->appState());
        settle();
    }

    // To the home screen with a click in the sidebar, and on to its step.
    void goHome() {
        if (!options_.home) return;
        if (const std::optional<int> row = sidebarRow(*options_.home)) clickSidebarRow(*window_, *row);
        settle();
        takeHomeStep();
    }

    // As a user takes it: a click on the first spike listed, then one on
    // its first client's "Drill" (or "Select All Clients" when it has none).
    void takeHomeStep() {
        auto* view = qobject_cast<TroubleshooterView*>(currentScreen(*window_));
        if (options_.homeStep < 2 || !view) return;
        const QList<SpikeRow*> spikes = view->spikeStep()->rows();
        if (spikes.isEmpty()) return;
        SpikeRow& first = *spikes.first();
        for (QWidget* up = first.parentWidget(); up; up = up->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(up)) {
                area->ensureWidgetVisible(&first);
                break;
            }
        clickAt(first, QRectF(first.rect()).center());
        settle();
        if (options_.homeStep < 3 || view->controller().currentStep() != 2) return;
        ClientStepPage& clients = *view->clientStep();
        if (clients.tableModel()->rowCount() == 0) {
            clickAt(*clients.selectAllButton(), QRectF(clients.selectAllButton()->rect()).center());
        } else {
            QTableView& table = *clients.table();
            const QModelIndex drill = table.model()->index(0, ClientTableModel::kDrillColumn);
            table.scrollTo(drill);
            clickAt(*table.viewport(), QRectF(table.visualRect(drill)).center());
        }
        settle();
    }

    // One step; with a home screen, the step ends back on it, as a user
    // returns to the screen they read.
    QString step() {
        QString what;
        if (options_.otherWindowsOnly) {
            what = below(5) == 0 ? clearAllInAnotherWindow() : loadInAnotherWindow();
        } else if (const int roll = below(100); roll < 47) {
            // A new date window, more often on another screen than on this one.
            if (below(5) < 3) {
                what = visit() + QStringLiteral(", ");
                settle();
            }
            what += below(4) == 0 ? typeDate() : clickPreset();
        } else if (roll < 55) {
            what = loadInAnotherWindow();
        } else if (roll < 59) {
            what = clearAllInAnotherWindow();
        } else if (roll < 67) {
            what = visit();
        } else if (roll < 74) {
            what = clearAllAndLoad();
        } else if (roll < 80) {
            what = changeLanguage();
        } else if (roll < 90) {
            what = resize();
        } else {
            what = togglePane();
        }
        if (!options_.home || window_->appState().activeView() == *options_.home) return what;
        settle();
        if (sidebarRow(*options_.home)) {
            goHome();
            what += QStringLiteral(", back to ") + screenTitle(*options_.home);
        }
        return what;
    }

    // A second content window over the same store, opened as "New Window"
    // opens it and kept open beside this one.
    MainWindow& otherWindow() {
        if (!other_) {
            other_ = app_.newWindow();
            other_->resize(size_);
            settle();
        }
        return *other_;
    }

    QString loadInAnotherWindow() {
        AppState& other = otherWindow().appState();
        QString what = QStringLiteral("sample logs");
        if (options_.loadMore)
            what = options_.loadMore(other, static_cast<std::uint32_t>(random_()));
        else
            options_.load(other);
        return QStringLiteral("another window loads ") + what + on();
    }

    // "Clear All" in the other window closes this one; the path goes on in
    // the other window, as the user does: a new load there, back home.
    QString clearAllInAnotherWindow() {
        MainWindow& other = otherWindow();
        const QString where = on();
        if (!clickClearAll(other)) return QStringLiteral("no Clear All in another window");
        settle();
        if (window_) {
            ++result_.compared;
            ++result_.differed;
            if (result_.firstDifference.isEmpty())
                result_.firstDifference = QStringLiteral("seed %1 after: %2 → Clear All in another window%3\n"
                                                         "the window stayed open over the emptied store")
                                              .arg(options_.seed)
                                              .arg(result_.steps.join(QStringLiteral(" → ")), where);
            closeWindow(window_);
        }
        window_ = other_;
        other_ = nullptr;
        load();
        goHome();
        return QStringLiteral("Clear All in another window") + where + QStringLiteral(", a new load there");
    }

    QString on() const { return QStringLiteral(" on ") + screenTitle(window_->appState().activeView()); }

    QString clickPreset() {
        // "All" as often as the four spans together: the way back to every
        // entry that users take most.
        const int pick = below(8);
        const DateRangeFilter::Preset preset = pick < 4
                                                   ? DateRangeFilter::kPresets[static_cast<std::size_t>(pick)]
                                                   : DateRangeFilter::Preset::all;
        QPushButton* button = presetButton(*window_, preset);
        if (!button) return QStringLiteral("no ") + DateRangeFilter::rawValue(preset) + on();
        postClick(*button);
        return DateRangeFilter::rawValue(preset) + on();
    }

    QString typeDate() {
        const bool from = below(2) == 0;
        QDateTimeEdit* picker =
            datePicker(*window_, from ? QStringLiteral("fromPicker") : QStringLiteral("toPicker"));
        const DataStore& data = app_.data();
        const std::optional<EpochMs> earliest = data.cachedEarliestTimestamp();
        const std::optional<EpochMs> latest = data.cachedLatestTimestamp();
        if (!picker || !earliest || !latest) return QStringLiteral("no date to type") + on();
        // A whole hour somewhere in the logs, as the picker shows minutes.
        const EpochMs hours = std::max<EpochMs>(1, (*latest - *earliest) / 3'600'000);
        const EpochMs date =
            (*earliest / 3'600'000 + 1 + below(static_cast<int>(std::min<EpochMs>(hours, 1 << 20)))) *
            3'600'000;
        postTypedDate(*picker, date);
        return (from ? QStringLiteral("From typed") : QStringLiteral("To typed")) + on();
    }

    SidebarView* sidebar() const { return sidebarOf(*window_); }
    static SidebarView* sidebarOf(MainWindow& window) { return window.findChild<SidebarView*>(); }

    // Another screen the sidebar offers, chosen with a click.
    QString visit() {
        SidebarView* bar = sidebar();
        if (!bar) return QStringLiteral("no sidebar");
        std::vector<int> rows;
        const auto& all = bar->model()->rows();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].isSelectable() && *all[i].target != window_->appState().activeView())
                rows.push_back(static_cast<int>(i));
        if (rows.empty()) return QStringLiteral("no screen to visit");
        clickSidebarRow(*window_, rows[static_cast<std::size_t>(below(static_cast<int>(rows.size())))]);
        return QStringLiteral("to ") + screenTitle(window_->appState().activeView());
    }

    std::optional<int> sidebarRow(const ActiveView& view) const {
        SidebarView* bar = sidebar();
        const auto& all = bar ? bar->model()->rows() : std::vector<SidebarRow>();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].target == view) return static_cast<int>(i);
        return std::nullopt;
    }

    static void clickSidebarRow(MainWindow& window, int row) {
        SidebarView& bar = *sidebarOf(window);
        const QModelIndex index = bar.model()->index(row);
        bar.list()->scrollTo(index);
        const QRect rect = bar.list()->visualRect(index);
        clickAt(*bar.list()->viewport(), QRectF(rect).center());
    }

    // "Clear All" clicked in `window`'s sidebar; false where it has none.
    static bool clickClearAll(MainWindow& window) {
        SidebarView* bar = sidebarOf(window);
        const auto& all = bar ? bar->model()->rows() : std::vector<SidebarRow>();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].action == SidebarRow::Action::clearAll) {
                clickSidebarRow(window, static_cast<int>(i));
                return true;
            }
        return false;
    }

    QString clearAllAndLoad() {
        if (!clickClearAll(*window_)) return QStringLiteral("no Clear All");
        settle();
        load();
        return QStringLiteral("Clear All and a new load");
    }

    // The language is read when the application starts: a change restarts it,
    // and the window opens again over the logs kept in memory.
    QString changeLanguage() {
        const QString code = options_.languages[below(static_cast<int>(options_.languages.size()))];
        installLanguage(code);
        MainWindow* next = openLike(app_, window_->appState(), size_);
        closeWindow(window_);
        window_ = next;
        return QStringLiteral("language ") + code;
    }

    QString resize() {
        size_ = options_.sizes[static_cast<std::size_t>(below(static_cast<int>(options_.sizes.size())))];
        window_->resize(size_);
        return QStringLiteral("window %1x%2").arg(size_.width()).arg(size_.height());
    }

    QString togglePane() {
        AIAssistantState& assistant = window_->appState().aiAssistant();
        const bool open = !assistant.showChatPanel();
        assistant.setShowChatPanel(open);
        return (open ? QStringLiteral("AI pane opened") : QStringLiteral("AI pane closed")) + on();
    }

    void compare() {
        if (!window_) return;
        const AppState& state = window_->appState();
        QWidget* screen = currentScreen(*window_);
        if (!screen || !comparable(state.activeView())) return;
        QStringList shown = screenFigures(*screen);
        if (options_.comparePrints) shown << printedLines(*window_);
        MainWindow* fresh = openLike(app_, state, size_);
        QWidget* freshScreen = currentScreen(*fresh);
        if (freshScreen) {
            showSameDay(*screen, *freshScreen);
            takeSameChoice(*screen, *freshScreen);
        }
        QStringList expected = freshScreen ? screenFigures(*freshScreen) : QStringList();
        if (options_.comparePrints && freshScreen) expected << printedLines(*fresh);
        closeWindow(fresh);
        ++result_.compared;
        if (shown == expected) return;
        ++result_.differed;
        if (result_.firstDifference.isEmpty())
            result_.firstDifference = QStringLiteral("seed %1 after: %2\n%3")
                                          .arg(options_.seed)
                                          .arg(result_.steps.join(QStringLiteral(" → ")))
                                          .arg(difference(shown, expected));
    }

    static QStringList printedLines(MainWindow& window) {
        QStringList lines;
        for (const QString& line : printedText(window).split(u'\n'))
            if (!line.trimmed().isEmpty()) lines << QStringLiteral("print: ") + line.trimmed();
        return lines;
    }

    Application& app_;
    const PathOptions& options_;
    std::mt19937 random_;
    QPointer<MainWindow> window_;
    QPointer<MainWindow> other_;
    QSize size_;
    PathResult result_;
};

} // namespace

QStringList screenFigures(QWidget& screen) {
    QStringList lines;
    for (QWidget* widget : screen.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&screen)) continue;
        if (const auto* card = qobject_cast<StatCard*>(widget)) {
            lines << QStringLiteral("card ") + card->title() + u'=' + card->value();
        } else if (const auto* table = qobject_cast<DataTableViewBase*>(widget)) {
            lines << QStringLiteral("data table %1: %2 rows shown")
                         .arg(widgetName(*table))
                         .arg(table->controller().shownCount());
        } else if (const auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            // A header's model is its table's.
            const QAbstractItemModel* model =
                qobject_cast<const QHeaderView*>(view) ? nullptr : view->model();
            if (!model) continue;
            QStringList first;
            if (model->rowCount() > 0)
                for (int c = 0; c < model->columnCount(); ++c)
                    first << model->index(0, c).data(Qt::DisplayRole).toString();
            lines << QStringLiteral("table %1: %2 rows, first: %3")
                         .arg(widgetName(*view))
                         .arg(model->rowCount())
                         .arg(first.join(QStringLiteral(" | ")));
        } else if (const auto* chart = qobject_cast<ChartView*>(widget)) {
            if (const std::optional<QString> line = chartFigures(*chart)) lines << *line;
        }
    }
    return lines;
}

QString printedText(MainWindow& window) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    int running = 0;
    bool written = false;
    PrintJob::setPdfDestination([&](PrintJob* job) {
        ++running;
        QObject::connect(job, &PrintJob::finished, [&](PrintOutcome outcome) {
            --running;
            written = outcome == PrintOutcome::saved;
        });
        return path;
    });
    window.appState().requestPrint();
    // A print asked for during a screen's run waits for it before its job
    // starts; the job builds and writes its pages on a thread of its own.
    QElapsedTimer waited;
    waited.start();
    for (int quiet = 0; quiet < 3 && waited.elapsed() < 120'000;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const bool busy =
            running > 0 || PrintAfterRun::waitingCount() > 0 || workPool().activeThreadCount() > 0;
        quiet = busy ? 0 : quiet + 1;
        QThread::msleep(5);
    }
    PrintJob::setPdfDestination({});
    if (!written) return QStringLiteral("(nothing printed)");
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) return QStringLiteral("(pdftotext failed)");
    QString text = QString::fromUtf8(reader.readAllStandardOutput());
    // The date of printing, seconds or minutes apart between two prints, is
    // no figure of the screen's: the print header's date, any digits.
    QString date = QRegularExpression::escape(formatPrintDate(QDateTime::currentDateTime()));
    date.replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("\\d+"));
    text.remove(QRegularExpression(date));
    return text;
}

std::vector<ActiveView> pathHomes() {
    std::vector<ActiveView> homes;
    for (LogType type : kAllLogTypes)
        homes.push_back(ActiveView::log(type));
    for (ActiveView::Kind kind : {ActiveView::Kind::troubleshooter, ActiveView::Kind::logCorrelation,
                                  ActiveView::Kind::ganttChart, ActiveView::Kind::overview})
        homes.push_back(ActiveView::of(kind));
    return homes;
}

PathResult walkPath(Application& app, const PathOptions& options) {
    return PathWalker(app, options).walk();
}

} // namespace quorvane::inspect

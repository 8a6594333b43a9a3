/*
 * Finds the date presets and pickers of a window, works them with queued mouse and key events, and
 * measures how long the GUI stalls meanwhile. The measuring functions share one order: reset the
 * probe, post the input, let the caller's settle function run the event loop, then read the
 * longest stall. Since posting returns before anything is handled, a stall read without settling
 * would miss the work the input causes.
 */
#include "screenwalk/PresetClicks.h"

#include "app/shell/MainWindow.h"
#include "components/filters/DateRangeFilter.h"
#include "model/store/DataStore.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

namespace quorvane::inspect {

namespace {

// A key as a keyboard gives it, queued: press and release with its text.
void postKey(QWidget& field, int key, const QString& text) {
    // Posted events are owned and deleted by the event queue, so they must be made with new.
    QCoreApplication::postEvent(&field, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(&field, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
}

// "All" clicked and the window settled: the window's stall from the click.
PresetStall clickAll(QPushButton& all, StallProbe& probe, const std::function<void()>& settle) {
    // Also the closing step of both date scenarios, which time the way back to the full range.
    PresetStall back{DateRangeFilter::label(DateRangeFilter::Preset::all), 0, true};
    probe.reset();
    postClick(all);
    settle();
    back.longestStallMs = probe.longestMs();
    return back;
}

} // namespace

// Several buttons may carry one name, so the first that is visible and enabled is taken; null when
// none can be clicked.
QPushButton* presetButton(MainWindow& window, DateRangeFilter::Preset preset) {
    const QString name = QStringLiteral("preset-") + DateRangeFilter::rawValue(preset);
    for (QPushButton* button : window.findChildren<QPushButton*>(name))
        if (button->isVisible() && button->isEnabled()) return button;
    return nullptr;
}

void postClick(QPushButton& button) {
    const QPointF local = QRectF(button.rect()).center();
    const QPointF global = button.mapToGlobal(local);
    // The last button argument is the state after the event: left held down on the press, none on
    // the release.
    QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonPress, local, global,
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&button, new QMouseEvent(QEvent::MouseButtonRelease, local, global,
                                                         Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

QDateTimeEdit* datePicker(MainWindow& window, const QString& name) {
    for (QDateTimeEdit* edit : window.findChildren<QDateTimeEdit*>(name))
        if (edit->isVisible()) return edit;
    return nullptr;
}

// The date is written in the picker's own locale and display format, so that it reads back what is
// typed. Parts the format does not show, such as seconds, are lost.
void postTypedDate(QDateTimeEdit& picker, EpochMs date) {
    QLineEdit* text = picker.findChild<QLineEdit*>();
    const QString typed =
        picker.locale().toString(QDateTime::fromMSecsSinceEpoch(date), picker.displayFormat());
    picker.setFocus(Qt::MouseFocusReason);
    // With the old text selected, the first key replaces it instead of adding to it.
    if (text) text->selectAll();
    // Printable ASCII doubles as the key code, so '7' is sent as 0x37. Other characters, such as a
    // narrow no-break space in a time, go as an unknown key and are carried by their text.
    for (const QChar c : typed)
        postKey(picker, c.unicode() >= 0x20 && c.unicode() < 0x7F ? int(c.unicode()) : int(Qt::Key_unknown),
                QString(c));
    postKey(picker, Qt::Key_Return, QStringLiteral("\r"));
}

std::vector<PresetStall> clickEveryPreset(MainWindow& window, StallProbe& probe,
                                          const std::function<void()>& settle) {
    std::vector<PresetStall> stalls;
    for (DateRangeFilter::Preset preset : DateRangeFilter::kPresets) {
        PresetStall stall;
        stall.preset = DateRangeFilter::label(preset);
        QPushButton* button = presetButton(window, preset);
        if (button) {
            probe.reset();
            postClick(*button);
            settle();
            stall.longestStallMs = probe.longestMs();
            stall.clicked = true;
        }
        // A preset without a usable button keeps its place in the list; printPresetStalls prints
        // only those marked as clicked.
        stalls.push_back(stall);
    }
    return stalls;
}

std::vector<PresetStall> clickAllAfterNarrowRange(MainWindow& window, StallProbe& probe,
                                                  const std::function<void()>& settle) {
    QDateTimeEdit* from = datePicker(window, QStringLiteral("fromPicker"));
    QDateTimeEdit* to = datePicker(window, QStringLiteral("toPicker"));
    const DataStore& data = window.appState().data();
    const std::optional<EpochMs> earliest = data.cachedEarliestTimestamp();
    const std::optional<EpochMs> latest = data.cachedLatestTimestamp();
    QPushButton* all = presetButton(window, DateRangeFilter::Preset::all);
    // Checked before anything is touched, so an empty result means the window was left as it was.
    if (!from || !to || !all || !earliest || !latest) return {};

    std::vector<PresetStall> stalls;
    // Early in the logs, as a spike is narrowed down to (going back to every
    // entry then passes a window of nearly all of them on the way); the
    // pickers show whole minutes.
    const EpochMs start = std::min(*earliest + 3'600'000, *latest) / 60'000 * 60'000;
    // Logs starting at 10:07:42 give a window from 11:07 to 11:22; if they are shorter than an
    // hour, it starts at their last whole minute instead.
    PresetStall narrow{QStringLiteral("15 min"), 0, true};
    probe.reset();
    // As an edit of the picker changes it: through the event loop.
    QMetaObject::invokeMethod(
        from, [from, start] { from->setDateTime(QDateTime::fromMSecsSinceEpoch(start)); },
        Qt::QueuedConnection);
    // Queued after the From change and so handled after it; the one settle below covers both, and
    // their stalls count as one figure.
    QMetaObject::invokeMethod(
        to, [to, start] { to->setDateTime(QDateTime::fromMSecsSinceEpoch(start + 15 * 60'000)); },
        Qt::QueuedConnection);
    settle();
    narrow.longestStallMs = probe.longestMs();
    stalls.push_back(narrow);

    stalls.push_back(clickAll(*all, probe, settle));
    return stalls;
}

std::vector<PresetStall> typeFromDateThenAll(MainWindow& window, StallProbe& probe,
                                             const std::function<void()>& settle) {
    QDateTimeEdit* from = datePicker(window, QStringLiteral("fromPicker"));
    const std::optional<EpochMs> earliest = window.appState().data().cachedEarliestTimestamp();
    QPushButton* all = presetButton(window, DateRangeFilter::Preset::all);
    // The line edit is required as well, because postTypedDate selects its text for the keys to
    // replace.
    if (!from || !from->findChild<QLineEdit*>() || !all || !earliest) return {};

    PresetStall fromDate{QStringLiteral("From date"), 0, true};
    probe.reset();
    // One day after the first entry, cut to the minute: 10:07:42 becomes 10:07 on the next day.
    postTypedDate(*from, (*earliest + 86'400'000) / 60'000 * 60'000);
    settle();
    fromDate.longestStallMs = probe.longestMs();
    // The From stall is already stored here, so the probe reset inside clickAll cannot lose it.
    return {fromDate, clickAll(*all, probe, settle)};
}

void printPresetStalls(const QString& screen, const std::vector<PresetStall>& stalls) {
    for (const PresetStall& stall : stalls)
        if (stall.clicked)
            std::printf("%s %s: longest GUI stall %.0f ms\n", qPrintable(screen), qPrintable(stall.preset),
                        stall.longestStallMs);
    std::fflush(stdout);
}

} // namespace quorvane::inspect

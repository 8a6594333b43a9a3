#include "components/filters/DateRangeFilter.h"

#include "components/OutsideText.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/DateWindow.h"
#include "model/store/DataStore.h"

#include <QDateTimeEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace quorvane {

namespace {

constexpr std::int64_t kEndToleranceMs = 60'000;     // the end may sit within a minute of the latest entry
constexpr std::int64_t kSpanToleranceMs = 3'600'000; // the length within an hour of the span
constexpr std::int64_t kHourMs = 3'600'000;

QFont dateCaptionFont(const QFont& base) {
    return textStyleFont(TextStyle::caption, base);
}

QLabel* captionLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    setOutsideText(label, text);
    label->setFont(dateCaptionFont(parent->font()));
    QPalette secondary = label->palette();
    secondary.setColor(QPalette::WindowText, secondaryColor(secondary));
    label->setPalette(secondary);
    return label;
}

// The locale's short date with a four-digit year, and its short time without
// seconds: date and hour-and-minute, as the pickers show them.
QString pickerFormat() {
    const QLocale locale;
    QString date = locale.dateFormat(QLocale::ShortFormat);
    if (!date.contains(QLatin1String("yyyy"))) date.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    QString time = locale.timeFormat(QLocale::ShortFormat);
    static const QRegularExpression seconds(QStringLiteral("[:.]s{1,2}"));
    time.remove(seconds);
    return date + QLatin1Char(' ') + time;
}

// The widest text `format` (a QDateTimeEdit display format) makes in the
// locale with `metrics`: each number as wide as its widest digits, the wider
// of the AM and PM texts, the widest month and day names; quoted text as it
// stands.
QString widestDateTimeText(const QString& format, const QLocale& locale, const QFontMetricsF& metrics) {
    const auto widest = [&](const QStringList& texts) {
        QString out;
        for (const QString& text : texts)
            if (metrics.horizontalAdvance(text) > metrics.horizontalAdvance(out)) out = text;
        return out;
    };
    QStringList digits;
    for (int d = 0; d <= 9; ++d)
        digits << locale.toString(d);
    const QString digit = widest(digits);
    const auto names = [&](int count, const auto& name) {
        QStringList out;
        for (int i = 1; i <= count; ++i)
            out << name(i);
        return widest(out);
    };
    QString text;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == u'\'') { // quoted text; '' is a quote
            const qsizetype end = format.indexOf(u'\'', i + 1);
            text += end == i + 1 ? QStringLiteral("'")
                                 : format.mid(i + 1, (end < 0 ? format.size() : end) - i - 1);
            i = end < 0 ? format.size() : end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < format.size() && format.at(i + run) == c)
            ++run;
        switch (c.unicode()) {
        case u'd':
        case u'M':
            if (run >= 3) {
                const auto form = run == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
                text += c == u'd' ? names(7, [&](int day) { return locale.dayName(day, form); })
                                  : names(12, [&](int month) { return locale.monthName(month, form); });
            } else {
                text += digit.repeated(2);
            }
            break;
        case u'y':
            text += digit.repeated(run >= 4 ? 4 : 2);
            break;
        case u'h':
        case u'H':
        case u'm':
        case u's':
            text += digit.repeated(2);
            break;
        case u'z':
            text += digit.repeated(3);
            break;
        case u'A':
        case u'a': {
            const bool upper = c == u'A';
            const QString am = upper ? locale.amText().toUpper() : locale.amText().toLower();
            const QString pm = upper ? locale.pmText().toUpper() : locale.pmText().toLower();
            text += widest({am, pm});
            // "AP" and "ap" are one section.
            if (run == 1 && i + 1 < format.size() && format.at(i + 1).toLower() == u'p') ++run;
            break;
        }
        default:
            text += format.mid(i, run);
            break;
        }
        i += run;
    }
    return text;
}

// A date-and-time picker that also reads a date typed over the whole field.
// Typing while all of its text is selected replaces the text, which is then
// read as a whole when committed (Return or leaving the field), exactly in
// the picker's format; a text that does not read is shown in red while it is
// typed and refused on commit with a tip showing the form, and the picker
// keeps its date. The arrow keys and typing inside one section work as in
// any QDateTimeEdit.
class DateTimeField : public QDateTimeEdit {
public:
    explicit DateTimeField(QWidget* parent)
        : QDateTimeEdit(parent) {
        connect(this, &QAbstractSpinBox::editingFinished, this, &DateTimeField::endTyping);
    }

    QValidator::State validate(QString& input, int& pos) const override {
        if (!typing_) return QDateTimeEdit::validate(input, pos);
        // As typed: never rewritten section by section.
        return typedValue(input).isValid() ? QValidator::Acceptable : QValidator::Intermediate;
    }
    void fixup(QString& input) const override {
        if (!typing_) QDateTimeEdit::fixup(input);
    }

    // Wide enough for any date and time its format makes in the font and
    // locale in use, whatever the one shown now.
    QSize sizeHint() const override {
        ensurePolished();
        const QLineEdit* edit = lineEdit();
        const QMargins margins = edit->textMargins();
        // The line edit keeps 2 px on each side of its text and room for the cursor.
        const int text =
            static_cast<int>(std::ceil(QFontMetricsF(edit->font())
                                           .horizontalAdvance(widestDateTimeText(
                                               displayFormat(), locale(), QFontMetricsF(edit->font()))))) +
            2 * 2 + 2 + margins.left() + margins.right();
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        QSize size = style()->sizeFromContents(QStyle::CT_SpinBox, &option,
                                               QSize(text, edit->sizeHint().height()), this);
        // What the style gives the text of that size, made up where it gives less.
        option.rect = QRect(QPoint(0, 0), size);
        const QRect field =
            style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
        QStyleOptionFrame frame;
        frame.initFrom(edit);
        frame.rect = QRect(QPoint(0, 0), field.size());
        frame.lineWidth =
            edit->hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, edit) : 0;
        const int contents = style()->subElementRect(QStyle::SE_LineEditContents, &frame, edit).width();
        size.rwidth() += std::max(0, text - contents);
        return size;
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    QDateTime dateTimeFromText(const QString& text) const override {
        if (typing_)
            if (const QDateTime typed = typedValue(text); typed.isValid()) return typed;
        return QDateTimeEdit::dateTimeFromText(text);
    }

    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        const bool commits = key == Qt::Key_Return || key == Qt::Key_Enter;
        const bool steps =
            key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
        const bool edits =
            key == Qt::Key_Backspace || key == Qt::Key_Delete ||
            (!event->text().isEmpty() && event->text().at(0).isPrint() &&
             !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)));
        QLineEdit* edit = lineEdit();
        if (!typing_ && edits && !edit->text().isEmpty() && edit->selectedText() == edit->text())
            typing_ = true;
        if (!typing_) return QDateTimeEdit::keyPressEvent(event);
        if (commits) {
            refuseUnreadable();
            return QDateTimeEdit::keyPressEvent(event);
        }
        if (steps) {
            // Stepping goes from the date the picker holds.
            endTyping();
            return QDateTimeEdit::keyPressEvent(event);
        }
        {
            // Straight to the text, past the section handling, which would
            // put the held date back as soon as the cursor moves.
            const QSignalBlocker quiet(edit);
            QAbstractSpinBox::keyPressEvent(event);
        }
        markUnreadable();
    }

    void focusOutEvent(QFocusEvent* event) override {
        if (typing_) {
            refuseUnreadable();
            interpretText(); // the typed text is committed as Return does
        }
        QDateTimeEdit::focusOutEvent(event);
    }

private:
    QDateTime typedValue(const QString& text) const {
        const QDateTime typed = locale().toDateTime(text.trimmed(), displayFormat());
        return typed.isValid() && typed >= minimumDateTime() && typed <= maximumDateTime() ? typed
                                                                                           : QDateTime();
    }
    void markUnreadable() {
        QPalette palette = lineEdit()->palette();
        palette.setColor(QPalette::Text, typing_ && !typedValue(lineEdit()->text()).isValid()
                                             ? textColor(SystemColor::red, palette)
                                             : this->palette().color(QPalette::Text));
        lineEdit()->setPalette(palette);
    }
    void refuseUnreadable() {
        if (typedValue(lineEdit()->text()).isValid()) return;
        QToolTip::showText(mapToGlobal(QPoint(0, height())),
                           DateRangeFilter::tr("Not a date and time. Type it in this form: %1")
                               .arg(textFromDateTime(dateTime())),
                           this);
    }
    void endTyping() {
        if (!typing_) return;
        typing_ = false;
        markUnreadable();
        // The text of a refused commit goes back to the date held.
        const QString held = textFromDateTime(dateTime());
        if (lineEdit()->text() != held) lineEdit()->setText(held);
    }

    bool typing_ = false;
};

void setTinted(QPushButton* button, bool tinted) {
    if (button->property("tinted").toBool() == tinted && button->property("tinted").isValid()) return;
    button->setProperty("tinted", tinted);
    if (!tinted) {
        button->setPalette(QPalette()); // back to the inherited colours
        return;
    }
    QPalette accent = button->palette();
    // Dark enough for the highlighted text to read on it.
    accent.setColor(QPalette::Button,
                    readableOn(accent.color(QPalette::Highlight), accent.color(QPalette::HighlightedText)));
    accent.setColor(QPalette::ButtonText, accent.color(QPalette::HighlightedText));
    button->setPalette(accent);
}

} // namespace

QString DateRangeFilter::rawValue(Preset preset) {
    switch (preset) {
    case Preset::last24h:
        return QStringLiteral("24h");
    case Preset::last7d:
        return QStringLiteral("7d");
    case Preset::last14d:
        return QStringLiteral("14d");
    case Preset::last30d:
        return QStringLiteral("30d");
    case Preset::all:
        return QStringLiteral("All");
    }
    return {};
}

std::optional<DateRangeFilter::Preset> DateRangeFilter::presetFromRawValue(const QString& raw) {
    for (Preset p : kPresets)
        if (rawValue(p) == raw) return p;
    return std::nullopt;
}

QString DateRangeFilter::label(Preset preset) {
    // The span labels read the same in every language.
    return preset == Preset::all ? tr("All") : rawValue(preset);
}

std::optional<std::int64_t> DateRangeFilter::spanSeconds(Preset preset) {
    switch (preset) {
    case Preset::last24h:
        return 86'400;
    case Preset::last7d:
        return 604'800;
    case Preset::last14d:
        return 1'209'600;
    case Preset::last30d:
        return 2'592'000;
    case Preset::all:
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<EpochMs> DateRangeFilter::presetStart(Preset preset, EpochMs latest) {
    int days = 0;
    switch (preset) {
    case Preset::last24h:
        return latest - 24 * kHourMs; // hours are elapsed time, whatever the clock did
    case Preset::last7d:
        days = 7;
        break;
    case Preset::last14d:
        days = 14;
        break;
    case Preset::last30d:
        days = 30;
        break;
    case Preset::all:
        return std::nullopt;
    }
    // Calendar days: the same local wall-clock time that many days earlier.
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(latest).addDays(-days);
    if (!start.isValid()) return std::nullopt;
    return start.toMSecsSinceEpoch();
}

bool DateRangeFilter::presetMatches(Preset preset, std::optional<EpochMs> start, std::optional<EpochMs> end,
                                    std::optional<EpochMs> latest) {
    if (preset == Preset::all) return !start && !end;
    if (!start || !end || !latest) return false;
    const std::int64_t spanMs = *spanSeconds(preset) * 1000;
    return std::llabs(*end - *latest) < kEndToleranceMs &&
           std::llabs((*end - *start) - spanMs) < kSpanToleranceMs;
}

DateRangeFilter::DateRangeFilter(DateWindow& state, QWidget* parent)
    : QWidget(parent)
    , state_(state) {
    setObjectName(QStringLiteral("dateRangeFilter"));
    // The presets lead, the two dates follow; in a narrow window the dates go
    // below the presets.
    auto* reflow = new ReflowRowLayout(this);
    reflow->setContentsMargins(0, 0, 0, 0);
    reflow->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    reflow->addLayout(row);

    for (std::size_t i = 0; i < kPresets.size(); ++i) {
        const Preset preset = kPresets[i];
        auto* button = new QPushButton(label(preset), this);
        button->setObjectName(QLatin1String("preset-") + rawValue(preset));
        button->setFont(dateCaptionFont(font()));
        button->setAttribute(Qt::WA_MacSmallSize);
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Narrow buttons: a push button's default minimum width is made for words, not for "7d".
        button->setFixedWidth(std::max(36, button->fontMetrics().horizontalAdvance(button->text()) + 20));
        connect(button, &QPushButton::clicked, this, [this, preset] { applyPreset(preset); });
        presetButtons_[i] = button;
        row->addWidget(button, 0, Qt::AlignVCenter);
    }

    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    divider->setFixedHeight(20);
    row->addWidget(divider, 0, Qt::AlignVCenter);
    row->addStretch(1);

    auto makePicker = [this](const QString& name, const QString& accessibleName) {
        auto* picker = new DateTimeField(this);
        picker->setObjectName(name);
        picker->setAccessibleName(accessibleName);
        picker->setDisplayFormat(pickerFormat());
        // Typed digits commit on Return or when the field is left, so the
        // views do not recompute for every half-typed date; arrows commit at once.
        picker->setKeyboardTracking(false);
        picker->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return picker;
    };
    // Where even the two dates do not fit side by side, "to" goes below "From":
    // a field is never narrower than its whole date and time.
    auto* dates = new ReflowRowLayout;
    dates->setSpacing(8);
    reflow->addLayout(dates);
    row = new QHBoxLayout;
    row->setSpacing(8);
    dates->addLayout(row, 0); // side by side, the room to spare goes after "to"
    QLabel* fromLabel = captionLabel(tr("From"), this);
    row->addWidget(fromLabel, 0, Qt::AlignVCenter);
    fromPicker_ = makePicker(QStringLiteral("fromPicker"), tr("From:"));
    row->addWidget(fromPicker_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row = new QHBoxLayout;
    row->setSpacing(8);
    dates->addLayout(row, 1);
    QLabel* toLabel = captionLabel(tr("to"), this);
    row->addWidget(toLabel, 0, Qt::AlignVCenter);
    // One below the other, the two fields line up.
    const int labelWidth = std::max(fromLabel->sizeHint().width(), toLabel->sizeHint().width());
    for (QLabel* label : {fromLabel, toLabel}) {
        label->setMinimumWidth(labelWidth);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    toPicker_ = makePicker(QStringLiteral("toPicker"), tr("To:"));
    row->addWidget(toPicker_, 0, Qt::AlignVCenter);

    clearButton_ = new QToolButton(this);
    clearButton_->setObjectName(QStringLiteral("clearDates"));
    clearButton_->setText(tr("Clear"));
    clearButton_->setFont(dateCaptionFont(font()));
    clearButton_->setAutoRaise(true);
    connect(clearButton_, &QToolButton::clicked, this, &DateRangeFilter::clear);
    row->addWidget(clearButton_, 0, Qt::AlignVCenter);
    row->addStretch(1);

    connect(fromPicker_, &QDateTimeEdit::dateTimeChanged, this, &DateRangeFilter::fromEdited);
    connect(toPicker_, &QDateTimeEdit::dateTimeChanged, this, &DateRangeFilter::toEdited);
    connect(&state_, &DateWindow::dateStartChanged, this, &DateRangeFilter::refresh);
    connect(&state_, &DateWindow::dateEndChanged, this, &DateRangeFilter::refresh);
    DataStore& data = state_.data();
    connect(&data, &DataStore::cachedLatestTimestampChanged, this, &DateRangeFilter::refresh);
    connect(&data, &DataStore::cachedEarliestTimestampChanged, this, &DateRangeFilter::refresh);
    refresh();
}

void DateRangeFilter::applyPreset(Preset preset) {
    const std::optional<EpochMs> latest = state_.data().cachedLatestTimestamp();
    if (!latest) return;
    state_.setDateEnd(latest);
    if (preset == Preset::all) {
        state_.setDateStart(std::nullopt);
        state_.setDateEnd(std::nullopt);
        return;
    }
    state_.setDateStart(presetStart(preset, *latest));
}

bool DateRangeFilter::isPresetActive(Preset preset) const {
    return presetMatches(preset, state_.dateStart(), state_.dateEnd(), state_.data().cachedLatestTimestamp());
}

void DateRangeFilter::clear() {
    state_.setDateStart(std::nullopt);
    state_.setDateEnd(std::nullopt);
}

void DateRangeFilter::refresh() {
    const DataStore& data = state_.data();
    const EpochMs now = QDateTime::currentMSecsSinceEpoch();
    showIn(fromPicker_, state_.dateStart().value_or(data.cachedEarliestTimestamp().value_or(now)),
           shownFrom_);
    showIn(toPicker_, state_.dateEnd().value_or(data.cachedLatestTimestamp().value_or(now)), shownTo_);
    for (std::size_t i = 0; i < kPresets.size(); ++i)
        setTinted(presetButtons_[i], isPresetActive(kPresets[i]));
}

void DateRangeFilter::showIn(QDateTimeEdit* picker, EpochMs value, EpochMs& shown) {
    // Leave a picker that already shows the value alone: setting it again
    // would disturb an edit in progress.
    if (picker->dateTime().toMSecsSinceEpoch() != value) {
        // A programmatic change would otherwise come back as an edit.
        const QSignalBlocker block(picker);
        picker->setDateTime(QDateTime::fromMSecsSinceEpoch(value));
    }
    shown = picker->dateTime().toMSecsSinceEpoch();
}

void DateRangeFilter::fromEdited(const QDateTime& value) {
    const EpochMs ms = value.toMSecsSinceEpoch();
    if (ms == shownFrom_) return;
    shownFrom_ = ms;
    state_.setDateStart(ms);
}

void DateRangeFilter::toEdited(const QDateTime& value) {
    const EpochMs ms = value.toMSecsSinceEpoch();
    if (ms == shownTo_) return;
    shownTo_ = ms;
    state_.setDateEnd(ms);
}

} // namespace quorvane

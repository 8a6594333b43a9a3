/*
 * Builds the popover's controls and keeps them in step with the controller in both directions. A
 * control writes its field through editThresholds() from its change signal, and a closure stored
 * in syncs_ reads the field back into the widget. The thresholdsChanged signal runs sync(), which
 * calls those closures with the widgets' signals blocked, rebuilds the omit groups and refreshes
 * the two notices. The resultsChanged signal rebuilds the omit groups alone. All sections must be
 * added before the first sync(), because adding them is what fills syncs_, groups_ and fields_.
 */
#include "views/correlation/ThresholdPanel.h"

#include "analysis/anomaly/DetectionThresholds.h"
#include "components/OutsideText.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/ErrorCodes.h"
#include "model/Formatting.h"
#include "model/Numeric.h"
#include "views/correlation/LogCorrelationController.h"
#include "views/correlation/LogCorrelationSections.h"
#include "views/liveserver/ServerViewParts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

namespace quorvane {

namespace {

// Combines the system's fixed-width family with the point size of the given style, so numbers keep
// their column width beside text of the same style.
QFont monoFont(TextStyle style) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    f.setPointSizeF(textStyleFont(style).pointSizeF());
    return f;
}

QLabel* rowLabel(const QString& text, QWidget* parent) {
    return styledLabel(text, TextStyle::callout, secondaryColor(parent->palette()), parent);
}

// Rounds to a whole number for display only: 12.4 reads "12%" while the stored value keeps its
// fraction.
QString percentText(double v) {
    return QString::asprintf("%.0f%%", v);
}

QString sigmaText(double v) {
    return QString::asprintf("%.1f\u03C3", v);
}

// A stepper that takes typed text only when it is a whole number inside its
// range. Any other text stays as typed, marked invalid by the panel, and is
// never turned into some other number: not while typing (a plain spin box
// drops the keys it cannot use, so "7.5" would become 75), not on Return and
// not when the focus leaves. The value in use is the last valid one.
class TypedStepper : public QSpinBox {
public:
    using QSpinBox::QSpinBox;

    // lineEdit() is protected in the base class; the panel needs it to watch the text and to
    // colour it.
    QLineEdit* editor() const { return lineEdit(); }
    // Called whenever the text may have changed, typed or set from the value.
    std::function<void()> textShown;
    // Parses the text as it stands now, so it can differ from value(), which follows only when the
    // typed text is committed.
    std::optional<int> typedValue() const { return parse(lineEdit()->text()); }
    bool showsInvalidText() const { return !typedValue(); }

protected:
    // Intermediate lets the key through but keeps the text from being committed. Invalid would
    // make the line edit refuse the key, which is how "7.5" loses its point.
    QValidator::State validate(QString& input, int&) const override {
        return parse(input) ? QValidator::Acceptable : QValidator::Intermediate;
    }
    // Falls back to the current value, so interpreting unusable text leaves the value as it was.
    int valueFromText(const QString& text) const override { return parse(text).value_or(value()); }
    // Empty so that no text is rewritten on its way to being validated; the base class version
    // strips group separators.
    void fixup(QString&) const override {}
    // The arrows step from the value in use, whatever text was typed.
    void stepBy(int steps) override {
        // The base class validates the shown text before it steps, so the text of the current
        // value has to be back first. With value 5 and "7.5" typed, one step up gives 6.
        if (showsInvalidText()) lineEdit()->setText(textFromValue(value()));
        QSpinBox::stepBy(steps);
        // The base class sets the new text without a textChanged signal, so the invalid mark is
        // refreshed here. The test is needed because calling an empty std::function throws.
        if (textShown) textShown();
    }
    // Return on invalid text stops here: the base class never gets to interpret it, and accepting
    // the event keeps the key from travelling on to the parent widget. Valid text takes the normal
    // path and is committed.
    void keyPressEvent(QKeyEvent* event) override {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && showsInvalidText()) {
            event->accept();
            return;
        }
        QSpinBox::keyPressEvent(event);
    }
    // Valid text goes to the base class, which commits it, as tracking by key is off. Invalid text
    // bypasses that step and stays in the field.
    void focusOutEvent(QFocusEvent* event) override {
        if (!showsInvalidText()) {
            QSpinBox::focusOutEvent(event);
            return;
        }
        // The base class would put the last value back into the text.
        QCoreApplication::sendEvent(lineEdit(), event);
        // Names QWidget directly to skip the spin box's own handler while still giving the widget
        // its ordinary focus handling.
        QWidget::focusOutEvent(event);
    }

private:
    // Tries the user's locale first, which accepts its digits and group separators, then plain C
    // notation. For a range of 1 to 100, " 12 " gives 12, while an empty text, "abc" and "101"
    // give nothing. The number is read as 64 bits and checked against the range before the cast,
    // so the cast to int cannot overflow; text too long for 64 bits fails the conversion itself.
    std::optional<int> parse(const QString& text) const {
        const QString digits = text.trimmed();
        bool ok = false;
        qlonglong n = locale().toLongLong(digits, &ok);
        if (!ok) n = digits.toLongLong(&ok);
        if (!ok || n < minimum() || n > maximum()) return std::nullopt;
        return static_cast<int>(n);
    }
};

} // namespace

// Keeps a reference to the controller, which must therefore outlive the panel. The connections use
// the panel as their context, so they end with it.
ThresholdPanel::ThresholdPanel(LogCorrelationController& controller, QWidget* parent)
    : QWidget(parent)
    , controller_(controller) {
    setFixedWidth(420);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->addWidget(styledLabel(tr("Detection Thresholds"), TextStyle::headline, QColor(), this));
    header->addStretch(1);
    reset_ = new QPushButton(tr("Reset"), this);
    reset_->setFont(textStyleFont(TextStyle::callout));
    connect(reset_, &QPushButton::clicked, this, [this] {
        // sync() reads this flag to decide whether to overwrite invalid typed text, so it has to
        // be up while resetThresholds() signals the change. It works only for a signal handled
        // inside that call; one delivered later would find the flag down again.
        resetting_ = true;
        controller_.resetThresholds();
        resetting_ = false;
    });
    header->addWidget(reset_);
    column->addLayout(header);
    // Wraps: in some languages the caption is wider than the panel.
    QLabel* caption = rowLabel(tr("Adjust sensitivity per log type, then re-analyze."), this);
    caption->setObjectName(QStringLiteral("threshold caption"));
    caption->setWordWrap(true);
    column->addWidget(caption);
    clamped_ = styledLabel(QString(), TextStyle::caption, paletteColor(SystemColor::orange), this);
    clamped_->setObjectName(QStringLiteral("clamped thresholds"));
    clamped_->setWordWrap(true);
    clamped_->setTextFormat(Qt::PlainText);
    clamped_->hide();
    column->addWidget(clamped_);

    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Only the sections scroll. The header, the notices and "Re-analyze" are outside this area and
    // stay in view however many omit rows are unfolded.
    scroll->setMaximumHeight(400);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* sections = new QWidget(scroll);
    auto* list = new QVBoxLayout(sections);
    list->setContentsMargins(0, 0, 8, 0);
    list->setSpacing(14);
    using T = DetectionThresholds;
    // The slider fields are doubles and formatDuration() takes an integer. The saturating
    // conversion matters because a plain cast of a double beyond the 64-bit range is undefined.
    const auto duration = [](double v) { return formatDuration(saturatingToInt64(v)); };
    // addSection() calls the row builder before it returns, so capturing locals by reference is
    // fine here. The order of these calls sets the order on screen, in omitGroupTitles() and in
    // the notice about clamped values.
    addSection(list, tr("Script Events"), "scroll", SystemColor::purple, [&](QVBoxLayout* rows) {
        addStepper(rows, tr("Min errors per 5 min"), &T::scriptErrorMinCount);
        addOmitGroup(rows, LogType::scriptEvent, tr("errors"));
    });
    addSection(list, tr("Event Log"), "list.bullet.rectangle", SystemColor::orange, [&](QVBoxLayout* rows) {
        addStepper(rows, tr("Error burst min count"), &T::errorBurstMinCount);
        addStepper(rows, tr("Disconnect cluster min"), &T::disconnectClusterMinCount);
        addOmitGroup(rows, LogType::event, tr("errors"));
    });
    addSection(list, tr("Access Log"), "person.badge.key", SystemColor::green, [&](QVBoxLayout* rows) {
        addStepper(rows, tr("Access denied min count"), &T::accessDeniedMinCount);
        addStepper(rows, tr("Mass disconnect min"), &T::massDisconnectMinCount);
    });
    addSection(list, tr("Stats"), "chart.xyaxis.line", SystemColor::blue, [&](QVBoxLayout* rows) {
        addSlider(rows, tr("Sigma multiplier"), 0.5, &T::statsSigma, sigmaText);
        addSlider(rows, tr("Cache hit warning %"), 1, &T::cacheHitWarning, percentText);
        addStepper(rows, tr("Remote calls min avg"), &T::remoteCallsMin);
    });
    addSection(list, tr("Top Call Stats"), "chart.bar", SystemColor::indigo, [&](QVBoxLayout* rows) {
        addSlider(rows, tr("Slow call threshold"), 100000, &T::slowCallThresholdMicros, duration);
        addSlider(rows, tr("Min slow call %"), 5, &T::slowCallMinPercent, percentText);
    });
    addSection(list, tr("Client Stats"), "person.2", SystemColor::teal, [&](QVBoxLayout* rows) {
        addSlider(rows, tr("Outlier sigma"), 0.5, &T::clientOutlierSigma, sigmaText);
    });
    addSection(list, tr("Data API / OData / WPE Errors"), "network", SystemColor::red,
               [&](QVBoxLayout* rows) {
                   addSlider(rows, tr("Min error rate %"), 5, &T::apiErrorMinPercent, percentText);
                   addOmitGroup(rows, LogType::fmdapi, tr("Data API errors"));
                   addOmitGroup(rows, LogType::fmodata, tr("OData errors"));
                   addOmitGroup(rows, LogType::wpe, tr("WPE errors"));
               });
    list->addStretch(1);
    scroll->setWidget(sections);
    column->addWidget(scroll);

    saveError_ = new QLabel(this);
    saveError_->setWordWrap(true);
    saveError_->setFont(textStyleFont(TextStyle::caption));
    QPalette p = saveError_->palette();
    p.setColor(QPalette::WindowText, textColor(SystemColor::red, p));
    saveError_->setPalette(p);
    saveError_->hide();
    column->addWidget(saveError_);

    reanalyze_ = new QPushButton(symbolIcon(QStringLiteral("arrow.clockwise")), tr("Re-analyze"), this);
    reanalyze_->setDefault(true);
    reanalyze_->setMinimumHeight(reanalyze_->sizeHint().height() + 12);
    connect(reanalyze_, &QPushButton::clicked, this, [this] { controller_.reanalyze(); });
    column->addWidget(reanalyze_);

    connect(&controller_, &LogCorrelationController::thresholdsChanged, this, &ThresholdPanel::sync);
    // Of the panel's content only the omit groups use topErrorCodes(), so the steppers and sliders
    // are left alone here.
    connect(&controller_, &LogCorrelationController::resultsChanged, this, [this] {
        for (OmitGroup& g : groups_)
            rebuildOmitGroup(g);
    });
    // The controls have no stored values until this call: it positions the steppers and sliders
    // and fills the sliders' value labels.
    sync();
}

// The layout is installed on the section widget before the builder runs, because addStepper(),
// addSlider() and addOmitGroup() take rows->parentWidget() as the parent of what they create.
void ThresholdPanel::addSection(QVBoxLayout* column, const QString& title, const char* symbol,
                                SystemColor color, const std::function<void(QVBoxLayout*)>& rows) {
    auto* section = new QWidget(column->parentWidget());
    auto* v = new QVBoxLayout(section);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->setSpacing(6);
    header->addWidget(symbolLabel(QString::fromLatin1(symbol), paletteColor(color), 16, section));
    auto* name = styledLabel(title, TextStyle::body, QColor(), section);
    QFont f = name->font();
    f.setWeight(QFont::DemiBold);
    name->setFont(f);
    header->addWidget(name);
    header->addStretch(1);
    v->addLayout(header);
    rows(v);
    column->addWidget(section);
}

void ThresholdPanel::addStepper(QVBoxLayout* rows, const QString& label,
                                std::int64_t DetectionThresholds::*field) {
    // A field without a range of its own gets the default-constructed ThresholdRange.
    const ThresholdRange range = thresholdRange(field).value_or(ThresholdRange{});
    auto* row = new QHBoxLayout;
    row->addWidget(rowLabel(label, rows->parentWidget()));
    row->addStretch(1);
    auto* spin = new TypedStepper(rows->parentWidget());
    // QSpinBox works in int while the field has 64 bits, so both ends of a stepper's range must
    // fit an int.
    spin->setRange(static_cast<int>(range.min), static_cast<int>(range.max));
    // Typed text counts on Return or when the field is left, not key by key:
    // "999" must not store 9 and 99 on its way.
    spin->setKeyboardTracking(false);
    spin->setFixedWidth(130);
    spin->setFont(textStyleFont(TextStyle::callout));
    spin->setAccessibleName(label);
    spin->setObjectName(label);
    row->addWidget(spin);
    rows->addLayout(row);
    auto* invalid =
        styledLabel(tr("Enter a whole number from %1 to %2.").arg(spin->minimum()).arg(spin->maximum()),
                    TextStyle::caption, paletteColor(SystemColor::red), rows->parentWidget());
    invalid->setObjectName(label + QStringLiteral(" invalid"));
    invalid->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    invalid->hide();
    rows->addWidget(invalid);
    // Taken before any marking, so each refresh starts from the original colours and valid text
    // loses the red again.
    const QPalette normal = spin->editor()->palette();
    spin->textShown = [spin, invalid, normal] {
        const bool bad = spin->showsInvalidText();
        invalid->setVisible(bad);
        QPalette p = normal;
        if (bad) p.setColor(QPalette::Text, paletteColor(SystemColor::red));
        spin->editor()->setPalette(p);
    };
    // Covers text typed by the user. Text the spin box sets itself raises no such signal, which is
    // why stepBy() and the sync closure call textShown directly.
    connect(spin->editor(), &QLineEdit::textChanged, this, [spin] { spin->textShown(); });
    connect(spin, &QSpinBox::valueChanged, this, [this, field](int value) {
        controller_.editThresholds([&](DetectionThresholds& t) { t.*field = value; });
    });
    // Suppose the value is 10 and "7.5" is typed. A change to another control finds 10 stored and
    // 10 in use, so "7.5" stays; a reset, or a stored value other than 10, replaces it.
    syncs_.push_back([this, spin, field] {
        // Without the blocker setValue() would send valueChanged back into editThresholds(),
        // turning a read into another edit and storing the clamped value.
        const QSignalBlocker blocker(spin);
        // Stored values are kept inside the range when read; the clamp only
        // guards against a value set in memory from elsewhere.
        const int stored = static_cast<int>(
            std::clamp<std::int64_t>(controller_.thresholds().*field, spin->minimum(), spin->maximum()));
        // Typed text that is not a number in range stays until the value
        // changes or the user resets the thresholds.
        if (resetting_ || stored != spin->value() || !spin->showsInvalidText()) spin->setValue(stored);
        spin->textShown(); // the spin box sets its text without a signal
    });
    // Clamped values are passed as doubles; the cast drops the fraction so that a count reads
    // "250".
    fields_.push_back({field, label, [](double v) { return QString::number(static_cast<qint64>(v)); }});
}

// A slider has whole positions only, so position p stands for min + p * step. With a range of 1 to
// 5 and a step of 0.5 there are positions 0 to 8, and position 3 means 2.5.
void ThresholdPanel::addSlider(QVBoxLayout* rows, const QString& label, double step,
                               double DetectionThresholds::*field, std::function<QString(double)> text) {
    const ThresholdRange range = thresholdRange(field).value_or(ThresholdRange{});
    const double min = range.min, max = range.max;
    fields_.push_back({field, label, text});
    auto* row = new QHBoxLayout;
    row->addWidget(rowLabel(label, rows->parentWidget()));
    row->addStretch(1);
    auto* value = new QLabel(rows->parentWidget());
    value->setFont(monoFont(TextStyle::callout));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setFixedWidth(60);
    row->addWidget(value);
    auto* slider = new QSlider(Qt::Horizontal, rows->parentWidget());
    // Rounds because the division can land just below a whole number: 0.3 / 0.1 comes out slightly
    // under 3, and truncating would lose the last position.
    slider->setRange(0, static_cast<int>(std::lround((max - min) / step)));
    slider->setFixedWidth(100);
    slider->setAccessibleName(label);
    slider->setObjectName(label);
    row->addWidget(slider);
    rows->addLayout(row);
    // The value label is not touched here; it follows when thresholdsChanged runs the closure
    // below.
    connect(slider, &QSlider::valueChanged, this, [this, field, min, step](int position) {
        controller_.editThresholds([&](DetectionThresholds& t) { t.*field = min + position * step; });
    });
    // The label shows the stored value even when it lies between two positions. With min 1 and
    // step 0.5, a stored 2.3 puts the slider at position 3, the place of 2.5, while the label
    // keeps 2.3. Blocked signals keep that snapping from being stored.
    syncs_.push_back([this, slider, value, field, min, step, text] {
        const double v = controller_.thresholds().*field;
        value->setText(text(v));
        const QSignalBlocker blocker(slider);
        // Casting NaN or a double too large for int is undefined, so a value that is not finite
        // goes to position 0 and the rest are clamped as doubles before the cast.
        const double position = std::isfinite(v) ? std::round((v - min) / step) : 0;
        slider->setValue(static_cast<int>(std::clamp(position, 0.0, static_cast<double>(slider->maximum()))));
    });
}

void ThresholdPanel::addOmitGroup(QVBoxLayout* rows, LogType type, const QString& name) {
    OmitGroup group;
    group.type = type;
    group.name = name;
    group.box = new QWidget(rows->parentWidget());
    auto* v = new QVBoxLayout(group.box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    group.header = new QPushButton(group.box);
    group.header->setFlat(true);
    group.header->setCheckable(true); // checked = unfolded
    group.header->setFont(textStyleFont(TextStyle::callout));
    group.header->setStyleSheet(QStringLiteral("text-align: left; padding: 2px 0px;"));
    v->addWidget(group.header);
    group.rows = new QWidget(group.box);
    group.rows->hide();
    v->addWidget(group.rows);
    // The position this group is about to take in groups_. The handler keeps the index and not a
    // reference, because later groups can make the vector move its elements.
    const std::size_t index = groups_.size();
    connect(group.header, &QPushButton::toggled, this, [this, index](bool open) {
        groups_[index].rows->setVisible(open);
        groups_[index].header->setIcon(
            symbolIcon(open ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right")));
    });
    // The button starts unchecked, so toggled has not fired and the folded arrow has to be set by
    // hand.
    group.header->setIcon(symbolIcon(QStringLiteral("chevron.right")));
    rows->addWidget(group.box);
    groups_.push_back(std::move(group));
    // Works on the element inside the vector: the local one has been moved from, and the codes
    // remembered in shown must persist between rebuilds.
    rebuildOmitGroup(groups_.back());
}

// Recreates all rows from the controller's current data, so a check box's state comes from the
// stored omissions and not from the click. A log type missing from either map counts as an empty
// list.
void ThresholdPanel::rebuildOmitGroup(OmitGroup& group) {
    const auto& top = controller_.topErrorCodes();
    const auto topIt = top.find(group.type);
    const std::vector<ErrorCodeFrequency> listed =
        topIt == top.end() ? std::vector<ErrorCodeFrequency>{} : topIt->second;
    const auto& omittedMap = controller_.thresholds().omittedErrorCodes;
    const auto oIt = omittedMap.find(group.type);
    const std::set<std::int64_t> omitted = oIt == omittedMap.end() ? std::set<std::int64_t>{} : oIt->second;

    // The listed codes, then codes omitted earlier that are not listed (so they
    // can be taken back), which keep their row while the panel is open.
    struct Row {
        std::int64_t code;
        QString label;
        QString count;
    };
    std::vector<Row> rows;
    std::set<std::int64_t> inList;
    const auto labelOf = [&](std::int64_t code, const QString& catalogue) {
        return group.type == LogType::event ? tr("Event %1").arg(code) : catalogue;
    };
    for (const ErrorCodeFrequency& f : listed) {
        rows.push_back({f.code, labelOf(f.code, f.label), QString::number(f.count)});
        inList.insert(f.code);
    }
    // This set only grows. With 100 and 401 listed and 500 omitted, the rows are 100, 401 and 500,
    // the last with a dash for its count. Taking 500 back leaves its row, now unchecked, so it can
    // be omitted again.
    group.shown.insert(omitted.begin(), omitted.end());
    for (std::int64_t code : group.shown)
        if (!inList.contains(code))
            rows.push_back({code, labelOf(code, fmErrorMessage(code).value_or(tr("Unknown"))),
                            QStringLiteral("\u2014")});

    // A group with neither listed nor remembered codes disappears with its header.
    group.box->setVisible(!rows.empty());
    // Omissions take precedence in the title: three listed codes give "(3 in data)", but once two
    // are omitted it reads "(2 omitted)".
    group.header->setText(omitted.empty() ? tr("Omit %1 (%2 in data)").arg(group.name).arg(listed.size())
                                          : tr("Omit %1 (%2 omitted)").arg(group.name).arg(omitted.size()));
    QPalette hp = group.header->palette();
    hp.setColor(QPalette::ButtonText, secondaryColor(hp));
    group.header->setPalette(hp);

    // A widget accepts a new layout only when it has none. Deleting the layout leaves the row
    // widgets alive, so the loop below removes them.
    delete group.rows->layout();
    // The pressed check box may be the one asking for this rebuild: its row goes later.
    for (QWidget* child : group.rows->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Deletion waits for the event loop, so the old row is hidden now to keep it from showing
        // under the new ones. Only direct children are handled, as a row takes its own children
        // with it.
        child->hide();
        child->deleteLater();
    }
    auto* v = new QVBoxLayout(group.rows);
    v->setContentsMargins(4, 0, 0, 0);
    v->setSpacing(2);
    const LogType type = group.type;
    for (const Row& r : rows) {
        auto* row = new QWidget(group.rows);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 2, 0, 2);
        h->setSpacing(8);
        const bool on = omitted.contains(r.code);
        auto* box = new QToolButton(row);
        box->setAutoRaise(true);
        box->setIcon(
            on ? symbolIcon(QStringLiteral("checkmark.square.fill"), paletteColor(SystemColor::orange))
               : symbolIcon(QStringLiteral("square"), secondaryColor(row->palette())));
        box->setCheckable(true);
        box->setChecked(on);
        box->setAccessibleName(tr("Omit %1").arg(r.code));
        box->setObjectName(QStringLiteral("omit-%1-%2").arg(QString::fromLatin1(rawValue(type))).arg(r.code));
        // Copied because the row data ends with this call, while the click handler lives as long
        // as the button.
        const std::int64_t code = r.code;
        // clicked, unlike toggled, is not raised by setChecked(), so only a user's action changes
        // the omissions.
        connect(box, &QToolButton::clicked, this,
                [this, code, type] { controller_.toggleOmittedCode(code, type); });
        h->addWidget(box);
        auto* codeLabel = new QLabel(QString::number(r.code), row);
        codeLabel->setFont(monoFont(TextStyle::caption));
        codeLabel->setFixedWidth(40);
        h->addWidget(codeLabel);
        auto* label = styledLabel(r.label, TextStyle::caption, secondaryColor(row->palette()), row);
        // Ignoring the label's preferred width lets the row shrink below a long message, so it
        // cannot push the count out of the panel; the tooltip carries the full text.
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setOutsideToolTip(label, r.label);
        h->addWidget(label, 1);
        auto* count = new QLabel(r.count, row);
        count->setFont(monoFont(TextStyle::caption));
        QPalette cp = count->palette();
        cp.setColor(QPalette::WindowText, secondaryColor(cp));
        count->setPalette(cp);
        h->addWidget(count);
        v->addWidget(row);
    }
}

// Tests isHidden(), which reflects the box's own setting. isVisible() would be false for all
// groups while the panel itself is not on screen.
QStringList ThresholdPanel::omitGroupTitles() const {
    QStringList titles;
    for (const OmitGroup& g : groups_)
        if (!g.box->isHidden()) titles << g.header->text();
    return titles;
}

// Safe to repeat at any time: it reads from the controller and stores nothing.
void ThresholdPanel::sync() {
    for (const auto& s : syncs_)
        s();
    for (OmitGroup& g : groups_)
        rebuildOmitGroup(g);
    // Matches clamped fields to controls to borrow their label and number format, giving entries
    // such as "Outlier sigma 99.0σ → 10.0σ" if the upper bound were 10. The controls' order
    // decides the order of the entries, and a clamped field without a control is not mentioned.
    QStringList clamped;
    for (const ControlledField& f : fields_)
        for (const ClampedThreshold& c : controller_.clampedThresholds())
            if (f.field == c.field)
                clamped.append(
                    QStringLiteral("%1 %2 \u2192 %3").arg(f.label, f.text(c.stored), f.text(c.used)));
    clamped_->setText(clamped.isEmpty() ? QString()
                                        : tr("Stored values outside their range are used at the nearest "
                                             "bound: %1.")
                                              .arg(clamped.join(QStringLiteral("; "))));
    // Hidden when there is nothing to say, so that the layout gives the empty label no space; the
    // save error below is treated the same way.
    clamped_->setVisible(!clamped.isEmpty());
    const QString& error = controller_.thresholdsSaveError();
    setOutsideText(
        saveError_,
        error.isEmpty()
            ? QString()
            : tr("The thresholds are in use until you quit, but could not be saved: %1").arg(error));
    saveError_->setVisible(!error.isEmpty());
}

} // namespace quorvane

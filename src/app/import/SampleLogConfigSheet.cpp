/*
 * A dialog that lets the user pick a base volume and then has the store generate sample logs. The
 * picked volume is held in entriesPerType_, which the segment buttons and setEntriesPerType keep
 * in step with the checked segment. generate locks the controls, connects to the store's signals
 * and passes the volume on; from then on showProgress reads the store's progress, and the end of
 * parsing accepts the dialog. Width and height are corrected separately: fitPicker follows the
 * labels' font, fitHeight follows the wrapped description.
 */
#include "app/import/SampleLogConfigSheet.h"

#include "app/import/FileImportView.h"
#include "app/shell/ShellLook.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "sample/SampleGenerator.h"
#include "state/AppState.h"

#include <QButtonGroup>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvane {

namespace {

// A starting limit only: fitPicker goes beyond it when the labels need more.
constexpr int kPickerWidth = 420;

// A wrapped text narrower than its row (its maximum width): as tall as its
// lines are at the width it gets, not at the row's.
class BoundedWrapLabel : public QLabel {
public:
    using QLabel::QLabel;
    // In a row of 600 with a maximum of 400 the height is worked out for 400. Worked out for 600
    // it would count too few lines, and the text would be cut off.
    int heightForWidth(int width) const override {
        return QLabel::heightForWidth(std::min(width, maximumWidth()));
    }
};

} // namespace

SampleLogConfigSheet::SampleLogConfigSheet(AppState& appState, QWidget* parent)
    : QDialog(parent)
    , appState_(appState)
    , entriesPerType_(kDefaultSampleBaseCount) {
    setObjectName(QStringLiteral("sampleLogSheet"));
    setWindowTitle(tr("Generate Sample Logs"));
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(450);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(30, 30, 30, 30);
    column->setSpacing(20);

    auto* header = new QVBoxLayout();
    header->setSpacing(6);
    header->addWidget(makeSymbolLabel(QStringLiteral("dice"), systemColor(SystemColor::blue), 32, this), 0,
                      Qt::AlignHCenter);
    auto* title = new QLabel(tr("Generate Sample Logs"), this);
    styleLabel(title, TextStyle::title2, {}, QFont::Bold);
    header->addWidget(title, 0, Qt::AlignHCenter);
    column->addLayout(header);

    auto* description = new BoundedWrapLabel(
        tr("Generates all 13 log types with 14 days of correlated sample data, including "
           "performance spikes, schedule sessions, and script activity for demos."),
        this);
    styleLabel(description, TextStyle::callout, secondaryTextColor(this));
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignHCenter);
    description->setMaximumWidth(400);
    column->addWidget(description);

    auto* volume = new QVBoxLayout();
    volume->setSpacing(8);
    auto* volumeLabel = new QLabel(tr("Base volume"), this);
    styleLabel(volumeLabel, TextStyle::callout, {}, QFont::Medium);
    volume->addWidget(volumeLabel, 0, Qt::AlignHCenter);
    auto* hint = new QLabel(tr("Entry counts scale per log type to match real-world proportions"), this);
    styleLabel(hint, TextStyle::caption, secondaryTextColor(this));
    volume->addWidget(hint, 0, Qt::AlignHCenter);

    // A segmented picker: one exclusive button per base volume.
    picker_ = new QWidget(this);
    picker_->setObjectName(QStringLiteral("entriesPicker"));
    picker_->setAccessibleName(tr("Entries"));
    // Only the first segment draws a left border; the others rely on their neighbour's right one,
    // so that a single line stands between two segments. The id selectors depend on the object
    // names given in the loop below.
    picker_->setStyleSheet(QStringLiteral(
        "QPushButton { border: 1px solid palette(mid); border-left: none; padding: 4px 8px;"
        " background: palette(button); border-radius: 0; }"
        "QPushButton:checked { background: palette(highlight); color: palette(highlighted-text); }"
        "QPushButton:disabled { color: palette(dark); }"
        "QPushButton:checked:disabled { background: palette(mid); color: palette(base); }"
        "QPushButton#segment0 { border-left: 1px solid palette(mid);"
        " border-top-left-radius: 5px; border-bottom-left-radius: 5px; }"
        "QPushButton#segmentLast { border-top-right-radius: 5px; border-bottom-right-radius: 5px; }"));
    auto* segmentRow = new QHBoxLayout(picker_);
    segmentRow->setContentsMargins(0, 0, 0, 0);
    segmentRow->setSpacing(0);
    segments_ = new QButtonGroup(this);
    segments_->setExclusive(true);
    for (std::size_t i = 0; i < kSampleBaseCounts.size(); ++i) {
        const std::int64_t count = kSampleBaseCounts[i];
        auto* segment = new QPushButton(formatDecimal(count), picker_);
        segment->setObjectName(i == 0                              ? QStringLiteral("segment0")
                               : i + 1 == kSampleBaseCounts.size() ? QStringLiteral("segmentLast")
                                                                   : QStringLiteral("segment%1").arg(i));
        segment->setCheckable(true);
        segment->setMinimumHeight(26);
        // Compared with the default set in the initializer list, so the checked segment and
        // entriesPerType_ agree from the start.
        segment->setChecked(count == entriesPerType_);
        segment->setProperty("baseCount", static_cast<qlonglong>(count));
        // The button's id is its index in kSampleBaseCounts; the click handler and
        // setEntriesPerType both rely on this.
        segments_->addButton(segment, static_cast<int>(i));
        segmentRow->addWidget(segment);
    }
    // idClicked comes from clicks and not from setChecked, which is why setEntriesPerType stores
    // the count itself.
    connect(segments_, &QButtonGroup::idClicked, this,
            [this](int id) { entriesPerType_ = kSampleBaseCounts[static_cast<std::size_t>(id)]; });
    // Must follow the loop, because it measures the layout with its segments in place.
    fitPicker();
    volume->addWidget(picker_, 0, Qt::AlignHCenter);
    column->addLayout(volume);

    progressSection_ = new QWidget(this);
    progressSection_->setObjectName(QStringLiteral("sampleProgress"));
    auto* progress = new QVBoxLayout(progressSection_);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->setSpacing(6);
    progressBar_ = new QProgressBar(progressSection_);
    progressBar_->setTextVisible(false);
    progress->addWidget(progressBar_);
    progressLabel_ = new QLabel(progressSection_);
    styleLabel(progressLabel_, TextStyle::caption, secondaryTextColor(this));
    progress->addWidget(progressLabel_, 0, Qt::AlignHCenter);
    // A hidden widget takes no room in the layout, so the sheet stays compact until generate shows
    // it.
    progressSection_->hide();
    column->addWidget(progressSection_);

    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(16);
    buttons->addStretch(1);
    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setMinimumHeight(32);
    // Push buttons in a dialog are auto-default unless told otherwise, and Return could then press
    // this one.
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancelButton_);
    generateButton_ = new QPushButton(shellSymbol(QStringLiteral("play.fill")), tr("Generate"), this);
    generateButton_->setObjectName(QStringLiteral("generateButton"));
    generateButton_->setAutoDefault(false);
    makeProminent(generateButton_);
    connect(generateButton_, &QPushButton::clicked, this, &SampleLogConfigSheet::generate);
    buttons->addWidget(generateButton_);
    buttons->addStretch(1);
    column->addLayout(buttons);
}

// Labels that need 460 raise the limit to 460; labels that need 300 leave it at 420.
void SampleLogConfigSheet::fitPicker() {
    // At most 420 wide, yet never narrower than its labels: a segment
    // narrower than its figure cuts it at both ends ("00 00" of "100 000").
    picker_->setMaximumWidth(std::max(kPickerWidth, picker_->layout()->minimumSize().width()));
}

void SampleLogConfigSheet::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    // Another font changes the width of the figures, so the limit is worked out again.
    if (event->type() == QEvent::FontChange) fitPicker();
}

// Only ever makes the sheet taller, so a height the user has enlarged is kept. The resize leads
// back here through resizeEvent with the same width; once the height is enough nothing more is
// done, which ends the recursion.
void SampleLogConfigSheet::fitHeight() {
    const int needed = layout()->totalHeightForWidth(width());
    if (height() < needed) resize(width(), needed);
}

void SampleLogConfigSheet::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    fitHeight();
}

void SampleLogConfigSheet::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    fitHeight();
}

// A count that is not among the offered ones is ignored: the stored value and the checked segment
// both stay as they were.
void SampleLogConfigSheet::setEntriesPerType(std::int64_t count) {
    for (std::size_t i = 0; i < kSampleBaseCounts.size(); ++i) {
        if (kSampleBaseCounts[i] != count) continue;
        entriesPerType_ = count;
        segments_->button(static_cast<int>(i))->setChecked(true);
    }
}

void SampleLogConfigSheet::generate() {
    // A second call would connect the signals twice and ask the store for another run.
    if (generating_) return;
    generating_ = true;
    DataStore& store = appState_.data();
    // The store runs the generation on its own worker and owns the results;
    // this sheet only watches. Closing it early leaves the run untouched.
    connect(&store, &DataStore::parseProgressChanged, this, &SampleLogConfigSheet::showProgress);
    // Both connections are made before loadSampleData, so a signal sent during that call is not
    // missed. The sheet is the receiver, so they end when it is destroyed.
    connect(&store, &DataStore::parsingFinished, this, &QDialog::accept);
    picker_->setEnabled(false);
    generateButton_->setEnabled(false);
    // The button still calls reject, which now only closes the sheet, and its label says so.
    cancelButton_->setText(tr("Close"));
    progressSection_->show();
    // Comes after show, since the hidden section would not count towards the size.
    adjustSize(); // room for the progress
    appState_.loadSampleData(entriesPerType_);
    // Shows the state at once instead of leaving the bar blank until the store's first signal.
    showProgress();
}

// Reads the progress from the store and not from the signal, so generate can call it directly as
// well.
void SampleLogConfigSheet::showProgress() {
    const double progress = appState_.data().parseProgress();
    if (progress <= 0) {
        // Nothing is merged until every log is written and parsed.
        progressBar_->setRange(0, 0);
        progressLabel_->setText(tr("Generating sample logs\u2026"));
    } else {
        // Ends the busy display that the range of 0 to 0 gives. The progress is shown in
        // thousandths: 0.437 becomes 437, and a value above 1 is held at 1000.
        progressBar_->setRange(0, 1000);
        progressBar_->setValue(qRound(std::min(progress, 1.0) * 1000));
        progressLabel_->setText(tr("Adding sample logs\u2026"));
    }
}

} // namespace quorvane

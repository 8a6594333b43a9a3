/*
 * Supplies the building blocks of the Event log screen: collapsible cards with a painted header,
 * alert boxes and the list of error events. A click on a card's header leads to
 * SectionCard::setExpanded(), which updates the chevron, the content's visibility and then the
 * listeners. The header uses the same title measurement for its height and its painting, so the
 * space it asks for fits what it draws. The alert makers only word and fill a box; whether an
 * alert is due is the caller's decision.
 */
#include "views/event/EventLogSections.h"

#include "components/AlertBox.h"
#include "components/OutsideText.h"
#include "components/style/Palette.h"
#include "components/style/SymbolGlyphs.h"
#include "components/style/TextStyles.h"
#include "components/table/DataTableColumn.h"
#include "components/table/DataTableGrid.h"
#include "model/Formatting.h"
#include "model/Timestamps.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>
#include <cmath>

namespace quorvane {

namespace {

struct EventSectionText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::EventLogView)
};

constexpr int kChevronFrame = 13;
constexpr int kRowSpacing = 8;
constexpr int kPillHPadding = 6;
constexpr int kPillVPadding = 2;
// Limits for the details of an alert: at most five entries, each with up to 100 characters of its
// description.
constexpr int kDetailLength = 100;
constexpr std::size_t kDetailLines = 5;

QFont headlineFont(const QFont& base) {
    return textStyleFont(TextStyle::headline, base);
}
QFont sectionCaptionFont(const QFont& base) {
    return textStyleFont(TextStyle::caption, base);
}

// An Event description in two lines at most, the second ending in "…" when
// more is left; the tool tip holds it whole.
class TwoLineSample : public QLabel {
public:
    // The label's text is not set here, because the line breaks depend on a width that is known
    // only in resizeEvent().
    TwoLineSample(QString text, QWidget* parent)
        : QLabel(parent)
        , whole_(std::move(text)) {
        setOutsideToolTip(this, whole_);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The width hint is ignored, so a long description takes the room the row has left instead
        // of widening it.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // Without this, QLabel could take a description that looks like markup for rich text.
        setTextFormat(Qt::PlainText);
    }
    QSize sizeHint() const override {
        const QFontMetrics metrics(font());
        // Measures just the first 80 characters, which keeps the hint cheap for a very long
        // description, and reserves two lines.
        return {metrics.horizontalAdvance(whole_.left(80)), 2 * metrics.lineSpacing() + 2};
    }
    QSize minimumSizeHint() const override { return {40, QFontMetrics(font()).lineSpacing()}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override {
        // Breaks the text with the same call as resizeEvent(), so the height matches the lines
        // shown. With a line spacing of 14, one line asks for 16 pixels and two lines for 30.
        return static_cast<int>(tableCellLines(isolatedText(whole_), font(), width).size()) *
                   QFontMetrics(font()).lineSpacing() +
               2;
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        // Starts from the whole text each time, so words cut on a narrow row come back when it
        // widens.
        setText(tableCellLines(isolatedText(whole_), font(), contentsRect().width()).join(u'\n'));
    }
    void changeEvent(QEvent* event) override {
        QLabel::changeEvent(event);
        // Another font changes the line height and the breaks, so the layout has to ask for the
        // size again.
        if (event->type() == QEvent::FontChange) updateGeometry();
    }

private:
    QString whole_;
};

QStringList detailLines(const std::vector<EventLogEntry>& entries) {
    QStringList lines;
    for (std::size_t i = 0; i < entries.size() && i < kDetailLines; ++i)
        lines << eventAlertDetailLine(entries[i]);
    return lines;
}

} // namespace

// --- header -------------------------------------------------------------------

SectionHeaderButton::SectionHeaderButton(QString title, QWidget* parent)
    : QAbstractButton(parent)
    , title_(std::move(title)) {
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag layouts would not call heightForWidth(), and a wrapped title would get the
    // height of the plain hint.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // The title is painted and never set as the button's text, so assistive tools need it as the
    // accessible name.
    setAccessibleName(title_);
}

void SectionHeaderButton::setExpandedLook(bool expanded) {
    expanded_ = expanded;
    // Both chevrons use the same frame, so a repaint is enough and no new layout is needed.
    update();
}

void SectionHeaderButton::setTitle(const QString& title) {
    if (title == title_) return;
    title_ = title;
    setAccessibleName(title_);
    updateGeometry();
    update();
}

void SectionHeaderButton::setCount(std::optional<std::int64_t> count, QColor color) {
    // An empty optional removes the pill, while a count of 0 still shows one: the later tests ask
    // whether a count is present, not whether it is positive.
    count_ = count;
    color_ = std::move(color);
    updateGeometry();
    update();
}

QString SectionHeaderButton::pillText() const {
    return count_ ? formatDecimal(*count_) : QString();
}

// The width taken by everything but the title: 13 + 8 = 21 pixels without a count. A count text 20
// pixels wide adds 8 + 20 + 12, which makes 61.
int SectionHeaderButton::besideTitle() const {
    int width = kChevronFrame + kRowSpacing;
    if (count_)
        width += kRowSpacing + QFontMetrics(sectionCaptionFont(font())).horizontalAdvance(pillText()) +
                 2 * kPillHPadding;
    return width;
}

int SectionHeaderButton::titleRoom(int width) const {
    // Negative when the row is narrower than the chevron and the pill; titleBox() raises such a
    // room to 1.
    return width - besideTitle();
}

QRect SectionHeaderButton::titleBox(int room) const {
    // The huge height lets the title wrap onto as many lines as it needs, and a quarter of INT_MAX
    // leaves headroom in the rectangle's integer arithmetic.
    return QFontMetrics(headlineFont(font()))
        .boundingRect(QRect(0, 0, std::max(room, 1), INT_MAX / 4), Qt::AlignLeft | Qt::TextWordWrap, title_);
}

// Measured in fractions of a pixel, rounded up: a title 74.03 pixels wide
// in a room of 74 would wrap.
QSize SectionHeaderButton::sizeHint() const {
    const QFontMetricsF title(headlineFont(font()));
    const int width = static_cast<int>(std::ceil(title.horizontalAdvance(title_))) + besideTitle();
    return {width, heightForWidth(width)};
}

// Wrapping happens only between words, so the widest single word sets the smallest usable width.
// An empty title leaves just the room beside it.
QSize SectionHeaderButton::minimumSizeHint() const {
    const QFontMetricsF title(headlineFont(font()));
    double widest = 0;
    for (const QString& word : title_.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, title.horizontalAdvance(word));
    const int width = static_cast<int>(std::ceil(widest)) + besideTitle();
    return {width, heightForWidth(width)};
}

int SectionHeaderButton::heightForWidth(int width) const {
    const QFontMetrics caption(sectionCaptionFont(font()));
    // The taller of title and pill decides: a title 36 high and a caption 14 high give max(36, 18)
    // + 4 = 40.
    return std::max(titleBox(titleRoom(width)).height(), caption.height() + 2 * kPillVPadding) + 4;
}

void SectionHeaderButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF row = rect();
    const QFont caption = sectionCaptionFont(font());
    const double chevron = kChevronFrame;
    paintSymbol(painter,
                QRectF((kChevronFrame - chevron) / 2, (row.height() - chevron) / 2, chevron, chevron),
                expanded_ ? QStringLiteral("chevron.down") : QStringLiteral("chevron.right"),
                secondaryColor(palette()));
    double x = kChevronFrame + kRowSpacing;
    const QFont title = headlineFont(font());
    painter.setFont(title);
    painter.setPen(palette().color(QPalette::WindowText));
    // Wrapped between words where the row is too narrow for one line.
    const QRect box = titleBox(titleRoom(width()));
    // The extra pixel covers the rounding of the integer box; without it the last word could wrap
    // onto a line the height does not include.
    painter.drawText(QRectF(x, (row.height() - box.height()) / 2.0, box.width() + 1, box.height()),
                     Qt::AlignLeft | Qt::TextWordWrap, title_);
    // The pill follows the measured width of the title, not the room it was offered, so it stays
    // close to a short or wrapped one.
    x += box.width() + kRowSpacing;
    if (count_) {
        const QFontMetricsF fm(caption);
        // Centred in the row: with a row of 40 and a caption of 14 the pill starts at 13 - 2 = 11
        // and is 18 high, so it ends at 29.
        const QRectF pill(x, (row.height() - fm.height()) / 2 - kPillVPadding,
                          fm.horizontalAdvance(pillText()) + 2 * kPillHPadding,
                          fm.height() + 2 * kPillVPadding);
        QPainterPath capsule;
        capsule.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
        const QColor fill = withOpacity(color_, 0.12);
        painter.fillPath(capsule, fill);
        painter.setFont(caption);
        // The fill is mostly transparent, so the background shows through. The text colour is
        // adjusted against the tint over Base first and then over Window.
        painter.setPen(readableOn(readableOn(color_, composedOver(fill, palette().color(QPalette::Base))),
                                  composedOver(fill, palette().color(QPalette::Window))));
        painter.drawText(pill, Qt::AlignCenter, pillText());
    }
}

// --- card ---------------------------------------------------------------------

SectionCard::SectionCard(const QString& title, QWidget* parent)
    : CardPanel(parent)
    , header_(new SectionHeaderButton(title, this))
    , layout_(stack()) {
    // As tall as its content at the width it gets (wrapped lines run longer
    // on a narrow page than its preferred size holds).
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    layout_->setContentsMargins(16, 12, 16, 12);
    layout_->addWidget(header_);
    connect(header_, &QAbstractButton::clicked, this, &SectionCard::toggle);
}

void SectionCard::setContent(QWidget* content) {
    // Has to come before the delete, or passing the current content again would destroy the widget
    // being installed.
    if (content_ == content) return;
    // The card owns its content: the previous widget is gone after this call, and passing null
    // leaves the card with its header only.
    delete content_;
    content_ = content;
    if (content_) {
        content_->setParent(this);
        layout_->addWidget(content_);
    }
    updateContentVisibility();
}

void SectionCard::setExpanded(bool expanded) {
    if (expanded == expanded_) return;
    expanded_ = expanded;
    header_->setExpandedLook(expanded);
    updateContentVisibility();
    // Emitted last, so listeners find the header and the content already in their new state.
    emit expandedChanged(expanded);
}

void SectionCard::setContentAllowed(bool allowed) {
    // Separate from the expanded state, so a card whose content is disallowed for a while returns
    // to the state it had.
    contentAllowed_ = allowed;
    updateContentVisibility();
}

void SectionCard::updateContentVisibility() {
    // The one place where both flags meet, so the order of the setters does not matter and content
    // added to a collapsed card starts hidden.
    if (content_) content_->setVisible(expanded_ && contentAllowed_);
}

// --- alerts -------------------------------------------------------------------

QString eventAlertDetailLine(const EventLogEntry& entry) {
    // The first cut bounds how much of a very long description is converted, the second sets the
    // final length.
    return formatDateTime(entry.timestamp) + QStringLiteral(": ") +
           leadingCharacters(utf8Start(entry.description.view(), kDetailLength), kDetailLength);
}

// The headline counts every crash but the details stop at five, so eight crashes read as 8 above
// five lines.
AlertBox* makeCrashAlert(const EventSummary& summary, QWidget* parent) {
    return new AlertBox(
        EventSectionText::tr("Process Crashes Detected"),
        summary.crashes.size() == 1
            ? EventSectionText::tr("1 process crash found")
            : EventSectionText::tr("%1 process crashes found", nullptr,
                                   pluralFormCount(static_cast<std::int64_t>(summary.crashes.size())))
                  .arg(formatDecimal(static_cast<std::int64_t>(summary.crashes.size()))),
        AlertBox::AlertSeverity::critical, detailLines(summary.crashes), parent);
}

AlertBox* makeAbortAlert(const EventSummary& summary, QWidget* parent) {
    // Here %n does both jobs: tr() picks the plural form and inserts the number itself.
    return new AlertBox(EventSectionText::tr("Schedule Aborts"),
                        EventSectionText::tr("%n schedule abort(s) detected", nullptr,
                                             static_cast<int>(summary.aborts.size())),
                        AlertBox::AlertSeverity::critical, detailLines(summary.aborts), parent);
}

// The rule of three within two minutes is only quoted in the text; the decision arrives in
// clustered. If the rule changes, the wording has to change with it.
AlertBox* makeDisconnectAlert(std::size_t count, bool clustered, QWidget* parent) {
    const QString n = formatDecimal(static_cast<std::int64_t>(count));
    // The count picks the translation's plural form; it is written grouped.
    const int forms = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(count), INT_MAX));
    if (clustered)
        return new AlertBox(EventSectionText::tr("Client Disconnect Clustering Detected"),
                            EventSectionText::tr("%1 disconnect(s) found with 3+ occurring within a 2-minute "
                                                 "window, suggesting a server-side network issue.",
                                                 nullptr, forms)
                                .arg(n),
                            AlertBox::AlertSeverity::warning, std::nullopt, parent);
    return new AlertBox(
        EventSectionText::tr("Client Disconnects"),
        EventSectionText::tr("%1 disconnect(s) found with no clustering pattern. These appear "
                             "to be individual client issues.",
                             nullptr, forms)
            .arg(n),
        AlertBox::AlertSeverity::info, std::nullopt, parent);
}

// --- top error IDs ------------------------------------------------------------

ErrorEventList::ErrorEventList(const std::vector<ErrorEventCount>& rows, QWidget* parent)
    : QWidget(parent) {
    // Works in two passes: the first loops find the widest count and label, then the last loop
    // builds the rows with those fixed widths.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    const QFont caption = sectionCaptionFont(font());
    QFont semibold = caption;
    semibold.setWeight(QFont::DemiBold);
    QFont medium = caption;
    medium.setWeight(QFont::Medium);
    // The id column is 80 wide unless a translated "Event N" needs more; all
    // rows share the width so the counts line up.
    int labelWidth = 80;
    int countWidth = 50; // a count is never cut
    // Measured in the semibold font the labels use; the plain caption font could give a width that
    // cuts them.
    const QFontMetrics labelMetrics(semibold);
    for (const ErrorEventCount& row : rows)
        countWidth =
            std::max(countWidth, QFontMetrics(medium).horizontalAdvance(formatDecimal(row.count)) + 2);
    for (const ErrorEventCount& row : rows)
        labelWidth = std::max(labelWidth, labelMetrics.horizontalAdvance(EventSectionText::tr("Event ") +
                                                                         QString::number(row.eventId)) +
                                              2);
    for (const ErrorEventCount& row : rows) {
        const QStringList texts = {EventSectionText::tr("Event ") + QString::number(row.eventId),
                                   formatDecimal(row.count), row.sample};
        // Keeps the label, the formatted count and the whole sample of each row, in the order of
        // rows.
        texts_.push_back(texts);
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        auto* label = new QLabel(texts[0], this);
        label->setFont(semibold);
        label->setFixedWidth(labelWidth);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        auto* count = new QLabel(texts[1], this);
        count->setFont(medium);
        count->setFixedWidth(countWidth);
        count->setAlignment(Qt::AlignRight | Qt::AlignTop);
        QPalette red = count->palette();
        red.setColor(QPalette::WindowText, textColor(SystemColor::red, red));
        count->setPalette(red);
        // An Event description, as the log wrote it.
        auto* sample = new TwoLineSample(texts[2], this);
        sample->setFont(caption);
        QPalette secondary = sample->palette();
        secondary.setColor(QPalette::WindowText, secondaryColor(palette()));
        sample->setPalette(secondary);
        line->addWidget(label, 0, Qt::AlignTop);
        line->addWidget(count, 0, Qt::AlignTop);
        // The only stretching item, so the sample gets the width that the two fixed columns leave
        // over.
        line->addWidget(sample, 1);
        column->addLayout(line);
    }
}

} // namespace quorvane

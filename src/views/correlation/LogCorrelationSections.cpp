/*
 * Builds the widgets that show incidents and their findings on the log-correlation screen. The
 * make functions create a container, fill it from the model data they are given and return it
 * under the caller's parent, which then owns it together with its children. Most of them use
 * TintedPanel as that container and add their content through its stack(). The step label and the
 * incident row are buttons that paint themselves. Content is read once while a widget is built, so
 * changed data needs a new widget; only the step label has a state that is set later.
 */
#include "views/correlation/LogCorrelationSections.h"

#include "components/OutsideText.h"
#include "components/WrappedOutsideText.h"
#include "components/cards/AdaptiveGridLayout.h"
#include "components/cards/Badge.h"
#include "components/cards/FlowLayout.h"
#include "components/cards/StatCard.h"
#include "components/charts/ChartPaint.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "model/Formatting.h"
#include "views/correlation/LogCorrelationCharts.h"
#include "views/liveserver/ServerViewParts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <cmath>

namespace quorvane {

namespace {

// For the free functions here, which have no class tr() to call. The widget classes use their own
// tr() instead.
struct CorrelationViewText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::LogCorrelationView)
};

// Lines a key detail shows at most.
constexpr int kKeyDetailLines = 4;

// Turns a palette entry into a drawable colour. Log types need two steps, as in
// color(quorvane::color(t)): the qualified inner call finds the entry for the type, and this one
// resolves it.
QColor color(SystemColor c) {
    return paletteColor(c);
}

// Weight Normal means "leave it alone": the font then keeps whatever weight it came with, so this
// function cannot be used to make a bold style lighter.
QFont styleFont(TextStyle style, QFont::Weight weight = QFont::Normal, bool mono = false) {
    QFont f = textStyleFont(style);
    if (mono) {
        // The size is saved first because the fixed-width font replaces the whole font, including
        // the size the style had chosen.
        const double size = f.pointSizeF();
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        f.setPointSizeF(size);
    }
    if (weight != QFont::Normal) f.setWeight(weight);
    return f;
}

// A symbol and a text side by side, aligned at the top (recommendations, steps).
QWidget* symbolRow(const QString& symbol, const QColor& symbolColor, const QString& text, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    auto* icon = symbolLabel(symbol, symbolColor, 12, row);
    // Three pixels from above bring the small symbol down towards the middle of the first text
    // line.
    icon->setContentsMargins(0, 3, 0, 0);
    // Pinned to the top so that the symbol stays beside the first line when the text wraps onto
    // several.
    h->addWidget(icon, 0, Qt::AlignTop);
    auto* label = styledLabel(text, TextStyle::callout, QColor(), row);
    label->setWordWrap(true);
    h->addWidget(label, 1);
    return row;
}

} // namespace

QFrame* makeDivider(QWidget* parent) {
    auto* line = new QFrame(parent);
    // A plain shadow draws the line in the colour of the foreground role, which is what lets the
    // Mid role below take effect.
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    return line;
}

// --- panel --------------------------------------------------------------------------

TintedPanel::TintedPanel(QColor fill, QColor border, double radius, int padding, int spacing, QWidget* parent)
    : QWidget(parent)
    , fill_(fill)
    , border_(border)
    , radius_(radius) {
    // This layout is what stack() hands out, so it has to exist before anyone adds content.
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(padding, padding, padding, padding);
    v->setSpacing(spacing);
}

// The unchecked cast holds because the constructor installs a QVBoxLayout. Giving the panel
// another kind of layout would break every caller that adds to the stack.
QVBoxLayout* TintedPanel::stack() const {
    return static_cast<QVBoxLayout*>(layout());
}

void TintedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The one-pixel border is centred on the path, so the path is moved in by half a pixel. On a
    // panel 100 wide it runs from 0.5 to 99.5 and the stroke covers 0 to 100, with nothing cut off
    // at the edges.
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
    painter.fillPath(path, fill_);
    // Callers pass a default QColor() for "no border". Testing alpha alone would not catch it,
    // since an invalid colour still reports full opacity and would be drawn black.
    if (border_.isValid() && border_.alpha() > 0) {
        painter.setPen(QPen(border_, 1));
        painter.drawPath(path);
    }
}

// --- step label -----------------------------------------------------------------------

StepLabelButton::StepLabelButton(int number, const QString& title, QWidget* parent)
    : QAbstractButton(parent)
    , number_(number) {
    // The title is kept as the button's text; sizeHint() and paintEvent() both read it back
    // through text().
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(tr("Step %1").arg(number) + QStringLiteral(": ") + title);
    // Starts at step 1, which leaves the first label enabled and those of later steps disabled
    // until setCurrentStep moves on.
    setCurrentStep(1);
}

// A step can be clicked once it has been reached: at step 2 the labels 1 and 2 are enabled and 3
// is not.
void StepLabelButton::setCurrentStep(int step) {
    currentStep_ = step;
    setEnabled(step >= number_);
    // Needed even when the enabled state stays the same. Going from step 2 to 3, label 2 remains
    // enabled but changes from a number to a tick.
    update();
}

QSize StepLabelButton::sizeHint() const {
    const QFontMetrics small(styleFont(TextStyle::caption2));
    // Measured in the bolder weight although only the current step is drawn that way, so the label
    // keeps its width when the step changes.
    const QFontMetrics title(styleFont(TextStyle::callout, QFont::DemiBold));
    const int textWidth =
        std::max(small.horizontalAdvance(tr("Step %1").arg(number_)), title.horizontalAdvance(text()));
    // The circle (28) and the gap (6) make up the 34 at which paintEvent() starts the text, so the
    // two places must change together. A text 60 wide gives 96 in all, with 2 to spare at the end.
    return {28 + 6 + textWidth + 2, std::max(30, small.height() + title.height())};
}

// Draws one of three states. A finished step has a white tick on the accent colour, the current
// one a white number on the same colour, and a later one a muted number on a faded circle.
void StepLabelButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor accent = accentColor(palette());
    const QColor secondary = secondaryColor(palette());
    const QRectF circle(0, (height() - 28) / 2.0, 28, 28);
    const bool reached = number_ <= currentStep_;
    painter.setPen(Qt::NoPen);
    painter.setBrush(reached ? accent : withOpacity(secondary, 0.3));
    painter.drawEllipse(circle);
    if (number_ < currentStep_) {
        // Seven pixels off each side of the 28-pixel circle leave a 14-pixel square for the tick.
        symbolIcon(QStringLiteral("checkmark"), Qt::white)
            .paint(&painter, circle.adjusted(7, 7, -7, -7).toRect());
    } else {
        painter.setFont(styleFont(TextStyle::caption, QFont::Bold));
        painter.setPen(number_ == currentStep_ ? QColor(Qt::white) : secondary);
        painter.drawText(circle, Qt::AlignCenter, QString::number(number_));
    }
    const QFont small = styleFont(TextStyle::caption2);
    const QFont title =
        styleFont(TextStyle::callout, number_ == currentStep_ ? QFont::DemiBold : QFont::Normal);
    const QFontMetricsF sm(small), tm(title);
    // Centres the two text lines as one block: with a height of 40 and lines of 12 and 16, the
    // block starts at 6 and the title line at 18. The ascents are added below because drawText at
    // a point expects the baseline, not the top.
    const double top = (height() - sm.height() - tm.height()) / 2;
    painter.setFont(small);
    painter.setPen(secondary);
    painter.drawText(QPointF(34, top + sm.ascent()), tr("Step %1").arg(number_));
    painter.setFont(title);
    painter.setPen(number_ > currentStep_ ? secondary : palette().color(QPalette::WindowText));
    painter.drawText(QPointF(34, top + sm.height() + tm.ascent()), text());
}

// --- incident row --------------------------------------------------------------------------

IncidentRow::IncidentRow(const Incident& incident, QWidget* parent)
    : QAbstractButton(parent)
    , severity_(incident.severity) {
    setCursor(Qt::PointingHandCursor);
    // A button keeps at least its one-line width; the row gives way to the
    // page instead and its badges wrap (its height follows its width).
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    const QColor sevColor = color(severitySystemColor(incident.severity));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(12, 12, 12, 12);
    v->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->addWidget(symbolLabel(severitySymbol(incident.severity, true), sevColor, 16, this));
    const QString range = incidentTimeRangeText(incident.startTime, incident.endTime);
    header->addWidget(styledLabel(range, TextStyle::headline, QColor(), this));
    header->addStretch(1);
    // Just a label that looks like a link; the whole row is the button, so it needs no click
    // handling of its own.
    auto* select = styledLabel(tr("Select"), TextStyle::caption, QColor(), this);
    QFont f = select->font();
    f.setWeight(QFont::Medium);
    select->setFont(f);
    QPalette p = select->palette();
    // The accent is matched against Base because that is the colour paintEvent() fills the row
    // with.
    p.setColor(QPalette::WindowText, readableOn(accentColor(p), p.color(QPalette::Base)));
    select->setPalette(p);
    header->addWidget(select);
    v->addLayout(header);

    // The badges wrap onto more lines when an incident touches many logs.
    auto* badges = new FlowLayout(8, 6);
    // Records each text in badgeTexts_ before the badge is moved into its label; after the move
    // the text could no longer be relied on.
    const auto addBadge = [&](Badge badge) {
        badgeTexts_ << badge.text;
        badges->addWidget(new BadgeLabel(std::move(badge), this));
    };
    addBadge({displayName(incident.severity), sevColor, severitySymbol(incident.severity, true)});
    addBadge({incident.durationText(), secondaryColor(palette()), {}});
    addBadge({anomalyCountText(incident.anomalies.size()), color(SystemColor::orange), {}});
    // One badge per log type the incident touches, with that type's share of the anomalies in
    // parentheses. The anomalies are counted afresh for each type.
    for (LogType t : logTypesByName(incident.logTypes())) {
        const auto n = std::count_if(incident.anomalies.begin(), incident.anomalies.end(),
                                     [t](const Anomaly& a) { return a.logType == t; });
        addBadge({displayName(t) + QStringLiteral(" (") + formatDecimal(static_cast<std::int64_t>(n)) +
                      QLatin1Char(')'),
                  color(quorvane::color(t)),
                  {}});
    }
    v->addLayout(badges);

    auto* summary = styledLabel(incident.summaryText(), TextStyle::caption, secondaryColor(palette()), this);
    summary->setWordWrap(true);
    v->addWidget(summary);
    // Lets clicks on the labels and badges reach the row itself. findChildren sees only what
    // exists at this moment, so a child added after this loop would take the mouse events for
    // itself.
    for (QWidget* child : findChildren<QWidget*>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The button has no text() of its own to be announced by, so the time range stands in for it.
    setAccessibleName(range);
}

void IncidentRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The larger inset at the bottom makes room for the shadow. In a row 60 high the box ends at
    // 58.5 and the shadow, one pixel lower, at 59.5, still inside the widget.
    const QRectF box = QRectF(rect()).adjusted(1, 0.5, -1, -1.5);
    QPainterPath path;
    path.addRoundedRect(box, 8, 8);
    // Painted before the ground, which then covers all of it but the thin strip below.
    painter.fillPath(path.translated(0, 1), QColor(0, 0, 0, 20)); // the shadow below
    painter.fillPath(path, palette().color(QPalette::Base));
    // The stronger border is the row's only sign of keyboard focus, since this method replaces the
    // button's own painting.
    painter.setPen(QPen(withOpacity(color(severitySystemColor(severity_)), hasFocus() ? 0.8 : 0.3), 1));
    painter.drawPath(path);
}

// --- log block ------------------------------------------------------------------------------------

QWidget* makeLogTypeBlock(const IncidentLogBlock& of, std::shared_ptr<const AnomalyTableRows> rows,
                          QWidget* parent, AnomalyRowOpening opening) {
    // The block stacks a header with the anomaly count, a card for each anomaly type and the
    // table. One colour, that of the log type, runs through all of them.
    const LogType logType = of.logType;
    const QColor logColor = color(quorvane::color(logType));
    auto* block = new TintedPanel(withOpacity(logColor, 0.03), withOpacity(logColor, 0.2), 8, 12, 8, parent);
    // Named after the raw value, not the translated display name, so the name stays the same in
    // every language.
    block->setObjectName(QStringLiteral("logBlock-") + QString::fromLatin1(rawValue(logType)));
    auto* header = new QHBoxLayout;
    header->addWidget(symbolLabel(iconName(logType), logColor, 16, block));
    header->addWidget(styledLabel(displayName(logType), TextStyle::headline, QColor(), block));
    header->addWidget(new BadgeLabel({anomalyCountText(of.anomalyCount), logColor, {}, true}, block));
    header->addStretch(1);
    block->stack()->addLayout(header);

    // One card per type, ordered by the English names.
    auto* cards = new QWidget(block);
    // The cards are collected first because the grid needs its column width up front, and that is
    // known only once the last card has been measured.
    std::vector<StatCard*> made;
    // The columns as wide as the widest card's whole title: the grid wraps
    // to another row before it cuts one.
    int columnWidth = 140 + 2 * StatCard::kHalo;
    for (const auto& [t, n] : of.typeCounts) {
        auto* card = new StatCard(displayName(t), formatDecimal(static_cast<std::int64_t>(n)), cards);
        card->setIcon(iconName(t));
        card->setColor(logColor);
        columnWidth = std::max(columnWidth, card->minimumSizeHint().width());
        made.push_back(card);
    }
    auto* grid = new AdaptiveGridLayout(columnWidth, 8, 8, cards);
    for (StatCard* card : made)
        grid->addWidget(card);
    block->stack()->addWidget(cards);

    // A caller that already holds the prepared rows can share them; a null pointer makes the block
    // build its own from the given data.
    if (!rows) rows = std::make_shared<const AnomalyTableRows>(of.rows);
    block->stack()->addWidget(makeAnomalyTable(std::move(rows), block, std::move(opening)));
    return block;
}

// --- event sequence ----------------------------------------------------------------------------------

namespace {

// The dot of one event with the pieces of line that join it to its neighbours. Each row draws its
// own halves, from the dot to the edge of the widget, and they meet where two rows touch.
class SequenceMarker : public QWidget {
public:
    SequenceMarker(QColor dot, QColor upper, QColor lower, bool hasUpper, bool hasLower, QWidget* parent)
        : QWidget(parent)
        , dot_(dot)
        , upper_(upper)
        , lower_(lower)
        , hasUpper_(hasUpper)
        , hasLower_(hasLower) {
        setFixedWidth(10);
        // Ten for the dot and at least 12 for each piece of line: 34 for an event in the middle,
        // 22 for the first or last of several, 10 for a single one.
        setMinimumHeight(10 + (hasUpper ? 12 : 0) + (hasLower ? 12 : 0));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const double cy = height() / 2.0;
        if (hasUpper_) painter.fillRect(QRectF(4, 0, 2, cy - 5), upper_);
        if (hasLower_) painter.fillRect(QRectF(4, cy + 5, 2, height() - cy - 5), lower_);
        painter.setPen(Qt::NoPen);
        painter.setBrush(dot_);
        painter.drawEllipse(QRectF(0, cy - 5, 10, 10));
    }

private:
    QColor dot_, upper_, lower_;
    bool hasUpper_, hasLower_;
};

} // namespace

QWidget* makeEventSequence(const std::vector<Anomaly>& events, QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    v->addWidget(styledLabel(CorrelationViewText::tr("Event Sequence"), TextStyle::headline, QColor(), box));
    // The panel's spacing is 0 on purpose: any gap between the rows would show as a break in the
    // line that joins the dots.
    auto* frame = new TintedPanel(box->palette().color(QPalette::Window).lighter(103),
                                  withOpacity(QColor(0, 0, 0), 0.08), 8, 12, 0, box);
    frame->setObjectName(QStringLiteral("eventSequence"));
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Anomaly& a = events[i];
        const QColor sev = color(severitySystemColor(a.severity));
        const QColor logColor = color(quorvane::color(a.logType));
        auto* row = new QWidget(frame);
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(12);
        // The first event has no line above and the last none below, so a single event is a bare
        // dot. The upper piece takes the event's own severity colour, the lower one a neutral
        // grey.
        h->addWidget(new SequenceMarker(sev, withOpacity(sev, 0.3),
                                        withOpacity(secondaryColor(row->palette()), 0.2), i > 0,
                                        i + 1 < events.size(), row));
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        // The breathing room between events lies inside the text column. As a margin of the row it
        // would shorten the marker and interrupt the line.
        text->setContentsMargins(0, 2, 0, 2);
        auto* title = new QHBoxLayout;
        title->addWidget(symbolLabel(iconName(a.anomalyType), logColor, 12, row));
        auto* name = styledLabel(displayName(a.anomalyType), TextStyle::callout, QColor(), row);
        QFont f = name->font();
        f.setWeight(QFont::Medium);
        name->setFont(f);
        title->addWidget(name);
        title->addWidget(new BadgeLabel({displayName(a.logType), logColor, {}}, row));
        title->addStretch(1);
        text->addLayout(title);
        text->addWidget(styledLabel(correlationTimestamp(a.timestamp), TextStyle::caption2,
                                    secondaryColor(row->palette()), row));
        h->addLayout(text, 1);
        frame->stack()->addWidget(row);
    }
    v->addWidget(frame);
    return box;
}

// --- findings ---------------------------------------------------------------------------------------------

QWidget* makePatternCard(const MatchedPattern& pattern, QWidget* parent) {
    // Severity colours the card as a whole; everything that is not critical is orange.
    const QColor sev =
        color(pattern.severity == PatternSeverity::critical ? SystemColor::red : SystemColor::orange);
    // Compares the untranslated value, as the badge text goes through localizedConfidence only for
    // display. Comparing the translated one would lose the green in other languages.
    const QColor confidence =
        color(pattern.confidence == QLatin1String("High") ? SystemColor::green : SystemColor::orange);
    auto* card = new TintedPanel(withOpacity(sev, 0.05), withOpacity(sev, 0.3), 8, 12, 8, parent);
    card->setObjectName(QStringLiteral("patternCard"));
    auto* header = new QHBoxLayout;
    header->addWidget(symbolLabel(QStringLiteral("lightbulb.fill"), color(SystemColor::yellow), 16, card));
    header->addWidget(styledLabel(pattern.title, TextStyle::headline, QColor(), card));
    header->addStretch(1);
    header->addWidget(new BadgeLabel(
        {CorrelationViewText::tr("Confidence: %1").arg(localizedConfidence(pattern.confidence)),
         confidence,
         {},
         true},
        card));
    card->stack()->addLayout(header);
    auto* description =
        styledLabel(pattern.description, TextStyle::callout, secondaryColor(card->palette()), card);
    description->setWordWrap(true);
    card->stack()->addWidget(description);
    auto* heading =
        styledLabel(CorrelationViewText::tr("Recommendations"), TextStyle::subheadline, QColor(), card);
    QFont f = heading->font();
    f.setWeight(QFont::DemiBold);
    heading->setFont(f);
    // Adds 4 to the panel's spacing of 8, so the heading stands 12 below the description and reads
    // as the start of a new part.
    heading->setContentsMargins(0, 4, 0, 0);
    card->stack()->addWidget(heading);
    for (const QString& r : pattern.recommendations)
        card->stack()->addWidget(
            symbolRow(QStringLiteral("arrow.right.circle"), accentColor(card->palette()), r, card));
    return card;
}

QWidget* makeKeyDetailsBox(const std::vector<KeyDetail>& details, QWidget* parent) {
    // Without details there is no box at all, so callers have to check for null before they add
    // the result to a layout.
    if (details.empty()) return nullptr;
    const QColor purple = color(SystemColor::purple);
    auto* box = new TintedPanel(withOpacity(purple, 0.03), withOpacity(purple, 0.2), 8, 12, 8, parent);
    box->setObjectName(QStringLiteral("keyDetails"));
    box->stack()->addWidget(
        styledLabel(CorrelationViewText::tr("Key Details"), TextStyle::headline, QColor(), box));
    auto* cards = new QWidget(box);
    auto* grid = new AdaptiveGridLayout(280, 8, 8, cards);
    for (const KeyDetail& d : details) {
        auto* card =
            new TintedPanel(withOpacity(secondaryColor(box->palette()), 0.05), QColor(), 6, 10, 4, cards);
        auto* label = styledLabel(d.label, TextStyle::caption, secondaryColor(card->palette()), card);
        QFont f = label->font();
        f.setWeight(QFont::DemiBold);
        label->setFont(f);
        card->stack()->addWidget(label);
        for (const QString& item : d.items) {
            // A client or script name may run to a million characters.
            auto* line = new WrappedOutsideTextLabel(item, kKeyDetailLines, card);
            line->setFont(textStyleFont(TextStyle::callout, card->font()));
            // Lets the reader select a value and copy it.
            line->setTextInteractionFlags(Qt::TextSelectableByMouse);
            card->stack()->addWidget(line);
        }
        // Cards side by side may be stretched to a common height; the spare room then goes below
        // the last line instead of spreading the lines apart.
        card->stack()->addStretch(1);
        grid->addWidget(card);
    }
    box->stack()->addWidget(cards);
    return box;
}

// Unlike the key details, this box is made even for an empty list and then shows just its heading,
// so it is up to the caller to leave it out.
QWidget* makeGeneralTroubleshootingBox(const QStringList& steps, QWidget* parent) {
    auto* box = new TintedPanel(withOpacity(color(SystemColor::blue), 0.05), QColor(), 8, 12, 8, parent);
    box->setObjectName(QStringLiteral("generalTroubleshooting"));
    box->stack()->addWidget(
        styledLabel(CorrelationViewText::tr("General Troubleshooting"), TextStyle::headline, QColor(), box));
    for (const QString& step : steps)
        box->stack()->addWidget(
            symbolRow(QStringLiteral("checkmark.circle"), color(SystemColor::green), step, box));
    return box;
}

} // namespace quorvane

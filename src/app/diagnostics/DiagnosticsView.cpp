/*
 * Shows the captured diagnostics as a filterable list and lets the user copy, mail or clear them.
 * Data flows one way: the capture signals a change, refresh() sorts and filters its entries, then
 * updates the counts, buttons, parser chips, list model and visible page. A chip click changes the
 * selected parser and runs the same refresh. Copying and mailing compute the visible entries
 * afresh, go through two replaceable service functions and report their outcome in the message
 * line under the header.
 */
#include "app/diagnostics/DiagnosticsView.h"

#include "app/diagnostics/DiagnosticEntryDelegate.h"
#include "app/diagnostics/DiagnosticsListModel.h"
#include "app/diagnostics/DiagnosticsReport.h"
#include "app/diagnostics/DiagnosticsStyle.h"
#include "app/diagnostics/ParserChip.h"
#include "components/ClipboardText.h"
#include "components/OutsideText.h"
#include "components/cards/FlowLayout.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/style/Icons.h"
#include "model/Formatting.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cmath>
#include <numbers>

namespace quorvane {

namespace {

namespace st = diagnosticsStyle;

constexpr int kEmptyIconSize = 40;

// The list with the screen's 20-point margin around its rows (the rows' own
// spacing supplies 4 of it).
class MarginListView : public QListView {
public:
    // The subclass is needed because setViewportMargins is protected in QAbstractScrollArea.
    // QListView puts its spacing around each item, so two neighbours are 4 + 4 = 8 apart and the
    // outer edge is 16 + 4 = 20.
    explicit MarginListView(QWidget* parent)
        : QListView(parent) {
        setSpacing(4); // 8 between rows
        setViewportMargins(16, 16, 16, 16);
    }
};

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* styledLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    setOutsideText(label, text);
    label->setFont(font);
    label->setStyleSheet(st::colorStyle(color));
    return label;
}

QPixmap emptyStateIcon(const QColor& color, qreal dpr) {
    return st::tintedPixmap(symbolIcon(QStringLiteral("checkmark.seal")), kEmptyIconSize, color, dpr);
}

} // namespace

DiagnosticsView::ReportServices DiagnosticsView::ReportServices::system() {
    // The order matters: the first function copies text and tells whether that worked, the second
    // opens a link.
    return {
        [](const QString& text) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            if (!clipboard) return false;
            // Emptied first, so that the same report left by an earlier copy does not pass the
            // read-back below when only the new write fails.
            clipboard->clear();
            setClipboardText(text);
            // Another program may hold the clipboard or the platform may refuse
            // it; only a read-back proves the report is there.
            return clipboard->text() == text;
        },
        [](const QUrl& url) { return QDesktopServices::openUrl(url); },
    };
}

DiagnosticsView::DiagnosticsView(WindowContext& context, QWidget* parent)
    : DiagnosticsView(context, ReportServices::system(), parent) {}

// The services are passed in so that the clipboard and the link opener can be replaced. capture_
// refers to the store's own live capture, not to a copy, so the store has to outlive this view.
DiagnosticsView::DiagnosticsView(WindowContext& context, ReportServices services, QWidget* parent)
    : QWidget(parent)
    , capture_(context.appState.data().diagnostics())
    , services_(std::move(services)) {
    setObjectName(QStringLiteral("diagnosticsView"));
    setWindowTitle(tr("Diagnostics"));

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    // Also creates countsLabel_ and the three buttons, which refresh() uses without a null check.
    root->addWidget(buildHeader());

    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName(QStringLiteral("reportMessage"));
    messageLabel_->setWordWrap(true);
    messageLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    messageLabel_->setContentsMargins(20, 0, 20, 12);
    messageLabel_->hide();
    root->addWidget(messageLabel_);
    root->addWidget(divider(this));

    // The chip row and its divider, shown while anything is captured.
    chipBar_ = new QWidget(this);
    chipBar_->setObjectName(QStringLiteral("parserChips"));
    auto* chipBarLayout = new QVBoxLayout(chipBar_);
    chipBarLayout->setContentsMargins(0, 0, 0, 0);
    chipBarLayout->setSpacing(0);
    chipScroll_ = new QScrollArea(chipBar_);
    chipScroll_->setFrameShape(QFrame::NoFrame);
    chipScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chipScroll_->setWidgetResizable(true);
    auto* chips = new QWidget(chipScroll_);
    chipLayout_ = new QHBoxLayout(chips);
    chipLayout_->setContentsMargins(20, 8, 20, 8);
    chipLayout_->setSpacing(8);
    // This stretch must stay the last item of the layout: rebuildChips() removes items until one
    // is left and inserts the new chips in front of it.
    chipLayout_->addStretch(1);
    chipScroll_->setWidget(chips);
    chipBarLayout->addWidget(chipScroll_);
    chipBarLayout->addWidget(divider(chipBar_));
    root->addWidget(chipBar_);

    // Has to exist before buildEmptyState() and the list, as both take it as their parent.
    body_ = new QStackedWidget(this);
    emptyState_ = buildEmptyState();
    body_->addWidget(emptyState_);

    model_ = new DiagnosticsListModel(this);
    list_ = new MarginListView(body_);
    showItemToolTipsAsText(list_);
    list_->setObjectName(QStringLiteral("diagnosticsList"));
    list_->setModel(model_);
    list_->setItemDelegate(new DiagnosticEntryDelegate(list_));
    list_->setFrameShape(QFrame::NoFrame);
    list_->viewport()->setBackgroundRole(QPalette::Window);
    // With the bar always present, the width for the rows does not depend on how many there are,
    // so wrapped lines do not reflow when the content outgrows the window.
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setResizeMode(QListView::Adjust);
    // Rows are laid out in batches with event handling in between, so a long list does not block
    // the window while wrapped heights are computed.
    list_->setLayoutMode(QListView::Batched);
    // Rows wrap to different heights, so the size of the first must not be reused for the others.
    list_->setUniformItemSizes(false);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Editing here means opening the delegate's read-only text box over the sample line.
    list_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed);
    auto* copyLine = new QAction(tr("Copy Line"), list_);
    copyLine->setShortcut(QKeySequence::Copy);
    // Limits the shortcut to when the list itself has the focus. While the text box of a row is
    // open, the copy key goes to that box and copies the selected part instead of the whole line.
    copyLine->setShortcutContext(Qt::WidgetShortcut);
    connect(copyLine, &QAction::triggered, this, &DiagnosticsView::copyLineOfCurrentRow);
    list_->addAction(copyLine);
    // Builds the context menu from the list's actions, so "Copy Line" added above appears there
    // without further code.
    list_->setContextMenuPolicy(Qt::ActionsContextMenu);
    body_->addWidget(list_);
    root->addWidget(body_, 1);

    connect(&capture_, &DiagnosticCapture::entriesChanged, this, [this] {
        // Emptied (capture switched off, the logs cleared): what was copied
        // or sent was of entries that are gone.
        if (capture_.entries().empty()) showMessage({}, false);
        refresh();
    });
    // Shows what was captured before this view existed. It has to come last, because refresh()
    // touches the header, chip bar, model and pages built above.
    refresh();
}

QWidget* DiagnosticsView::buildHeader() {
    auto* header = new QWidget(this);
    // The counts and actions go below the title where the two do not fit
    // side by side at their preferred widths; every text wraps between words
    // and the buttons onto more lines rather than widen the screen.
    auto* row = new ReflowRowLayout(ReflowRowLayout::SideBySideAt::preferredWidths, header);
    row->setContentsMargins(20, 20, 20, 20);
    row->setSpacing(16);

    const QPalette& pal = palette();
    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    auto* title = new QLabel(tr("Parser Unknowns"), header);
    title->setFont(st::titleFont(font()));
    title->setWordWrap(true);
    left->addWidget(title);
    auto* subtitle =
        styledLabel(tr("Log lines parsers could not fully interpret. Useful for reporting back so the "
                       "parser can be improved."),
                    st::calloutFont(font()), st::secondaryText(pal), header);
    subtitle->setWordWrap(true);
    left->addWidget(subtitle);
    left->addStretch(1);
    row->addLayout(left, 1);

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    // Starts empty; refresh() fills in the numbers.
    countsLabel_ = styledLabel(QString(), st::captionFont(font()), st::secondaryText(pal), header);
    countsLabel_->setObjectName(QStringLiteral("diagnosticsCounts"));
    auto* note =
        styledLabel(tr("Anonymization is best-effort — review before sending."), st::captionFont(font()),
                    readableOn(st::orange(), pal.color(QPalette::Window)), header);
    // Aligned by the labels themselves: a layout alignment would give them
    // their one-line width.
    for (QLabel* label : {countsLabel_, note}) {
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignRight);
        right->addWidget(label);
    }

    auto* buttons = new FlowLayout(8, 8);
    buttons->setTrailing(true);
    // Takes a member function of this class as the slot, so the three buttons differ only in text,
    // object name and action. The order of the calls below is the order in the layout.
    auto makeButton = [&](const QString& text, const char* name, void (DiagnosticsView::*slot)()) {
        auto* button = new QPushButton(text, header);
        button->setObjectName(QLatin1StringView(name));
        button->setFont(st::calloutFont(font()));
        button->setAttribute(Qt::WA_MacSmallSize);
        connect(button, &QPushButton::clicked, this, slot);
        buttons->addWidget(button);
        return button;
    };
    copyButton_ = makeButton(tr("Copy All"), "copyAllButton", &DiagnosticsView::copyReport);
    emailButton_ = makeButton(tr("Email to Developer"), "emailButton", &DiagnosticsView::emailReport);
    clearButton_ = makeButton(tr("Clear"), "clearButton", &DiagnosticsView::clearCaptured);
    right->addLayout(buttons);
    right->addStretch(1);
    row->addLayout(right);
    return header;
}

QWidget* DiagnosticsView::buildEmptyState() {
    auto* page = new QWidget(body_);
    page->setObjectName(QStringLiteral("emptyState"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(40, 40, 40, 40);
    column->setSpacing(12);
    column->addStretch(1);

    const QPalette& pal = palette();
    auto* icon = new QLabel(page);
    icon->setPixmap(emptyStateIcon(st::tertiaryText(pal), devicePixelRatioF()));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    auto* headline =
        styledLabel(tr("No captures yet"), st::headlineFont(font()), st::secondaryText(pal), page);
    column->addWidget(headline, 0, Qt::AlignHCenter);
    auto* hint = styledLabel(
        tr("Load a log file. Anything the instrumented parsers could not interpret will appear here."),
        st::calloutFont(font()), st::tertiaryText(pal), page);
    hint->setWordWrap(true);
    hint->setAlignment(Qt::AlignHCenter);
    // A layout item with an alignment is given its plain size hint (one line),
    // so the wrapped size is fixed up front.
    hint->setFixedSize(360, hint->heightForWidth(360));
    column->addWidget(hint, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return page;
}

void DiagnosticsView::setSelectedParser(const std::optional<QString>& parser) {
    // A click on the chip that is already selected ends here, so the message stays and the chips
    // are not rebuilt.
    if (selectedParser_ == parser) return;
    selectedParser_ = parser;
    showMessage({}, false); // what was copied no longer matches what is shown
    refresh();
}

// Reads the capture rather than the model, but through the same sort and filter as refresh(), so a
// report has the order and the selection that refresh() gives the list.
std::vector<DiagnosticEntry> DiagnosticsView::visibleEntries() const {
    return visibleDiagnostics(sortedDiagnostics(capture_.entries()), selectedParser_);
}

// Brings the whole screen in line with the capture and the selected parser. The chips get the
// unfiltered entries, while counts, buttons and list follow the filtered ones.
void DiagnosticsView::refresh() {
    const std::vector<DiagnosticEntry> sorted = sortedDiagnostics(capture_.entries());
    std::vector<DiagnosticEntry> visible = visibleDiagnostics(sorted, selectedParser_);

    // Distinct is the number of rows, total the sum of their counts: three entries seen 5, 2 and 1
    // times read "3 distinct • 8 total".
    countsLabel_->setText(tr("%1 distinct • %2 total")
                              .arg(formatDecimal(static_cast<std::int64_t>(visible.size())),
                                   formatDecimal(diagnosticsTotalCount(visible))));
    // Taken now because visible is moved into the model further down and must not be read after
    // that.
    const bool any = !visible.empty();
    copyButton_->setEnabled(any);
    emailButton_->setEnabled(any);
    clearButton_->setEnabled(any);

    // Depends on the unfiltered entries, so the chips stay within reach when the selected parser
    // has no entries and the user needs to pick another.
    chipBar_->setVisible(!sorted.empty());
    rebuildChips(sorted);

    model_->setEntries(std::move(visible));
    body_->setCurrentWidget(any ? static_cast<QWidget*>(list_) : emptyState_);
}

// Replaces the chips with one for all entries and one per parser name. Entries of parsers b, a and
// b give "All" with 3, then a with 1 and b with 2.
void DiagnosticsView::rebuildChips(const std::vector<DiagnosticEntry>& sorted) {
    // Old chips go later: the click that led here may still be running in one.
    while (chipLayout_->count() > 1) {
        QLayoutItem* item = chipLayout_->takeAt(0);
        if (QWidget* w = item->widget()) {
            // Hidden at once, as the deferred deletion leaves the old chip alive until control is
            // back in the event loop.
            w->hide();
            w->deleteLater();
        }
        // takeAt() hands the layout item to the caller. Deleting it frees only the item, not the
        // chip it held.
        delete item;
    }
    if (sorted.empty()) return;

    QWidget* host = chipLayout_->parentWidget();
    // Insert position, counted up from 0, which keeps the chips in call order and in front of the
    // stretch.
    int at = 0;
    auto addChip = [&](const QString& label, qsizetype count, const std::optional<QString>& parser) {
        // Compares two optionals: with no parser selected both are empty for "All", which marks
        // that chip, and a named chip is marked only when its name is the selected one.
        auto* chip = new ParserChip(label, count, selectedParser_ == parser, host);
        chip->setObjectName(parser ? QStringLiteral("parserChip:") + *parser
                                   : QStringLiteral("parserChip:All"));
        // parser is captured by value, since the chip outlives this call and the name it was built
        // from.
        connect(chip, &ParserChip::clicked, this, [this, parser] { setSelectedParser(parser); });
        chipLayout_->insertWidget(at++, chip, 0, Qt::AlignVCenter);
    };
    // Counts distinct entries, not how often they were seen, and so do the parser chips below.
    addChip(tr("All"), static_cast<qsizetype>(sorted.size()), std::nullopt);
    for (const QString& name : diagnosticParserNames(sorted))
        addChip(name, diagnosticsCountFor(sorted, name), name);
    // Both scroll bars are off, so the area has to be exactly as tall as the chips with their
    // margins. It is set after the chips are in place because their size decides the height.
    chipScroll_->setFixedHeight(chipLayout_->parentWidget()->sizeHint().height());
}

// Copies only the entries that pass the parser filter, in list order.
void DiagnosticsView::copyReport() {
    const auto visible = visibleEntries();
    if (visible.empty()) return;
    // A service function that is not set counts as a failed copy, so the user gets a message
    // either way.
    if (services_.copyText && services_.copyText(diagnosticsReportText(visible)))
        showMessage(tr("Report copied to the clipboard."), false);
    else
        showMessage(tr("The report could not be copied to the clipboard. Try again, or select the sample "
                       "lines and copy them yourself."),
                    true);
}

// Works in a fixed order: copy the report, build the link, open it. The later failure messages can
// say that the report is on the clipboard because a failed copy has already returned.
void DiagnosticsView::emailReport() {
    const auto visible = visibleEntries();
    if (visible.empty()) return;
    const QString address = kSupportAddress;
    // The e-mail asks the user to paste the report, so without the report on
    // the clipboard it would be an empty promise.
    if (!services_.copyText || !services_.copyText(diagnosticsReportText(visible))) {
        showMessage(tr("The report could not be copied to the clipboard, so no e-mail was opened. Try again, "
                       "or select the sample lines and copy them yourself."),
                    true);
        return;
    }
    // Only the fixed subject and body go into the link, so its length does not grow with the
    // number of entries. The limit is the default, kMaxMailtoLength.
    const MailtoLink link = makeMailtoLink(address, diagnosticsMailSubject(), diagnosticsMailBody());
    switch (link.problem) {
    case MailtoLink::Problem::tooLong:
        showMessage(
            tr("The e-mail is too long for a mail link. The report is on the clipboard: paste it into a "
               "message to %1.")
                .arg(address),
            true);
        return;
    case MailtoLink::Problem::invalid:
        showMessage(tr("The e-mail could not be prepared. The report is on the clipboard: paste it into a "
                       "message to %1.")
                        .arg(address),
                    true);
        return;
    case MailtoLink::Problem::none:
        break;
    }
    // A true result from the system's opener means that the link was handed over, not that a mail
    // was written or sent.
    if (!services_.openUrl || !services_.openUrl(link.url)) {
        showMessage(tr("No mail program could be opened. The report is on the clipboard: paste it into a "
                       "message to %1.")
                        .arg(address),
                    true);
        return;
    }
    showMessage(tr("Report copied to the clipboard. Paste it into the new e-mail to %1.").arg(address),
                false);
}

// Clears the whole capture, whatever parser is selected. The list is not touched here; it follows
// when the capture emits entriesChanged.
void DiagnosticsView::clearCaptured() {
    showMessage({}, false);
    capture_.clear();
}

// Runs for the copy shortcut and the context menu. It copies the sample line alone, without
// parser, reason or count, and does nothing when no row is current.
void DiagnosticsView::copyLineOfCurrentRow() {
    const QModelIndex index = list_->currentIndex();
    if (!index.isValid()) return;
    const QString line = index.data(DiagnosticsListModel::SampleRole).toString();
    if (services_.copyText && services_.copyText(line))
        showMessage(tr("Sample line copied to the clipboard."), false);
    else
        showMessage(tr("The sample line could not be copied to the clipboard."), true);
}

QString DiagnosticsView::message() const {
    return messageLabel_->text();
}

// Replaces the previous message; an empty text clears and hides the line. Failures are set apart
// by colour and a heavier font.
void DiagnosticsView::showMessage(const QString& text, bool failure) {
    // An empty text is never a failure, whatever the caller passes.
    messageIsFailure_ = failure && !text.isEmpty();
    setOutsideText(messageLabel_, text);
    messageLabel_->setStyleSheet(st::colorStyle(failure ? st::red() : st::secondaryText(palette())));
    messageLabel_->setFont(failure ? st::scaled(font(), 0.93, QFont::Medium) : st::calloutFont(font()));
    messageLabel_->setVisible(!text.isEmpty());
}

} // namespace quorvane

#include "views/assistant/AnalysisPanelView.h"

#include "ai/AIAssistantState.h"
#include "ai/PromptEstimate.h"
#include "components/ChatMessageViews.h"
#include "components/OutsideText.h"
#include "components/cards/ReflowRowLayout.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "state/AppState.h"
#include "state/PromptEstimateInputs.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvane {

namespace {

constexpr int kHeaderHeight = 52;
constexpr int kStateSymbolSize = 40;
constexpr int kScrollAnimationMs = 250;

QLabel* symbolLabel(const QString& symbol, const QColor& color, int size) {
    auto* label = new QLabel;
    label->setPixmap(symbolIcon(symbol, color).pixmap(size, size));
    label->setFixedSize(size, size);
    return label;
}

QLabel* textLabel(const QString& text, TextStyle style, QFont::Weight weight = QFont::Normal) {
    auto* label = new QLabel;
    setOutsideText(label, text);
    QFont font = textStyleFont(style);
    if (weight != QFont::Normal) font.setWeight(weight);
    label->setFont(font);
    return label;
}

void setTextColor(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

// The rounded box behind the size figures, in a faint fill of the text colour.
class FigureBox : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(path, withOpacity(palette().color(QPalette::WindowText), 0.06));
    }
};

// One row of the size figures: the label in the secondary colour on the left,
// the value in medium weight on the right, wrapped between its words when the
// pane is narrow, and below the label when not even its longest word fits
// beside it (a figure is never cut).
QWidget* figureRow(const QString& label, QLabel*& value) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("figureRow"));
    auto* layout = new ReflowRowLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* name = textLabel(label, TextStyle::subheadline);
    name->setObjectName(QStringLiteral("figureLabel"));
    name->setWordWrap(true);
    setTextColor(name, secondaryColor(name->palette()));
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(name, 0, Qt::AlignVCenter);
    value = textLabel(QString(), TextStyle::subheadline, QFont::Medium);
    value->setObjectName(QStringLiteral("figureValue"));
    value->setWordWrap(true);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(value, 1, Qt::AlignVCenter);
    return row;
}

// A vertical scroll area over `content`, as wide as the pane: what the
// content holds (an answer's longest word, say) never asks the pane, or the
// window, for more width; the texts wrap to it instead.
QScrollArea* scrollingArea(QWidget* content, QWidget* parent) {
    content->setMinimumWidth(1);
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidget(content);
    return area;
}

// A push button whose label goes onto more lines, broken between its words,
// where its row is too narrow for it on one line: a narrow pane at a large
// font shows the whole label on two lines rather than cutting it.
class WrappingButton : public QPushButton {
public:
    explicit WrappingButton(const QString& text)
        : QPushButton(text)
        , label_(text) {}

    // Breaks the label for a row `room` pixels wide.
    void fitTo(int room) {
        // What the button draws around its label: its padding and icon.
        int widest = 0;
        for (const QString& line : text().split(u'\n'))
            widest = std::max(widest, fontMetrics().horizontalAdvance(line));
        const int width = std::max(1, room - (sizeHint().width() - widest));
        QStringList lines;
        for (const QString& word : label_.split(u' ', Qt::SkipEmptyParts)) {
            const QString joined = lines.isEmpty() ? word : lines.last() + u' ' + word;
            if (!lines.isEmpty() && fontMetrics().horizontalAdvance(joined) <= width)
                lines.last() = joined;
            else
                lines << word;
        }
        setText(lines.join(u'\n'));
    }

private:
    QString label_;
};

QWidget* adviceRow(const QString& symbol, const QString& text, const QColor& color) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* label = textLabel(text, TextStyle::subheadline);
    label->setWordWrap(true);
    setTextColor(label, color);
    const int size = QFontMetrics(label->font()).height();
    layout->addWidget(symbolLabel(symbol, color, size), 0, Qt::AlignTop);
    layout->addWidget(label, 1);
    return row;
}

} // namespace

AnalysisPanelView::AnalysisPanelView(AppState& appState, QWidget* parent)
    : AnalysisPanelView(appState, Estimator(), parent) {}

AnalysisPanelView::AnalysisPanelView(AppState& appState, Estimator estimator, QWidget* parent)
    : QWidget(parent)
    , appState_(appState) {
    if (estimator)
        reader_ = [estimator = std::move(estimator)](AppState& state) {
            return PromptEstimator::Reading{false, estimator(state)};
        };
    else
        reader_ = [](AppState& state) { return state.promptEstimator().current(); };
    setObjectName(QStringLiteral("analysisPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header());
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    column->addWidget(divider);
    remoteWarning_ = remoteWarning();
    column->addWidget(remoteWarning_);
    content_ = new QStackedWidget(this);
    tooLarge_ = tooLargeView();
    fits_ = fitsView();
    transcript_ = transcriptView();
    measuring_ = measuringView();
    content_->addWidget(transcript_);
    content_->addWidget(tooLarge_);
    content_->addWidget(fits_);
    content_->addWidget(measuring_);
    column->addWidget(content_, 1);

    AIAssistantState& ai = appState_.aiAssistant();
    connect(&ai, &AIAssistantState::contextOverflowChanged, this, &AnalysisPanelView::refreshState);
    onPromptEstimateInputsChanged(appState_, this, [this] { refreshState(); });
    connect(&appState_.promptEstimator(), &PromptEstimator::arrived, this, &AnalysisPanelView::refreshState);
    for (auto signal : {&AIAssistantState::selectedModelNameChanged,
                        &AIAssistantState::availableModelsChanged, &AIAssistantState::settingsChanged})
        connect(&ai, signal, this, &AnalysisPanelView::refreshRemoteWarning);
    connect(&ai, &AIAssistantState::selectedModelNameChanged, this, &AnalysisPanelView::relabel);
    connect(&ai, &AIAssistantState::messagesChanged, this, [this] {
        syncMessages();
        onMessageCountChanged();
    });
    connect(&ai, &AIAssistantState::isGeneratingChanged, this, &AnalysisPanelView::syncStreaming);
    connect(&ai, &AIAssistantState::awaitingReadChanged, this, &AnalysisPanelView::syncStreaming);
    connect(&ai, &AIAssistantState::waitingForPromptSizeChanged, this, &AnalysisPanelView::refreshState);
    connect(&ai, &AIAssistantState::streamingContentChanged, this,
            &AnalysisPanelView::onStreamingContentChanged);

    // What is there already is shown without scrolling.
    messageCount_ = ai.messages().size();
    syncMessages();
    syncStreaming();
    refreshRemoteWarning();
    refreshState();
}

AnalysisPanelView::~AnalysisPanelView() = default;

// --- parts ---

QWidget* AnalysisPanelView::header() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("analysisPanelHeader"));
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Window);
    bar->setFixedHeight(kHeaderHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 0, 12, 0);
    auto* title = textLabel(tr("AI Analysis"), TextStyle::headline);
    title->setObjectName(QStringLiteral("analysisPanelTitle"));
    const int size = QFontMetrics(title->font()).height();
    row->addWidget(
        symbolLabel(QStringLiteral("brain.head.profile"), paletteColor(SystemColor::purple), size));
    row->addWidget(title);
    row->addStretch(1);
    return bar;
}

QWidget* AnalysisPanelView::remoteWarning() {
    auto* banner = new QWidget(this);
    banner->setObjectName(QStringLiteral("remoteWarning"));
    banner->setAutoFillBackground(true);
    // The orange darkened just enough for white text to read at 4.5:1.
    QPalette palette = banner->palette();
    palette.setColor(QPalette::Window, readableOn(paletteColor(SystemColor::orange, false), Qt::white));
    palette.setColor(QPalette::WindowText, Qt::white);
    banner->setPalette(palette);
    auto* row = new QHBoxLayout(banner);
    row->setContentsMargins(12, 5, 12, 5);
    row->setSpacing(6);
    auto* text = textLabel(tr("Remote model — data leaves this Mac"), TextStyle::caption, QFont::DemiBold);
    text->setObjectName(QStringLiteral("remoteWarningText"));
    text->setWordWrap(true);
    const int size = QFontMetrics(text->font()).height();
    row->addWidget(symbolLabel(QStringLiteral("cloud.fill"), Qt::white, size), 0, Qt::AlignVCenter);
    row->addWidget(text, 1);
    return banner;
}

QWidget* AnalysisPanelView::sizeStateView(bool fits) {
    auto* page = new QWidget;
    auto* stack = new QVBoxLayout(page);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(16);
    const QColor symbolColor = paletteColor(fits ? SystemColor::green : SystemColor::orange);
    stack->addWidget(symbolLabel(fits ? QStringLiteral("checkmark.circle.fill")
                                      : QStringLiteral("exclamationmark.triangle.fill"),
                                 symbolColor, kStateSymbolSize),
                     0, Qt::AlignHCenter);
    auto* title = textLabel(fits ? tr("Dataset Fits!") : tr("Dataset Too Large for AI"), TextStyle::title3,
                            QFont::Bold);
    title->setObjectName(QStringLiteral("sizeStateTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    stack->addWidget(title);

    auto* box = new FigureBox;
    box->setObjectName(QStringLiteral("figureBox"));
    auto* figures = new QVBoxLayout(box);
    const int padding = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    figures->setContentsMargins(padding, padding, padding, padding);
    figures->setSpacing(8);
    QLabel** values = fits ? fitsValues_ : tooLargeValues_;
    figures->addWidget(figureRow(tr("Current dataset"), values[0]));
    figures->addWidget(figureRow(tr("Prompt budget"), values[1]));
    if (!fits) figures->addWidget(figureRow(tr("Over by"), values[2]));
    stack->addWidget(box);
    // Where the window the budget is half of came from.
    QLabel*& windowNote = windowNotes_[fits ? 1 : 0];
    windowNote = textLabel(QString(), TextStyle::caption);
    windowNote->setObjectName(QStringLiteral("windowSourceNote"));
    windowNote->setWordWrap(true);
    windowNote->setAlignment(Qt::AlignCenter);
    setTextColor(windowNote, secondaryColor(windowNote->palette()));
    stack->addWidget(windowNote);

    if (fits) {
        auto* run = new WrappingButton(tr("Run AI Analysis"));
        run->setObjectName(QStringLiteral("runAnalysisButton"));
        // Prominent, tinted purple, deep enough for white text to read at 4.5:1.
        const QColor purple = readableOn(paletteColor(SystemColor::purple, false), Qt::white);
        run->setIcon(symbolIcon(QStringLiteral("brain.head.profile"), Qt::white));
        run->setMinimumHeight(32);
        run->setStyleSheet(
            QStringLiteral(
                "QPushButton { background-color: %1; color: white; border: none; border-radius: 6px;"
                " padding: 6px 16px; font-weight: 600; }"
                "QPushButton:pressed { background-color: %2; }")
                .arg(purple.name(), purple.darker(120).name()));
        connect(run, &QPushButton::clicked, this, &AnalysisPanelView::runAnalysis);
        stack->addWidget(run, 0, Qt::AlignHCenter);
        // Its lines follow the page's width (the pane's, less the margins).
        page->installEventFilter(this);
        fitRunButton_ = [page, run, stack] {
            const QMargins margins = stack->contentsMargins();
            run->fitTo(page->width() - margins.left() - margins.right());
        };
    } else {
        const QColor secondary = secondaryColor(palette());
        auto* advice = new QVBoxLayout;
        advice->setSpacing(8);
        auto* lead = textLabel(tr("To reduce the dataset size:"), TextStyle::subheadline, QFont::Bold);
        lead->setWordWrap(true);
        setTextColor(lead, secondary);
        advice->addWidget(lead);
        advice->addWidget(
            adviceRow(QStringLiteral("calendar"), tr("Use a shorter date range (7d, 24h)"), secondary));
        advice->addWidget(
            adviceRow(QStringLiteral("cpu"), tr("Select a model with a larger context window"), secondary));
        stack->addLayout(advice);
    }
    stack->addStretch(1);
    return scrollingArea(page, this);
}

QWidget* AnalysisPanelView::tooLargeView() {
    QWidget* view = sizeStateView(false);
    view->setObjectName(QStringLiteral("tooLargeView"));
    return view;
}

QWidget* AnalysisPanelView::fitsView() {
    QWidget* view = sizeStateView(true);
    view->setObjectName(QStringLiteral("fitsView"));
    return view;
}

QWidget* AnalysisPanelView::measuringView() {
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("measuringView"));
    auto* stack = new QVBoxLayout(page);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(16);
    stack->addWidget(symbolLabel(QStringLiteral("hourglass"), secondaryColor(palette()), kStateSymbolSize), 0,
                     Qt::AlignHCenter);
    auto* title = textLabel(tr("Measuring the size of the data\u2026"), TextStyle::title3, QFont::Bold);
    title->setObjectName(QStringLiteral("measuringTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    stack->addWidget(title);
    auto* note = textLabel(tr("The analysis starts as soon as the size is known."), TextStyle::subheadline);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    setTextColor(note, secondaryColor(note->palette()));
    stack->addWidget(note);
    stack->addStretch(1);
    return scrollingArea(page, this);
}

QWidget* AnalysisPanelView::transcriptView() {
    transcriptContent_ = new QWidget;
    transcriptLayout_ = new QVBoxLayout(transcriptContent_);
    transcriptLayout_->setContentsMargins(12, 12, 12, 12);
    transcriptLayout_->setSpacing(12);
    transcriptLayout_->addStretch(1);
    transcriptArea_ = scrollingArea(transcriptContent_, this);
    transcriptArea_->setObjectName(QStringLiteral("transcriptView"));
    return transcriptArea_;
}

// --- state ---

std::optional<AnalysisPanelView::TokenEstimate> AnalysisPanelView::tokenEstimate() const {
    const PromptEstimator::Reading reading = reader_(appState_);
    if (reading.pending || !reading.tokens) return std::nullopt;
    return TokenEstimate{*reading.tokens, appState_.aiAssistant().promptTokenBudget()};
}

QString AnalysisPanelView::contextWindowText(const ContextWindow& window) {
    const QString tokens = tokenCountText(window.tokens);
    switch (window.source) {
    case WindowSource::server:
        return tr("Context window: %1 tokens, said by the server").arg(tokens);
    case WindowSource::user:
        return tr("Context window: %1 tokens, set by you").arg(tokens);
    case WindowSource::modelName:
    case WindowSource::notLoaded:
    case WindowSource::fallback:
        break;
    }
    return tr("Context window: %1 tokens, a guess: nothing is refused by it, and the answer is checked "
              "against what the server says it read")
        .arg(tokens);
}

void AnalysisPanelView::refreshState() {
    // Closed, the pane waits: it is brought up to date when it is shown.
    if (!isVisible()) return;
    State next = State::transcript;
    std::optional<TokenEstimate> figures;
    const AIAssistantState& ai = appState_.aiAssistant();
    if (ai.isWaitingForPromptSize() && !ai.contextOverflow()) {
        // Opened by an explain click while the size is measured: the click
        // is answered once it is known.
        next = State::measuring;
    } else if (ai.contextOverflow()) {
        const PromptEstimator::Reading reading = reader_(appState_);
        // Still being counted: what is shown stays until the count arrives.
        if (reading.pending) return;
        if (reading.tokens)
            figures = TokenEstimate{*reading.tokens, appState_.aiAssistant().promptTokenBudget()};
        if (figures) next = figures->estimate > figures->budget ? State::tooLarge : State::fits;
    }
    const QString tokens = tr(" tokens");
    // The rule as it is: a window of 999 tokens or less still gets 500.
    const QString budgetSuffix = tr(" tokens (half the context, at least 500)");
    if (next == State::tooLarge || next == State::fits)
        windowNotes_[next == State::fits ? 1 : 0]->setText(
            contextWindowText(appState_.aiAssistant().selectedModelContextWindow()));
    if (next == State::tooLarge) {
        tooLargeValues_[0]->setText(tokenCountText(figures->estimate) + tokens);
        tooLargeValues_[1]->setText(tokenCountText(figures->budget) + budgetSuffix);
        tooLargeValues_[2]->setText(tokenCountText(figures->estimate - figures->budget) + tokens);
    } else if (next == State::fits) {
        fitsValues_[0]->setText(tokenCountText(figures->estimate) + tokens);
        fitsValues_[1]->setText(tokenCountText(figures->budget) + budgetSuffix);
    }
    state_ = next;
    content_->setCurrentWidget(next == State::tooLarge    ? tooLarge_
                               : next == State::fits      ? fits_
                               : next == State::measuring ? measuring_
                                                          : transcript_);
}

void AnalysisPanelView::refreshRemoteWarning() {
    remoteWarning_->setVisible(appState_.aiAssistant().isSelectedModelRemote());
}

void AnalysisPanelView::runAnalysis() {
    AIAssistantState& ai = appState_.aiAssistant();
    ai.setContextOverflow(std::nullopt);
    QTimer::singleShot(0, &ai, [&ai, state = &appState_] {
        ai.analyzeCurrentView(*state, state->promptEstimator().currentPrompt());
    });
}

void AnalysisPanelView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refreshState();
}

// --- transcript ---

namespace {

// A note said of a message, above its text and under the sender, so that it
// is read before the text; in orange when it is a `warning`, else in the
// secondary colour.
void addNoteAbove(QWidget* message, const QString& note, const char* name, bool warning) {
    auto* mark = textLabel(note, TextStyle::caption);
    mark->setParent(message); // shown with the message
    mark->setObjectName(QLatin1StringView(name));
    mark->setWordWrap(true);
    setTextColor(mark,
                 warning ? textColor(SystemColor::orange, mark->palette()) : secondaryColor(mark->palette()));
    if (auto* column = qobject_cast<QVBoxLayout*>(message->layout())) column->insertWidget(1, mark);
}

} // namespace

void AnalysisPanelView::syncMessages() {
    const std::vector<ChatMessage>& messages = appState_.aiAssistant().messages();
    std::vector<const ChatMessage*> visible;
    for (const ChatMessage& m : messages)
        if (!m.isAutoQuestion) visible.push_back(&m);
    // Messages are only ever appended, removed from the end or all dropped:
    // keep the views of the common beginning and rebuild the rest.
    std::size_t kept = 0;
    while (kept < shown_.size() && kept < visible.size() && shown_[kept].first == visible[kept]->id)
        ++kept;
    for (std::size_t i = kept; i < shown_.size(); ++i) {
        transcriptLayout_->removeWidget(shown_[i].second);
        delete shown_[i].second;
    }
    shown_.resize(kept);
    const QString model = appState_.aiAssistant().selectedModelName().value_or(QString());
    for (std::size_t i = kept; i < visible.size(); ++i) {
        const ChatMessage& m = *visible[i];
        const MessageSender sender = m.role == ChatRole::user        ? MessageSender::user
                                     : m.role == ChatRole::assistant ? MessageSender::assistant
                                                                     : MessageSender::system;
        auto* view = new ChatMessageView(sender, m.content, false, model, transcriptContent_);
        view->setObjectName(QStringLiteral("chatMessage"));
        if (m.isUnfinished) {
            // Under the answer: it is only what arrived before the connection closed.
            auto* mark = textLabel(tr("Unfinished answer"), TextStyle::caption);
            mark->setParent(view); // shown with the message
            mark->setObjectName(QStringLiteral("unfinishedMark"));
            setTextColor(mark, textColor(SystemColor::orange, mark->palette()));
            view->layout()->addWidget(mark);
        }
        if (m.stoppedAtWindow || m.stoppedAtLimit) {
            // Under the answer: the window filled while the model wrote, or
            // the server's own length limit stopped it.
            auto* mark = textLabel(m.stoppedAtWindow ? ChatMessage::stoppedAtWindowNotice()
                                                     : ChatMessage::stoppedAtLimitNotice(),
                                   TextStyle::caption);
            mark->setParent(view); // shown with the message
            mark->setObjectName(QStringLiteral("stoppedAtWindowMark"));
            mark->setWordWrap(true);
            setTextColor(mark, textColor(SystemColor::orange, mark->palette()));
            view->layout()->addWidget(mark);
        }
        if (m.readFromPart) {
            // The server dropped part of the question: the answer is not
            // about all the data.
            addNoteAbove(view, m.readFromPart->notice(), "partReadMark", true);
        } else if (m.readNotTold) {
            // Nothing says the answer rests on all of it.
            addNoteAbove(view, ChatMessage::readNotToldNotice(), "readNotToldMark", false);
        }
        // A copy of the answer says all of it too.
        if (const QString note = m.readNote(); !note.isEmpty()) view->setCopyNote(note);
        // Before the streaming answer (if any) and the closing stretch.
        transcriptLayout_->insertWidget(static_cast<int>(i), view);
        shown_.emplace_back(m.id, view);
    }
}

void AnalysisPanelView::syncStreaming() {
    const AIAssistantState& ai = appState_.aiAssistant();
    if (ai.isGenerating() && !streaming_) {
        streaming_ = new StreamingMessageView(ai.selectedModelName().value_or(QString()), transcriptContent_);
        streaming_->setObjectName(QStringLiteral("streamingMessage"));
        transcriptLayout_->insertWidget(transcriptLayout_->count() - 1, streaming_);
        streaming_->setContent(ai.streamingContent());
        // It may yet be marked: a copy of it does not pass for a plain answer.
        streaming_->setCopyNote(ChatMessage::readNotKnownNotice());
    } else if (!ai.isGenerating() && streaming_) {
        transcriptLayout_->removeWidget(streaming_);
        delete streaming_;
        streaming_ = nullptr;
    }
    if (!streaming_) return;
    // A whole answer that waits for what the server read says so.
    auto* pending = streaming_->findChild<QLabel*>(QStringLiteral("readPendingMark"));
    if (ai.isAwaitingRead() && !pending)
        addNoteAbove(streaming_, ChatMessage::readNotKnownNotice(), "readPendingMark", false);
    else if (!ai.isAwaitingRead() && pending)
        delete pending;
}

bool AnalysisPanelView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && fitRunButton_) fitRunButton_();
    return QWidget::eventFilter(watched, event);
}

void AnalysisPanelView::relabel() {
    const QString model = appState_.aiAssistant().selectedModelName().value_or(QString());
    for (auto& [id, view] : shown_)
        view->setModelLabel(model);
    if (streaming_) streaming_->setModelLabel(model);
}

void AnalysisPanelView::onMessageCountChanged() {
    const std::vector<ChatMessage>& messages = appState_.aiAssistant().messages();
    if (messages.size() == messageCount_) return;
    messageCount_ = messages.size();
    if (messages.empty()) return;
    // The last message by its id; a hidden question has no view, so nothing moves.
    const QUuid last = messages.back().id;
    for (auto& [id, view] : shown_)
        if (id == last) scrollToBottomOf(view, true);
}

void AnalysisPanelView::onStreamingContentChanged() {
    const AIAssistantState& ai = appState_.aiAssistant();
    if (streaming_) streaming_->setContent(ai.streamingContent());
    if (ai.showChatPanel() && streaming_) scrollToBottomOf(streaming_, false);
}

void AnalysisPanelView::scrollToBottomOf(QWidget* item, bool animated) {
    // The new size of the transcript is known only after its layout has run.
    QTimer::singleShot(0, item, [this, item, animated] {
        transcriptLayout_->activate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QScrollBar* bar = transcriptArea_->verticalScrollBar();
        const int target = std::clamp(item->geometry().bottom() + 1 - transcriptArea_->viewport()->height(),
                                      bar->minimum(), bar->maximum());
        if (!animated) {
            bar->setValue(target);
            return;
        }
        auto* animation = new QPropertyAnimation(bar, "value", bar);
        animation->setDuration(kScrollAnimationMs);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        animation->setEndValue(target);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    });
}

} // namespace quorvane

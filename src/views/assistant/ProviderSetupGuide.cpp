/*
 * Builds two cards for a window without a working AI provider: a status box and a fixed setup
 * guide. The status box is driven by the assistant: each status change runs refresh(), which swaps
 * between a searching row and a not-found block and fills in the error text. The guide holds no
 * live state; its constructor lays out the options from top to bottom as it adds them. Clicks on
 * retry and on the connection buttons are passed on to whoever owns the cards, while the two
 * download buttons open the browser directly.
 */
#include "views/assistant/ProviderSetupGuide.h"

#include "ai/AIAssistantState.h"
#include "components/OutsideText.h"
#include "components/style/ButtonStyles.h"
#include "components/style/Palette.h"
#include "views/correlation/LogCorrelationSections.h"
#include "views/liveserver/ServerViewParts.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {

// Serves both the button's tooltip and its click, so the address shown on hover is the one that
// opens.
QUrl ollamaSite() {
    return QUrl(QStringLiteral("https://ollama.com"));
}

QUrl lmStudioSite() {
    return QUrl(QStringLiteral("https://lmstudio.ai"));
}

namespace {

// Hands back the label it was given, so it can be wrapped around a styledLabel call. Selectable
// text lets the user copy a command out of a setup step.
QLabel* wrapped(QLabel* label) {
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A small indeterminate activity indicator.
QProgressBar* activityIndicator(QWidget* parent) {
    auto* busy = new QProgressBar(parent);
    // An equal minimum and maximum of 0 puts QProgressBar into its busy mode; with a real range it
    // would stand at a fixed share.
    busy->setRange(0, 0);
    busy->setTextVisible(false);
    busy->setFixedSize(64, 8);
    return busy;
}

// The step's number in white on a purple circle, then its text.
QWidget* setupStep(int number, const QString& text, QWidget* parent) {
    // `parent` must not be null: the text colour below is read from its palette.
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    auto* badge = styledLabel(QLocale().toString(number), TextStyle::caption, Qt::white, row, QFont::Bold);
    badge->setAlignment(Qt::AlignCenter);
    // The radius of 10 in the style sheet is half this side, which makes the badge a circle;
    // change the two together.
    badge->setFixedSize(20, 20);
    // The circle dark enough that the white number reads on it.
    const QColor fill = readableOn(paletteColor(SystemColor::purple), Qt::white);
    badge->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: %1; border-radius: 10px; }").arg(fill.name()));
    // Top alignment keeps the number beside the first line when the text wraps; the label's
    // stretch gives it the rest of the width.
    layout->addWidget(badge, 0, Qt::AlignTop);
    auto* label = wrapped(styledLabel(text, TextStyle::callout, secondaryColor(parent->palette()), row));
    layout->addWidget(label, 1);
    return row;
}

} // namespace

NoProviderStatusBox::NoProviderStatusBox(AIAssistantState& assistant, QWidget* parent)
    : CardPanel(parent)
    , assistant_(assistant) {
    setObjectName(QStringLiteral("noProviderStatus"));
    QVBoxLayout* column = stack();
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(16);
    const QColor secondary = secondaryColor(palette());

    auto* symbol = symbolLabel(QStringLiteral("brain.head.profile"), secondary, 40, this);
    column->addWidget(symbol, 0, Qt::AlignHCenter);

    // The searching row and the not-found block share the column, and refresh() shows exactly one
    // of them.
    searching_ = new QWidget(this);
    auto* searchRow = new QHBoxLayout(searching_);
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->setSpacing(8);
    searchRow->addWidget(activityIndicator(searching_), 0, Qt::AlignVCenter);
    searchRow->addWidget(
        styledLabel(tr("Searching for AI providers..."), TextStyle::body, secondary, searching_));
    column->addWidget(searching_, 0, Qt::AlignHCenter);

    notFound_ = new QWidget(this);
    auto* found = new QVBoxLayout(notFound_);
    found->setContentsMargins(0, 0, 0, 0);
    found->setSpacing(16);
    auto* headline = styledLabel(tr("No AI Provider Found"), TextStyle::headline, {}, notFound_);
    headline->setAlignment(Qt::AlignHCenter);
    found->addWidget(headline);
    auto* message = wrapped(styledLabel(
        tr("Quorvane runs AI models 100% locally by default with Ollama or LM Studio — nothing leaves "
           "this computer. You can also connect your own custom or cloud endpoint (Option C below)."),
        TextStyle::callout, secondary, notFound_));
    message->setAlignment(Qt::AlignHCenter);
    found->addWidget(message);
    error_ = wrapped(styledLabel({}, TextStyle::caption, textColor(SystemColor::red, palette()), notFound_));
    error_->setObjectName(QStringLiteral("providerError"));
    error_->setTextFormat(Qt::PlainText); // a server's words, never markup
    error_->setAlignment(Qt::AlignHCenter);
    error_->setContentsMargins(16, 0, 16, 0);
    found->addWidget(error_);

    auto* buttons = new QVBoxLayout;
    buttons->setSpacing(12);
    retry_ = new QPushButton(tr("Retry Connection"), notFound_);
    makeProminent(retry_);
    buttons->addWidget(retry_, 0, Qt::AlignHCenter);
    auto* getRow = new QHBoxLayout;
    getRow->setSpacing(16);
    getRow->addStretch(1);
    auto* getOllama = new QPushButton(tr("Get Ollama"), notFound_);
    auto* getLMStudio = new QPushButton(tr("Get LM Studio"), notFound_);
    getOllama->setToolTip(ollamaSite().toString());
    getLMStudio->setToolTip(lmStudioSite().toString());
    getRow->addWidget(getOllama);
    getRow->addWidget(getLMStudio);
    getRow->addStretch(1);
    buttons->addLayout(getRow);
    connect_ = new QPushButton(tr("Connect a Custom or Cloud Model…"), notFound_);
    buttons->addWidget(connect_, 0, Qt::AlignHCenter);
    found->addLayout(buttons);
    column->addWidget(notFound_);

    connect(retry_, &QPushButton::clicked, this, &NoProviderStatusBox::retryRequested);
    connect(connect_, &QPushButton::clicked, this, &NoProviderStatusBox::connectionsRequested);
    connect(getOllama, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(ollamaSite()); });
    connect(getLMStudio, &QPushButton::clicked, this, [] { QDesktopServices::openUrl(lmStudioSite()); });
    connect(&assistant_, &AIAssistantState::statusChanged, this, &NoProviderStatusBox::refresh);
    // The signal reports only later changes, so the present status is applied here; without this
    // call both blocks would show until the next change.
    refresh();
}

// Asks isHidden() rather than isVisible(), so the answer follows what refresh() chose even while
// the box or its window is not on screen.
bool NoProviderStatusBox::isSearching() const {
    return !searching_->isHidden();
}

// Empty unless the last refresh() saw a failed status, since the label is hidden in every other
// case.
QString NoProviderStatusBox::errorText() const {
    return error_->isHidden() ? QString() : error_->text();
}

// Connecting shows the searching row; every other kind shows the not-found block, and an error
// adds its message. Going from an error to connecting therefore hides the block and also empties
// the message, so an old failure does not reappear with a later status.
void NoProviderStatusBox::refresh() {
    const AIConnectionStatus& status = assistant_.status();
    const bool searching = status.kind == AIConnectionStatus::Kind::connecting;
    searching_->setVisible(searching);
    notFound_->setVisible(!searching);
    const bool failed = status.kind == AIConnectionStatus::Kind::error;
    setOutsideText(error_, failed ? status.errorMessage : QString());
    error_->setVisible(failed);
}

SetupGuideBox::SetupGuideBox(QWidget* parent)
    : CardPanel(parent) {
    setObjectName(QStringLiteral("setupGuide"));
    QVBoxLayout* column = stack();
    column->setSpacing(16);
    column->addWidget(new SymbolTextLabel(QStringLiteral("list.number"), tr("Setup Guide"),
                                          TextStyle::headline, palette().color(QPalette::WindowText), this));
    // The letters are part of the titles, not counted. The status box's message refers to "Option
    // C below", so reordering or relettering the options means changing that text too.
    addOption(tr("Option A: Ollama"),
              {tr("Download and install Ollama from its web site, ollama.com"),
               tr("Open Terminal and run: ollama pull qwen2:7b"),
               tr("Ollama runs in the background — Quorvane connects automatically")});
    column->addWidget(makeDivider(this));
    addOption(tr("Option B: LM Studio"), {tr("Download and install LM Studio from its web site, lmstudio.ai"),
                                          tr("Download a model (e.g., Gemma 3 4B) and load it"),
                                          tr("Go to the Developer tab and click \"Start Server\"")});
    column->addWidget(makeDivider(this));
    addOption(
        tr("Option C: Custom or Cloud Endpoint"),
        {tr("Run a local tool on a custom port, point at a server on your network, or bring your own cloud "
            "API key (OpenAI, Gemini, and more)"),
         tr("Click \"Manage Connections\" to add the endpoint")});
    // Option C's last step quotes this button's label, so the two wordings belong together.
    manage_ = new QPushButton(tr("Manage Connections…"), this);
    manage_->setFont(textStyleFont(TextStyle::callout, font()));
    column->addWidget(manage_, 0, Qt::AlignLeft);
    connect(manage_, &QPushButton::clicked, this, &SetupGuideBox::connectionsRequested);
}

// Titles in the order addOption() received them, which is also their order on screen.
QStringList SetupGuideBox::optionTitles() const {
    return titles_;
}

// Appends to the end of the card, so the constructor's sequence of options, dividers and button is
// the layout. Numbering restarts at 1 for each option: the three steps of A get 1, 2, 3 and the
// two of C get 1, 2.
void SetupGuideBox::addOption(const QString& title, const QStringList& steps) {
    titles_ << title;
    auto* block = new QWidget(this);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(styledLabel(title, TextStyle::subheadline, {}, block, QFont::Medium));
    int number = 1;
    for (const QString& step : steps)
        column->addWidget(setupStep(number++, step, block));
    stack()->addWidget(block);
}

} // namespace quorvane

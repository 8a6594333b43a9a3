/*
 * Shows either the model page or the setup page, depending on whether the assistant has a provider
 * available. The view keeps no model state: user actions go to the assistant, and its signals run
 * the refresh methods that redraw the parts concerned. Connections are edited in a window-modal
 * sheet, and closing it starts a new probe of the providers. The refresh methods use widgets made
 * by the build methods, so all of these must exist before the first refresh. The read-only
 * accessors answer from the widgets themselves and so report what the page is set to show.
 */
#include "views/assistant/AIAssistantView.h"

#include "ai/AIAssistantState.h"
#include "ai/providers/ProviderCalls.h"
#include "components/OutsideText.h"
#include "components/cards/AdaptiveGridLayout.h"
#include "components/cards/CardPanel.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "model/store/DataStore.h"
#include "state/AppState.h"
#include "state/SettingsState.h"
#include "state/WindowContext.h"
#include "views/assistant/ContextWindowEditor.h"
#include "views/assistant/ProviderSetupGuide.h"
#include "views/correlation/LogCorrelationSections.h"
#include "views/liveserver/ServerViewParts.h"
#include "views/shared/ViewHeader.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvane {

namespace {

// The narrowest column of the connected providers.
constexpr int kProviderColumnWidth = 200;
// Beside a picker entry's model id: the id of the provider that lists it.
constexpr int kProviderRole = Qt::UserRole + 1;

// Returns the label it was given, so that the call can be wrapped around styledLabel() inside an
// addWidget() call.
QLabel* wrapped(QLabel* label) {
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A filled circle `size` pixels across.
QLabel* dot(const QColor& color, int size, QWidget* parent) {
    // The pixmap is made in device pixels and drawn in logical ones: a dot of size 8 at ratio 2 is
    // 16 by 16 pixels, yet is painted as 8 by 8. Without the ratio it would look blurred on a
    // high-density screen.
    const qreal ratio = parent->devicePixelRatioF();
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    // A new QPixmap holds undefined pixels, so the corners around the circle have to be cleared
    // first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(0, 0, size, size));
    // Painting has to be finished before the pixmap is handed to the label.
    painter.end();
    auto* label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setFixedSize(size, size);
    return label;
}

// A symbol beside a wrapping column on a rounded tint of `tint`.
struct TintedNote {
    TintedPanel* panel;
    QVBoxLayout* column;
    QColor background; // the tint over the panel's surroundings
};

// The caller fills the returned column with its own labels. The panel's tint is translucent, so
// the color the text really stands on is worked out by laying the tint over the base color;
// callers pass that result to readableOn() to choose a text color with enough contrast.
TintedNote tintedNote(const QString& symbol, const QColor& tint, double opacity, int padding, int symbolSize,
                      QWidget* parent) {
    const QColor fill = withOpacity(tint, opacity);
    auto* panel = new TintedPanel(fill, {}, 8, padding, 0, parent);
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    row->addWidget(symbolLabel(symbol, tint, symbolSize, panel), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    row->addLayout(column, 1);
    panel->stack()->addLayout(row);
    return {panel, column, composedOver(fill, parent->palette().color(QPalette::Base))};
}

// A small centered title over its value, used for the facts about the selected model.
QWidget* infoItem(const QString& label, const QString& value, QWidget* parent) {
    auto* item = new QWidget(parent);
    auto* column = new QVBoxLayout(item);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto* title = styledLabel(label, TextStyle::caption, tertiaryColor(parent->palette()), item);
    auto* text =
        styledLabel(value, TextStyle::callout, secondaryColor(parent->palette()), item, QFont::Medium);
    title->setAlignment(Qt::AlignHCenter);
    text->setAlignment(Qt::AlignHCenter);
    // What a server reports is shown as it came, never read as markup.
    text->setTextFormat(Qt::PlainText);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(title);
    column->addWidget(text);
    // Keeps the pair as one text, such as "Family=Llama", for modelDetails() to read back. The
    // explicit QString is needed where string concatenation is lazy, since a property cannot hold
    // the unfinished expression.
    item->setProperty("infoItem", QString(label + QLatin1Char('=') + value));
    return item;
}

// Symbols are sized by the height of the text beside them, so they grow along with the font.
int textStyleHeight(TextStyle style, const QWidget* widget) {
    return QFontMetrics(textStyleFont(style, widget->font())).height();
}

} // namespace

// Builds both pages, connects the signals and then fills everything once. The assistant and the
// settings are held by reference and must outlive the view.
AIAssistantView::AIAssistantView(WindowContext& context, ConnectionsScreen connectionsScreen, QWidget* parent)
    : QWidget(parent)
    , appState_(context.appState)
    , assistant_(context.appState.aiAssistant())
    , settings_(context.settings)
    , connectionsScreen_(std::move(connectionsScreen)) {
    setObjectName(QStringLiteral("aiAssistantView"));
    setWindowTitle(tr("AI Assistant"));
    ScreenPage page = addScreenPage(this);
    page.column->setContentsMargins(20, 20, 20, 20);
    page.column->setSpacing(20);

    auto* header = new QVBoxLayout;
    header->setSpacing(2);
    header->addWidget(styledLabel(tr("AI Assistant"), TextStyle::title, {}, page.content, QFont::Bold));
    header->addWidget(wrapped(styledLabel(
        tr("100% local by default — Ollama or LM Studio, or connect your own custom or cloud model"),
        TextStyle::body, secondaryColor(palette()), page.content)));
    page.column->addLayout(header);

    // Must be set before the two build methods run, because they use it as the parent of their
    // boxes.
    availablePage_ = new QWidget(page.content);
    auto* available = new QVBoxLayout(availablePage_);
    available->setContentsMargins(0, 0, 0, 0);
    available->setSpacing(20);
    available->addWidget(buildModelBox());
    available->addWidget(buildEnhancementsBox());
    page.column->addWidget(availablePage_);

    noProviderPage_ = new QWidget(page.content);
    auto* noProvider = new QVBoxLayout(noProviderPage_);
    noProvider->setContentsMargins(0, 0, 0, 0);
    noProvider->setSpacing(20);
    statusBox_ = new NoProviderStatusBox(assistant_, noProviderPage_);
    auto* guide = new SetupGuideBox(noProviderPage_);
    setupGuide_ = guide;
    noProvider->addWidget(statusBox_);
    noProvider->addWidget(guide);
    page.column->addWidget(noProviderPage_);
    // Takes up the spare height, so that the page shown stays at the top.
    page.column->addStretch(1);

    // The status box, the guide and the model box share refresh() and openConnections(), so a
    // retry or an opened sheet behaves the same from each place.
    connect(statusBox_, &NoProviderStatusBox::retryRequested, this, &AIAssistantView::refresh);
    connect(statusBox_, &NoProviderStatusBox::connectionsRequested, this, &AIAssistantView::openConnections);
    connect(guide, &SetupGuideBox::connectionsRequested, this, &AIAssistantView::openConnections);

    // The status decides which page is shown and also whether the first feature row counts as
    // available.
    connect(&assistant_, &AIAssistantState::statusChanged, this, [this] {
        refreshContent();
        refreshFeatures();
    });
    // The provider's display name is part of each picker entry and of the remote notice, so both
    // are redrawn together with the list of providers.
    connect(&assistant_, &AIAssistantState::connectedProvidersChanged, this, [this] {
        refreshProviders();
        refreshPicker();
        refreshPrivacy();
    });
    connect(&assistant_, &AIAssistantState::availableModelsChanged, this, [this] {
        refreshPicker();
        refreshPrivacy();
    });
    connect(&assistant_, &AIAssistantState::selectedModelNameChanged, this, [this] {
        refreshPicker();
        refreshPrivacy();
    });
    connect(&assistant_, &AIAssistantState::selectedModelDetailsChanged, this,
            &AIAssistantView::refreshDetails);
    // Changed settings or connections can alter whether the selected model counts as remote, or
    // the name shown for it, without another model being selected.
    connect(&assistant_, &AIAssistantState::settingsChanged, this, &AIAssistantView::refreshPrivacy);
    connect(&settings_, &SettingsState::aiConnectionsChanged, this, &AIAssistantView::refreshPrivacy);
    DataStore& store = appState_.data();
    // Two of the feature rows depend on which logs are loaded.
    connect(&store, &DataStore::logDataChanged, this, &AIAssistantView::refreshFeatures);
    connect(&store, &DataStore::dataVersionChanged, this, &AIAssistantView::refreshFeatures);

    // The signals tell only of later changes, so each part is filled once from the present state.
    refreshContent();
    refreshProviders();
    refreshPicker();
    refreshDetails();
    refreshPrivacy();
    refreshFeatures();
}

// Lays out, from top to bottom, the header, the providers, the picker, the model's details, the
// privacy notices, the note on model size and the caveat. What depends on the model is left empty
// here and filled by the refresh methods.
QWidget* AIAssistantView::buildModelBox() {
    auto* box = new CardPanel(availablePage_);
    box->setObjectName(QStringLiteral("modelBox"));
    QVBoxLayout* column = box->stack();
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(8);
    const QColor secondary = secondaryColor(palette());

    auto* headerRow = new QHBoxLayout;
    headerRow->setSpacing(8);
    headerRow->addWidget(new SymbolTextLabel(QStringLiteral("cpu"), tr("Model"), TextStyle::headline,
                                             palette().color(QPalette::WindowText), box));
    headerRow->addStretch(1);
    auto* refreshButton = new QToolButton(box);
    refreshButton->setObjectName(QStringLiteral("refreshProviders"));
    refreshButton->setIcon(symbolIcon(QStringLiteral("arrow.clockwise")));
    refreshButton->setAutoRaise(false);
    refreshButton->setToolTip(tr("Refresh providers and models"));
    refreshButton->setAccessibleName(tr("Refresh providers and models"));
    auto* manage = new QPushButton(tr("Manage Connections…"), box);
    manage->setObjectName(QStringLiteral("manageConnections"));
    manage->setFont(textStyleFont(TextStyle::callout, font()));
    manage->setToolTip(tr("Add or edit custom and cloud (API-key) endpoints"));
    headerRow->addWidget(refreshButton);
    headerRow->addWidget(manage);
    column->addLayout(headerRow);
    // The connected providers below, in as many columns as fit: any number of
    // connections stays within the page.
    providerDots_ = new AdaptiveGridLayout(kProviderColumnWidth, 12, 4);
    column->addLayout(providerDots_);
    connect(refreshButton, &QToolButton::clicked, this, &AIAssistantView::refresh);
    connect(manage, &QPushButton::clicked, this, &AIAssistantView::openConnections);

    picker_ = new QComboBox(box);
    picker_->setObjectName(QStringLiteral("modelPicker"));
    picker_->setAccessibleName(tr("Select Model"));
    picker_->setPlaceholderText(tr("Select Model"));
    picker_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Reserves room for at least 24 characters, so the picker does not shrink to a stub when the
    // model names are short.
    picker_->setMinimumContentsLength(24);
    column->addWidget(picker_, 0, Qt::AlignLeft);
    // Only a choice by the user emits activated, so an index set by refreshPicker() is not written
    // back to the assistant.
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        // The model is its id on the connection it is listed by.
        const QVariant id = picker_->itemData(index);
        const QVariant provider = picker_->itemData(index, kProviderRole);
        // An index without an entry yields an invalid id, which must not replace the selection.
        if (id.isValid()) assistant_.setSelectedModelName(id.toString(), provider.toString());
    });

    detailsRow_ = new QHBoxLayout;
    detailsRow_->setSpacing(16);
    // The editor is added first, yet ends up to the right of the details: refreshDetails() inserts
    // those from position 0 and pushes the editor along. The stretch after it keeps the row to the
    // left.
    contextEditor_ = new ContextWindowEditor(assistant_, box);
    detailsRow_->addWidget(contextEditor_, 0, Qt::AlignVCenter);
    detailsRow_->addStretch(1);
    column->addLayout(detailsRow_);

    // This notice and the remote one below share the same place in the box; refreshPrivacy() shows
    // at most one of them.
    localNotice_ = new QWidget(box);
    auto* local = new QHBoxLayout(localNotice_);
    local->setContentsMargins(0, 2, 0, 2);
    local->setSpacing(8);
    local->addWidget(symbolLabel(QStringLiteral("lock.fill"), textColor(SystemColor::green, palette()),
                                 textStyleHeight(TextStyle::caption, this), localNotice_));
    local->addWidget(styledLabel(tr("Local model — nothing leaves this computer."), TextStyle::caption,
                                 secondary, localNotice_));
    local->addStretch(1);
    column->addWidget(localNotice_);

    const QColor orange = paletteColor(SystemColor::orange);
    // The title and text colors below are chosen against remote.background, the orange tint as it
    // appears over the page, not against the pure orange.
    const TintedNote remote = tintedNote(QStringLiteral("cloud.fill"), orange, 0.12, 10,
                                         textStyleHeight(TextStyle::callout, this), box);
    remoteNotice_ = remote.panel;
    remoteNotice_->setObjectName(QStringLiteral("remoteNotice"));
    remote.column->addWidget(styledLabel(tr("Remote model — your data leaves this computer"),
                                         TextStyle::callout, readableOn(orange, remote.background),
                                         remoteNotice_, QFont::DemiBold));
    remoteText_ =
        wrapped(styledLabel({}, TextStyle::caption, readableOn(secondary, remote.background), remoteNotice_));
    // The text contains the provider's name, which may be one a user typed, so it must not be read
    // as markup.
    remoteText_->setTextFormat(Qt::PlainText);
    remoteText_->setObjectName(QStringLiteral("remoteNoticeText"));
    remote.column->addWidget(remoteText_);
    column->addWidget(remoteNotice_);

    // Kept in a member because refreshPrivacy() hides it for a remote model, where the memory of
    // this computer does not matter.
    sizeNote_ = wrapped(styledLabel(
        tr("Model size affects reliability: larger local models generally produce more accurate analysis, "
           "while "
           "very small ones are more likely to miss or invent details — so verify findings against the log. "
           "Larger models also need more memory and can lag on older machines. Pick what runs well on your "
           "hardware."),
        TextStyle::callout, secondary, box));
    column->addWidget(sizeNote_);
    column->addWidget(buildCaveat());
    return box;
}

// No refresh method touches this note, so it stands below local and remote models alike.
QWidget* AIAssistantView::buildCaveat() {
    const QColor blue = paletteColor(SystemColor::blue);
    const TintedNote caveat = tintedNote(QStringLiteral("info.circle.fill"), blue, 0.08, 12,
                                         textStyleHeight(TextStyle::callout, this), availablePage_);
    caveat.panel->setObjectName(QStringLiteral("caveatNote"));
    caveat.column->addWidget(wrapped(styledLabel(
        tr("LLMs can hallucinate, miss details, or misinterpret your data — and quality varies with model "
           "size, "
           "log content, and hardware. Verify any finding against the actual log entries before acting on "
           "it."),
        TextStyle::callout, readableOn(secondaryColor(palette()), caveat.background), caveat.panel)));
    return caveat.panel;
}

// The order of the rows is part of the logic: refreshFeatures() matches them by index with its
// list of conditions. A row added, removed or moved here needs the same change there.
QWidget* AIAssistantView::buildEnhancementsBox() {
    auto* box = new CardPanel(availablePage_);
    box->setObjectName(QStringLiteral("enhancementsBox"));
    QVBoxLayout* column = box->stack();
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    column->addWidget(new SymbolTextLabel(QStringLiteral("brain.head.profile"), tr("AI Enhancements"),
                                          TextStyle::headline, palette().color(QPalette::WindowText), box));
    column->addWidget(wrapped(styledLabel(
        tr("The AI analyzes your log data and reports key findings using the selected model. It is available "
           "on "
           "any view where the currently loaded and filtered data fits within the model's context window."),
        TextStyle::callout, secondaryColor(palette()), box)));
    column->addWidget(makeDivider(box));
    // The color travels as an int and is turned back into a SystemColor inside addFeatureRow().
    addFeatureRow(
        column, QStringLiteral("brain.head.profile"), int(SystemColor::purple), tr("Explain These Findings"),
        tr("A purple toolbar button appears on log views, the troubleshooter, and other screens. Click it "
           "to get a one-time AI analysis of your current data. If the filtered data does not fit in the "
           "model's context window, it opens the AI Analysis panel with the size of the data and the "
           "model's budget instead — try a narrower date filter or a model with a larger context window."));
    addFeatureRow(
        column, QStringLiteral("stethoscope"), int(SystemColor::blue), tr("Performance Troubleshooter"),
        tr("After drilling down to a specific client in Step 3, the AI can analyze bottlenecks, top "
           "operations, and provide targeted recommendations."));
    addFeatureRow(
        column, QStringLiteral("link"), int(SystemColor::orange), tr("Log Correlation"),
        tr("On Step 2 (Analysis), the AI receives the full incident timeline — every anomaly "
           "with timestamps, severities, metrics, and affected log types — to provide deeper root cause "
           "analysis."));
    return box;
}

// Adds one row and records its two state labels in features_. `column` must already belong to a
// widget, because the row takes its parent from there.
QWidget* AIAssistantView::addFeatureRow(QVBoxLayout* column, const QString& symbol, int color,
                                        const QString& title, const QString& description) {
    auto* parent = column->parentWidget();
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* icon =
        symbolLabel(symbol, paletteColor(SystemColor(color)), textStyleHeight(TextStyle::title3, this), row);
    auto* iconFrame = new QWidget(row);
    // A fixed width for the symbol's frame makes the titles of all rows start at the same place,
    // however wide each symbol is.
    iconFrame->setFixedWidth(28);
    auto* iconLayout = new QVBoxLayout(iconFrame);
    iconLayout->setContentsMargins(0, 0, 0, 0);
    iconLayout->addWidget(icon, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addWidget(iconFrame, 0, Qt::AlignTop);

    auto* lines = new QVBoxLayout;
    lines->setSpacing(4);
    auto* titleRow = new QHBoxLayout;
    titleRow->setSpacing(8);
    titleRow->addWidget(styledLabel(title, TextStyle::callout, {}, row, QFont::Medium), 0, Qt::AlignVCenter);

    Feature feature;
    feature.title = title;
    // "Available": white on a capsule of green dark enough to read it.
    const QColor green = readableOn(paletteColor(SystemColor::green), Qt::white);
    auto* badge = styledLabel(tr("Available"), TextStyle::caption2, Qt::white, row);
    // The radius is half the height, which gives the badge round ends: text 14 px high makes a
    // badge of 18 px with a radius of 9.
    const int height = textStyleHeight(TextStyle::caption2, this) + 4;
    badge->setFixedHeight(height);
    badge->setStyleSheet(QStringLiteral("QLabel { color: white; background: %1; border-radius: %2px; "
                                        "padding: 0px 6px; }")
                             .arg(green.name())
                             .arg(height / 2));
    feature.badge = badge;
    // Both labels sit in the same title row, and refreshFeatures() shows exactly one of them.
    feature.unavailable =
        styledLabel(tr("Load logs to enable"), TextStyle::caption2, secondaryColor(palette()), row);
    titleRow->addWidget(badge, 0, Qt::AlignVCenter);
    titleRow->addWidget(feature.unavailable, 0, Qt::AlignVCenter);
    titleRow->addStretch(1);
    lines->addLayout(titleRow);
    lines->addWidget(wrapped(styledLabel(description, TextStyle::caption, secondaryColor(palette()), row)));
    layout->addLayout(lines, 1);
    column->addWidget(row);
    // The position in this list is the index into the flags of refreshFeatures().
    features_.append(feature);
    return row;
}

// The two built-in ids have fixed names, so they are named correctly even while not connected.
// Another id is looked up among the connected providers, and one that is not found there reads
// "Custom".
QString AIAssistantView::providerDisplayName(const QString& provider) const {
    if (provider == QLatin1StringView("ollama")) return QStringLiteral("Ollama");
    if (provider == QLatin1StringView("lmstudio")) return QStringLiteral("LM Studio");
    for (const auto& connected : assistant_.connectedProviders())
        if (connected->id() == provider) return connected->displayName();
    return QStringLiteral("Custom");
}

QString AIAssistantView::modelLabel(const LLMModel& model) const {
    // A model without a size reads as its name, the dash and the provider
    // (one space either side of the dash, never two).
    const QString name = isolatedText(model.name);
    const QString provider = isolatedText(providerDisplayName(model.provider));
    // A model "llama3" with the size text "4.7 GB" on Ollama reads "llama3 (4.7 GB) — Ollama". The
    // values go into one arg() call, which fills all places in a single pass, so a "%2" inside a
    // model's name is left as it is.
    if (const std::optional<QString> size = model.formattedSize())
        return tr("%1 (%2) — %3").arg(name, *size, provider);
    return tr("%1 — %2").arg(name, provider);
}

// Sorts by the code points of the names, not by the rules of a language: "Zeta" comes before
// "alpha", because capital letters have lower code points.
QList<LLMModel> AIAssistantView::sortedModels(const QList<LLMModel>& models) {
    struct Keyed {
        // The key is worked out once per model rather than at each comparison.
        QList<uint> key;
        const LLMModel* model;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(std::size_t(models.size()));
    // Normalizing to form C makes an accented letter compare the same whether it arrives as one
    // character or as a letter plus a combining mark. The pointers refer to the caller's list,
    // which stays unchanged throughout this call.
    for (const LLMModel& model : models)
        keyed.push_back({model.name.normalized(QString::NormalizationForm_C).toUcs4(), &model});
    // A stable sort leaves models of the same name, such as one offered by two connections, in the
    // order the assistant lists them.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    QList<LLMModel> sorted;
    sorted.reserve(models.size());
    for (const Keyed& k : keyed)
        sorted.append(*k.model);
    return sorted;
}

// Only starts the probe; what it finds reaches the page through the assistant's signals.
void AIAssistantView::refresh() {
    assistant_.refreshProviders();
}

// Opens the sheet, or brings it to the front if it is open already, so there is never a second
// one. sheet_ is set exactly as long as a sheet is open.
void AIAssistantView::openConnections() {
    if (sheet_) {
        sheet_->raise();
        return;
    }
    auto* sheet = new QDialog(this);
    sheet->setObjectName(QStringLiteral("connectionsSheet"));
    sheet->setWindowTitle(tr("AI Connections"));
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setFixedSize(660, 620);
    // The dialog deletes itself once closed, so sheet_ has to be cleared in the handler of
    // finished below, or the next call would use a dialog that is gone.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    auto* column = new QVBoxLayout(sheet);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 12);
    header->addWidget(styledLabel(tr("AI Connections"), TextStyle::headline, {}, sheet));
    header->addStretch(1);
    auto* done = new QPushButton(tr("Done"), sheet);
    done->setObjectName(QStringLiteral("doneButton"));
    // Makes the Return key press this button.
    done->setDefault(true);
    header->addWidget(done);
    column->addLayout(header);
    column->addWidget(makeDivider(sheet));
    // The editing screen is supplied by the caller of the constructor. Without one the sheet has
    // only its header and the Done button.
    if (connectionsScreen_) column->addWidget(connectionsScreen_(settings_, sheet), 1);
    connect(done, &QPushButton::clicked, sheet, &QDialog::accept);
    // However the sheet goes away, the connections it changed are probed at once.
    connect(sheet, &QDialog::finished, this, [this] {
        sheet_ = nullptr;
        refresh();
    });
    sheet_ = sheet;
    // open() returns at once and does not wait for the sheet, so whatever must follow its closing
    // belongs in the handler of finished.
    sheet->open();
}

// Closes by way of accept(), as the Done button does, so the handler of finished runs and the
// providers are probed. Without an open sheet nothing happens.
void AIAssistantView::closeConnections() {
    if (sheet_) sheet_->accept();
}

// Asks isHidden() rather than isVisible(): the latter is also false while the window itself is not
// shown, whereas this reports the choice made by refreshContent(). The accessors below do the
// same.
bool AIAssistantView::showsModelContent() const {
    return !availablePage_->isHidden();
}

// The facts in the order shown, each as "label=value", read from the property that infoItem()
// sets.
QStringList AIAssistantView::modelDetails() const {
    QStringList shown;
    for (const QWidget* item : detailItems_)
        shown << item->property("infoItem").toString();
    return shown;
}

// `none` is the answer when both notices are hidden, which is the case without a selected model.
AIAssistantView::PrivacyNotice AIAssistantView::privacyNotice() const {
    if (!remoteNotice_->isHidden()) return PrivacyNotice::remote;
    if (!localNotice_->isHidden()) return PrivacyNotice::local;
    return PrivacyNotice::none;
}

QString AIAssistantView::remoteNoticeText() const {
    return remoteText_->text();
}

bool AIAssistantView::modelSizeNoteShown() const {
    return !sizeNote_->isHidden();
}

// The names shown under the header, read from the object names that refreshProviders() gives its
// items.
QStringList AIAssistantView::providerItems() const {
    QStringList names;
    for (int i = 0; i < providerDots_->count(); ++i)
        if (QWidget* item = providerDots_->itemAt(i)->widget()) names << item->objectName();
    return names;
}

// One text per row in the order of the box, such as "Log Correlation=Available". The part after
// the sign is the text of whichever label is not hidden.
QStringList AIAssistantView::featureAvailability() const {
    QStringList rows;
    for (const Feature& f : features_)
        rows << f.title + QLatin1Char('=') + (f.badge->isHidden() ? f.unavailable : f.badge)->text();
    return rows;
}

// Exactly one of the two pages is shown. Any status other than available, not only a failure,
// leads to the setup page.
void AIAssistantView::refreshContent() {
    const bool available = assistant_.status().kind == AIConnectionStatus::Kind::available;
    availablePage_->setVisible(available);
    noProviderPage_->setVisible(!available);
}

void AIAssistantView::refreshProviders() {
    // takeAt() returns null once the layout is empty, which ends the loop. A layout item does not
    // own its widget, so each of the two is deleted on its own.
    while (QLayoutItem* item = providerDots_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The picker's parent is the model box, which is also the right parent for the items of the
    // grid.
    QWidget* box = picker_->parentWidget();
    for (const QString& name : assistant_.connectedProviderNames()) {
        auto* item = new QWidget(box);
        item->setObjectName(name);
        auto* row = new QHBoxLayout(item);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        row->addWidget(dot(paletteColor(SystemColor::green), 8, item), 0, Qt::AlignVCenter);
        auto* label = styledLabel(name, TextStyle::caption, secondaryColor(palette()), item);
        label->setTextFormat(Qt::PlainText); // a connection's name as the user typed it
        label->setWordWrap(true);            // a long name takes a second line
        row->addWidget(label, 1);
        providerDots_->addWidget(item);
    }
}

// Rebuilds the entries from the assistant's models and selects the assistant's model again. An
// entry holds the model's id and, under kProviderRole, its provider.
void AIAssistantView::refreshPicker() {
    // Clearing and filling would otherwise report index changes for selections nobody made.
    const QSignalBlocker block(picker_);
    picker_->clear();
    for (const LLMModel& model : sortedModels(assistant_.availableModels())) {
        picker_->addItem(modelLabel(model), model.id);
        picker_->setItemData(picker_->count() - 1, model.provider, kProviderRole);
    }
    int current = -1;
    // Id and provider must both agree, because two connections can list the same model id. With
    // the id "m" on connections A and B and B's model selected, comparing the id alone would stop
    // at A's entry.
    if (const std::optional<LLMModel> selected = assistant_.selectedModel())
        for (int i = 0; i < picker_->count() && current < 0; ++i)
            if (picker_->itemData(i).toString() == selected->id &&
                picker_->itemData(i, kProviderRole).toString() == selected->provider)
                current = i;
    // When nothing matched the index stays -1, and the picker shows its placeholder "Select
    // Model".
    picker_->setCurrentIndex(current);
    picker_->setVisible(picker_->count() > 0);
}

// The facts are made anew each time, and one the assistant does not know is left out rather than
// shown empty.
void AIAssistantView::refreshDetails() {
    // Deleting a widget also takes it out of its layout, so detailsRow_ is left with the context
    // editor and the stretch. The list is cleared afterwards because its pointers are no longer
    // valid.
    for (QWidget* item : detailItems_)
        delete item;
    detailItems_.clear();
    QWidget* box = picker_->parentWidget();
    if (const auto& family = assistant_.selectedModelFamily())
        detailItems_ << infoItem(tr("Family"), providercalls::capitalizedWords(*family), box);
    if (const auto& parameters = assistant_.selectedModelParameterSize())
        detailItems_ << infoItem(tr("Parameters"), *parameters, box);
    if (const auto& quantization = assistant_.selectedModelQuantization())
        detailItems_ << infoItem(tr("Quantization"), *quantization, box);
    // Counts from the front of the row, so the items keep their order and stay before the editor:
    // with a family and a quantization only, they take positions 0 and 1 and the editor moves to
    // 2.
    int at = 0;
    for (QWidget* item : detailItems_)
        detailsRow_->insertWidget(at++, item, 0, Qt::AlignVCenter);
}

// A local model shows the local notice and the size note, a remote one shows only the remote
// notice, and without a model only the size note remains.
void AIAssistantView::refreshPrivacy() {
    const std::optional<LLMModel> model = assistant_.selectedModel();
    // Without a model this is false, so model->provider below is read only when a model exists.
    const bool remote = model && assistant_.isSelectedModelRemote();
    localNotice_->setVisible(model && !remote);
    remoteNotice_->setVisible(remote);
    sizeNote_->setVisible(!remote);
    remoteText_->setText(remote
                             ? tr("Running analysis sends your filtered log data to “%1”. Only use endpoints "
                                  "you trust.")
                                   .arg(providerDisplayName(model->provider))
                             : QString());
}

void AIAssistantView::refreshFeatures() {
    const DataStore& store = appState_.data();
    // One condition per feature row, in the order in which buildEnhancementsBox() adds them: a
    // provider is available, the troubleshooter can run, and at least two types of logs are
    // loaded, since a correlation needs something to compare.
    const bool flags[] = {
        assistant_.status().kind == AIConnectionStatus::Kind::available,
        store.canRunTroubleshooter(),
        store.loadedLogTypes().size() >= 2,
    };
    // The loop runs over the rows and indexes the flags, so there must never be more rows than
    // flags.
    for (qsizetype i = 0; i < features_.size(); ++i) {
        features_[i].badge->setVisible(flags[i]);
        features_[i].unavailable->setVisible(!flags[i]);
    }
}

} // namespace quorvane

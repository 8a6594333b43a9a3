/*
 * Offers one row per view for replacing the question put to the AI. Rows keep no state of their
 * own beyond the widgets: an edit goes through the owning view into the settings, and the
 * settings' change signal leads back to refresh(), which updates every row. An override exists
 * when its key is present, whatever its text, and that decides the badge and the buttons. Rows are
 * matched to views by position, so the order in which the constructor creates them and the order
 * in refresh() must agree.
 */
#include "app/settings/AIPromptsView.h"

#include "ai/AssistantPrompts.h"
#include "components/OutsideText.h"
#include "components/cards/Badge.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/LogType.h"
#include "state/SettingsState.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace quorvane {

// One screen's header (label, "customized" badge, buttons) and editor.
class PromptRow : public QWidget {
public:
    // The class has no Q_OBJECT, so its own tr() would use the context of QWidget; texts are
    // therefore translated explicitly in the context of AIPromptsView. The row keeps a reference
    // to the owner, whose content widget is its parent.
    PromptRow(AIPromptsView& owner, const ActiveView& view, QWidget* parent)
        : QWidget(parent)
        , view_(view) {
        // A view without a prompt key gets the bare prefix as its object name.
        setObjectName(QStringLiteral("promptRow:") + promptKey(view).value_or(QString()));
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        auto* header = new QHBoxLayout;
        // Created without a parent, like the other header widgets; they become children of the row
        // when the header is added to the column.
        auto* label = new QLabel(AIPromptsView::promptLabel(view));
        QFont labelFont = textStyleFont(TextStyle::subheadline);
        labelFont.setWeight(QFont::DemiBold);
        label->setFont(labelFont);
        header->addWidget(label);
        badge_ = new BadgeLabel(
            Badge{QCoreApplication::translate("AIPromptsView", "customized"), accentColor(palette()), {}});
        badge_->setObjectName(QStringLiteral("customizedBadge"));
        header->addWidget(badge_);
        header->addStretch(1);
        editDefault_ = new QPushButton(QCoreApplication::translate("AIPromptsView", "Edit Default"));
        reset_ = new QPushButton(QCoreApplication::translate("AIPromptsView", "Reset"));
        for (auto* button : {editDefault_, reset_}) {
            button->setFont(textStyleFont(TextStyle::footnote));
            header->addWidget(button);
        }
        column->addLayout(header);
        editor_ = new QPlainTextEdit;
        editor_->setFont(textStyleFont(TextStyle::callout));
        // Four lines of the question, never below 80 pixels; longer texts scroll.
        editor_->setFixedHeight(std::max(80, QFontMetrics(editor_->font()).lineSpacing() * 4 + 12));
        // Tab moves on to the next control instead of inserting a tab character, so the keyboard
        // can leave the editor.
        editor_->setTabChangesFocus(true);
        // With no override the editor is empty, and the built-in question shows through as the
        // placeholder.
        editor_->setPlaceholderText(defaultPromptForView(view));
        setReadablePlaceholder(*editor_);
        column->addWidget(editor_);
        // Runs on every change made by the user; refresh() blocks this signal when it sets the
        // text itself.
        connect(editor_, &QPlainTextEdit::textChanged, this,
                [&owner, this] { owner.setOverrideText(view_, editor_->toPlainText()); });
        // The new text is not set here. It comes back through the settings' change signal and
        // refresh().
        connect(editDefault_, &QPushButton::clicked, this, [&owner, this] { owner.editDefault(view_); });
        connect(reset_, &QPushButton::clicked, this, [&owner, this] { owner.resetPrompt(view_); });
    }

    // Shows the stored state: the badge and buttons by whether the key is
    // present, the editor's text when it differs from the stored override.
    void refresh(bool customized, const QString& text) {
        badge_->setVisible(customized);
        // Exactly one of the two buttons is enabled: there is either an override to reset or a
        // default to start from.
        editDefault_->setEnabled(!customized);
        reset_->setEnabled(customized);
        // While the user types, the stored text already equals the editor's. Setting it again
        // would move the cursor to the start and discard the undo history.
        if (editor_->toPlainText() != text) {
            // Without the blocker, setPlainText() would emit textChanged and write the text
            // straight back into the settings.
            const QSignalBlocker block(editor_);
            editor_->setPlainText(text);
        }
    }

private:
    // A copy, because the lists the views come from are gone once the owner's constructor ends.
    ActiveView view_;
    BadgeLabel* badge_ = nullptr;
    QPushButton* editDefault_ = nullptr;
    QPushButton* reset_ = nullptr;
    QPlainTextEdit* editor_ = nullptr;
};

namespace {

// Returned without a parent; the layout it is added to gives it one.
QLabel* secondaryLabel(const QString& text, TextStyle style) {
    auto* label = new QLabel;
    setOutsideText(label, text);
    label->setFont(textStyleFont(style));
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, secondaryColor(palette));
    label->setPalette(palette);
    return label;
}

} // namespace

// Creates all rows once. Later changes only refresh them, so rows_ keeps its size and order.
AIPromptsView::AIPromptsView(SettingsState& settings, QWidget* parent)
    : QScrollArea(parent)
    , settings_(settings) {
    setWidgetResizable(true);
    setMinimumSize(580, 480);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget;
    auto* stack = new QVBoxLayout(content);
    stack->setContentsMargins(20, 20, 20, 20);
    stack->setSpacing(20);
    stack->addWidget(secondaryLabel(
        tr("Customize the question the AI is asked when you click \"Explain These Findings\" on "
           "each view. Leave a field empty to use the built-in default. Click Reset to clear an "
           "override."),
        TextStyle::callout));
    QList<ActiveView> logViews;
    for (const LogType type : kAllLogTypes)
        logViews.append(ActiveView::log(type));
    // Appends to rows_ in the order of the calls, so the sequence of the two sections below is
    // part of what refresh() relies on.
    const auto addSection = [&](const QString& title, const QList<ActiveView>& views) {
        auto* section = new QVBoxLayout;
        section->setSpacing(12);
        section->addWidget(secondaryLabel(title, TextStyle::headline));
        for (const ActiveView& view : views) {
            auto* row = new PromptRow(*this, view, content);
            rows_.append(row);
            section->addWidget(row);
        }
        stack->addLayout(section);
    };
    addSection(tr("Analysis Views"), analysisViews());
    addSection(tr("Log Views"), logViews);
    stack->addStretch(1);
    setWidget(content);
    connect(&settings_, &SettingsState::customPromptsChanged, this, &AIPromptsView::refresh);
    // Fills the rows with the overrides that are already stored, before any change signal arrives.
    refresh();
}

// Serves both the first section and the start of the list in refresh(), so a view added here
// appears in both.
QList<ActiveView> AIPromptsView::analysisViews() {
    using Kind = ActiveView::Kind;
    return {ActiveView::of(Kind::overview), ActiveView::of(Kind::troubleshooter),
            ActiveView::of(Kind::logCorrelation), ActiveView::of(Kind::ganttChart)};
}

QString AIPromptsView::promptLabel(const ActiveView& view) {
    switch (view.kind) {
    case ActiveView::Kind::overview:
        return tr("Overview");
    case ActiveView::Kind::troubleshooter:
        return tr("Troubleshooter");
    case ActiveView::Kind::logCorrelation:
        return tr("Log Correlation");
    case ActiveView::Kind::ganttChart:
        return tr("Gantt Chart");
    // Every other kind is treated as a log view and named after its log type.
    default:
        return displayName(view.logType);
    }
}

// An empty result can mean that there is no override or that the view has no key.
QString AIPromptsView::overrideText(const ActiveView& view) const {
    return settings_.customPrompts().value(promptKey(view).value_or(QString()));
}

void AIPromptsView::setOverrideText(const ActiveView& view, const QString& text) {
    const auto key = promptKey(view);
    if (!key) return;
    // Works on a copy of the whole map and hands it back, which lets the settings announce the
    // change.
    CustomPrompts prompts = settings_.customPrompts();
    // Clearing the editor is thus the same as a reset: the key goes and the placeholder returns.
    if (text.isEmpty())
        prompts.remove(*key);
    else
        prompts.insert(*key, text);
    settings_.setCustomPrompts(prompts);
}

// Stores a copy of the built-in question, so the row counts as customized although the text is
// still the same.
void AIPromptsView::editDefault(const ActiveView& view) {
    setOverrideText(view, defaultPromptForView(view));
}

void AIPromptsView::resetPrompt(const ActiveView& view) {
    const auto key = promptKey(view);
    if (!key) return;
    CustomPrompts prompts = settings_.customPrompts();
    prompts.remove(*key);
    settings_.setCustomPrompts(prompts);
}

void AIPromptsView::refresh() {
    // Repeats the order of the constructor: rows 0 to 3 are the analysis views, and row 4 is the
    // first log type.
    QList<ActiveView> views = analysisViews();
    for (const LogType type : kAllLogTypes)
        views.append(ActiveView::log(type));
    const CustomPrompts& prompts = settings_.customPrompts();
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const QString key = promptKey(views[i]).value_or(QString());
        // Presence and text are passed separately, since value() alone returns an empty text for a
        // missing key.
        rows_[i]->refresh(prompts.contains(key), prompts.value(key));
    }
}

} // namespace quorvane

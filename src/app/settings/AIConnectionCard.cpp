/*
 * Shows one AI connection as a card in the settings: its name, a remote or local badge, its
 * address, a note for an unsaved record and a row for testing it. The constructor fills in
 * everything that follows from the connection; afterwards setResult and setSaved change the test
 * row and the note. The buttons only pass their clicks on as signals, so the card's owner has to
 * do the editing, deleting and testing and hand the test's progress and outcome back through
 * setResult.
 */
#include "app/settings/AIConnectionCard.h"

#include "app/settings/SymbolLabel.h"
#include "components/OutsideText.h"
#include "components/cards/Badge.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/DataTableToolbar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvane {

namespace {

QPushButton* smallButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setFont(textStyleFont(TextStyle::callout, parent->font()));
    // In a dialog push buttons are auto-default, so that Enter could press one of them, Delete
    // included; this turns it off.
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

} // namespace

AIConnectionCard::AIConnectionCard(const AIConnection& connection, QWidget* parent)
    : CardPanel(parent)
    , connection_(connection) {
    setObjectName(QStringLiteral("connectionCard"));
    QVBoxLayout* column = stack();
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    auto* header = new QHBoxLayout;
    header->setSpacing(8);
    name_ = new QLabel(connection.name.isEmpty() ? tr("Untitled") : connection.name, this);
    name_->setFont(textStyleFont(TextStyle::subheadline, font()));
    QFont nameFont = name_->font();
    nameFont.setWeight(QFont::DemiBold);
    name_->setFont(nameFont);
    // A label guesses the format of its text by default; as plain text, a name such as "<b>x</b>"
    // appears as it was typed.
    name_->setTextFormat(Qt::PlainText);
    header->addWidget(name_);
    const bool remote = connection.isRemote();
    badge_ = new BadgeLabel(
        Badge{remote ? tr("Remote") : tr("Local"),
              paletteColor(remote ? SystemColor::orange : SystemColor::green, isDarkPalette(palette())),
              remote ? QStringLiteral("cloud") : QStringLiteral("desktopcomputer")},
        this);
    // The name tells the two cases apart without relying on the translated badge text.
    badge_->setObjectName(remote ? QStringLiteral("remoteBadge") : QStringLiteral("localBadge"));
    header->addWidget(badge_);
    // Goes by the flag in the connection's record; the key itself is not read for this mark.
    if (connection.hasAPIKey) {
        auto* key = new QLabel(this);
        const int size = QFontMetrics(textStyleFont(TextStyle::caption2, font())).height();
        key->setPixmap(symbolIcon(QStringLiteral("key.fill"), secondaryColor(palette()))
                           .pixmap(QSize(size, size), devicePixelRatioF()));
        key->setToolTip(tr("An API key is saved for this connection"));
        keyMark_ = key;
        header->addWidget(key);
    }
    header->addStretch(1);
    edit_ = smallButton(tr("Edit"), this);
    header->addWidget(edit_);
    // This button shows an icon alone, so the tooltip and the accessible name have to say what it
    // does.
    delete_ = smallButton(QString(), this);
    delete_->setIcon(symbolIcon(QStringLiteral("trash"), textColor(SystemColor::red, palette())));
    delete_->setToolTip(tr("Delete"));
    delete_->setAccessibleName(tr("Delete"));
    header->addWidget(delete_);
    column->addLayout(header);

    auto* url = new QLabel(connection.baseURLString, this);
    QFont mono(QStringLiteral("monospace"));
    // If no family called "monospace" is found, the hint lets Qt choose another fixed-width font.
    mono.setStyleHint(QFont::Monospace);
    // Takes over the caption style's size, so the address matches the other small texts of the
    // card.
    mono.setPointSizeF(textStyleFont(TextStyle::caption, font()).pointSizeF());
    url->setFont(mono);
    url->setTextFormat(Qt::PlainText);
    // Lets the user select the address with the mouse and copy it.
    url->setTextInteractionFlags(Qt::TextSelectableByMouse);
    url->setStyleSheet(QStringLiteral("color: %1;").arg(secondaryColor(palette()).name()));
    url->setWordWrap(true);
    column->addWidget(url);

    unsaved_ = new SymbolLabel(
        QStringLiteral("exclamationmark.triangle.fill"), textColor(SystemColor::orange, palette()),
        tr("Not saved: in use until you quit."), textStyleFont(TextStyle::caption, font()), this);
    unsaved_->setObjectName(QStringLiteral("unsavedNote"));
    // Hidden from the start, so a card counts as saved until setSaved(false) is called.
    unsaved_->hide();
    column->addWidget(unsaved_);

    auto* testRow = new QHBoxLayout;
    testRow->setSpacing(8);
    test_ = smallButton(tr("Test Connection"), this);
    testRow->addWidget(test_);
    spinner_ = new BusySpinner(this);
    testRow->addWidget(spinner_);
    result_ =
        new SymbolLabel(QString(), QColor(), QString(), textStyleFont(TextStyle::caption, font()), this);
    result_->textLabel()->setTextFormat(Qt::PlainText);
    // While a result is shown it gets 100 of 101 parts of the spare width, room for a long failure
    // text. While it is hidden, the stretch after it takes the space and keeps the test button at
    // the near edge.
    testRow->addWidget(result_, 100);
    testRow->addStretch(1);
    column->addLayout(testRow);
    // Starts without a result, which hides both the spinner and the result text.
    setResult(std::nullopt);

    connect(edit_, &QPushButton::clicked, this, &AIConnectionCard::editRequested);
    connect(delete_, &QPushButton::clicked, this, &AIConnectionCard::deleteRequested);
    connect(test_, &QPushButton::clicked, this, &AIConnectionCard::testRequested);
}

// An empty result clears the row, testing shows the spinner with a text, and success or failure
// replaces the spinner with a symbol. Each call sets the whole row, so the states may follow one
// another in any order.
void AIConnectionCard::setResult(const std::optional<ConnectionTestResult>& result) {
    spinner_->setVisible(result && result->kind == ConnectionTestResult::Kind::testing);
    result_->setVisible(result.has_value());
    // Cleared before the kinds are told apart, or the reason of an earlier failure would stay as
    // the tooltip of a later success.
    result_->setToolTip(QString());
    // The old text stays in the hidden label, which is why resultText checks for hiding first.
    if (!result) return;
    switch (result->kind) {
    case ConnectionTestResult::Kind::testing:
        // No symbol here, as the spinner beside the text already marks the running test.
        result_->setSymbol(QString(), secondaryColor(palette()));
        result_->setText(tr("Testing\u2026"));
        break;
    case ConnectionTestResult::Kind::success:
        result_->setSymbol(QStringLiteral("checkmark.circle.fill"), textColor(SystemColor::green, palette()));
        // One model has a text of its own; other counts, 0 included, use the plural: "Connected —
        // 0 models".
        result_->setText(result->modelCount == 1 ? tr("Connected \u2014 1 model")
                                                 : tr("Connected \u2014 %1 models").arg(result->modelCount));
        break;
    case ConnectionTestResult::Kind::failure:
        result_->setSymbol(QStringLiteral("exclamationmark.triangle.fill"),
                           textColor(SystemColor::red, palette()));
        result_->setText(result->text);
        setOutsideToolTip(result_, result->text);
        break;
    }
}

void AIConnectionCard::setSaved(bool saved) {
    unsaved_->setVisible(!saved);
}

QString AIConnectionCard::resultText() const {
    // isHidden reflects an explicit hide, not whether the card is on screen, so a result is also
    // returned while the card's window is not shown.
    return result_->isHidden() ? QString() : result_->text();
}

} // namespace quorvane

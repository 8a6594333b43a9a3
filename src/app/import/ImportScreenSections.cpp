/*
 * Builds widget trees through free functions that share a few helpers: label() makes styled text,
 * RoundedPanel paints a rounded background, and centeredColumn caps a width. A maker creates its
 * widgets under the given parent and returns the top one, so Qt's parent ownership frees the tree
 * and the caller has just to place it in a layout. Texts are looked up while the widgets are
 * built, so labels that already exist keep their wording if the language changes later. The part
 * with behaviour of its own is the resources toggle, whose state drives its arrow and the
 * visibility of its content. makeTranslationNote can return null, which a caller must allow for.
 */
#include "app/import/ImportScreenSections.h"

#include "app/diagnostics/DiagnosticsReport.h"
#include "app/shell/AppLanguage.h"
#include "app/shell/ShellLook.h"
#include "components/OutsideText.h"
#include "model/LogType.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// Gives the free functions a tr() of their own. Translations are looked up under the context name
// FileImportView, so changing that name would leave these texts untranslated until the translation
// files follow.
struct ImportText {
    Q_DECLARE_TR_FUNCTIONS(FileImportView)
};

// The product's mark: a rounded tile with log lines and a rising bar.
class LogoMark : public QWidget {
public:
    explicit LogoMark(QWidget* parent)
        : QWidget(parent) {
        setObjectName(QStringLiteral("logo"));
        // The gradient and the bar positions below are fixed coordinates within 80 by 80, so the
        // size cannot change without them.
        setFixedSize(80, 80);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath tile;
        // The path, not the widget, carries the round corners: pixels outside it stay unpainted
        // and show the parent's background.
        tile.addRoundedRect(QRectF(rect()), 16, 16);
        QLinearGradient fill(0, 0, 80, 80);
        fill.setColorAt(0, QColor(0x2B, 0x6C, 0xE0));
        fill.setColorAt(1, QColor(0x5A, 0x3F, 0xC8));
        p.fillPath(tile, fill);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 215));
        const int widths[] = {40, 30, 36, 22};
        for (int i = 0; i < 4; ++i)
            p.drawRoundedRect(QRectF(14, 18 + i * 12, widths[i], 5), 2.5, 2.5);
        p.setBrush(QColor(0xFF, 0xCC, 0x00));
        // Both bars stand on one baseline: 42 + 24 here and 52 + 14 for the shorter one below both
        // end at y = 66. Moving one means adjusting its height as well.
        p.drawRoundedRect(QRectF(58, 42, 8, 24), 3, 3);
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawRoundedRect(QRectF(46, 52, 8, 14), 3, 3);
    }
};

// Shared by the sections for their styled texts. When no colour is given, a default-constructed
// and so invalid QColor goes on to styleLabel; pass a colour where the text should be dimmer.
QLabel* label(const QString& text, TextStyle style, QWidget* parent, const QColor& color = {},
              QFont::Weight weight = QFont::Normal) {
    auto* l = new QLabel(parent);
    setOutsideText(l, text);
    styleLabel(l, style, color, weight);
    return l;
}

// One line of text, cut with an ellipsis when its column is too narrow.
class OneLineLabel : public QLabel {
public:
    using QLabel::QLabel;
    // A plain label asks for room for its text and would keep the column wide. A minimum width of
    // 10 lets the layout squeeze it, and paintEvent then shortens what is drawn; the height stays
    // that of the label.
    QSize minimumSizeHint() const override { return QSize(10, QLabel::minimumSizeHint().height()); }

protected:
    // Replaces QLabel's own painting, so the alignment, margin or word wrap set on the label has
    // no effect here. The text is shortened anew for the current width on each paint, while text()
    // keeps the full string.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                   fontMetrics().elidedText(elidableStart(text(), width()), Qt::ElideRight, width()));
    }
};

} // namespace

// Creating the layout with the panel as its parent installs it as the panel's layout, so what is
// added through column() becomes a child of the panel. The spacing applies between entries; the
// margin of 16 is the same for every panel.
RoundedPanel::RoundedPanel(int spacing, QWidget* parent)
    : QFrame(parent)
    , column_(new QVBoxLayout(this)) {
    column_->setSpacing(spacing);
    column_->setContentsMargins(16, 16, 16, 16);
}

// QFrame's painting is not called, so a frame shape set on the panel would not show. The colour is
// asked for at each paint instead of being stored.
void RoundedPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 8, 8);
    p.fillPath(path, controlBackgroundColor(this));
}

// Adding the content to the row reparents it to the wrapper, which is what the caller must place.
// For example, with a maximum of 600 in a width of 1000, the content gets 600 and the two
// stretches 200 each.
QWidget* centeredColumn(QWidget* content, int maxWidth, QWidget* parent) {
    auto* wrapper = new QWidget(parent);
    auto* row = new QHBoxLayout(wrapper);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (maxWidth > 0) content->setMaximumWidth(maxWidth);
    // The content takes the width up to its maximum; the stretches share what is left.
    row->addStretch(1);
    // The large factor against 1 and 1 gives the content practically the whole width until it
    // meets its maximum. With equal factors it would get about a third of the row.
    row->addWidget(content, 10000);
    row->addStretch(1);
    return wrapper;
}

QWidget* makeImportHeader(QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(new LogoMark(header), 0, Qt::AlignHCenter);
    column->addWidget(label(ImportText::tr("Quorvane"), TextStyle::largeTitle, header, {}, QFont::Bold), 0,
                      Qt::AlignHCenter);
    column->addWidget(label(ImportText::tr("FileMaker Server Log Analysis Tool"), TextStyle::headline, header,
                            secondaryTextColor(header)),
                      0, Qt::AlignHCenter);
    return header;
}

// Lists the types in the order of kAllLogTypes, filling the grid row by row, so a type added there
// appears here without further change. The object names built from id(type) tell the rows apart.
QWidget* makeSupportedTypesSection(QWidget* parent) {
    auto* panel = new RoundedPanel(8, parent);
    panel->setObjectName(QStringLiteral("supportedTypes"));
    panel->column()->addWidget(label(ImportText::tr("Supported Log Types"), TextStyle::headline, panel));
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    // Columns of at least 260 pt; the panel is at most 600 wide, which holds two.
    constexpr int kColumns = 2;
    int i = 0;
    for (LogType type : kAllLogTypes) {
        auto* row = new QWidget(panel);
        row->setObjectName(QStringLiteral("supportedType_") + id(type));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(6);
        auto* symbol = makeSymbolLabel(iconName(type), systemColor(color(type)), 14, row);
        // One width for all symbols keeps the texts beside them aligned, whatever the width of the
        // single glyph.
        symbol->setFixedWidth(16);
        rowLayout->addWidget(symbol, 0, Qt::AlignVCenter);
        auto* text = new QVBoxLayout();
        text->setSpacing(1);
        text->addWidget(label(displayName(type), TextStyle::caption, row, {}, QFont::Medium));
        auto* description = new OneLineLabel(typeDescription(type), row);
        styleLabel(description, TextStyle::caption2, secondaryTextColor(row));
        // The description may be cut with an ellipsis, so the tooltip holds it in full.
        description->setToolTip(typeDescription(type));
        text->addWidget(description);
        rowLayout->addLayout(text, 1);
        // Integer division gives the row and the remainder the column: with two columns, the entry
        // with i = 3 lands in row 1, column 1.
        grid->addWidget(row, i / kColumns, i % kColumns);
        ++i;
    }
    // Equal stretch shares spare width evenly, so a longer text in one column does not claim it
    // all.
    for (int c = 0; c < kColumns; ++c)
        grid->setColumnStretch(c, 1);
    panel->column()->addLayout(grid);
    return panel;
}

// The toggle and its content start in matching states, unchecked with a right arrow and hidden,
// because the connection made at the end reports changes and not the initial state. Change one of
// the three and the others must follow.
QWidget* makeResourcesSection(QWidget* parent) {
    auto* panel = new RoundedPanel(8, parent);
    panel->setObjectName(QStringLiteral("resources"));
    auto* toggle = new QToolButton(panel);
    toggle->setObjectName(QStringLiteral("resourcesToggle"));
    // "&&": a single ampersand would mark a shortcut letter.
    toggle->setText(
        ImportText::tr("Resources & Log Locations").replace(QLatin1Char('&'), QStringLiteral("&&")));
    toggle->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 2px; }"));
    toggle->setFont(textStyleFont(TextStyle::callout, toggle->font(), QFont::Medium));
    toggle->setCheckable(true);
    toggle->setChecked(false);
    toggle->setArrowType(Qt::RightArrow);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setAutoRaise(true);
    panel->column()->addWidget(toggle, 0, Qt::AlignLeft);

    auto* content = new QWidget(panel);
    content->setObjectName(QStringLiteral("resourcesContent"));
    auto* column = new QVBoxLayout(content);
    // The left margin of 22 indents the content beneath the toggle's text, past its arrow.
    column->setContentsMargins(22, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(label(ImportText::tr("Default FMS Log Locations:"), TextStyle::caption, content, {},
                            QFont::DemiBold));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The fixed-width system font has a size of its own; taking the caption's keeps the paths in
    // step with the heading above.
    mono.setPointSizeF(textStyleFont(TextStyle::caption, content->font()).pointSizeF());
    for (const QString& line :
         {ImportText::tr("macOS: /Library/FileMaker Server/Logs/"),
          ImportText::tr("Windows: C:\\Program Files\\FileMaker\\FileMaker Server\\Logs\\"),
          ImportText::tr("Linux: /opt/FileMaker/FileMaker Server/Logs/")}) {
        auto* path = new QLabel(line, content);
        path->setFont(mono);
        // Lets the user select a path with the mouse and copy it.
        path->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(path);
    }
    content->hide(); // collapsed when the screen is first shown
    panel->column()->addWidget(content);
    // With the content as context object, Qt drops the connection when the content is destroyed,
    // so the lambda does not run on a deleted widget.
    QObject::connect(toggle, &QToolButton::toggled, content, [toggle, content](bool open) {
        toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        content->setVisible(open);
    });
    return panel;
}

QWidget* makePrivacyNote(QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("privacyNote"));
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Aligned to the top so that the symbol stays beside the first line when the text wraps.
    layout->addWidget(
        makeSymbolLabel(QStringLiteral("lock.shield"), systemColor(SystemColor::green), 16, row), 0,
        Qt::AlignTop);
    auto* text =
        label(ImportText::tr(
                  "The app runs 100% on this computer by default \u2014 your logs are parsed locally and not "
                  "uploaded to any server. Data only leaves your machine if you set up a cloud or remote LLM "
                  "endpoint."),
              TextStyle::caption, row, secondaryTextColor(row));
    text->setWordWrap(true);
    layout->addWidget(text, 1);
    return row;
}

// Returns the bare label without a panel. Word wrap lets the height grow in a narrow window
// instead of forcing the width.
QLabel* makeAffiliationNote(QWidget* parent) {
    auto* note =
        label(ImportText::tr(
                  "This tool is not affiliated with Claris International Inc. or FileMaker. It is provided "
                  "as-is for educational and diagnostic purposes."),
              TextStyle::caption2, parent, tertiaryTextColor(parent));
    note->setObjectName(QStringLiteral("affiliationNote"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignHCenter);
    return note;
}

// Matches by prefix, so regional codes count as English: "en" and "en-GB" give false, "de" gives
// true. An empty code gives false too, so no note appears when the language is unknown.
bool showsTranslationNote(const QString& language) {
    return !language.isEmpty() && !language.startsWith(QStringLiteral("en"));
}

QLabel* makeTranslationNote(QWidget* parent) {
    // Decided before any widget is created, so nothing is left under the parent when null is
    // returned.
    if (!showsTranslationNote(rawValue(installedInterfaceLanguage()))) return nullptr;
    // The address and the full stop are joined on after translation, so translators cannot alter
    // them. The translated part has to keep its trailing space, or the address would run into the
    // last word.
    auto* note =
        label(ImportText::tr(
                  "Quorvane is developed in English. This translation was produced with technology "
                  "assistance \u2014 if you spot wording or grammar that could be better, please let us know "
                  "at ") +
                  QLatin1String(kSupportAddress) + QLatin1Char('.'),
              TextStyle::caption2, parent, tertiaryTextColor(parent));
    note->setObjectName(QStringLiteral("translationNote"));
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignHCenter);
    return note;
}

} // namespace quorvane

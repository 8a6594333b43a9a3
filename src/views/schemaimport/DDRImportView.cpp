/*
 * Builds the Schema Import page once and refills its changing parts from DDRImportController.
 * Files come in through the file dialog or a drop anywhere on the page and go to the controller;
 * its changed() signal then leads to refresh(), which swaps the drop zone with the progress bar,
 * shows or hides the error and makes both row lists anew. The rows hold no state of their own, so
 * a removal too becomes visible through that signal. The helpers at the top give texts, symbols
 * and headings one look.
 */
#include "views/schemaimport/DDRImportView.h"

#include "components/OutsideText.h"
#include "components/cards/CardPanel.h"
#include "components/cards/FlowLayout.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "model/Formatting.h"
#include "views/schemaimport/DDRImportController.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace quorvane {

namespace {

constexpr int kIconSize = 14;

// Every text of the page wraps between words rather than widen it: at a
// large system font a heading or a step of the instructions is wider than
// the view.
QLabel* label(const QString& text, TextStyle style, QWidget* parent, const QColor& color = {},
              std::optional<QFont::Weight> weight = std::nullopt) {
    auto* l = new QLabel(parent);
    setOutsideText(l, text);
    l->setWordWrap(true);
    // Derived from the parent's font, so a label follows the font of the box it stands in.
    QFont font = textStyleFont(style, parent->font());
    if (weight) font.setWeight(*weight);
    l->setFont(font);
    // The default colour is invalid and leaves the inherited palette alone, so such a label keeps
    // the normal text colour.
    if (color.isValid()) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, color);
        l->setPalette(p);
    }
    return l;
}

// A wrapping label centred in the width its layout gives it: a layout
// alignment would give it its one-line width and height instead.
QLabel* centred(QLabel* label) {
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

QLabel* icon(const QString& symbol, const QColor& color, int size, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setPixmap(symbolIcon(symbol, color).pixmap(size, size));
    // The fixed size keeps a layout from stretching the label, so texts in rows below one another
    // start at the same place.
    l->setFixedSize(size, size);
    return l;
}

// A box heading: a symbol and a title in the headline style.
QHBoxLayout* heading(const QString& symbol, QLabel* title, QWidget* parent) {
    // The row has no parent yet and belongs to the layout the caller adds it to. The title label
    // is made by the caller, who can keep it and change its text later, as the heading with the
    // schema count does.
    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(icon(symbol, parent->palette().color(QPalette::WindowText), 16, parent));
    title->setFont(textStyleFont(TextStyle::headline, parent->font()));
    title->setWordWrap(true);
    // The stretch gives the title all the width beside the symbol, which is the width it wraps in.
    row->addWidget(title, 1);
    return row;
}

void clearLayout(QVBoxLayout* layout) {
    // takeAt() hands over the item and returns null once the layout is empty, which ends the loop.
    // Only widgets standing directly in the layout are removed; a nested layout's widgets would
    // stay behind, so the row lists must hold each row as one widget.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* w = item->widget()) {
            // Out of the page at once; deleted later, as its own button may
            // be the one being clicked.
            w->hide();
            w->setParent(nullptr);
            w->deleteLater();
        }
        // The item is just the layout's holder for the widget; deleting it does not delete the
        // widget.
        delete item;
    }
}

// "**bold**" and "`code`" in a translated line as rich text; everything else
// is escaped.
QString inlineMarkup(const QString& text) {
    QString out;
    bool bold = false, code = false;
    // One pass with two switches: a double star or a backtick opens its tag when the switch is off
    // and closes it when on. With XML between double stars, the first pair opens bold, the three
    // letters are copied and the second pair closes it. A single star fails the two-character test
    // and is copied as text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.mid(i, 2) == QLatin1StringView("**")) {
            out += bold ? QStringLiteral("</b>") : QStringLiteral("<b>");
            bold = !bold;
            // Steps over the second star of the pair, which would otherwise be read again as text
            // or as part of another pair.
            ++i;
        } else if (text[i] == u'`') {
            out += code ? QStringLiteral("</code>") : QStringLiteral("<code>");
            code = !code;
        } else {
            out += QString(text[i]).toHtmlEscaped();
        }
    }
    // A mark without a partner runs to the end of the line, and its tag is closed here rather than
    // left open.
    if (code) out += QStringLiteral("</code>");
    if (bold) out += QStringLiteral("</b>");
    return out;
}

// The dashed, rounded frame that shows where files go; tinted while a file
// drag hovers over the page.
class SchemaDropZone : public QWidget {
public:
    explicit SchemaDropZone(QWidget* parent)
        : QWidget(parent) {
        setObjectName(QStringLiteral("ddrDropZone"));
        setMinimumHeight(100);
    }
    void setTargeted(bool targeted) {
        targeted_ = targeted;
        // Asks for a repaint; the new look is chosen in paintEvent().
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal line = 2;
        QPainterPath path;
        // The pen is centred on the path, so the path is drawn in by half the line width. In a
        // zone of 200 by 100 the frame starts at 1, 1 and measures 198 by 98, and the outer half
        // of the line is not cut off at the widget's edge.
        path.addRoundedRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2), 8, 8);
        const QColor blue = paletteColor(SystemColor::blue);
        // Filled before the outline is drawn, so the tint does not lie over the dashes.
        if (targeted_) painter.fillPath(path, withOpacity(blue, 0.05));
        QPen pen(targeted_ ? blue : withOpacity(secondaryColor(palette()), 0.5), line);
        pen.setDashPattern({4, 4}); // in line widths: 8 drawn, 8 gap
        painter.setPen(pen);
        painter.drawPath(path);
    }

private:
    bool targeted_ = false;
};

} // namespace

DDRImportView::DDRImportView(AppState& appState, QWidget* parent)
    : QScrollArea(parent)
    , controller_(new DDRImportController(appState, this)) {
    setObjectName(QStringLiteral("ddrImportScreen"));
    setWindowTitle(tr("Schema Import"));
    // The content takes the width of the viewport. With the horizontal bar off, this is what makes
    // the long texts wrap instead of running out of reach.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The whole page takes drops, not only the drop zone.
    setAcceptDrops(true);
    // Drags over the page meet the viewport first, and QAbstractScrollArea passes them on to the
    // drag handlers of this class.
    viewport()->setAcceptDrops(true);

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(20);

    auto* header = new QVBoxLayout;
    header->setSpacing(4);
    header->addWidget(label(tr("Schema Import"), TextStyle::title, content, {}, QFont::Bold));
    auto* subtitle =
        label(tr("Import DDR XML files to enrich log analysis with table names, field info, and account "
                 "details"),
              TextStyle::body, content, secondaryColor(content->palette()));
    subtitle->setWordWrap(true);
    header->addWidget(subtitle);
    column->addLayout(header);

    column->addWidget(buildImportBox(content));

    auto* schemas = new CardPanel(content);
    schemas->setObjectName(QStringLiteral("loadedSchemasBox"));
    // Left empty here, as the text holds the number of schemas and is set by fillSchemas().
    schemasHeading_ = new QLabel(schemas);
    schemasHeading_->setObjectName(QStringLiteral("loadedSchemasHeading"));
    schemas->stack()->addLayout(heading(QStringLiteral("cylinder.split.1x2"), schemasHeading_, schemas));
    schemaRows_ = new QVBoxLayout;
    // No spacing, as each row brings its own margins above and below.
    schemaRows_->setSpacing(0);
    schemas->stack()->addLayout(schemaRows_);
    schemasBox_ = schemas;
    column->addWidget(schemas);

    auto* logged = new CardPanel(content);
    logged->setObjectName(QStringLiteral("databasesInLogsBox"));
    logged->stack()->addLayout(heading(QStringLiteral("doc.text.magnifyingglass"),
                                       new QLabel(tr("Databases in Logs"), logged), logged));
    loggedRows_ = new QVBoxLayout;
    loggedRows_->setSpacing(0);
    logged->stack()->addLayout(loggedRows_);
    loggedBox_ = logged;
    column->addWidget(logged);

    column->addWidget(buildHowTo(content));
    // Takes up spare height, so the boxes stay together at the top of a tall window.
    column->addStretch(1);
    setWidget(content);

    connect(controller_, &DDRImportController::changed, this, &DDRImportView::refresh);
    // The controller looked at the store in its own constructor, before the connection above, so
    // the first state has to be fetched by hand. It comes last because refresh() uses the boxes,
    // layouts and labels made above.
    refresh();
}

QWidget* DDRImportView::buildImportBox(QWidget* parent) {
    // Stacks the drop zone, the progress bar and the error line in one box. All three exist from
    // the start, and refresh() decides which are visible.
    auto* box = new CardPanel(parent);
    box->setObjectName(QStringLiteral("ddrImportBox"));
    box->stack()->setSpacing(12);

    auto* zone = new SchemaDropZone(box);
    auto* zoneColumn = new QVBoxLayout(zone);
    zoneColumn->setContentsMargins(12, 12, 12, 12);
    zoneColumn->setSpacing(8);
    const QColor secondary = secondaryColor(box->palette());
    zoneColumn->addWidget(icon(QStringLiteral("doc.badge.plus"), secondary, 28, zone), 0, Qt::AlignHCenter);
    zoneColumn->addWidget(centred(label(tr("Drop DDR XML files here"), TextStyle::body, zone, secondary)));
    auto* choose = new QPushButton(tr("Choose Files..."), zone);
    choose->setObjectName(QStringLiteral("chooseDDRFilesButton"));
    connect(choose, &QPushButton::clicked, this, &DDRImportView::chooseFiles);
    zoneColumn->addWidget(choose, 0, Qt::AlignHCenter);
    dropZone_ = zone;
    box->stack()->addWidget(zone);

    progress_ = new QWidget(box);
    progress_->setObjectName(QStringLiteral("ddrParsingProgress"));
    auto* progressColumn = new QVBoxLayout(progress_);
    progressColumn->setContentsMargins(8, 8, 8, 8);
    progressColumn->setSpacing(6);
    auto* bar = new QProgressBar(progress_);
    bar->setRange(0, 0); // indeterminate
    bar->setTextVisible(false);
    bar->setMaximumHeight(8);
    progressColumn->addWidget(bar);
    progressColumn->addWidget(centred(label(tr("Parsing DDR..."), TextStyle::callout, progress_, secondary)));
    box->stack()->addWidget(progress_);

    errorRow_ = new QWidget(box);
    errorRow_->setObjectName(QStringLiteral("ddrParseError"));
    auto* errorLine = new QHBoxLayout(errorRow_);
    errorLine->setContentsMargins(0, 0, 0, 0);
    errorLine->setSpacing(6);
    // Aligned to the top, so the symbol stays beside the first line when a long message wraps.
    errorLine->addWidget(icon(QStringLiteral("exclamationmark.triangle.fill"),
                              paletteColor(SystemColor::orange), kIconSize, box),
                         0, Qt::AlignTop);
    errorText_ = label({}, TextStyle::caption, errorRow_, secondary);
    // Shown literally: a message may quote names or markup from the imported file, which must not
    // be taken for formatting.
    errorText_->setTextFormat(Qt::PlainText);
    errorText_->setWordWrap(true);
    // Lets the user mark the message with the mouse and copy it.
    errorText_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    errorLine->addWidget(errorText_, 1);
    box->stack()->addWidget(errorRow_);
    return box;
}

QWidget* DDRImportView::buildHowTo(QWidget* parent) {
    auto* box = new CardPanel(parent);
    box->setObjectName(QStringLiteral("howToExportBox"));
    box->stack()->addLayout(
        heading(QStringLiteral("questionmark.circle"), new QLabel(tr("How to Export a DDR"), box), box));
    auto* steps = new QVBoxLayout;
    steps->setSpacing(4);
    const QColor secondary = secondaryColor(box->palette());
    steps->addWidget(label(tr("In FileMaker Pro:"), TextStyle::callout, box, secondary, QFont::Medium));
    // The stars and backticks are part of the translated strings, so a translation has to keep
    // them in pairs around its own words.
    const QStringList lines{
        tr("1. Open the database in FileMaker Pro"),
        tr("2. Go to **Tools > Database Design Report**"),
        tr("3. Select the file and check all options"),
        tr("4. Choose **XML** format and save"),
        tr("5. Import the resulting `_fmp12.xml` file here"),
    };
    for (const QString& line : lines) {
        QLabel* step = label(inlineMarkup(line), TextStyle::callout, box, secondary);
        // Needed for the steps without marks too: inlineMarkup() escapes special characters in
        // each line, and as plain text the escapes would be visible.
        step->setTextFormat(Qt::RichText);
        steps->addWidget(step);
    }
    box->stack()->addLayout(steps);
    return box;
}

void DDRImportView::refresh() {
    // Everything is read anew, whichever change caused the signal, so the order in which changes
    // arrive does not matter.
    const bool parsing = controller_->isParsing();
    dropZone_->setVisible(!parsing);
    progress_->setVisible(parsing);
    const std::optional<QString> error = controller_->parseError();
    errorRow_->setVisible(error.has_value());
    // An absent error also empties the text, so no old message remains in the hidden row.
    setOutsideText(errorText_, error.value_or(QString()));
    fillSchemas();
    fillLoggedDatabases();
}

void DDRImportView::fillSchemas() {
    // The rows are made anew each time, so neither the order nor the counts have to be compared
    // with what was shown before.
    clearLayout(schemaRows_);
    const std::vector<DDRSchemaRow> rows = controller_->schemas();
    // An empty box disappears with its heading, so "Loaded Schemas (0)" is not seen.
    schemasBox_->setVisible(!rows.empty());
    schemasHeading_->setText(tr("Loaded Schemas (%1)").arg(rows.size()));
    QWidget* box = schemasBox_;
    const QColor secondary = secondaryColor(box->palette());
    const QColor tertiary = tertiaryColor(box->palette());
    for (const DDRSchemaRow& schema : rows) {
        auto* row = new QWidget(box);
        row->setObjectName(QStringLiteral("schemaRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 4, 0, 4);
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        // A name from the report: elided when long, whole in its tool tip.
        QLabel* name = outsideTextLabel(schema.name, row);
        QFont nameFont = textStyleFont(TextStyle::body, row->font());
        nameFont.setWeight(QFont::Medium);
        name->setFont(nameFont);
        name->setObjectName(QStringLiteral("schemaName"));
        text->addWidget(name);
        // The counts continue on the next line rather than widen the page.
        auto* counts = new FlowLayout(12, 2);
        counts->setCentredLines(true);
        // Captures the row, the layout and the colour by reference, which holds because it is
        // called only within this pass of the loop and is not stored.
        const auto item = [&](const char* symbol, qsizetype n, const char* word) {
            auto* pair = new QWidget(row);
            auto* pairLine = new QHBoxLayout(pair);
            pairLine->setContentsMargins(0, 0, 0, 0);
            pairLine->setSpacing(3);
            pairLine->addWidget(icon(QString::fromLatin1(symbol), secondary, 12, pair));
            // Plain digits and the plural word, as the report counts them; on
            // one line, the row wraps between counts instead.
            QLabel* count = label(QString::number(n) + QLatin1Char(' ') + QLatin1StringView(word),
                                  TextStyle::caption, pair, secondary);
            count->setWordWrap(false);
            pairLine->addWidget(count);
            counts->addWidget(pair);
        };
        item("tablecells", schema.tables, "tables");
        item("scroll", schema.scripts, "scripts");
        item("person.2", schema.accounts, "accounts");
        // Unlike the other three counts, which also appear as 0, this one is left out when there
        // is nothing to count.
        if (schema.relationships > 0) item("arrow.triangle.branch", schema.relationships, "relationships");
        text->addLayout(counts);
        // The stretch pushes the version and the remove button to the right edge.
        line->addLayout(text, 1);
        QLabel* version = label(tr("v%1").arg(schema.sourceVersion), TextStyle::caption, row, tertiary);
        // The version comes from the imported report, so it is shown literally.
        version->setTextFormat(Qt::PlainText);
        line->addWidget(version);
        auto* remove = new QToolButton(row);
        remove->setObjectName(QStringLiteral("removeSchemaButton"));
        remove->setIcon(symbolIcon(QStringLiteral("xmark.circle.fill"), secondary));
        remove->setIconSize(QSize(16, 16));
        remove->setAutoRaise(true);
        remove->setToolTip(tr("Remove this schema"));
        remove->setAccessibleName(tr("Remove this schema"));
        // A copy for the click handler: the loop variable refers to an element of a local vector
        // that is gone when the user clicks.
        const QString schemaName = schema.name;
        // The removal changes the store, whose signal can bring refresh() and clearLayout() back
        // here while this click is still being handled. That is why rows are deleted later and not
        // at once.
        connect(remove, &QToolButton::clicked, this,
                [this, schemaName] { controller_->removeSchema(schemaName); });
        line->addWidget(remove);
        schemaRows_->addWidget(row);
    }
}

void DDRImportView::fillLoggedDatabases() {
    clearLayout(loggedRows_);
    const auto& rows = controller_->loggedDatabases();
    // Also hides the box while the first search of the logs is still running, as there are no rows
    // until it ends.
    loggedBox_->setVisible(!rows.empty());
    QWidget* box = loggedBox_;
    const QColor secondary = secondaryColor(box->palette());
    const QColor orange = paletteColor(SystemColor::orange);
    for (const LoggedDatabaseRow& db : rows) {
        auto* row = new QWidget(box);
        row->setObjectName(QStringLiteral("loggedDatabaseRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        line->setSpacing(6);
        // Tests for a schema, not for tables: a schema with none gets the green mark and "0
        // tables", a name without a schema the dashed orange circle and "No DDR".
        const bool matched = db.tableCount.has_value();
        line->addWidget(
            icon(matched ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle.dashed"),
                 matched ? paletteColor(SystemColor::green) : orange, 16, row));
        QLabel* name = outsideTextLabel(db.name, row); // as the log names it
        name->setFont(textStyleFont(TextStyle::body, row->font()));
        line->addWidget(name, 1);
        // One table has a text of its own. For other counts pluralFormCount() supplies the number
        // that picks the translation's plural form, while the digits shown come from
        // formatDecimal().
        QLabel* status =
            matched ? label(*db.tableCount == 1 ? tr("1 table")
                                                : tr("%1 tables", nullptr, pluralFormCount(*db.tableCount))
                                                      .arg(formatDecimal(*db.tableCount)),
                            TextStyle::caption, row, secondary)
                    : label(tr("No DDR"), TextStyle::caption, row,
                            textColor(SystemColor::orange, box->palette()));
        status->setObjectName(QStringLiteral("loggedDatabaseStatus"));
        line->addWidget(status);
        loggedRows_->addWidget(row);
    }
}

void DDRImportView::chooseFiles() {
    // On the heap because open() returns at once and the dialog outlives this method; it deletes
    // itself when closed.
    auto* dialog = new QFileDialog(this, tr("Select DDR XML files exported from FileMaker Pro"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setNameFilter(tr("XML files (*.xml *.XML)"));
    // Sent when the user confirms the choice, so a cancelled dialog imports nothing.
    connect(dialog, &QFileDialog::filesSelected, this,
            [this](const QStringList& paths) { controller_->importFiles(paths); });
    dialog->open();
}

void DDRImportView::setDropTargeted(bool targeted) {
    // Skips the repaint when nothing changes.
    if (dropTargeted_ == targeted) return;
    dropTargeted_ = targeted;
    // The cast holds because buildImportBox() stores a SchemaDropZone in this member.
    static_cast<SchemaDropZone*>(dropZone_)->setTargeted(targeted);
}

void DDRImportView::dragEnterEvent(QDragEnterEvent* event) {
    // A drag that is not accepted here brings no drop. The test asks just for URLs, so a file of
    // another type tints the zone too and is sorted out after the drop.
    if (!event->mimeData()->hasUrls()) return;
    event->acceptProposedAction();
    setDropTargeted(true);
}

void DDRImportView::dragMoveEvent(QDragMoveEvent* event) {
    // Repeats the test made on entry, so the answer stays the same while the pointer moves over
    // the page.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void DDRImportView::dragLeaveEvent(QDragLeaveEvent*) {
    setDropTargeted(false);
}

void DDRImportView::dropEvent(QDropEvent* event) {
    // A drop ends the drag without a leave event, so the tint has to be taken off here as well.
    setDropTargeted(false);
    // Every drop counts as handled, also one that brings no report.
    event->acceptProposedAction();
    // The controller picks out the usable files. The returned paths are not needed, as the
    // progress shows through changed().
    controller_->importDropped(event->mimeData()->urls());
}

} // namespace quorvane

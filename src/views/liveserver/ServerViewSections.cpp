/*
 * Turns what a connected FileMaker Server reports into cards: tables of databases, schedules and
 * plug-ins, and lines for the certificate and the backup. The setters replace a box's whole
 * content, while setReadFailure shows or hides the reason a fact could not be read. The two are
 * independent: a setter doesn't hide an earlier reason, so that takes a call of setReadFailure
 * without one. Databases and schedules share a list that opens and closes; certificate and backup
 * share the handling of lines and their texts.
 */
#include "views/liveserver/ServerViewSections.h"

#include "components/OutsideText.h"
#include "components/style/Icons.h"
#include "components/style/Palette.h"
#include "model/ErrorCodes.h"
#include "views/access/AccessActivityTable.h"
#include "views/liveserver/ServerViewParts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace quorvane {

namespace {

struct ServerViewText {
    Q_DECLARE_TR_FUNCTIONS(quorvane::ServerView)
};

const QString kEmDash = QStringLiteral("\u2014");
constexpr int kTableHeight = 480; // taller lists scroll inside the box

// Only an absent value becomes the dash; an empty text stays empty, so the two remain distinct.
QString orDash(const std::optional<QString>& text) {
    return text ? *text : kEmDash;
}

ActivityCell enabledCell(const std::optional<bool>& enabled, const QPalette& palette) {
    // Absent looks like off.
    if (enabled.value_or(false))
        return ActivityCell{
            QString(), std::nullopt,
            symbolIcon(QStringLiteral("checkmark.circle.fill"), paletteColor(SystemColor::green)), false,
            ServerViewText::tr("Enabled")};
    return ActivityCell{QString(), std::nullopt,
                        symbolIcon(QStringLiteral("xmark.circle"), secondaryColor(palette)), false,
                        ServerViewText::tr("Disabled")};
}

} // namespace

// Zero and negative counts share one text. GB is the largest unit, so 2,500,000,000,000 bytes read
// "2500 GB".
QString databaseSizeText(std::optional<std::int64_t> bytes) {
    // The file style of a byte-count formatter: decimal units (1 KB = 1,000 bytes).
    if (!bytes) return kEmDash;
    const std::int64_t n = *bytes;
    if (n <= 0) return ServerViewText::tr("Zero KB");
    if (n == 1) return ServerViewText::tr("1 byte");
    if (n < 1000) return ServerViewText::tr("%1 bytes").arg(n);
    // Drops zeros only behind a decimal point: "1.50" becomes "1.5" and "2.00" becomes "2", while
    // "500", made without decimals, keeps its zeros.
    const auto trimmed = [](double value, int decimals) {
        QString text = QString::number(value, 'f', decimals);
        if (text.contains(u'.')) {
            while (text.endsWith(u'0'))
                text.chop(1);
            if (text.endsWith(u'.')) text.chop(1);
        }
        return text;
    };
    const auto value = static_cast<double>(n);
    // The limits sit where rounding reaches 1000, not at the powers of ten: 999,499 bytes give
    // "999 KB", and 999,500 give "1 MB" instead of "1000 KB". In the same way MB ends below
    // 999,950,000 bytes, which give "1 GB".
    if (n < 999'500) return ServerViewText::tr("%1 KB").arg(trimmed(value / 1e3, 0));
    if (n < 999'950'000) return ServerViewText::tr("%1 MB").arg(trimmed(value / 1e6, 1));
    return ServerViewText::tr("%1 GB").arg(trimmed(value / 1e9, 2));
}

// ---- lists that open and close ------------------------------------------------------------------

DisclosureListBox::DisclosureListBox(const QString& symbol, QWidget* parent)
    : CardPanel(parent)
    , header_(new DisclosureHeader(symbol, this))
    , failure_(readFailureLabel(this))
    , table_(new AccessActivityTable(kTableHeight, this)) {
    stack()->addWidget(header_);
    stack()->addWidget(failure_);
    stack()->addWidget(table_);
    table_->hide();
    // Fires for a click and for setChecked() alike, but only when the state changes. The table and
    // expandedChanged thus follow the same checked state that isExpanded() reads.
    connect(header_, &DisclosureHeader::toggled, this, [this](bool open) {
        table_->setVisible(open);
        emit expandedChanged(open);
    });
}

bool DisclosureListBox::isExpanded() const {
    return header_->isChecked();
}

// With a reason, the title loses its count, the list closes and rows set earlier stay in the table
// unseen. Without one, the header can be used again but keeps its title until setDatabases or
// setSchedules writes the count; a list closed by a failure stays closed until it is opened again.
void DisclosureListBox::setReadFailure(const QString& title, const std::optional<QString>& reason) {
    showReadFailure(failure_, reason);
    // No list to open: the reason stands in its place.
    header_->setEnabled(!reason);
    if (!reason) return;
    header_->setText(title);
    header_->setChecked(false);
    table_->hide();
}

DatabasesBox::DatabasesBox(QWidget* parent)
    : DisclosureListBox(QStringLiteral("doc.on.doc"), parent) {
    setObjectName(QStringLiteral("databasesBox"));
    table_->setObjectName(QStringLiteral("databasesTable"));
    // The cells built in setDatabases follow the order of these columns, so a column added or
    // moved here needs the same change there.
    table_->setColumns({{tr("Database"), 0, Qt::AlignLeft},
                        {tr("Status"), 70, Qt::AlignHCenter},
                        {tr("Encrypted"), 70, Qt::AlignHCenter},
                        {tr("Clients"), 55, Qt::AlignRight, false, true},
                        {tr("Size"), 80, Qt::AlignRight, false, true}},
                       false);
}

void DatabasesBox::setReadFailure(const std::optional<QString>& reason) {
    DisclosureListBox::setReadFailure(tr("Database Definitions"), reason);
}

// Replaces the rows and the count but not the open or closed state, so a refresh doesn't shut a
// list being read.
void DatabasesBox::setDatabases(const QList<DatabaseInfo>& databases) {
    header_->setText(tr("Database Definitions (%1)").arg(databases.size()));
    const QColor secondary = secondaryColor(palette());
    std::vector<ActivityRow> rows;
    rows.reserve(std::size_t(databases.size()));
    for (const DatabaseInfo& db : databases) {
        ActivityRow row;
        row.key = db.id;
        // The case of the letters doesn't matter; any other status, an absent one included, gets
        // the orange dot.
        const bool normal = db.status && db.status->toUpper() == QLatin1String("NORMAL");
        const bool encrypted = db.isEncrypted.value_or(false);
        // Absent facts look different by column: a missing status or size shows the dash, a
        // missing client count 0, and a missing encryption flag the open lock.
        row.cells = {
            {db.filename},
            {orDash(db.status), std::nullopt,
             dotIcon(paletteColor(normal ? SystemColor::green : SystemColor::orange))},
            {QString(), std::nullopt,
             encrypted ? symbolIcon(QStringLiteral("lock.fill"), secondary)
                       : symbolIcon(QStringLiteral("lock.open"), withOpacity(secondary, 0.3)),
             false, encrypted ? tr("Encrypted") : tr("Not encrypted")},
            {tr("%1").arg(db.clients.value_or(0))},
            {databaseSizeText(db.size)},
        };
        rows.push_back(std::move(row));
    }
    table_->setRows(std::move(rows));
}

SchedulesBox::SchedulesBox(QWidget* parent)
    : DisclosureListBox(QStringLiteral("calendar.badge.clock"), parent) {
    setObjectName(QStringLiteral("schedulesBox"));
    table_->setObjectName(QStringLiteral("schedulesTable"));
    // The order has to match the cells built in setSchedules.
    table_->setColumns({{tr("Name"), 0, Qt::AlignLeft},
                        {tr("Enabled"), 55, Qt::AlignHCenter},
                        {tr("Status"), 80, Qt::AlignLeft},
                        {tr("Last Error"), 70, Qt::AlignRight}},
                       false);
}

void SchedulesBox::setReadFailure(const std::optional<QString>& reason) {
    DisclosureListBox::setReadFailure(tr("Server Schedule Definitions"), reason);
}

void SchedulesBox::setSchedules(const QList<ScheduleInfo>& schedules) {
    header_->setText(tr("Server Schedule Definitions (%1)").arg(schedules.size()));
    std::vector<ActivityRow> rows;
    rows.reserve(std::size_t(schedules.size()));
    for (const ScheduleInfo& s : schedules) {
        ActivityRow row;
        row.key = s.id;
        // Only a code the catalogue knows has a tooltip: its message.
        ActivityCell lastError{kEmDash};
        lastError.textAsToolTip = false;
        // Three outcomes: 0 reads "OK", any other code shows as a red number, and no code at all
        // keeps the dash set above.
        if (s.lastError && *s.lastError == 0) {
            lastError.text = tr("OK");
        } else if (s.lastError) {
            lastError.text = QString::number(*s.lastError);
            lastError.color = textColor(SystemColor::red, palette());
            if (const auto message = fmErrorMessage(*s.lastError)) lastError.toolTip = *message;
        }
        row.cells = {{orDash(s.name)}, enabledCell(s.enabled, palette()), {orDash(s.status)}, lastError};
        rows.push_back(std::move(row));
    }
    table_->setRows(std::move(rows));
}

// Unlike the two lists above, this table has no header that opens it and is not hidden at the
// start, so setReadFailure switches its visibility directly.
PluginsBox::PluginsBox(QWidget* parent)
    : CardPanel(parent)
    , failure_(readFailureLabel(this))
    , table_(new AccessActivityTable(kTableHeight, this)) {
    setObjectName(QStringLiteral("pluginsBox"));
    table_->setObjectName(QStringLiteral("pluginsTable"));
    stack()->addWidget(new SymbolTextLabel(QStringLiteral("puzzlepiece.extension"), tr("Installed Plugins"),
                                           TextStyle::headline, QColor(), this));
    stack()->addWidget(failure_);
    stack()->addWidget(table_);
    table_->setColumns({{tr("Name"), 0, Qt::AlignLeft},
                        {tr("Enabled"), 55, Qt::AlignHCenter},
                        {tr("File"), 150, Qt::AlignLeft, true, true}},
                       false);
}

void PluginsBox::setReadFailure(const std::optional<QString>& reason) {
    showReadFailure(failure_, reason);
    table_->setVisible(!reason);
}

void PluginsBox::setPlugins(const QList<PluginInfo>& plugins) {
    std::vector<ActivityRow> rows;
    rows.reserve(std::size_t(plugins.size()));
    for (const PluginInfo& p : plugins) {
        ActivityRow row;
        row.key = p.id;
        row.cells = {{orDash(p.pluginName)}, enabledCell(p.enabled, palette()), {orDash(p.filename)}};
        rows.push_back(std::move(row));
    }
    table_->setRows(std::move(rows));
}

// ---- boxes of lines ------------------------------------------------------------------------------

FactLinesBox::FactLinesBox(const QString& symbol, const QString& title, QWidget* parent)
    : CardPanel(parent)
    , failure_(readFailureLabel(this)) {
    stack()->addWidget(new SymbolTextLabel(symbol, title, TextStyle::headline, QColor(), this));
    stack()->addWidget(failure_);
    // Has no owner until addLayout below hands it to the card. The stretch after it takes up spare
    // height, so the lines stay at the top of a taller box.
    lines_ = new QVBoxLayout();
    lines_->setSpacing(4);
    stack()->addLayout(lines_);
    stack()->addStretch(1);
}

QStringList FactLinesBox::lineTexts() const {
    return texts_;
}

void FactLinesBox::setReadFailure(const std::optional<QString>& reason) {
    showReadFailure(failure_, reason);
}

void FactLinesBox::clearLines() {
    // takeAt() hands over the item and returns null once the layout is empty, which ends the loop.
    // A layout item doesn't own its widget, so both are deleted; the widget takes its child labels
    // with it.
    while (QLayoutItem* item = lines_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    texts_.clear();
}

// Adds to the layout and to texts_ together, so that lineTexts() keeps the order of the lines on
// screen.
void FactLinesBox::addLine(QWidget* line, const QString& text) {
    lines_->addWidget(line);
    texts_ << text;
}

CertificateBox::CertificateBox(QWidget* parent)
    : FactLinesBox(QStringLiteral("lock.shield"), tr("SSL Certificate"), parent) {
    setObjectName(QStringLiteral("certificateBox"));
}

void CertificateBox::setCertificate(const CertificateInfo& certificate) {
    clearLines();
    const QColor secondary = secondaryColor(palette());
    // Labels and values as the server's own words: not looked up.
    const std::pair<const char*, const std::optional<QString>*> fields[] = {
        {"Subject:", &certificate.subjectName},
        {"Issuer:", &certificate.issuerName},
        {"Expires:", &certificate.expirationDate},
        {"Serial:", &certificate.serialNumber},
    };
    for (const auto& [label, value] : fields) {
        // An absent field is left out together with its label; a present but empty one still gets
        // a line.
        if (!*value) continue;
        auto* line = new QWidget(this);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        row->addWidget(styledLabel(QLatin1String(label), TextStyle::caption, secondary, line, QFont::Medium));
        QLabel* text = styledLabel(**value, TextStyle::caption, secondary, line);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        row->addWidget(text, 1);
        addLine(line, QLatin1String(label) + u' ' + **value);
    }
}

BackupBox::BackupBox(QWidget* parent)
    : FactLinesBox(QStringLiteral("externaldrive"), tr("Backup Configuration"), parent) {
    setObjectName(QStringLiteral("backupBox"));
}

namespace {

// A label that keeps one line and cuts the middle of a text too long for it,
// so a path keeps its start and its end.
class MiddleElidedLabel : public QLabel {
public:
    MiddleElidedLabel(QString text, QWidget* parent)
        : QLabel(parent)
        , full_(std::move(text)) {
        setTextFormat(Qt::PlainText);
        setOutsideToolTip(this, full_);
        setText(endsOf(full_, 0));
    }
    // A plain label asks for at least the width of its text; 40 lets the layout make it narrow
    // enough for the cut to be needed.
    QSize minimumSizeHint() const override { return {40, QLabel::minimumSizeHint().height()}; }
    // The whole text, whatever is shown of it now.
    QSize sizeHint() const override {
        // Measured from full_ and not from the text shown, or a label once cut would ask only for
        // its cut width and not grow back.
        return {fontMetrics().horizontalAdvance(endsOf(full_, 0)) + 2 * margin(),
                QLabel::sizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        setText(fontMetrics().elidedText(endsOf(full_, width()), Qt::ElideMiddle, width()));
    }

private:
    // Of a long text only its start and its end can show, "…" between them:
    // the two are measured, never the whole of a text of a million characters.
    static QString endsOf(const QString& text, int width) {
        // Each end keeps two characters per pixel of width, and at least 1000. At width 300 a text
        // of 5000 characters keeps 0 to 999 and 4000 to 4999; one of up to 2000 comes back whole.
        const qsizetype keep = std::max(1000, 2 * width);
        if (text.size() <= 2 * keep) return text;
        qsizetype head = keep, tail = text.size() - keep;
        // Some characters take two units in a QString. Where a cut falls between the two, the half
        // left over is dropped: the last unit of the start, or the first of the end.
        if (text.at(head - 1).isHighSurrogate()) --head;
        if (text.at(tail).isLowSurrogate()) ++tail;
        return text.first(head) + QChar(0x2026) + text.sliced(tail);
    }

    QString full_;
};

} // namespace

// Off and unknown differ here: parallel backup set to false reads "Disabled", while an absent
// value gives no line. The path, too, gets a line only if there is one.
void BackupBox::setBackup(const std::optional<BackupPathInfo>& path,
                          const std::optional<ParallelBackupConfig>& parallel) {
    clearLines();
    const QColor secondary = secondaryColor(palette());
    // The label must arrive with its font set, because the symbol takes its height from it. It is
    // moved under the line, so clearLines deletes the two together.
    const auto addRow = [&](const QString& symbol, QLabel* text) {
        auto* line = new QWidget(this);
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        row->addWidget(symbolLabel(symbol, secondary, QFontMetrics(text->font()).height(), line));
        text->setParent(line);
        row->addWidget(text, 1);
        return line;
    };
    if (path && path->backupPath) {
        const QString text = tr("Backup path: %1").arg(*path->backupPath);
        auto* label = new MiddleElidedLabel(text, this);
        label->setFont(textStyleFont(TextStyle::caption, font()));
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, secondary);
        label->setPalette(p);
        // The full text is recorded here, even where the label shows a shortened path.
        addLine(addRow(QStringLiteral("folder"), label), text);
    }
    if (parallel && parallel->parallelBackupEnabled) {
        const bool on = *parallel->parallelBackupEnabled;
        const QString text = tr("Parallel backup: %1").arg(on ? tr("Enabled") : tr("Disabled"));
        addLine(addRow(on ? QStringLiteral("arrow.triangle.branch") : QStringLiteral("arrow.right"),
                       styledLabel(text, TextStyle::caption, secondary, this)),
                text);
    }
}

} // namespace quorvane

/*
 * Shows the store's entries as rows of a two-column list and removes the selected ones. The store
 * holds the data and the list only mirrors it: the rows are rebuilt once at construction and again
 * at each entriesChanged signal. Removal goes the other way, passing host and port to the store
 * and leaving the rows to be refreshed by that signal.
 */
#include "app/settings/TrustedServersSettingsView.h"

#include "app/diagnostics/DiagnosticsStyle.h"
#include "server/TrustedHostStore.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quorvane {

namespace st = diagnosticsStyle;

namespace {
// Item data roles on column 0 that carry a row's host and port apart from its displayed text. Qt
// leaves roles from UserRole upwards to the application.
constexpr int kHostRole = Qt::UserRole + 1;
constexpr int kPortRole = Qt::UserRole + 2;
} // namespace

TrustedServersSettingsView::TrustedServersSettingsView(TrustedHostStore& store, QWidget* parent)
    : QWidget(parent)
    , store_(store) {
    setObjectName(QStringLiteral("trustedServersSettings"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);

    auto* intro =
        new QLabel(tr("Certificates you trusted when connecting to a FileMaker Server whose certificate "
                      "your system does not trust. Each is trusted for its server and port only; a "
                      "server that presents another certificate is asked about again. Remove one to be "
                      "asked again on the next connection."),
                   this);
    intro->setWordWrap(true);
    intro->setFont(st::calloutFont(font()));
    intro->setStyleSheet(st::colorStyle(st::secondaryText(palette())));
    column->addWidget(intro);

    list_ = new QTreeWidget(this);
    list_->setObjectName(QStringLiteral("trustedServersList"));
    list_->setColumnCount(2);
    list_->setHeaderLabels({tr("Server"), tr("Certificate SHA-256")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list_->header()->setStretchLastSection(true);
    list_->setColumnWidth(0, 180);
    column->addWidget(list_, 1);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    remove_ = new QPushButton(tr("Remove"), this);
    remove_->setObjectName(QStringLiteral("removeTrustedServerButton"));
    remove_->setEnabled(false);
    buttons->addWidget(remove_);
    column->addLayout(buttons);

    connect(list_, &QTreeWidget::itemSelectionChanged, this,
            [this] { remove_->setEnabled(!list_->selectedItems().isEmpty()); });
    connect(remove_, &QPushButton::clicked, this, &TrustedServersSettingsView::removeSelected);
    connect(&store_, &TrustedHostStore::entriesChanged, this, &TrustedServersSettingsView::showEntries);
    // The signal reports later changes only, so the first fill is done by hand.
    showEntries();
}

void TrustedServersSettingsView::showEntries() {
    // Deletes the items, so no item pointer may be kept across this call.
    list_->clear();
    for (const TrustedCertificate& entry : store_.entries()) {
        // Giving the list as parent appends the row and hands over its ownership.
        auto* item = new QTreeWidgetItem(list_);
        const QString server = entry.host + u':' + QString::number(entry.port);
        if (store_.isSaved(entry.host, entry.port)) {
            item->setText(0, server);
        } else {
            // In force for this run only: never shown as if it were kept.
            item->setText(0, tr("%1 (not saved)").arg(server));
            item->setToolTip(0, tr("Trusted until you quit: this could not be saved in the settings file."));
        }
        // Colon-separated capital hex: the bytes 0a ff read 0A:FF.
        item->setText(1, QString::fromLatin1(entry.sha256.toHex(':').toUpper()));
        item->setToolTip(1, item->text(1));
        item->setData(0, kHostRole, entry.host);
        item->setData(0, kPortRole, entry.port);
    }
    // The rebuilt rows start unselected, so there is nothing to remove yet.
    remove_->setEnabled(false);
}

void TrustedServersSettingsView::removeSelected() {
    // The keys are copied out before the first removal, because entriesChanged rebuilds the list
    // and would delete the items still being walked. They come from the item data, since the
    // visible text may carry the "not saved" wording.
    std::vector<std::pair<QString, int>> chosen;
    for (const QTreeWidgetItem* item : list_->selectedItems())
        chosen.emplace_back(item->data(0, kHostRole).toString(), item->data(0, kPortRole).toInt());
    for (const auto& [host, port] : chosen)
        store_.remove(host, port);
}

} // namespace quorvane

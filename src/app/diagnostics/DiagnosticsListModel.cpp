/*
 * Serves a flat list of diagnostic entries to a view. The whole list is swapped in by setEntries,
 * and data() then answers by row from that vector. No setData override is defined here.
 */
#include "app/diagnostics/DiagnosticsListModel.h"

#include <QCoreApplication>

namespace quorvane {

DiagnosticsListModel::DiagnosticsListModel(QObject* parent)
    : QAbstractListModel(parent) {}

void DiagnosticsListModel::setEntries(std::vector<DiagnosticEntry> entries) {
    // The swap must sit between the two reset calls: views drop their old indexes, selection and
    // open editors instead of reading rows that are gone.
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int DiagnosticsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

QVariant DiagnosticsListModel::data(const QModelIndex& index, int role) const {
    // Rejects indexes of another model, out of range or with a parent, so the unchecked vector
    // access below stays in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const DiagnosticEntry& e = entries_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case SampleRole:
        return e.sampleRawLine;
    case ParserRole:
        return e.parser;
    case ReasonRole:
    case Qt::ToolTipRole:
        return e.reason;
    case CountRole:
        return QVariant::fromValue<qint64>(e.count);
    case Qt::AccessibleTextRole:
        // The four-argument arg() fills the placeholders in one pass, so a "%1" inside a log line
        // is spoken as it stands and not replaced.
        return QStringLiteral("%1, %2, %3: %4")
            .arg(e.parser, e.reason, QCoreApplication::translate("DiagnosticsView", "\u00D7%1").arg(e.count),
                 e.sampleRawLine);
    default:
        return {};
    }
}

Qt::ItemFlags DiagnosticsListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> DiagnosticsListModel::roleNames() const {
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(ParserRole, "parser");
    names.insert(ReasonRole, "reason");
    names.insert(CountRole, "count");
    names.insert(SampleRole, "sampleRawLine");
    return names;
}

} // namespace quorvane

#pragma once

// The rows of the "Parser Unknowns" list: one captured kind of uninterpreted
// line each, in the order the screen shows them. The model holds a copy of the
// shown entries (the capture keeps at most 1000) and is refilled as a whole
// when the capture or the parser filter changes.

#include "model/store/Diagnostics.h"

#include <QAbstractListModel>
#include <vector>

namespace quorvane {

class DiagnosticsListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        ParserRole = Qt::UserRole + 1,
        ReasonRole,
        CountRole, // qint64
        SampleRole,
    };

    explicit DiagnosticsListModel(QObject* parent = nullptr);

    void setEntries(std::vector<DiagnosticEntry> entries);
    const std::vector<DiagnosticEntry>& entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Editable only so that the sample line can be opened for selecting text;
    // nothing is ever written back.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<DiagnosticEntry> entries_;
};

} // namespace quorvane

#pragma once

// The OData log screen: the request-log screen over the OData entries (whose
// database is the first segment after "/fmi/odata/v4/" in the endpoint),
// with a seven-column table. GUI thread only.

#include "views/requestlogs/RequestLogView.h"

namespace quorvane {

class FmodataView : public RequestLogView {
    Q_OBJECT
public:
    explicit FmodataView(AppState& appState, QWidget* parent = nullptr);

    PageBuild printBuild() const override;
    DataTableView<FmodataEntry>* entryTable() const;
};

} // namespace quorvane

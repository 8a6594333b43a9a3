#pragma once

// The Data API log screen: the request-log screen over the Data API entries,
// with an eight-column table (the database named by the endpoint last) and,
// while a live server is connected, its facts beside the log's figures: the
// script-session limit, the sessions before queuing and the Data API usage
// since the server's last restart. GUI thread only.

#include "views/requestlogs/RequestLogView.h"

namespace quorvane {

class FmdapiView : public RequestLogView {
    Q_OBJECT
public:
    explicit FmdapiView(AppState& appState, QWidget* parent = nullptr);

    PageBuild printBuild() const override;
    DataTableView<FmdapiEntry>* entryTable() const;
    // The live-server cards shown now, top to bottom (tests and accessibility).
    QList<QWidget*> liveServerCards() const;

private:
    void refreshServer();

    QWidget* liveCards_ = nullptr;
};

} // namespace quorvane

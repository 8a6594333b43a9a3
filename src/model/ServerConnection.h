#pragma once

#include <QObject>

namespace quorvane {

// The live-server connection as the data store sees it: the store owns it for
// the life of the process and closes it on "Clear All". The Admin API
// connection state derives from it.
class ServerConnection : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts closing the connection; returns at once, finishes on its own.
    virtual void startDisconnect() = 0;
};

} // namespace quorvane

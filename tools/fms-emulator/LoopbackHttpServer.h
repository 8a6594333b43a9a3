#pragma once

// A small HTTP/1.1 server on 127.0.0.1, over TLS when it has a certificate,
// plain otherwise. Each request goes to one handler, which answers now or
// later through `respond`; answers on one connection go out in request order.
// Enough of HTTP for the Admin API emulator and for tests that need a server
// behaving in one particular way. Runs on the thread that created it.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpServer>
#include <functional>

namespace quorvane {

struct HttpRequest {
    QByteArray method;
    QByteArray target;                     // as sent: path and query, percent-encoded
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;

    // The target's path without the query, percent-encoding kept.
    QByteArray path() const;
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

struct HttpResponse {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    bool closeAfter = false; // close the connection once it is sent

    static HttpResponse json(int status, const QByteArray& body) { return HttpResponse{status, body}; }
};

class LoopbackHttpServer : public QTcpServer {
    Q_OBJECT
public:
    using Respond = std::function<void(HttpResponse)>;
    using Handler = std::function<void(const HttpRequest& request, Respond respond)>;

    explicit LoopbackHttpServer(QObject* parent = nullptr);
    ~LoopbackHttpServer() override;

    // TLS from now on for new connections; a null certificate means plain HTTP.
    void setCertificate(const QSslCertificate& certificate, const QSslKey& key);
    bool usesTls() const { return !certificate_.isNull(); }
    void setHandler(Handler handler) { handler_ = std::move(handler); }

    // Listens on 127.0.0.1 (`port` 0: any free port).
    bool listenOnLoopback(quint16 port = 0);
    // Goes away like a server that died: no new connection is accepted and
    // every open one closes once what was already answered has been sent.
    void stop();

    // Every request received so far, in order of arrival.
    const QList<HttpRequest>& requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }

signals:
    void requestReceived();

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    class Connection;
    friend class Connection;

    QSslCertificate certificate_;
    QSslKey key_;
    Handler handler_;
    QList<HttpRequest> requests_;
};

// The reason phrase of a status ("OK", "Unauthorized", …).
QByteArray httpReasonPhrase(int status);

} // namespace quorvane

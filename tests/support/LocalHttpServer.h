#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for tests of network clients (and for
// the model emulator in tools/). It records every request and answers each
// with a scripted reply: a status, headers, body pieces written after delays,
// optionally a stall before the headers, a connection held open, or a
// connection dropped without a reply. One thread: the server's.

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QUrl>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace quorvane::test {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

struct RecordedRequest {
    QByteArray method;
    QByteArray target;  // path and query as sent
    HeaderList headers; // in the order sent, names as sent
    QByteArray body;

    QByteArray path() const; // the target without its query
    // Case-insensitive; empty when absent.
    QByteArray header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const;
};

struct ScriptedReply {
    struct Piece {
        int delayMs = 0; // wait before writing these bytes
        QByteArray bytes;
    };
    enum class Framing {
        contentLength,  // Content-Length of all pieces
        chunked,        // one chunk per piece and the closing chunk
        closeDelimited, // no length; the connection closes after the last piece
    };

    int status = 200;
    HeaderList headers;
    QList<Piece> pieces;
    Framing framing = Framing::contentLength;
    int headerDelayMs = 0;         // stall before the status line
    bool hold = false;             // after the last piece: keep the connection open, never end the body
    bool cut = false;              // after the last piece: close the connection, a chunked body unended
    bool dropWithoutReply = false; // close the connection without writing anything

    ScriptedReply& header(QByteArray name, QByteArray value);
    ScriptedReply& piece(QByteArray bytes, int delayMs = 0);

    static ScriptedReply body(int status, QByteArray bytes, QByteArray contentType = "application/json");
    // Pieces `everyMs` apart, chunked.
    static ScriptedReply stream(const QList<QByteArray>& pieces, int everyMs,
                                QByteArray contentType = "text/event-stream");
};

class LocalHttpServer : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<ScriptedReply(const RecordedRequest&)>;

    explicit LocalHttpServer(QObject* parent = nullptr);
    ~LocalHttpServer() override;

    // Listens on 127.0.0.1 (port 0: any free one).
    bool listen(quint16 port = 0);
    quint16 port() const;
    // "http://127.0.0.1:PORT" followed by `path`.
    QUrl url(const QString& path = {}) const;

    void setHandler(Handler handler) { handler_ = std::move(handler); }
    // Every request gets this reply.
    void setReply(const ScriptedReply& reply);

    const QList<RecordedRequest>& requests() const { return requests_; }
    // Connections the peer has not closed yet.
    int openConnections() const { return openConnections_; }

signals:
    void requestReceived(const quorvane::test::RecordedRequest& request);
    void connectionClosed();

private:
    class Connection;
    void accept();

    QTcpServer* server_;
    Handler handler_;
    QList<RecordedRequest> requests_;
    int openConnections_ = 0;
};

} // namespace quorvane::test

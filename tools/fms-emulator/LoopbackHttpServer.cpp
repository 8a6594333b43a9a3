/*
 * Turns the byte stream of each accepted socket into HTTP requests and sends the handler's answers
 * back in request order. `incomingConnection` pairs every socket with a `Connection`; bytes then
 * go through `readMore` and `parse` to the handler, and answers return through `respond`, `flush`
 * and `write`. A queue with one slot per request keeps the order when answers come late. Input the
 * parser cannot accept never reaches the handler: it is refused at once and the connection closes.
 * Whether a connection uses TLS is decided when it arrives, so the certificate has to be set
 * before that.
 */
#include "LoopbackHttpServer.h"

#include <QPointer>
#include <QSslSocket>
#include <deque>

namespace quorvane {

namespace {
constexpr qsizetype kMaxHeaderBytes = 64 * 1024;
// Compared with the declared Content-Length, so a larger body is refused before it arrives:
// 1048576 passes, 1048577 gets 413.
constexpr qsizetype kMaxBodyBytes = 1024 * 1024;
} // namespace

QByteArray HttpRequest::path() const {
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

// An unlisted status still yields a complete status line: 503 goes out as "503 Status".
QByteArray httpReasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// One client connection: reads requests one after another and writes the
// answers in the same order, however late each arrives.
class LoopbackHttpServer::Connection : public QObject {
public:
    // The connection is a child of its socket, so deleting the socket after `disconnected` also
    // frees the buffer and the slots.
    Connection(LoopbackHttpServer& server, QTcpSocket* socket)
        : QObject(socket)
        , server_(server)
        , socket_(socket) {
        connect(socket_, &QTcpSocket::readyRead, this, [this] { readMore(); });
        connect(socket_, &QTcpSocket::disconnected, socket_, &QObject::deleteLater);
    }

    void readMore() {
        buffer_ += socket_->readAll();
        parse();
    }

private:
    struct Slot {
        bool ready = false;
        HttpResponse response;
    };

    // Loops because one read may bring several requests; it returns as soon as the buffer holds no
    // complete one.
    void parse() {
        while (true) {
            // Not HTTP at all (a TLS handshake sent to the plain server, say): answer at once.
            if (!buffer_.isEmpty() && (buffer_[0] < 'A' || buffer_[0] > 'Z')) return refuse(400);
            const qsizetype end = buffer_.indexOf("\r\n\r\n");
            if (end < 0) {
                if (buffer_.size() > kMaxHeaderBytes) refuse(413);
                return;
            }
            HttpRequest request;
            const QList<QByteArray> lines = buffer_.left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            if (first.size() != 3) return refuse(400);
            request.method = first[0];
            request.target = first[1];
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray line = lines[i].trimmed();
                // Lines without a colon or without a name are skipped; for a repeated header the
                // last value wins.
                const qsizetype colon = line.indexOf(':');
                if (colon <= 0) continue;
                request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
            }
            bool ok = true;
            // A missing length counts as 0, while one that is not a number clears `ok` and is
            // refused like an oversized one.
            const QByteArray lengthText = request.headers.value("content-length");
            const qsizetype length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&ok);
            if (!ok || length < 0 || length > kMaxBodyBytes) return refuse(413);
            // Nothing has been taken from the buffer yet, so the next read parses this request
            // again from its start. With `end` 50 and a length of 10, 64 bytes are needed.
            if (buffer_.size() < end + 4 + length) return; // the body is still coming
            request.body = buffer_.mid(end + 4, length);
            buffer_.remove(0, end + 4 + length);

            server_.requests_.append(request);
            // The slot is queued before the handler runs, which fixes this answer's place however
            // late it comes.
            slots_.emplace_back();
            Slot* slot = &slots_.back();
            // Becomes null when the connection is deleted, so an answer arriving after the client
            // has gone is dropped before `slot` is touched.
            QPointer<Connection> self(this);
            const auto respond = [self, slot](HttpResponse response) {
                if (!self) return;
                slot->ready = true;
                slot->response = std::move(response);
                self->flush();
            };
            emit server_.requestReceived();
            if (server_.handler_) {
                server_.handler_(request, respond);
            } else {
                respond(HttpResponse::json(404, "{}"));
            }
        }
    }

    // Stops at the first unanswered slot: if the second request is answered first, nothing is sent
    // until the first is ready, then both go out.
    void flush() {
        while (!slots_.empty() && slots_.front().ready) {
            const HttpResponse response = std::move(slots_.front().response);
            slots_.pop_front();
            write(response);
            if (response.closeAfter) {
                // Bytes already written are still sent before the socket closes.
                socket_->disconnectFromHost();
                return;
            }
        }
    }

    void write(const HttpResponse& response) {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                         httpReasonPhrase(response.status) + "\r\n";
        out += "Content-Type: " + response.contentType + "\r\n";
        out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        out += response.closeAfter ? "Connection: close\r\n\r\n" : "Connection: keep-alive\r\n\r\n";
        out += response.body;
        socket_->write(out);
    }

    void refuse(int status) {
        buffer_.clear();
        HttpResponse response = HttpResponse::json(status, "{}");
        response.closeAfter = true;
        write(response);
        socket_->disconnectFromHost();
    }

    LoopbackHttpServer& server_;
    QTcpSocket* socket_;
    QByteArray buffer_;
    std::deque<Slot> slots_; // a deque keeps the addresses the pending answers write to
};

LoopbackHttpServer::LoopbackHttpServer(QObject* parent)
    : QTcpServer(parent) {}

LoopbackHttpServer::~LoopbackHttpServer() = default;

void LoopbackHttpServer::setCertificate(const QSslCertificate& certificate, const QSslKey& key) {
    certificate_ = certificate;
    key_ = key;
}

bool LoopbackHttpServer::listenOnLoopback(quint16 port) {
    return listen(QHostAddress::LocalHost, port);
}

// `close` only ends listening. The open sockets are found as direct children of the server, so
// they must keep it as their parent.
void LoopbackHttpServer::stop() {
    close();
    for (QTcpSocket* socket : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
        socket->disconnectFromHost();
}

void LoopbackHttpServer::incomingConnection(qintptr socketDescriptor) {
    if (!usesTls()) {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(socketDescriptor)) {
            delete socket;
            return;
        }
        new Connection(*this, socket);
        return;
    }
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor)) {
        delete socket;
        return;
    }
    // Certificate and key have to be in place before `startServerEncryption` begins the handshake.
    socket->setLocalCertificate(certificate_);
    socket->setPrivateKey(key_);
    socket->setPeerVerifyMode(QSslSocket::VerifyNone);
    auto* connection = new Connection(*this, socket);
    // A client that refuses the certificate ends the handshake; the socket goes with it.
    connect(socket, &QSslSocket::errorOccurred, socket, [socket](QAbstractSocket::SocketError) {
        // A socket that is still connected is left to its `disconnected` signal, which deletes it.
        if (socket->state() != QAbstractSocket::ConnectedState) socket->deleteLater();
    });
    // Picks up request bytes that were decrypted along with the end of the handshake.
    connect(socket, &QSslSocket::encrypted, connection, [connection] { connection->readMore(); });
    socket->startServerEncryption();
}

} // namespace quorvane

/*
 * Answers HTTP/1.1 requests on the loopback address with scripted replies, so that a test decides
 * the timing, framing and ending of each answer. Accepting a socket attaches a connection object
 * that gathers bytes, parses a request, records and announces it, and asks the handler for a
 * script. The script is then played with timers on the event loop, so that loop must run while a
 * client waits. Requests on one connection are answered strictly in turn, and bytes that arrive
 * during a reply stay buffered until it ends.
 */
#include "support/LocalHttpServer.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace quorvane::test {

namespace {

// Applies to what is buffered while the blank line that ends the head has not arrived: beyond
// 65,536 bytes the connection is aborted.
constexpr qsizetype kMaxHead = 64 * 1024;
constexpr qsizetype kMaxBody = 64 * 1024 * 1024;

// A status not listed still gives a well-formed status line: 418 becomes "HTTP/1.1 418 Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 307:
        return "Temporary Redirect";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

} // namespace

// The target without its query: "/a/b?x=1" gives "/a/b".
QByteArray RecordedRequest::path() const {
    const qsizetype q = target.indexOf('?');
    return q < 0 ? target : target.left(q);
}

// Names compare without regard to case and the first match wins. A missing header and an empty one
// both give an empty value; `hasHeader` tells them apart.
QByteArray RecordedRequest::header(QByteArrayView name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

bool RecordedRequest::hasHeader(QByteArrayView name) const {
    for (const auto& pair : headers)
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

ScriptedReply& ScriptedReply::header(QByteArray name, QByteArray value) {
    headers.append({std::move(name), std::move(value)});
    return *this;
}

ScriptedReply& ScriptedReply::piece(QByteArray bytes, int delayMs) {
    pieces.append({delayMs, std::move(bytes)});
    return *this;
}

ScriptedReply ScriptedReply::body(int status, QByteArray bytes, QByteArray contentType) {
    ScriptedReply reply;
    reply.status = status;
    reply.header("Content-Type", std::move(contentType));
    reply.piece(std::move(bytes));
    return reply;
}

// The delay comes before each piece, the first included: three pieces at 50 ms go out about 50,
// 100 and 150 ms after the head.
ScriptedReply ScriptedReply::stream(const QList<QByteArray>& pieces, int everyMs, QByteArray contentType) {
    ScriptedReply reply;
    reply.framing = Framing::chunked;
    reply.header("Content-Type", std::move(contentType));
    for (const QByteArray& p : pieces)
        reply.piece(p, everyMs);
    return reply;
}

// One accepted connection: reads requests one after another and plays the
// script of each.
class LocalHttpServer::Connection : public QObject {
public:
    // The socket is the parent, so deleting it also deletes this object and cancels the timers
    // that use it as their context.
    Connection(LocalHttpServer& server, QTcpSocket* socket)
        : QObject(socket)
        , server_(server)
        , socket_(socket) {
        connect(socket, &QTcpSocket::readyRead, this, &Connection::read);
        connect(socket, &QTcpSocket::disconnected, this, [this] {
            --server_.openConnections_;
            emit server_.connectionClosed();
            // Deletion is deferred because this signal comes from the socket itself, possibly from
            // an `abort()` inside `read()`.
            socket_->deleteLater();
        });
    }

private:
    // Runs on new data and again after a reply when bytes are left over. `head_` remembers between
    // calls that a head is parsed and its body awaited. An undelayed reply clears `busy_` before
    // `play` returns, so the loop goes straight on to a pipelined request.
    void read() {
        buffer_ += socket_->readAll();
        while (!busy_) {
            if (!head_) {
                const qsizetype end = buffer_.indexOf("\r\n\r\n");
                if (end < 0) {
                    if (buffer_.size() > kMaxHead) socket_->abort();
                    return;
                }
                if (!parseHead(buffer_.left(end))) return socket_->abort();
                buffer_.remove(0, end + 4);
            }
            if (buffer_.size() < bodyLength_) return;
            request_.body = buffer_.left(bodyLength_);
            buffer_.remove(0, bodyLength_);
            head_ = false;
            // Recorded before the signal, so a slot already finds the request in the list. The
            // handler is looked up after the signal; without one the answer is an empty 404.
            server_.requests_.append(request_);
            emit server_.requestReceived(request_);
            const ScriptedReply reply =
                server_.handler_ ? server_.handler_(request_) : ScriptedReply::body(404, {});
            play(reply);
        }
    }

    // Splits at line feeds and trims the carriage returns. False, for a malformed line or an
    // unusable body length, makes the caller abort the connection.
    bool parseHead(const QByteArray& head) {
        const QList<QByteArray> lines = head.split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        if (requestLine.size() != 3) return false;
        request_ = RecordedRequest{requestLine[0], requestLine[1], {}, {}};
        // Reset for each request, so one without Content-Length has an empty body and does not
        // inherit the previous length.
        bodyLength_ = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon <= 0) return false;
            const QByteArray name = line.left(colon).trimmed();
            const QByteArray value = line.mid(colon + 1).trimmed();
            request_.headers.append({name, value});
            if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) {
                bool ok = false;
                bodyLength_ = value.toLongLong(&ok);
                if (!ok || bodyLength_ < 0 || bodyLength_ > kMaxBody) return false;
            }
        }
        head_ = true;
        return true;
    }

    void play(const ScriptedReply& reply) {
        busy_ = true;
        // Timers may fire after the caller's reply is gone, so the steps share ownership of a
        // copy.
        auto script = std::make_shared<ScriptedReply>(reply);
        after(reply.headerDelayMs, [this, script] {
            if (script->dropWithoutReply) return socket_->disconnectFromHost();
            QByteArray head = "HTTP/1.1 " + QByteArray::number(script->status) + ' ' +
                              reasonPhrase(script->status) + "\r\n";
            for (const auto& [name, value] : script->headers)
                head += name + ": " + value + "\r\n";
            if (script->framing == ScriptedReply::Framing::contentLength && !script->hold) {
                qsizetype length = 0;
                for (const auto& p : script->pieces)
                    length += p.bytes.size();
                head += "Content-Length: " + QByteArray::number(length) + "\r\n";
            } else if (script->framing == ScriptedReply::Framing::chunked) {
                head += "Transfer-Encoding: chunked\r\n";
            } else {
                // Also reached by a held reply with `contentLength` framing: no length is
                // declared, so the client cannot take the body for finished.
                head += "Connection: close\r\n";
            }
            socket_->write(head + "\r\n");
            writePiece(script, 0);
        });
    }

    // Sends one piece after its delay, then calls itself for the next; past the last index the
    // body ends.
    void writePiece(const std::shared_ptr<ScriptedReply>& script, qsizetype index) {
        if (index == script->pieces.size()) return endBody(*script);
        const ScriptedReply::Piece& p = script->pieces[index];
        after(p.delayMs, [this, script, index] {
            const QByteArray& bytes = script->pieces[index].bytes;
            if (script->framing == ScriptedReply::Framing::chunked) {
                // A chunk of size zero would end the body early, so an empty piece only adds its
                // delay. Sizes are hexadecimal: 26 bytes are announced as "1a".
                if (!bytes.isEmpty())
                    socket_->write(QByteArray::number(bytes.size(), 16) + "\r\n" + bytes + "\r\n");
            } else {
                socket_->write(bytes);
            }
            writePiece(script, index + 1);
        });
    }

    void endBody(const ScriptedReply& script) {
        if (script.hold) return; // the body never ends; the client must close
        // With chunked framing this closes before the terminating zero chunk, so the client sees a
        // truncated body.
        if (script.cut) return socket_->disconnectFromHost();
        if (script.framing == ScriptedReply::Framing::chunked) socket_->write("0\r\n\r\n");
        if (script.framing == ScriptedReply::Framing::closeDelimited) {
            socket_->disconnectFromHost();
            return;
        }
        busy_ = false;
        // Bytes that came during the reply have had their `readyRead` already, so reading must be
        // started again here.
        if (!buffer_.isEmpty()) QTimer::singleShot(0, this, &Connection::read);
    }

    // Without a delay the step runs at once, inside the caller, not on a later turn of the event
    // loop.
    template <typename F> void after(int delayMs, F f) {
        if (delayMs <= 0)
            f();
        else
            QTimer::singleShot(delayMs, this, std::move(f));
    }

    LocalHttpServer& server_;
    QTcpSocket* socket_;
    QByteArray buffer_;
    RecordedRequest request_;
    qsizetype bodyLength_ = 0;
    bool head_ = false;
    bool busy_ = false;
};

LocalHttpServer::LocalHttpServer(QObject* parent)
    : QObject(parent)
    , server_(new QTcpServer(this)) {
    connect(server_, &QTcpServer::newConnection, this, &LocalHttpServer::accept);
}

LocalHttpServer::~LocalHttpServer() {
    // Closing the sockets below must not reach back into this half-destroyed server.
    for (QTcpSocket* socket : server_->findChildren<QTcpSocket*>())
        socket->disconnect();
    // The accepted sockets are children of the server, so this deletes them and their connections
    // too.
    delete server_;
}

// Port 0 lets the system choose a free port, which `port()` then reports. False means the port
// could not be bound.
bool LocalHttpServer::listen(quint16 port) {
    return server_->listen(QHostAddress::LocalHost, port);
}

quint16 LocalHttpServer::port() const {
    return server_->serverPort();
}

// The path is appended directly after the port, so it must begin with "/".
QUrl LocalHttpServer::url(const QString& path) const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void LocalHttpServer::setReply(const ScriptedReply& reply) {
    handler_ = [reply](const RecordedRequest&) { return reply; };
}

void LocalHttpServer::accept() {
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        ++openConnections_;
        new Connection(*this, socket);
    }
}

} // namespace quorvane::test

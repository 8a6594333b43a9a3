// A streamed chat answer on arbitrary bytes: the line reader in pieces of
// varying size and one line rule (Ollama's NDJSON or the server-sent events,
// chosen at build time). Reading in pieces must give the lines one pass gives,
// no line may pass the cap, and no piece handed on may be empty.
#include "ai/providers/ChatLineRules.h"
#include "ai/providers/LineReader.h"

#include <QByteArray>
#include <QList>
#include <cstdint>
#include <cstdlib>

using namespace quorvane;

namespace {

constexpr qsizetype kCap = 4096; // small, so inputs reach it

struct Read {
    QList<QByteArray> lines;
    LineReader::Status status = LineReader::Status::more;
};

Read readInPieces(QByteArrayView bytes, qsizetype step) {
    Read out;
    LineReader reader(kCap);
    const auto take = [&](QByteArrayView line) {
        if (line.size() > kCap) std::abort();
        out.lines.append(line.toByteArray());
        return true;
    };
    for (qsizetype at = 0; at < bytes.size() && out.status == LineReader::Status::more; at += step)
        out.status = reader.feed(bytes.sliced(at, std::min(step, bytes.size() - at)), take);
    if (out.status == LineReader::Status::more) out.status = reader.finish(take);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const qsizetype step = 1 + data[0] % 64;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const Read whole = readInPieces(bytes, bytes.size() + 1);
    const Read pieces = readInPieces(bytes, step);
    if (whole.status != pieces.status || whole.lines != pieces.lines) std::abort();
    for (const QByteArray& line : whole.lines) {
#if QUORVANE_FUZZ_NDJSON
        const ChatLineOutcome outcome = ollamaChatLine(line);
        if (outcome.next == ChatLineOutcome::Next::fail && outcome.failure.isEmpty()) std::abort();
#else
        const ChatLineOutcome outcome = eventStreamChatLine(line);
        if (outcome.next == ChatLineOutcome::Next::fail) std::abort(); // event lines are skipped, never fatal
#endif
        if (outcome.next != ChatLineOutcome::Next::readOn) break;
    }
    return 0;
}

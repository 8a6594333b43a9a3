#pragma once

// What the helper processes the tests start (a second instance, a write
// probe) tell the test: one line on standard output, sent at once.

#include <QByteArray>
#include <cstdio>

namespace quorvane::test {

inline void sayLine(const QByteArray& line) {
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace quorvane::test

#include "components/clipboard/Latin1Text.h"

namespace quorvane {

namespace {

bool continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

} // namespace

QByteArray latin1FromUtf8(const QByteArray& utf8) {
    const auto* in = reinterpret_cast<const unsigned char*>(utf8.constData());
    const qsizetype size = utf8.size();
    QByteArray out(size, Qt::Uninitialized);
    char* to = out.data();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = in[i];
        if (lead < 0x80) {
            *to++ = static_cast<char>(lead);
            ++i;
            continue;
        }
        // The length of the sequence, the bits of its lead byte and the least
        // code point it may spell (shorter spellings are not UTF-8).
        qsizetype length = 0;
        char32_t point = 0;
        char32_t least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1F;
            least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07;
            least = 0x10000;
        }
        qsizetype taken = 1;
        while (length > 0 && taken < length && i + taken < size && continuation(in[i + taken])) {
            point = (point << 6) | (in[i + taken] & 0x3F);
            ++taken;
        }
        const bool whole = length > 0 && taken == length && point >= least && point <= 0x10FFFF &&
                           (point < 0xD800 || point > 0xDFFF);
        if (whole && point > 0xFFFF) {
            // Two UTF-16 units, two question marks, as Qt converts them.
            *to++ = '?';
            *to++ = '?';
        } else {
            *to++ = whole && point <= 0xFF ? static_cast<char>(point) : '?';
        }
        i += length > 0 ? taken : 1;
    }
    out.truncate(to - out.constData());
    return out;
}

} // namespace quorvane

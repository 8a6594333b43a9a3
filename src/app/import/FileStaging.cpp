#include "app/import/FileStaging.h"

#include "model/store/LogTypeDetection.h"
#include "model/text/TextDecoding.h"
#include "state/LoadedFileRecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextBoundaryFinder>
#include <charconv>
#include <cmath>

namespace quorvane {

namespace {

struct StagingText {
    Q_DECLARE_TR_FUNCTIONS(FileStaging)
};

bool isLineBreakByte(char c) {
    return c >= '\n' && c <= '\r';
} // LF, VT, FF, CR

bool isLineBreak(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'\n' && u <= u'\r') || u == u'\u0085' || u == u'\u2028' || u == u'\u2029';
}

// Length of `bytes` without a multi-byte sequence cut off at its end.
qsizetype completeUtf8Length(const QByteArray& bytes) {
    qsizetype end = bytes.size();
    qsizetype lead = end;
    int continuation = 0;
    while (lead > 0 && continuation < 4 && (static_cast<unsigned char>(bytes[lead - 1]) & 0xC0) == 0x80) {
        --lead;
        ++continuation;
    }
    if (lead == 0) return end;
    const auto first = static_cast<unsigned char>(bytes[lead - 1]);
    int needed = 0;
    if ((first & 0xE0) == 0xC0)
        needed = 1;
    else if ((first & 0xF0) == 0xE0)
        needed = 2;
    else if ((first & 0xF8) == 0xF0)
        needed = 3;
    else
        return end; // ASCII or an invalid lead: the decoder judges it
    return continuation < needed ? lead - 1 : end;
}

QString decimalText(double value, int decimals) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    QString text = QString::fromLatin1(buf, r.ptr - buf);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text;
}

} // namespace

QString refusalReason(FileRefusal refusal) {
    switch (refusal) {
    case FileRefusal::wrongExtension:
        return StagingText::tr("Only .log and .txt files can be loaded.");
    case FileRefusal::notFound:
        return StagingText::tr("The file could not be found or read.");
    case FileRefusal::notAFile:
        return StagingText::tr("This is not a regular file.");
    case FileRefusal::tooLarge:
        return StagingText::tr("The file is 200 MB or larger.");
    case FileRefusal::nameAlreadyStaged:
        return StagingText::tr("A file of this name is already staged.");
    case FileRefusal::alreadyLoaded:
        return StagingText::tr("This file is already loaded and has not changed since.");
    }
    return {};
}

std::optional<FileRefusal> checkLogFile(const QString& path) {
    const QFileInfo info(path);
    const QString extension = info.suffix().toLower();
    if (extension != QStringLiteral("log") && extension != QStringLiteral("txt"))
        return FileRefusal::wrongExtension;
    if (!info.exists()) return FileRefusal::notFound;
    // Only regular files: reading a pipe or device could block or never end.
    if (!info.isFile()) return FileRefusal::notAFile;
    if (info.size() >= kMaxLogFileSize) return FileRefusal::tooLarge;
    return std::nullopt;
}

std::optional<std::string> readFirstLine(const QString& path) {
    // Opened as the store opens it: a path swapped for a pipe since it was
    // checked must not hold up the screen.
    QFile file;
    if (openRegularFile(file, path).error) return std::nullopt;
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(kFirstLineReadLimit));
    bool sawBreak = false;
    char chunk[512];
    while (bytes.size() < kFirstLineReadLimit) {
        const qint64 want = std::min<qint64>(sizeof chunk, kFirstLineReadLimit - bytes.size());
        const qint64 got = file.read(chunk, want);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        const char* begin = chunk;
        const char* end = chunk + got;
        const char* brk = std::find_if(begin, end, isLineBreakByte);
        bytes.append(chunk, brk - chunk);
        if (brk != end) {
            sawBreak = true;
            break;
        }
    }
    // A long first line stops at the read limit, possibly inside a character.
    if (!sawBreak && bytes.size() >= kFirstLineReadLimit) bytes.truncate(completeUtf8Length(bytes));

    // The guess reads the line as the store will, through the store's own
    // cleaning: no byte-order mark, no NUL characters, U+FFFD for each invalid
    // byte sequence. So a file staged without a type is one the store cannot
    // type either, and a file it can parse is never announced as skipped.
    std::string clean(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    cleanLogText(clean);
    QString text = QString::fromStdString(clean);
    const qsizetype brk = std::find_if(text.cbegin(), text.cend(), isLineBreak) - text.cbegin();
    text.truncate(brk);

    // At most 500 user-perceived characters.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (graphemes.toNextBoundary() >= 0) {
        if (++count == kFirstLineCharacterLimit) {
            text.truncate(graphemes.position());
            break;
        }
    }
    return text.toStdString();
}

std::optional<LogType> detectLogType(const QString& path) {
    if (auto byName = detectLogTypeFromFilename(QFileInfo(path).fileName())) return byName;
    const std::optional<std::string> line = readFirstLine(path);
    return detectLogTypeFromFirstLine(line ? std::string_view(*line) : std::string_view());
}

TextProbe probeText(const QString& path) {
    QFile file;
    if (openRegularFile(file, path).error || file.size() > kEncodingProbeBytes) return {};
    const QByteArray bytes = file.read(kEncodingProbeBytes + 1);
    if (bytes.size() > kEncodingProbeBytes) return {}; // grown since
    std::string text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    CleaningNotes notes;
    cleanLogText(text, &notes);
    return TextProbe{notes.encoding == TextEncoding::windows1252, nulGapLines(text, notes)};
}

bool readsAsWindows1252(const QString& path) {
    return probeText(path).windows1252;
}

QStringList StagingResult::acceptedPaths() const {
    QStringList paths;
    paths.reserve(static_cast<qsizetype>(accepted.size()));
    for (const StagedFile& file : accepted)
        paths.append(file.path);
    return paths;
}

StagingResult stageFiles(const QStringList& paths, const QStringList& alreadyStaged,
                         const LoadedFileRecord* loaded) {
    // Names staged before this batch; the set is not updated while the batch is worked through.
    const QSet<QString> stagedNames(alreadyStaged.cbegin(), alreadyStaged.cend());
    StagingResult result;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        const QString name = info.fileName();
        std::optional<FileRefusal> refusal = checkLogFile(path);
        if (!refusal && stagedNames.contains(name)) refusal = FileRefusal::nameAlreadyStaged;
        if (!refusal && loaded && loaded->contains(path)) refusal = FileRefusal::alreadyLoaded;
        if (refusal) {
            result.refused.push_back(RefusedFile{path, name, *refusal});
            continue;
        }
        TextProbe probe = probeText(path);
        result.accepted.push_back(StagedFile{QUuid::createUuid(), path, name, info.size(),
                                             detectLogType(path), probe.windows1252,
                                             std::move(probe.nulGaps)});
    }
    return result;
}

QString fileSizeText(qint64 bytes) {
    // Decimal units, as the system's file size style counts them: 1 KB is
    // 1,000 bytes and 1 MB 1,000,000 bytes. Kilobytes read whole, megabytes
    // with one decimal, gigabytes with two; a value that rounds to 1,000 of
    // its unit reads in the next unit.
    if (bytes <= 0) return StagingText::tr("Zero KB");
    if (bytes == 1) return StagingText::tr("1 byte");
    if (bytes < 1000) return StagingText::tr("%1 bytes").arg(bytes);
    const auto value = static_cast<double>(bytes);
    const auto below1000 = [](double amount, int decimals) {
        const double scale = std::pow(10.0, decimals);
        return std::round(amount * scale) / scale < 1000;
    };
    if (below1000(value / 1e3, 0)) return StagingText::tr("%1 KB").arg(decimalText(value / 1e3, 0));
    if (below1000(value / 1e6, 1)) return StagingText::tr("%1 MB").arg(decimalText(value / 1e6, 1));
    return StagingText::tr("%1 GB").arg(decimalText(value / 1e9, 2));
}

QString totalSizeText(const std::vector<StagedFile>& files) {
    qint64 total = 0;
    for (const StagedFile& file : files)
        total += std::max<qint64>(file.fileSize, 0);
    return fileSizeText(total);
}

} // namespace quorvane

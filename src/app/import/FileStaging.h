#pragma once

// Which log files the application takes in, the type guessed for each before
// parsing, and the staging of a batch of chosen or dropped files. Used by the
// import screen and by every other path that loads files ("Choose Files...",
// "Add More Files"), so that all of them apply the same checks. GUI thread;
// nothing here parses entries or reads a file beyond its first line.

#include "model/LogType.h"
#include "model/store/LogFile.h"
#include "model/store/RegularFile.h" // kMaxLogFileSize: files of this size or more are refused

#include <QString>
#include <QStringList>
#include <QUuid>
#include <optional>
#include <string>
#include <vector>

namespace quorvane {

class LoadedFileRecord;

// The type guess looks at no more of a file than this.
inline constexpr qint64 kFirstLineReadLimit = 4096;
inline constexpr int kFirstLineCharacterLimit = 500;

enum class FileRefusal {
    wrongExtension,    // not .log or .txt (any letter case)
    notFound,          // missing, or its attributes cannot be read
    notAFile,          // a folder, pipe, device or socket
    tooLarge,          // kMaxLogFileSize bytes or more
    nameAlreadyStaged, // a file of this name is on the staged list
    alreadyLoaded,     // this very file, unchanged, is loaded or being loaded
};

// The reason as told to the user.
QString refusalReason(FileRefusal refusal);

// The acceptance rule: extension and size (and that the path is a regular file).
std::optional<FileRefusal> checkLogFile(const QString& path);
inline bool isAcceptableLogFile(const QString& path) {
    return !checkLogFile(path).has_value();
}

// The first line of a file as UTF-8 text, cut to its first 500 characters;
// none when the file cannot be opened or is not a regular file. Reads at most
// kFirstLineReadLimit bytes and cleans them as the store cleans a file before
// it settles the type: no byte-order mark, no NUL characters, U+FFFD for each
// invalid byte sequence.
std::optional<std::string> readFirstLine(const QString& path);

// The guessed type: from the file name, failing that from the first line.
std::optional<LogType> detectLogType(const QString& path);

// Whether the file reads as Windows-1252 as a whole when parsed (every line
// that is not ASCII is no UTF-8 and is read so), told before parsing only of a
// file of at most kEncodingProbeBytes, which is read and cleaned whole as the
// store cleans it. Of a larger file the parse tells it (the parser
// diagnostics, logdump's "warning"), as it tells of a file with only some
// lines read so.
inline constexpr qint64 kEncodingProbeBytes = 256 * 1024;
bool readsAsWindows1252(const QString& path);

// What the bytes of a file of at most kEncodingProbeBytes read as, cleaned
// whole as the store cleans them: as Windows-1252 (readsAsWindows1252), and
// the runs of NUL bytes that stood where text was, told on the file's card
// before parsing (of a larger file the parse tells).
struct TextProbe {
    bool windows1252 = false;
    NulGapLines nulGaps;
};
TextProbe probeText(const QString& path);

struct StagedFile {
    QUuid id;
    QString path;
    QString filename;
    qint64 fileSize = 0;
    std::optional<LogType> detectedType;
    bool windows1252 = false; // readsAsWindows1252
    NulGapLines nulGaps;      // probeText
};

struct RefusedFile {
    QString path;
    QString filename;
    FileRefusal reason;
};

struct StagingResult {
    std::vector<StagedFile> accepted; // in the order given
    std::vector<RefusedFile> refused; // in the order given
    QStringList acceptedPaths() const;
};

// Stages one batch: refuses files that fail the acceptance rule, whose name is
// in `alreadyStaged` (names staged before this batch; two files of one name in
// the same batch are both taken), or, when `loaded` is given, that are already
// loaded unchanged. Every accepted file gets a fresh id, its size and its type guess.
StagingResult stageFiles(const QStringList& paths, const QStringList& alreadyStaged,
                         const LoadedFileRecord* loaded = nullptr);

// A byte count as the system writes file sizes: "Zero KB", "1 byte",
// "812 bytes", "12 KB", "208.7 MB", "1.25 GB", in decimal units (1 MB is
// 1,000,000 bytes). Log figures keep formatBytes and its units of 1,024.
QString fileSizeText(qint64 bytes);
// The sum of the staged files' sizes, written as fileSizeText does.
QString totalSizeText(const std::vector<StagedFile>& files);

} // namespace quorvane

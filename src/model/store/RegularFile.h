#pragma once

// Opening a file the user named for reading: only a regular file, never a
// pipe, device or folder, and without waiting on a pipe that has no writer.
// Any thread.

#include <QFile>
#include <QString>
#include <cstdint>
#include <optional>

namespace quorvane {

// Log files of this size or more are refused (200 × 1024 × 1024 bytes).
inline constexpr std::int64_t kMaxLogFileSize = 209'715'200;

// What tells one state of an open file from another.
struct FileStamp {
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0; // modification time, nanoseconds since the epoch
    bool operator==(const FileStamp&) const = default;
};

struct RegularFileOpen {
    std::optional<QString> error; // the platform's reason, or "Not a regular file"
    FileStamp stamp;              // of the open file, taken after it was opened
};

// Opens `path` read-only into `file` when it is a regular file. The check is
// made on the open handle, so a path swapped for a pipe after an earlier
// check is refused too.
RegularFileOpen openRegularFile(QFile& file, const QString& path);

// The stamp of an open file now; none when it cannot be read.
std::optional<FileStamp> currentStamp(QFile& file);

// The reason given for a path that is not a regular file.
QString notARegularFileText();

} // namespace quorvane

/*
 * Opens a path for reading and reports either a reason for refusing it or a stamp of its size and
 * modification time. On Unix the kind check and the stamp come from one fstat of the descriptor,
 * so both describe the same file; elsewhere the name is checked around the opening. currentStamp
 * builds its stamps in the same units, so a later one can be compared with the first to notice a
 * change.
 */
#include "model/store/RegularFile.h"

#include <QCoreApplication>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QDateTime>
#endif

namespace quorvane {

namespace {

#ifdef Q_OS_UNIX
FileStamp stampOf(const struct stat& st) {
#if defined(Q_OS_DARWIN)
    const auto& mtime = st.st_mtimespec;
#else
    const auto& mtime = st.st_mtim;
#endif
    // Widened before multiplying, so a 32-bit time cannot overflow: 2 s and 5 ns give
    // 2'000'000'005.
    return FileStamp{static_cast<std::int64_t>(st.st_size),
                     static_cast<std::int64_t>(mtime.tv_sec) * 1'000'000'000 + mtime.tv_nsec};
}
#endif

} // namespace

QString notARegularFileText() {
    // Translations are found by this context and source text together; changing either loses them.
    return QCoreApplication::translate("ParseError", "Not a regular file");
}

RegularFileOpen openRegularFile(QFile& file, const QString& path) {
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK, opening a pipe waits until someone writes to it.
    const QByteArray name = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return RegularFileOpen{qt_error_string(errno), {}};
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // Saved first, as close may overwrite errno.
        const int error = errno;
        ::close(fd);
        return RegularFileOpen{qt_error_string(error), {}};
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return RegularFileOpen{notARegularFileText(), {}};
    }
    // Only the opening needed O_NONBLOCK; the other flags are kept.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Once this succeeds `file` owns the descriptor and closes it; until then each way out must
    // close it here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return RegularFileOpen{file.errorString(), {}};
    }
    return RegularFileOpen{std::nullopt, stampOf(st)};
#else
    // No pipes among ordinary paths here: the name is checked before and after opening.
    if (QFileInfo info(path); info.exists() && !info.isFile())
        return RegularFileOpen{notARegularFileText(), {}};
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) return RegularFileOpen{file.errorString(), {}};
    const std::optional<FileStamp> stamp = currentStamp(file);
    if (!stamp || !QFileInfo(path).isFile()) {
        file.close();
        return RegularFileOpen{notARegularFileText(), {}};
    }
    return RegularFileOpen{std::nullopt, *stamp};
#endif
}

std::optional<FileStamp> currentStamp(QFile& file) {
#ifdef Q_OS_UNIX
    struct stat st {};
    // Goes by the handle, since openRegularFile sets no file name on Unix; a closed file has
    // handle -1.
    if (file.handle() < 0 || ::fstat(file.handle(), &st) != 0) return std::nullopt;
    return stampOf(st);
#else
    const QFileInfo info(file.fileName());
    if (!info.exists()) return std::nullopt;
    // Milliseconds scaled to nanoseconds, so two changes within one millisecond that keep the size
    // give equal stamps.
    return FileStamp{info.size(), info.lastModified().toMSecsSinceEpoch() * 1'000'000};
#endif
}

} // namespace quorvane

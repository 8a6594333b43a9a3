#include "DialogShots.h"

#include "AdminApiEmulator.h"
#include "app/import/FileImportView.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "app/shell/SSLTrustPrompt.h"
#include "screenwalk/ScreenWalk.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"
#include "views/liveserver/ServerConnectionPanel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <QUrl>
#include <cstdio>
#include <functional>

namespace quorvane::bench {

namespace {

bool waitFor(const std::function<bool()>& done, qint64 limitMs = 60'000) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// The whole screen, so that tool tips and dialogs show as they lie on it.
bool saveScreen(const QWidget& on, const QString& path) {
    QScreen* screen = on.screen();
    const QRect whole = screen->geometry();
    if (screen->grabWindow(0, 0, 0, whole.width(), whole.height()).save(path)) return true;
    std::fprintf(stderr, "could not save %s\n", qPrintable(path));
    return false;
}

// Each text of `root` that is cut, clipped, too small or too faint, as a line.
int judge(QWidget& root, const QString& name) {
    int faults = 0;
    for (const inspect::WidgetRecord& r : inspect::inspectWidgets(root, name)) {
        QStringList what;
        if (r.cut) what << QStringLiteral("cut");
        if (r.misread) what << QStringLiteral("reads as another value");
        if (r.clipped) what << QStringLiteral("clipped");
        if (r.brokenUnmarked) what << QStringLiteral("broken inside a word");
        if (r.crowded) what << QStringLiteral("crowded");
        if (r.pointSize > 0 && r.pointSize < 9) what << QStringLiteral("%1 pt").arg(r.pointSize);
        if (r.enabled && r.contrast > 0 && r.contrast < 4.5)
            what << QStringLiteral("contrast %1:1").arg(r.contrast, 0, 'f', 2);
        std::printf("%s: %s %s \"%s\" %.1f pt, contrast %.2f%s%s\n", qPrintable(name),
                    qPrintable(r.className), qPrintable(r.name.isEmpty() ? r.item : r.name),
                    qPrintable(QString(r.text).replace(u'\n', QStringLiteral(" / "))), r.pointSize,
                    r.contrast,
                    what.isEmpty() ? "" : ": FAULT: ", qPrintable(what.join(QStringLiteral(", "))));
        faults += what.isEmpty() ? 0 : 1;
    }
    return faults;
}

// A copy of the first 150 KB of `log` with a run of NUL bytes over the end of a line in
// its middle, as a crash leaves a log, in a folder of a server's own depth.
QString nulDamagedCopy(const QString& log, const QString& dir) {
    QFile in(log);
    if (!in.open(QIODevice::ReadOnly)) return {};
    // Small enough that staging reads it whole (as it reads files of up to 256 KB).
    QByteArray bytes = in.read(150 * 1024);
    bytes.truncate(bytes.lastIndexOf('\n') + 1);
    const qsizetype middle = bytes.indexOf('\n', bytes.size() / 2);
    if (middle < 0) return {};
    // Inside a line, as a block of zeros written over the end of a line.
    bytes.replace(middle - 40, 40, QByteArray(40, '\0'));
    const QString folder =
        QDir(dir).filePath(QStringLiteral("Library/FileMaker Server/Logs/Archive 2024-11-18 Crash Recovery"));
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QFileInfo(log).fileName());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size() ||
        !out.flush())
        return {};
    return path;
}

} // namespace

int runDialogShots(const QString& dir, const QSize& size, const QStringList& logs) {
    if (!QDir().mkpath(dir) || logs.isEmpty()) return -1;
    const std::unique_ptr<Application> application = Application::create();
    MainWindow* window = application->newWindow();
    window->resize(size);
    window->show();
    inspect::settle();
    int faults = 0;

    // The import card of a log with NUL damage, and its tool tip.
    QTemporaryDir scratch;
    const QString damaged = nulDamagedCopy(logs.first(), scratch.path());
    FileImportView* import = window->findChild<FileImportView*>();
    QWidget* zone = import ? import->findChild<QWidget*>(QStringLiteral("dropZone")) : nullptr;
    auto* list = import ? import->findChild<QAbstractItemView*>(QStringLiteral("stagedFileList")) : nullptr;
    if (damaged.isEmpty() || !zone || !list) {
        std::fputs("no NUL-damaged file staged: no import screen or the copy failed\n", stderr);
        return -1;
    }
    {
        QMimeData mime;
        mime.setUrls(
            {QUrl::fromLocalFile(damaged), QUrl::fromLocalFile(QFileInfo(logs.last()).absoluteFilePath())});
        const QPoint at = zone->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(zone, &drop);
    }
    waitFor([&] { return !import->isStaging() && list->model() && list->model()->rowCount() > 0; });
    inspect::settle();
    // The cards in view, the page scrolled to them.
    for (QWidget* w = list->parentWidget(); w; w = w->parentWidget())
        if (auto* page = qobject_cast<QScrollArea*>(w)) {
            page->ensureWidgetVisible(list, 0, 20);
            break;
        }
    inspect::settle();
    saveScreen(*window, QDir(dir).filePath(QStringLiteral("import-nul.png")));
    faults += judge(*list, QStringLiteral("import card"));
    {
        const QRect card = list->visualRect(list->model()->index(0, 0));
        const QPoint at = card.center();
        QTest::mouseMove(list->viewport(), at);
        QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &help);
        waitFor([] { return QToolTip::isVisible(); }, 5'000);
        inspect::settle();
        std::printf("import card tool tip: %s\n",
                    qPrintable(QString(QToolTip::text()).replace(u'\n', QStringLiteral(" / "))));
        if (!QToolTip::text().contains(damaged)) {
            std::printf("import card tool tip: FAULT: the path is not whole\n");
            ++faults;
        }
        saveScreen(*window, QDir(dir).filePath(QStringLiteral("import-nul-tooltip.png")));
        QToolTip::hideText();
    }

    // The prompt for a self-signed certificate of a long host name, the
    // address typed into the import screen's connection form as a user types it.
    AdminApiEmulator::Options options;
    options.password = QStringLiteral("bench password");
    AdminApiEmulator emulator(options);
    CertificateRequest request;
    request.commonName = QStringLiteral("fms-production-01.headquarters.example-corporation.internal");
    const std::optional<GeneratedCertificate> certificate = generateSelfSignedCertificate(request);
    if (!certificate) return -1;
    emulator.useCertificate(*certificate);
    QString error;
    if (!emulator.start(0, &error)) {
        std::fprintf(stderr, "Admin API emulator: %s\n", qPrintable(error));
        return -1;
    }
    auto* panel = window->findChild<ServerConnectionPanel*>();
    if (!panel) return -1;
    QTest::keyClicks(panel->hostField(), emulator.address());
    QTest::keyClicks(panel->usernameField(), options.username);
    QTest::keyClicks(panel->passwordField(), options.password);
    if (panel->saveToKeychainBox()->isChecked())
        QTest::mouseClick(panel->saveToKeychainBox(), Qt::LeftButton);
    QTest::mouseClick(panel->connectButton(), Qt::LeftButton);
    const auto prompt = [&] { return window->findChild<SSLTrustPrompt*>(); };
    if (!waitFor([&] { return prompt() && prompt()->isVisible(); })) {
        std::fputs("no trust prompt\n", stderr);
        return -1;
    }
    inspect::settle();
    saveScreen(*window, QDir(dir).filePath(QStringLiteral("trust-untrusted.png")));
    prompt()->grab().save(QDir(dir).filePath(QStringLiteral("trust-untrusted-dialog.png")));
    faults += judge(*prompt(), QStringLiteral("trust prompt"));
    std::printf("trust prompt: %dx%d\n", prompt()->width(), prompt()->height());
    QTest::keyClick(prompt(), Qt::Key_Escape);
    inspect::settle();
    return faults;
}

} // namespace quorvane::bench

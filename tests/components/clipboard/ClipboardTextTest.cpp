// A large copy on X11 as other programs and the application itself read it:
// the application (clipboard_instance, on the xcb platform) copies and then
// keeps its GUI thread waiting for the next command, so whatever reads the
// clipboard meanwhile is served without it.

#ifdef QUORVANE_HAVE_XCB

#include "components/ClipboardText.h"

#include "components/clipboard/XClients.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Rows of a table copy with Latin-1 and other characters, at least `bytes` long.
QByteArray tableText(qsizetype bytes) {
    QByteArray text;
    for (int row = 0; text.size() < bytes; ++row)
        text += QStringLiteral("%1\t2024-03-04 10:00:00\tZo\u00eb M\u00fcller\t\u6771\u4eac\t\u20ac\n")
                    .arg(row)
                    .toUtf8();
    return text;
}

class CopyingApplication {
public:
    CopyingApplication(const test::TestDisplay& display, const QTemporaryDir& folder, const QString& file) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display.name());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QStringLiteral(QUORVANE_CLIPBOARD_INSTANCE), {file});
    }
    ~CopyingApplication() {
        if (process_.state() == QProcess::NotRunning) return;
        process_.kill();
        process_.waitForFinished(5000);
    }
    // Waits for the line `told` (20 s at most).
    bool tells(const QByteArray& told) {
        QElapsedTimer clock;
        clock.start();
        while (!process_.canReadLine() && clock.elapsed() < 20000 && process_.state() != QProcess::NotRunning)
            process_.waitForReadyRead(200);
        return process_.canReadLine() && process_.readLine().trimmed() == told;
    }
    void command(const QByteArray& line) {
        process_.write(line + '\n');
        process_.waitForBytesWritten(5000);
    }
    // Ended by itself within 30 s, with status 0.
    bool endsWell() {
        return process_.waitForFinished(30000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }

private:
    QProcess process_;
};

class ClipboardTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (display_.name().isEmpty()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh)";
        if (!test::haveXclip()) GTEST_SKIP() << "xclip is not installed (tools/install-deps.sh)";
        ASSERT_TRUE(folder_.isValid());
    }
    // The application, once it has copied `text` (text_ unless given).
    std::unique_ptr<CopyingApplication> copy(const QByteArray& text = {}) {
        const QString path = folder_.filePath(QStringLiteral("copy.txt"));
        QFile file(path);
        const QByteArray& copied = text.isEmpty() ? text_ : text;
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(copied) == copied.size() && file.flush());
        file.close();
        auto application = std::make_unique<CopyingApplication>(display_, folder_, path);
        EXPECT_TRUE(application->tells("copied"));
        return application;
    }

    test::TestDisplay display_;
    QTemporaryDir folder_;
    // Sent in several chunks.
    const QByteArray text_ = tableText(10 * kSelfServedClipboardBytes);
};

TEST_F(ClipboardTextTest, OtherProgramsReadALargeCopyInEveryTextTargetWhileTheWindowIsBusy) {
    auto application = copy();
    for (const test::TextTarget& t : test::kTextTargets) {
        SCOPED_TRACE(t.target);
        const std::optional<QByteArray> read =
            test::xclipRead(display_.name(), QLatin1String(t.target), 15000);
        ASSERT_TRUE(read) << "nothing read while the application's GUI thread was busy";
        EXPECT_TRUE(*read == (t.latin1 ? QString::fromUtf8(text_).toLatin1() : text_))
            << read->size() << " bytes read, starting " << read->left(60).toStdString();
    }
    application->command("quit");
    EXPECT_TRUE(application->endsWell());
}

TEST_F(ClipboardTextTest, APasteInTheApplicationReadsALargeCopy) {
    auto application = copy();
    const QString pasted = folder_.filePath(QStringLiteral("pasted.txt"));
    application->command("paste " + pasted.toUtf8());
    ASSERT_TRUE(application->tells("pasted"));
    QFile file(pasted);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll() == text_);
    application->command("quit");
    EXPECT_TRUE(application->endsWell());
}

TEST_F(ClipboardTextTest, QuitAfterALargeCopyHandsItToTheClipboardManager) {
    // Larger than one request the X server takes (16 MB with BIG-REQUESTS):
    // Qt hands its own clipboard over at its end in one request at most.
    const QByteArray text = tableText(20 * kSelfServedClipboardBytes);
    test::TestClipboardManager manager(display_);
    auto application = copy(text);
    application->command("quit");
    EXPECT_TRUE(application->endsWell());
    EXPECT_TRUE(manager.asked());
    EXPECT_TRUE(manager.saved() == text);
}

TEST_F(ClipboardTextTest, QuitWhileAnotherProgramReadsALargeCopyEnds) {
    auto application = copy();
    test::XClient reader(display_.std());
    ASSERT_TRUE(reader.connected());
    ASSERT_EQ(test::askAndStop(reader), QByteArray("INCR"));
    application->command("quit");
    EXPECT_TRUE(application->endsWell());
}

} // namespace
} // namespace quorvane

#endif

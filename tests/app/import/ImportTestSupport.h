#pragma once

// Log files on disk and an application with the real parsers, for the tests
// of staging, the import screen and the sample sheet.

#include "app/shell/Application.h"
#include "model/store/DataStore.h"
#include "parsers/LogParsers.h"
#include "state/AppState.h"
#include "state/SettingsState.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace quorvane::test {

// Lines the real parsers read.
inline const std::string kEventText =
    "2024-03-05 14:30:00.000 +0100\tInformation\t30\tfms.example\tServer started\n"
    "2024-03-05 14:31:00.000 +0100\tWarning\t412\tfms.example\tSchedule \"Nightly\" ran late\n";
inline const std::string kAccessText =
    "2024-03-05 14:07:09.123 -0800\tInformation\t94\tfms.example\tClient \"Jane Doe (MacBook) [192.0.2.20]\" "
    "opening database \"Sales\" as \"jdoe\" using \"FileMaker Pro 20.3.1 [fmapp]\".\n";
inline const std::string kTopCallHeader =
    "Timestamp\tStart Time\tEnd Time\tTotal Elapsed\tOperation\tTarget\tNetwork Bytes In\t"
    "Network Bytes Out\tElapsed Time\tWait Time\tI/O Time\tClient name";
inline const std::string kTopCallText =
    kTopCallHeader +
    "\n2024-03-05 14:07:09.123 -0800\t10.5\t12.75\t2250\tQuery\t"
    "Invoices::table(204)::field definitions(7)\t1000\t2000\t2200\t30\t40\tAdmin (WS-01) [192.0.2.20]\n";
inline const std::string kStatsHeader =
    "Timestamp\tNetwork KB/sec In\tNetwork KB/sec Out\tDisk KB/sec Read\tDisk KB/sec Written\tCache Hit %";

class FilesOnDisk {
public:
    QString dir() const { return dir_.path(); }
    QString path(const QString& name) const { return dir_.filePath(name); }

    QString write(const QString& name, const std::string& text) const {
        const QString p = path(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile file(p);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << p.toStdString();
        file.write(text.data(), static_cast<qint64>(text.size()));
        return p;
    }
    // A file of exactly `size` bytes without writing them (sparse where the file system allows).
    QString sized(const QString& name, qint64 size) const {
        const QString p = write(name, {});
        QFile file(p);
        EXPECT_TRUE(file.resize(size));
        return p;
    }

private:
    QTemporaryDir dir_;
};

// An application over a store with the built-in parsers and settings in a
// temporary file; the import screen of this build installed.
class ImportAppFixture : public ::testing::Test {
protected:
    ImportAppFixture() { installBuiltinParts(app); }
    ~ImportAppFixture() override { app.data().waitForBackgroundWork(); }

    bool waitForParsing() {
        return waitUntil([&] { return !app.data().isParsing(); });
    }

    FilesOnDisk files;
    QTemporaryDir settingsDir;
    Application app{std::make_unique<DataStore>(builtinLogParsers()),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(
                        settingsDir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat))};
};

} // namespace quorvane::test

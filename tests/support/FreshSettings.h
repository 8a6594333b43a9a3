#pragma once
// Every test case starts with empty settings, as if it ran in a process of its
// own: ctest runs a suite's cases in a few shared processes, and a case that
// stores a setting (the chosen model, a connection, a trusted host) must not
// change what the next case reads.
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

namespace quorvane::test {

class FreshSettingsPerTest : public ::testing::EmptyTestEventListener {
public:
    explicit FreshSettingsPerTest(QString under)
        : under_(std::move(under)) {}

    void OnTestStart(const ::testing::TestInfo&) override {
        // The previous case's folder goes only now: settings objects of that
        // case still alive write nowhere else. One that writes even later
        // (a deferred save) makes the folder again, inside the process's own
        // folder, which goes when the process ends.
        folder_ = std::make_unique<QTemporaryDir>(under_ + QStringLiteral("/case-XXXXXX"));
        if (!folder_->isValid()) return;
        const QString path = folder_->path();
        qputenv("XDG_CONFIG_HOME", path.toLocal8Bit());
        // QSettings reads the config folder once per process; point it anew.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    }

private:
    QString under_;
    std::unique_ptr<QTemporaryDir> folder_;
};

// Installs the listener; call after InitGoogleTest with the process's own
// temporary folder (removed, with every case's folder, when main returns).
inline void startEveryCaseWithFreshSettings(const QString& under) {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettingsPerTest(under));
}

} // namespace quorvane::test

#pragma once
// Every test case starts with empty settings, as if it ran in a process of its
// own: ctest runs a suite's cases in a few shared processes, and a case that
// stores a setting (the chosen model, a connection, a trusted host) must not
// change what the next case reads.
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace quorvane::test {

class FreshSettingsPerTest : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        // The previous case's folder goes only now: settings objects of that
        // case still alive write nowhere else.
        folder_ = std::make_unique<QTemporaryDir>();
        if (!folder_->isValid()) return;
        const QString path = folder_->path();
        qputenv("XDG_CONFIG_HOME", path.toLocal8Bit());
        // QSettings reads the config folder once per process; point it anew.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

// Installs the listener; call after InitGoogleTest.
inline void startEveryCaseWithFreshSettings() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSettingsPerTest);
}

} // namespace quorvane::test

// A settings file that cannot be read, on disk as a crash or a full disk
// leaves one: the application starts with defaults, keeps a copy of the file
// beside it, and its first window says so once until the user dismisses it.

#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "components/DismissibleAlert.h"
#include "model/store/DataStore.h"
#include "state/SettingsState.h"
#include "support/Eventually.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

DismissibleAlert* noticeIn(MainWindow& window) {
    return window.findChild<DismissibleAlert*>(QStringLiteral("unreadableSettingsNotice"));
}

TEST(UnreadableSettings, TheFirstWindowSaysOnceThatDefaultsAreInUseAndWhereTheCopyIs) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Quorvane.conf"));
    const QByteArray nuls(8192, '\0');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(nuls);
    }
    Application app(std::make_unique<DataStore>(),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(path, QSettings::IniFormat)));
    ASSERT_TRUE(app.settings().unreadableFileCopy());
    const QString copy = *app.settings().unreadableFileCopy();
    QFile kept(copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), nuls);

    MainWindow* first = app.newWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first));
    DismissibleAlert* notice = noticeIn(*first);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->alert()->alertSeverity(), AlertBox::AlertSeverity::warning);
    EXPECT_EQ(notice->alert()->title(), QStringLiteral("Settings could not be read"));
    EXPECT_EQ(notice->alert()->message(),
              QStringLiteral("The settings file could not be read in full, so defaults are in use for what "
                             "it held. A copy of the file is kept at %1.")
                  .arg(QDir::toNativeSeparators(copy)));
    // Above the screen, across the window.
    EXPECT_EQ(notice->mapTo(first, QPoint()).y(), first->centralWidget()->mapTo(first, QPoint()).y());
    EXPECT_GT(notice->width(), first->width() / 2);

    // Told once: a second window says nothing.
    MainWindow* second = app.newWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second));
    EXPECT_EQ(noticeIn(*second), nullptr);

    QTest::mouseClick(notice->dismissButton(), Qt::LeftButton);
    EXPECT_EVENTUALLY(noticeIn(*first) == nullptr);
    first->close();
    second->close();
}

} // namespace
} // namespace quorvane

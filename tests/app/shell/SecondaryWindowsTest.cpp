// The settings and help windows close on the platform's Close shortcut, and a
// sheet over the settings window closes on Esc without taking the window along.

#include "app/shell/Application.h"
#include "model/store/DataStore.h"
#include "state/SettingsState.h"
#include "support/Eventually.h"

#include <QDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

struct SecondaryWindows : ::testing::Test {
    QTemporaryDir dir;
    Application app{std::make_unique<DataStore>(),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(
                        dir.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat))};

    static void activate(QWidget* window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
};

TEST_F(SecondaryWindows, CloseShortcutClosesTheSettingsAndHelpWindows) {
    const QKeySequence close(QKeySequence::Close);
    ASSERT_FALSE(close.isEmpty());
    for (const bool help : {false, true}) {
        help ? app.showHelp() : app.showSettings();
        QWidget* window = help ? app.helpWindow() : static_cast<QWidget*>(app.settingsWindow());
        ASSERT_NE(window, nullptr);
        activate(window);
        QTest::keySequence(window, close);
        EXPECT_EVENTUALLY(!window->isVisible());
    }
}

TEST_F(SecondaryWindows, EscClosesASheetOfTheSettingsWindowOnly) {
    app.showSettings();
    QDialog* settings = app.settingsWindow();
    activate(settings);
    // A sheet as the settings tabs open one (the connection editor).
    auto* sheet = new QDialog(settings);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    activate(sheet);
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_EVENTUALLY(settings->findChildren<QDialog*>().isEmpty());
    EXPECT_TRUE(settings->isVisible());
}

} // namespace

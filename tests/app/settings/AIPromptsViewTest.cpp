#include "app/settings/AIPromptsView.h"

#include "ai/AssistantPrompts.h"
#include "components/cards/Badge.h"
#include "components/style/Palette.h"
#include "model/settings/SettingsFile.h"
#include "state/SettingsState.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace quorvane {
namespace {

class AIPromptsViewTest : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    // As a later start opens the settings: once every write asked for is made.
    void open() {
        view.reset();
        SettingsFile::flushAll();
        settings = std::make_unique<SettingsState>(std::make_unique<QSettings>(path(), QSettings::IniFormat));
        view = std::make_unique<AIPromptsView>(*settings);
        view->show();
    }
    QString path() const { return dir.filePath(QStringLiteral("s.ini")); }

    // What the settings file holds under the prompts' key.
    QJsonObject stored() const {
        SettingsFile::flushAll(); // written off the GUI thread
        QSettings file(path(), QSettings::IniFormat);
        return QJsonDocument::fromJson(file.value(SettingsState::kCustomPromptsKey).toByteArray()).object();
    }

    struct Row {
        QWidget* widget;
        QPlainTextEdit* editor;
        QPushButton* editDefault;
        QPushButton* reset;
        bool badge;
    };
    Row row(const QString& key) const {
        auto* widget = view->findChild<QWidget*>(QStringLiteral("promptRow:") + key);
        const auto buttons = widget->findChildren<QPushButton*>();
        return {widget, widget->findChild<QPlainTextEdit*>(), buttons.at(0), buttons.at(1),
                widget->findChild<BadgeLabel*>()->isVisibleTo(widget)};
    }

    QTemporaryDir dir;
    std::unique_ptr<SettingsState> settings;
    std::unique_ptr<AIPromptsView> view;
};

TEST_F(AIPromptsViewTest, FreshInstallationShowsSeventeenDefaultRows) {
    QStringList keys;
    for (auto* widget : view->findChildren<QWidget*>())
        if (widget->objectName().startsWith(QStringLiteral("promptRow:")))
            keys.append(widget->objectName().mid(10));
    ASSERT_EQ(keys.size(), 17);
    EXPECT_EQ(keys.mid(0, 5), (QStringList{u"overview"_s, u"troubleshooter"_s, u"logcorrelation"_s,
                                           u"ganttchart"_s, u"logview.topcallstats"_s}));
    const auto event = row(QStringLiteral("logview.event"));
    EXPECT_FALSE(event.badge);
    EXPECT_TRUE(event.editDefault->isEnabled());
    EXPECT_FALSE(event.reset->isEnabled());
    EXPECT_TRUE(event.editor->toPlainText().isEmpty());
    EXPECT_EQ(event.editor->placeholderText(), defaultPromptForView(ActiveView::log(LogType::event)));
    // The built-in question shown in its place reads as text does, at 4.5:1.
    const QPalette& palette = event.editor->palette();
    EXPECT_GE(contrastRatio(palette.color(QPalette::PlaceholderText), palette.color(QPalette::Base)),
              kMinimumTextContrast);
    EXPECT_EQ(AIPromptsView::promptLabel(ActiveView::log(LogType::event)), QStringLiteral("Event Log"));
    EXPECT_EQ(AIPromptsView::promptLabel(ActiveView::of(ActiveView::Kind::overview)),
              QStringLiteral("Overview"));
}

TEST_F(AIPromptsViewTest, EveryKeystrokeIsStoredUntrimmedAndEmptyingRemovesTheKey) {
    auto event = row(QStringLiteral("logview.event"));
    event.editor->setFocus();
    QTest::keyClick(event.editor, Qt::Key_Space);
    EXPECT_EQ(stored().value(QStringLiteral("logview.event")).toString(), QStringLiteral(" "));
    event = row(QStringLiteral("logview.event"));
    EXPECT_TRUE(event.badge);
    EXPECT_FALSE(event.editDefault->isEnabled());
    EXPECT_TRUE(event.reset->isEnabled());
    QTest::keyClicks(event.editor, QStringLiteral("Why?"));
    EXPECT_EQ(stored().value(QStringLiteral("logview.event")).toString(), QStringLiteral(" Why?"));
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(event.editor, Qt::Key_Backspace);
    EXPECT_FALSE(stored().contains(QStringLiteral("logview.event")));
    EXPECT_FALSE(row(QStringLiteral("logview.event")).badge);
}

TEST_F(AIPromptsViewTest, EditDefaultStoresTheBuiltInQuestionAndResetRemovesIt) {
    const ActiveView overview = ActiveView::of(ActiveView::Kind::overview);
    row(QStringLiteral("overview")).editDefault->click();
    EXPECT_EQ(stored().value(QStringLiteral("overview")).toString(), defaultPromptForView(overview));
    auto overviewRow = row(QStringLiteral("overview"));
    EXPECT_EQ(overviewRow.editor->toPlainText(), defaultPromptForView(overview));
    EXPECT_TRUE(overviewRow.badge);
    overviewRow.reset->click();
    EXPECT_FALSE(stored().contains(QStringLiteral("overview")));
    overviewRow = row(QStringLiteral("overview"));
    EXPECT_TRUE(overviewRow.editor->toPlainText().isEmpty());
    EXPECT_FALSE(overviewRow.badge);
    EXPECT_TRUE(overviewRow.editDefault->isEnabled());
}

TEST_F(AIPromptsViewTest, StoredEmptyOverrideShowsCustomizedButAsksTheBuiltInQuestion) {
    settings->setCustomPrompts({{QStringLiteral("ganttchart"), QString()}});
    open();
    const auto gantt = row(QStringLiteral("ganttchart"));
    EXPECT_TRUE(gantt.badge);
    EXPECT_TRUE(gantt.reset->isEnabled());
    EXPECT_FALSE(gantt.editDefault->isEnabled());
    EXPECT_TRUE(gantt.editor->toPlainText().isEmpty());
    EXPECT_FALSE(gantt.editor->placeholderText().isEmpty());
    const ActiveView view = ActiveView::of(ActiveView::Kind::ganttChart);
    EXPECT_EQ(promptForView(view, settings->customPrompts()), defaultPromptForView(view));
}

} // namespace
} // namespace quorvane

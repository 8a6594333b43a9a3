// Texts on one screen that name a step or a button of another name ones that
// the other screen shows: the assistant's feature rows, the AI Prompts tab and
// the troubleshooter's help topic against the wizards' step indicators and the
// "Explain These Findings" button.

#include "app/settings/AIPromptsView.h"
#include "app/shell/ExplainButton.h"
#include "help/HelpPage.h"
#include "support/ScreenTestSupport.h"
#include "views/assistant/AIAssistantView.h"
#include "views/correlation/LogCorrelationView.h"
#include "views/troubleshooter/TroubleshooterView.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace quorvane {
namespace {

// A wizard's steps as its step indicator names them to the user: number to
// title, from the buttons' accessible names "Step N: Title".
std::map<int, QString> shownSteps(const QWidget& screen) {
    static const QRegularExpression pattern(QStringLiteral(R"(^Step (\d+): (.+)$)"));
    std::map<int, QString> steps;
    for (const QAbstractButton* button : screen.findChildren<QAbstractButton*>()) {
        const QRegularExpressionMatch match = pattern.match(button->accessibleName());
        if (match.hasMatch()) steps[match.captured(1).toInt()] = match.captured(2);
    }
    return steps;
}

// The text of the one label under `screen` that contains `marker`.
QString labelContaining(const QWidget& screen, const QString& marker) {
    QString found;
    for (const QLabel* label : screen.findChildren<QLabel*>())
        if (label->text().contains(marker)) {
            EXPECT_TRUE(found.isEmpty()) << "two labels contain " << marker.toStdString();
            found = label->text();
        }
    EXPECT_FALSE(found.isEmpty()) << "no label contains " << marker.toStdString();
    return found;
}

class ScreenNamesTest : public test::ScreenFixture {};

TEST_F(ScreenNamesTest, AssistantFeatureRowsNameStepsTheWizardsShow) {
    TroubleshooterView troubleshooter(state);
    LogCorrelationView correlation(state, settings);
    AIAssistantView assistant(context, [](SettingsState&, QWidget* parent) { return new QWidget(parent); });
    const std::map<int, QString> troubleshooterSteps = shownSteps(troubleshooter);
    const std::map<int, QString> correlationSteps = shownSteps(correlation);
    ASSERT_EQ(troubleshooterSteps.size(), 3u);
    ASSERT_EQ(correlationSteps.size(), 2u);

    // "Step N", optionally followed by the step's title in parentheses.
    static const QRegularExpression stepPattern(QStringLiteral(R"(Step (\d+)(?: \(([^)]+)\))?)"));
    const struct {
        const char* marker; // a phrase of the row's description
        const std::map<int, QString>* steps;
    } rows[] = {
        {"the AI can analyze bottlenecks", &troubleshooterSteps},
        {"the AI receives the full incident timeline", &correlationSteps},
    };
    for (const auto& row : rows) {
        const QString text = labelContaining(assistant, QString::fromUtf8(row.marker));
        const QRegularExpressionMatch match = stepPattern.match(text);
        ASSERT_TRUE(match.hasMatch()) << text.toStdString();
        const auto step = row.steps->find(match.captured(1).toInt());
        ASSERT_NE(step, row.steps->end()) << text.toStdString();
        if (match.capturedLength(2) > 0) {
            EXPECT_EQ(match.captured(2), step->second) << text.toStdString();
        }
    }
}

TEST_F(ScreenNamesTest, TroubleshooterHelpHeadsItsStepsAsTheScreenNamesThem) {
    TroubleshooterView troubleshooter(state);
    QStringList shown;
    for (const auto& [number, title] : shownSteps(troubleshooter))
        shown << QStringLiteral("Step %1: %2").arg(number).arg(title);
    QStringList headings;
    for (const HelpPageSection& section : helpPage(HelpTopic::troubleshooter).sections)
        if (QString::fromUtf8(section.heading).startsWith(QStringLiteral("Step ")))
            headings << QString::fromUtf8(section.heading);
    EXPECT_EQ(headings, shown);
}

TEST_F(ScreenNamesTest, AIPromptsTabQuotesTheExplainButtonsLabel) {
    ExplainButton explain(state, [](AppState&) { return std::optional<std::int64_t>(1); }, {});
    AIPromptsView prompts(settings);
    const QString intro = labelContaining(prompts, QStringLiteral("Customize the question"));
    static const QRegularExpression quoted(QStringLiteral(R"re("([^"]+)")re"));
    const QRegularExpressionMatch match = quoted.match(intro);
    ASSERT_TRUE(match.hasMatch()) << intro.toStdString();
    EXPECT_EQ(match.captured(1), explain.accessibleName());
}

} // namespace
} // namespace quorvane

// The AI Analysis pane at its least width (220) in every interface language
// at the system fonts desktops use: the size figures of a dataset too large
// for the model and of one that fits wrap between their words, or go below
// their labels, and never lose a letter ("64.0K tokens" never reads "04.0K").

#include "ai/AIAssistantState.h"
#include "app/shell/MainWindow.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "support/SystemFont.h"
#include "views/assistant/AnalysisPanelView.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

namespace quorvane {
namespace {

class PaneFitTest : public ::testing::TestWithParam<FontCase> {
protected:
    void TearDown() override { inspect::installLanguage(QStringLiteral("en")); }
};

TEST_P(PaneFitTest, SizeFiguresKeepEveryLetterAtTheLeastWidth) {
    const FontCase& param = GetParam();
    inspect::installLanguage(QString::fromLatin1(param.language));
    const SystemFontScope font(param.points);
    inspect::InspectedWindow window;
    AppState& state = window.window().appState();
    AIAssistantState& ai = state.aiAssistant();
    ai.setSelectedModelContextLength(4096); // a budget of 2,048 tokens
    // Six-figure estimates, whose figures are the widest words the rows show.
    struct {
        std::int64_t estimate;
        AnalysisPanelView::State state;
    } sizes[] = {{64'000, AnalysisPanelView::State::tooLarge},
                 {2'048, AnalysisPanelView::State::fits},
                 {188'888, AnalysisPanelView::State::tooLarge}};
    for (const auto& size : sizes) {
        AnalysisPanelView panel(state, [&](AppState&) { return std::optional(size.estimate); });
        panel.resize(220, 2000); // tall enough that nothing scrolls
        panel.show();
        ai.setContextOverflow(ContextOverflow{size.estimate, 2048});
        inspect::settle();
        ASSERT_EQ(panel.state(), size.state);
        int figures = 0;
        for (const inspect::WidgetRecord& r : inspect::inspectWidgets(panel, QStringLiteral("pane"))) {
            figures += r.name == QLatin1String("figureValue") ? 1 : 0;
            EXPECT_FALSE(r.cut || r.clipped || r.misread)
                << r.className.toStdString() << " " << r.name.toStdString() << " \"" << r.text.toStdString()
                << "\" cut " << r.cut << " clipped " << r.clipped << " misread " << r.misread << " at "
                << size.estimate;
        }
        EXPECT_EQ(figures, size.state == AnalysisPanelView::State::fits ? 2 : 3);
        // Each figure lies inside its row, under or beside its label.
        for (QLabel* value : panel.findChildren<QLabel*>(QStringLiteral("figureValue"))) {
            if (!value->isVisible()) continue;
            const QWidget* row = value->parentWidget();
            EXPECT_TRUE(row->rect().contains(value->geometry())) << value->text().toStdString();
            EXPECT_GE(value->width(), value->minimumSizeHint().width()) << value->text().toStdString();
            EXPECT_GE(value->height(), value->heightForWidth(value->width())) << value->text().toStdString();
        }
        ai.setContextOverflow(std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndPoints, PaneFitTest, ::testing::ValuesIn(languageFontCases()),
                         fontCaseName);

} // namespace
} // namespace quorvane

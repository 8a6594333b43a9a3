#include "views/shared/AIAnalysisPrintPages.h"

#include "ai/AIAssistantState.h"
#include "components/print/PrintText.h"
#include "model/text/TextUtil.h"

#include <QCoreApplication>
#include <algorithm>

namespace quorvane {

namespace {

constexpr double kPageSpacing = 6;

struct AIPrintText {
    Q_DECLARE_TR_FUNCTIONS(AIAnalysisPrintPages)
};

void appendSplitAtLineBreaks(QStringList& lines, const QString& text) {
    lines.append(text.split(QLatin1Char('\n')));
}

} // namespace

AIPrintLayout AIPrintLayout::forOrientation(bool landscape) {
    return landscape ? AIPrintLayout{34, 120} : AIPrintLayout{48, 92};
}

QStringList aiAnalysisPrintLines(const std::vector<ChatMessage>& messages, bool isGenerating,
                                 const QString& streamingContent) {
    QStringList lines;
    for (const ChatMessage& message : messages) {
        switch (message.role) {
        case ChatRole::system:
            continue;
        case ChatRole::user:
            // The question an explain action asks is long and generated; the
            // marker says what it was without printing it.
            lines.append(message.isAutoQuestion
                             ? AIPrintText::tr("\u3010 Automated analysis of the current view \u3011")
                             : AIPrintText::tr("Q: ") + message.content);
            break;
        case ChatRole::assistant:
            appendSplitAtLineBreaks(lines, message.content);
            break;
        }
        lines.append(QString());
    }
    if (isGenerating && !streamingContent.isEmpty()) appendSplitAtLineBreaks(lines, streamingContent);
    return lines;
}

int aiPrintLineWeight(const QString& line, bool landscape) {
    if (line.isEmpty()) return 1;
    const int perLine = AIPrintLayout::forOrientation(landscape).charactersPerLine;
    const int count = static_cast<int>(graphemeCount(line));
    return std::max(1, (count + perLine - 1) / perLine);
}

std::vector<QStringList> packAIPrintLines(const QStringList& lines, bool landscape) {
    const int perPage = AIPrintLayout::forOrientation(landscape).linesPerPage;
    std::vector<QStringList> pages;
    QStringList page;
    int total = 0;
    for (const QString& line : lines) {
        const int weight = aiPrintLineWeight(line, landscape);
        if (!page.isEmpty() && total + weight > perPage) {
            pages.push_back(std::move(page));
            page = {};
            total = 0;
        }
        page.append(line);
        total += weight;
    }
    if (!page.isEmpty()) pages.push_back(std::move(page));
    return pages;
}

std::vector<PrintPage> makeAIAnalysisPrintPages(const AIAssistantState* aiAssistant, bool landscape) {
    return makeAIAnalysisPrintPages(aiAssistant, landscape, QDateTime::currentDateTime());
}

std::vector<PrintPage> makeAIAnalysisPrintPages(const AIAssistantState* aiAssistant, bool landscape,
                                                const QDateTime& printDate) {
    if (!aiAssistant || !aiAssistant->showChatPanel()) return {};
    const auto& messages = aiAssistant->messages();
    if (std::none_of(messages.begin(), messages.end(),
                     [](const ChatMessage& message) { return message.role != ChatRole::system; }))
        return {};
    const QStringList lines =
        aiAnalysisPrintLines(messages, aiAssistant->isGenerating(), aiAssistant->streamingContent());

    // Present but empty when no model is chosen: the subtitle line stays.
    const std::optional<QString>& model = aiAssistant->selectedModelName();
    const QString subtitle = model ? AIPrintText::tr("Model: ") + *model : QString();

    std::vector<PrintPage> pages;
    const std::vector<QStringList> packed = packAIPrintLines(lines, landscape);
    for (std::size_t i = 0; i < packed.size(); ++i) {
        PrintPage page(
            PrintPageHeader{i == 0 ? AIPrintText::tr("AI Analysis") : AIPrintText::tr("AI Analysis (cont.)"),
                            subtitle, printDate},
            kPageSpacing);
        page.addText(packed[i].join(QLatin1Char('\n')), printFont(9));
        pages.push_back(std::move(page));
    }
    return pages;
}

PrintOutcome printViewPages(QWidget* parent, std::vector<PrintPage> ownPages,
                            const AIAssistantState* aiAssistant, bool landscape, const QString& viewName) {
    std::vector<PrintPage> aiPages = makeAIAnalysisPrintPages(aiAssistant, landscape);
    ownPages.insert(ownPages.end(), std::make_move_iterator(aiPages.begin()),
                    std::make_move_iterator(aiPages.end()));
    return printPagesWithDialog(parent, ownPages, landscape, printJobTitle(viewName));
}

} // namespace quorvane

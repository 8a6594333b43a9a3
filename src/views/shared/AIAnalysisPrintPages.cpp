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
            // As on screen, the mark of an answer from part of the question
            // is read before the answer, in a paragraph of its own: after
            // the answer it would read like the model's last sentence.
            // An answer the window stopped says so there too.
            if (const QString note = message.readNote(); !note.isEmpty()) {
                appendSplitAtLineBreaks(lines, note);
                lines << QString();
            }
            appendSplitAtLineBreaks(lines, message.content);
            break;
        }
        lines.append(QString());
    }
    // An answer still arriving, or whole while the server has not said what
    // it read, may yet be marked: it is not printed as a plain answer.
    if (isGenerating && !streamingContent.isEmpty()) {
        lines << ChatMessage::readNotKnownNotice() << QString();
        appendSplitAtLineBreaks(lines, streamingContent);
    }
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

namespace {

// What the AI pages print, read from the assistant on the GUI thread.
struct AIPrintContent {
    QStringList lines;
    QString subtitle;
};

std::optional<AIPrintContent> aiPrintContent(const AIAssistantState* aiAssistant) {
    if (!aiAssistant || !aiAssistant->showChatPanel()) return std::nullopt;
    const auto& messages = aiAssistant->messages();
    if (std::none_of(messages.begin(), messages.end(),
                     [](const ChatMessage& message) { return message.role != ChatRole::system; }))
        return std::nullopt;
    // Present but empty when no model is chosen: the subtitle line stays.
    const std::optional<QString>& model = aiAssistant->selectedModelName();
    return AIPrintContent{
        aiAnalysisPrintLines(messages, aiAssistant->isGenerating(), aiAssistant->streamingContent()),
        model ? AIPrintText::tr("Model: ") + *model : QString()};
}

std::vector<PrintPage> aiPrintPages(const AIPrintContent& content, bool landscape,
                                    const QDateTime& printDate) {
    std::vector<PrintPage> pages;
    const std::vector<QStringList> packed = packAIPrintLines(content.lines, landscape);
    for (std::size_t i = 0; i < packed.size(); ++i) {
        PrintPage page(
            PrintPageHeader{i == 0 ? AIPrintText::tr("AI Analysis") : AIPrintText::tr("AI Analysis (cont.)"),
                            content.subtitle, printDate},
            kPageSpacing);
        page.addText(packed[i].join(QLatin1Char('\n')), printFont(9));
        pages.push_back(std::move(page));
    }
    return pages;
}

} // namespace

std::vector<PrintPage> makeAIAnalysisPrintPages(const AIAssistantState* aiAssistant, bool landscape,
                                                const QDateTime& printDate) {
    const std::optional<AIPrintContent> content = aiPrintContent(aiAssistant);
    return content ? aiPrintPages(*content, landscape, printDate) : std::vector<PrintPage>{};
}

PrintJobSpec viewPrintJob(PageBuild ownPages, const AIAssistantState* aiAssistant, bool landscape,
                          const QString& viewName, const QString& preparingLabel) {
    PrintJobSpec jobSpec;
    jobSpec.title = printJobTitle(viewName);
    jobSpec.landscape = landscape;
    jobSpec.preparingLabel = preparingLabel;
    // The transcript is read now; its pages are made with the others, on the
    // job's thread.
    jobSpec.build = [ownPages = std::move(ownPages), ai = aiPrintContent(aiAssistant), landscape,
                     now = QDateTime::currentDateTime()](
                        const TablePagesProgress& progress) -> std::optional<std::vector<PrintPage>> {
        std::optional<std::vector<PrintPage>> pages = ownPages(progress);
        if (!pages || !ai) return pages;
        std::vector<PrintPage> aiPages = aiPrintPages(*ai, landscape, now);
        pages->insert(pages->end(), std::make_move_iterator(aiPages.begin()),
                      std::make_move_iterator(aiPages.end()));
        return pages;
    };
    return jobSpec;
}

PrintJob* printViewPages(QWidget* parent, PageBuild ownPages, const AIAssistantState* aiAssistant,
                         bool landscape, const QString& viewName, const QString& preparingLabel) {
    return PrintJob::print(
        parent, viewPrintJob(std::move(ownPages), aiAssistant, landscape, viewName, preparingLabel));
}

} // namespace quorvane

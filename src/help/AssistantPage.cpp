// The optional language-model assistant.

#include "help/HelpPageCatalogue.h"

#include <QtGlobal>

namespace quorvane::helppages {

// Builds the page once from constant data and hands out a reference to it. The block arrays come
// first because the section table refers to them, and the section table comes before the page for
// the same reason. The texts here are only source texts: translation happens later, in
// helpBlockText, so the page need not be rebuilt when the language changes.
const HelpPage& aiAssistant() {
    // The array must be static: the section table keeps a span, which is a pointer and a length,
    // and a constexpr span can point only at storage with a fixed address. Neighbouring literals
    // join into one string, and that whole string is the translation key. Moving a break between
    // them changes nothing, but losing the space at the end of a piece changes the key and so
    // loses the existing translations.
    static constexpr HelpBlock whatItDoes[] = {
        paragraph(QT_TRANSLATE_NOOP("HelpView",
                                    "An AI model analyses your log data and reports the key findings. By "
                                    "default this runs 100% locally "
                                    "through Ollama or LM Studio, and nothing leaves your computer. You may "
                                    "also connect a custom or cloud "
                                    "endpoint of your own (such as OpenAI); the data being analysed is then "
                                    "sent to that endpoint. Quorvane "
                                    "marks the selected model as Local or Remote, so this is always clear.")),
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Once a provider is connected, a purple \"Explain These Findings\" button appears in the "
            "toolbar of every view whose currently filtered data fits within the model's context "
            "window. Click it for a one-time AI analysis of the data you are looking at.")),
    };
    static constexpr HelpBlock providers[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Quorvane detects a local Ollama and LM Studio automatically at start-up, and you can also "
            "connect any OpenAI-compatible endpoint. The models of all connected providers appear in one "
            "single picker.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Ollama \u2014 download it from ollama.com and pull a model (for "
                                 "example \"ollama pull qwen2:7b\"); it then runs in the background "
                                 "by itself.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "LM Studio \u2014 download it from lmstudio.ai, load a model, then start "
                                 "the local server from LM Studio's Developer tab.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView",
            "Custom or cloud \u2014 click Manage Connections to add any OpenAI-compatible endpoint: a local "
            "tool on "
            "a custom port, a server on your network, or a cloud provider (OpenAI, Gemini and more) used "
            "with your "
            "own API key. The keys are stored in the system keychain (through the Secret Service).")),
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "If you start a local provider after Quorvane was opened, click the refresh button on the AI "
            "Assistant screen. Custom and cloud endpoints appear as soon as they are added.")),
    };
    // The last two paragraphs belong together: the first explains the budget, the second how to
    // correct the window it is worked out from. By the rule in the text, a context window of 8,192
    // tokens keeps 4,096 for the response and leaves a prompt budget of 4,096. If the share
    // reserved by the program changes, this wording has to change with it.
    static constexpr HelpBlock choosingModel[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Select the model from the drop-down on the AI Assistant screen. The model details show the "
            "family, the quantization level and the context window size. Every model is tagged with its "
            "provider (Ollama, LM Studio, or a custom/cloud connection).")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView",
            "Recommended: 7B parameters or larger (typically about 4 GB or more on disk). Smaller models "
            "tend to invent details that are not in the log at all, such as made-up user names, schedule "
            "names, error patterns or events. Always check AI output against the raw data.")),
        bullet(QT_TRANSLATE_NOOP("HelpView", "Sweet spot for most users: a 7B model, such as \"qwen2:7b\" or "
                                             "\"llama3:8b\".")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView",
            "Larger models (14B+) \u2014 the best analysis quality, but they need more RAM and may cause "
            "noticeable lag. A model of 20B or more can exceed the available memory of a computer with "
            "16 GB and make the whole system unresponsive.")),
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView", "The context window decides how much log data the AI can analyse at once. Half of it "
                        "is reserved for "
                        "the AI's response, which sets the \"prompt budget\" for the data. When the filtered "
                        "data exceeds the "
                        "prompt budget, clicking the button opens a panel with token-usage details and "
                        "suggestions for making "
                        "the data set smaller; the panel updates live while you adjust the date range.")),
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "For known models the context window is filled in automatically, but you can override it by "
            "clicking the value and setting a custom size. This helps with models Quorvane does not "
            "recognise, because some providers do not report their context size. The override is "
            "remembered per model.")),
    };
    // The only text on this page with a placeholder. HelpInsert::settingsKeys makes helpBlockText
    // replace %1 with the platform's Settings shortcut, or with the menu path where there is no
    // shortcut, so the sentence reads either "Settings (Ctrl+,)" or "Settings (File → Settings…)".
    // The marker and the insert must stay together: without the insert, the reader would see a
    // bare %1. The number of views is plain text and is not counted from anything.
    static constexpr HelpBlock prompts[] = {
        paragraph(
            QT_TRANSLATE_NOOP(
                "HelpView",
                "Every view has its own default question, which is sent to the AI when you click \"Explain "
                "These "
                "Findings\". To change what is asked, open Settings (%1) \u2192 AI Prompts and edit the "
                "prompt of any of "
                "the 17 supported views. A \"customized\" badge appears next to views with an override, and "
                "Reset on a "
                "customized view restores the default. Customizations persist across launches of Quorvane."),
            HelpInsert::settingsKeys),
    };
    // The N in "Analyze N Rows with AI" is an ordinary letter that the sentence itself explains,
    // not a placeholder, so these bullets need neither an insert nor labels. The menu and view
    // names are typed into the text, so renaming one on its screen does not change it here.
    static constexpr HelpBlock whereItAppears[] = {
        bullet(QT_TRANSLATE_NOOP(
            "HelpView",
            "Selected rows \u2014 in any data table, select one or more rows, right-click and choose "
            "Analyze Row with AI (or Analyze N Rows with AI when several rows are selected, N being "
            "their number) to have just those entries analysed.")),
        bullet(QT_TRANSLATE_NOOP(
            "HelpView", "Log Views \u2014 analyses the full filtered data set of the current log type.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Performance Troubleshooter (Step 3) \u2014 analyses the bottlenecks, "
                                 "top operations and client data of your drill-down.")),
        bullet(QT_TRANSLATE_NOOP("HelpView",
                                 "Log Correlation (Step 2) \u2014 analyses the full incident timeline "
                                 "with all its anomalies, for root-cause analysis.")),
    };
    // One block still needs an array, since a section takes a span of blocks. The statement that
    // the button is hidden is the counterpart of the one under "What It Does", where it appears
    // once a provider is connected; keep the two in agreement.
    static constexpr HelpBlock withoutProvider[] = {
        paragraph(QT_TRANSLATE_NOOP(
            "HelpView",
            "Quorvane works fully without any LLM provider installed. The AI button is then hidden and "
            "no AI-related element appears on any analysis view. The AI Assistant sidebar item shows "
            "setup instructions if you want to enable the assistant.")),
    };
    // This order, not the order of the arrays above, decides how the page reads. Each span takes
    // its length from its array, so adding a block needs no count to be updated, but a new array
    // stays invisible until it gets a row here.
    static constexpr HelpPageSection sections[] = {
        {QT_TRANSLATE_NOOP("HelpView", "What It Does"), whatItDoes},
        {QT_TRANSLATE_NOOP("HelpView", "Supported Providers"), providers},
        {QT_TRANSLATE_NOOP("HelpView", "Choosing a Model"), choosingModel},
        {QT_TRANSLATE_NOOP("HelpView", "Customizing AI Prompts"), prompts},
        {QT_TRANSLATE_NOOP("HelpView", "Where AI Appears"), whereItAppears},
        {QT_TRANSLATE_NOOP("HelpView", "Without a Provider"), withoutProvider},
    };
    // The null badge and the empty introduction make helpPageBlocks go straight from the title to
    // the first heading. With 19 blocks in six sections, the page comes out as 1 title + 6
    // headings + 19 blocks = 26 entries.
    static constexpr HelpPage page{QT_TRANSLATE_NOOP("HelpView", "AI Assistant"), nullptr, {}, sections};
    // The page has static storage, so the reference stays valid until the program ends and the
    // caller has nothing to free.
    return page;
}

} // namespace quorvane::helppages

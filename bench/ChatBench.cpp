// GUI time of a long streamed answer in the assistant's transcript: the
// streaming view refreshed as the answer grows (as the assistant refreshes it,
// at most ten times a second), then the finished answer's view built in its
// place. Each figure is the GUI thread's time for one refresh or one turn of
// the event loop, layout and painting included, so the longest one bounds how
// long the window may take to answer input (target under 100 ms). With
// --baseline, the same refreshes through one label holding the whole answer,
// for comparison.
//
//   chat_bench [--chars N] [--step N] [--baseline N]

#include "HelpOption.h"
#include "components/ChatMessageViews.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>

using namespace quorvane;

namespace {

constexpr const char* kUsage =
    "usage: chat_bench [--chars N] [--step N] [--baseline N]\n"
    "Streams an answer of N characters (default 4,000,000) into the transcript's streaming\n"
    "view, STEP characters per refresh (default 40,000), then builds the finished answer's\n"
    "view; prints the longest and total GUI time of the refreshes and of the event-loop\n"
    "turns that build the finished view (target: longest under 100 ms). --baseline N also\n"
    "times the refreshes of one label holding the whole text, up to N characters.\n";

// An answer as models write them: paragraphs of sentences, some list lines
// and inline Markdown.
QString answerText(qsizetype chars) {
    std::mt19937 rng(7);
    const char* words[] = {"server", "cache", "**elapsed**", "time",   "clients", "remote", "calls",
                           "`wait`", "the",   "of",          "during", "peak",    "*load*", "scripts"};
    QString text;
    text.reserve(chars + 200);
    while (text.size() < chars) {
        if (rng() % 6 == 0) {
            for (int i = 0; i < 4; ++i)
                text += QStringLiteral("- item %1 with %2 and %3\n")
                            .arg(i)
                            .arg(QLatin1String(words[rng() % 14]))
                            .arg(QLatin1String(words[rng() % 14]));
        } else {
            const int sentences = 3 + static_cast<int>(rng() % 5);
            for (int s = 0; s < sentences; ++s) {
                const int count = 8 + static_cast<int>(rng() % 12);
                for (int w = 0; w < count; ++w) {
                    text += QLatin1String(words[rng() % 14]);
                    text += w + 1 < count ? QLatin1Char(' ') : QLatin1Char('.');
                }
                text += QLatin1Char(' ');
            }
            text += QLatin1Char('\n');
        }
        text += QLatin1Char('\n');
    }
    text.truncate(chars);
    return text;
}

// A transcript as the analysis panel lays it out: a narrow scroll area.
struct Transcript {
    QScrollArea area;
    QWidget* content = new QWidget;
    QVBoxLayout* layout = new QVBoxLayout(content);
    Transcript() {
        area.setWidgetResizable(true);
        area.setWidget(content);
        layout->addStretch(1);
        area.resize(300, 700);
        area.show();
    }
    // Layout, scrolling to the end and painting, as after a refresh.
    void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        layout->activate();
        area.verticalScrollBar()->setValue(area.verticalScrollBar()->maximum());
        QCoreApplication::processEvents();
    }
};

struct Figures {
    double longestMs = 0;
    double totalMs = 0;
    int count = 0;
    void add(double ms) {
        longestMs = std::max(longestMs, ms);
        totalMs += ms;
        ++count;
    }
};

double msSince(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

Figures stream(const QString& answer, qsizetype step, const std::function<void(const QString&)>& show,
               Transcript& transcript) {
    Figures f;
    for (qsizetype n = std::min(step, answer.size());; n = std::min(n + step, answer.size())) {
        const QString shown = answer.first(n); // the assistant hands over a fresh copy
        QElapsedTimer timer;
        timer.start();
        show(shown);
        transcript.settle();
        f.add(msSince(timer));
        if (n == answer.size()) break;
    }
    return f;
}

void report(const char* what, const Figures& f) {
    std::printf("%-52s %5d × longest %9.1f ms  total %10.1f ms  %s\n", what, f.count, f.longestMs, f.totalMs,
                f.longestMs < 100 ? "ok" : "SLOW");
}

} // namespace

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    qsizetype chars = 4'000'000, step = 40'000, baseline = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--chars") == 0) chars = std::max<qsizetype>(1, std::atoll(argv[i + 1]));
        if (std::strcmp(argv[i], "--step") == 0) step = std::max<qsizetype>(1, std::atoll(argv[i + 1]));
        if (std::strcmp(argv[i], "--baseline") == 0)
            baseline = std::max<qsizetype>(0, std::atoll(argv[i + 1]));
    }
    const QString answer = answerText(chars);

    {
        Transcript transcript;
        auto* view = new StreamingMessageView;
        transcript.layout->insertWidget(0, view);
        const Figures f = stream(
            answer, step, [view](const QString& text) { view->setContent(text); }, transcript);
        char label[96];
        std::snprintf(label, sizeof label, "streaming view, %lld chars, %lld per refresh",
                      static_cast<long long>(chars), static_cast<long long>(step));
        report(label, f);

        // The finished answer replaces the streaming view.
        Figures finished;
        QElapsedTimer timer;
        timer.start();
        transcript.layout->removeWidget(view);
        delete view;
        auto* message = new ChatMessageView(MessageSender::assistant, answer);
        transcript.layout->insertWidget(0, message);
        transcript.settle();
        finished.add(msSince(timer));
        const auto* column = message->findChild<TextBlockColumn*>();
        const auto done = [column] {
            if (!column->isBuilt()) return false;
            for (QLabel* block : column->blocks())
                if (!static_cast<MarkdownTextView*>(block)->isRendered()) return false;
            return true;
        };
        while (!done()) {
            timer.restart();
            transcript.settle();
            finished.add(msSince(timer));
        }
        report("finished answer: building its view, per turn", finished);
        std::printf("finished answer: %lld blocks\n", static_cast<long long>(column->blocks().size()));
    }

    if (baseline > 0) {
        Transcript transcript;
        auto* label = new QLabel;
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        transcript.layout->insertWidget(0, label);
        const QString part = answer.first(std::min(baseline, answer.size()));
        const Figures f = stream(
            part, step, [label](const QString& text) { label->setText(text); }, transcript);
        char text[96];
        std::snprintf(text, sizeof text, "baseline: one label, %lld chars, %lld per refresh",
                      static_cast<long long>(part.size()), static_cast<long long>(step));
        report(text, f);
    }
    return 0;
}

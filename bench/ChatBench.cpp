// GUI time of a long streamed answer in the assistant's transcript: the
// streaming view refreshed every 100 ms as the answer grows (as the assistant
// refreshes it), then the finished answer's view built in its place. The
// figure is the longest turn of the event loop meanwhile, layout and painting
// included, which bounds how long the window may take to answer input (target
// under 100 ms). With --baseline, the same refreshes through one label
// holding the whole answer, for comparison.
//
//   chat_bench [--chars N] [--step N] [--baseline N]

#include "HelpOption.h"
#include "components/ChatMessageViews.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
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
    "view; prints the longest event-loop turn meanwhile (target under 100 ms) and the time\n"
    "until all is shown. --baseline N also times one label holding the whole text, up to N\n"
    "characters.\n";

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
        QCoreApplication::processEvents();
    }
};

struct Figures {
    double longestMs = 0; // the longest turn of the event loop
    double totalMs = 0;   // from the first refresh until all is shown
    int refreshes = 0;
};

// Runs the event loop until `done`, with `refresh` called every 100 ms (as
// the assistant refreshes an answer) until it returns false, and a probe due
// every millisecond whose gaps are the event loop's turns.
Figures runLoop(const std::function<bool()>& refresh, const std::function<bool()>& done) {
    Figures f;
    QElapsedTimer total;
    total.start();
    QElapsedTimer gap;
    gap.start();
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        f.longestMs = std::max(f.longestMs, static_cast<double>(gap.nsecsElapsed()) / 1e6);
        gap.restart();
    });
    probe.start(1);
    bool refreshing = true;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        if (refreshing) {
            ++f.refreshes;
            refreshing = refresh();
        }
    });
    tick.start(100);
    if (refresh) refreshing = refresh();
    while (refreshing || !done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    f.totalMs = static_cast<double>(total.nsecsElapsed()) / 1e6;
    return f;
}

void report(const char* what, const Figures& f) {
    std::printf("%-56s longest turn %8.1f ms  total %9.1f ms  %s\n", what, f.longestMs, f.totalMs,
                f.longestMs < 100 ? "ok" : "SLOW");
    std::fflush(stdout);
}

// The view has laid out every block of its text.
bool shown(const TextBlockColumn* column, bool rendered) {
    if (!column->isBuilt()) return false;
    if (rendered)
        for (QLabel* block : column->blocks())
            if (!static_cast<MarkdownTextView*>(block)->isRendered()) return false;
    return true;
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
    char label[120];

    {
        Transcript transcript;
        auto* view = new StreamingMessageView;
        transcript.layout->insertWidget(0, view);
        qsizetype n = 0;
        QScrollBar* bar = transcript.area.verticalScrollBar();
        const Figures streamed = runLoop(
            [&] {
                n = std::min(n + step, answer.size());
                view->setContent(answer.first(n)); // the assistant hands over a fresh copy
                bar->setValue(bar->maximum());
                return n < answer.size();
            },
            [&] { return shown(view->column(), false); });
        std::snprintf(label, sizeof label, "streaming view, %lld chars, %lld per refresh",
                      static_cast<long long>(chars), static_cast<long long>(step));
        report(label, streamed);

        // The finished answer replaces the streaming view.
        transcript.layout->removeWidget(view);
        delete view;
        ChatMessageView* message = nullptr;
        const Figures finished = runLoop(
            [&] {
                message = new ChatMessageView(MessageSender::assistant, answer);
                transcript.layout->insertWidget(0, message);
                return false;
            },
            [&] { return shown(message->findChild<TextBlockColumn*>(), true); });
        std::snprintf(label, sizeof label, "finished answer, %lld blocks",
                      static_cast<long long>(message->findChild<TextBlockColumn*>()->blocks().size()));
        report(label, finished);
    }

    if (baseline > 0) {
        Transcript transcript;
        auto* one = new QLabel;
        one->setWordWrap(true);
        one->setTextFormat(Qt::PlainText);
        one->setTextInteractionFlags(Qt::TextSelectableByMouse);
        transcript.layout->insertWidget(0, one);
        const QString part = answer.first(std::min(baseline, answer.size()));
        qsizetype n = 0;
        const Figures f = runLoop(
            [&] {
                n = std::min(n + step, part.size());
                one->setText(part.first(n));
                return n < part.size();
            },
            [] { return true; });
        std::snprintf(label, sizeof label, "baseline: one label, %lld chars, %lld per refresh",
                      static_cast<long long>(part.size()), static_cast<long long>(step));
        report(label, f);
    }
    return 0;
}

// llm-emulator: an Ollama server, an LM Studio server and an OpenAI-compatible
// endpoint on 127.0.0.1, each listing a few models and streaming a canned
// Markdown answer in small pieces. For trying the assistant by hand and for
// the tests.
//
//   llm-emulator [--ollama PORT] [--lmstudio PORT] [--openai PORT] [--key KEY] [--delay-ms N]
//                [--ollama-window TOKENS] [--ollama-keeps-window] [--openai-style-window TOKENS]
//                [--count-percent N] [--counts-only-uncached] [--reports-cached]
//
// The defaults are the servers' own ports (11434, 1234) and 8000; 0 picks a
// free port, "off" leaves a server out. --key makes the OpenAI-compatible
// endpoint demand that bearer key. One line per server ("ollama
// http://127.0.0.1:11434") and then "ready" are printed; it runs until stopped.
// As a real Ollama server, the emulated one runs a model with a window of
// --ollama-window tokens (default 4096) unless a chat request names one (or
// whatever it names, with --ollama-keeps-window), and reads only the back of
// a longer request; its last chunk says how much it read
// ("prompt_eval_count"). The LM Studio and OpenAI-compatible servers read a
// request whole, or with --openai-style-window only its back, and say how
// much in a "usage" chunk after the finish chunk when the request asks.
// --count-percent makes the servers count a request at N percent of 3.5
// characters a token (a real vocabulary: 104 to 145). --counts-only-uncached
// makes them leave out of their count the start a request shares with the
// last one to the model, which they kept; --reports-cached makes them say
// how much that was.
#include "HelpOption.h"
#include "ModelEmulator.h"
#include "support/LocalHttpServer.h"

#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <memory>
#include <vector>

using namespace quorvane;

namespace {

constexpr const char* kUsage =
    "usage: llm-emulator [--ollama PORT] [--lmstudio PORT] [--openai PORT] [--key KEY] [--delay-ms N]\n"
    "                    [--ollama-window TOKENS] [--ollama-keeps-window] [--openai-style-window TOKENS]\n"
    "                    [--count-percent N] [--counts-only-uncached] [--reports-cached]\n"
    "\n"
    "Serves the Ollama (default port 11434), LM Studio (1234) and OpenAI-compatible (8000, base URL\n"
    "http://127.0.0.1:8000/v1) protocols on 127.0.0.1 with a few models and a canned streamed answer.\n"
    "PORT 0 picks a free port, \"off\" leaves the server out. --key makes the OpenAI-compatible\n"
    "endpoint demand that API key; --delay-ms sets the pause between streamed pieces (default 30).\n"
    "--ollama-window sets the window (tokens, 3.5 characters each) the Ollama server runs a model with\n"
    "when a chat request names none in \"options\" \"num_ctx\" (default 4096, as Ollama's own default);\n"
    "a longer request is read from the back only, and the last chunk's \"prompt_eval_count\" says how\n"
    "many tokens were read. --ollama-keeps-window makes it keep that window whatever a request names\n"
    "(an older server, or a proxy that drops \"options\").\n"
    "--openai-style-window sets the window of the LM Studio and OpenAI-compatible servers (default: a\n"
    "request is read whole); when a request asks for \"stream_options\" {\"include_usage\": true}, they\n"
    "send \"usage\" \"prompt_tokens\" in a chunk of its own after the finish chunk.\n"
    "--count-percent makes every server count a request at N percent of 3.5 characters a token\n"
    "(default 100; a real vocabulary counts these prompts at 104 to 145). --counts-only-uncached makes\n"
    "the servers count only the tokens after the start a request shares with the last request to the\n"
    "same model (which they kept); --reports-cached makes them also say how many they had kept\n"
    "(\"prompt_eval_cached_count\", \"usage\" \"prompt_tokens_details\" \"cached_tokens\").\n";

} // namespace

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    struct Server {
        const char* name;
        emulator::Protocol protocol;
        int port;
    };
    std::vector<Server> wanted{{"ollama", emulator::Protocol::ollama, 11434},
                               {"lmstudio", emulator::Protocol::lmstudio, 1234},
                               {"openai", emulator::Protocol::openai, 8000}};
    emulator::Settings settings;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1StringView("--ollama-keeps-window")) {
            settings.ollamaTakesNamedWindow = false;
            continue;
        }
        if (a == QLatin1StringView("--counts-only-uncached")) {
            settings.countsOnlyUncached = true;
            continue;
        }
        if (a == QLatin1StringView("--reports-cached")) {
            settings.reportsCached = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            std::cerr << "llm-emulator: " << a.toStdString() << " needs a value\n" << kUsage;
            return 2;
        }
        const QString value = args[++i];
        bool ok = true;
        if (a == QLatin1StringView("--key")) {
            settings.apiKey = value;
        } else if (a == QLatin1StringView("--ollama-window")) {
            settings.ollamaWindow = value.toLongLong(&ok);
            ok = ok && settings.ollamaWindow >= 1;
        } else if (a == QLatin1StringView("--openai-style-window")) {
            settings.openAIStyleWindow = value.toLongLong(&ok);
            ok = ok && *settings.openAIStyleWindow >= 1;
        } else if (a == QLatin1StringView("--count-percent")) {
            settings.countPercent = value.toInt(&ok);
            ok = ok && settings.countPercent >= 1 && settings.countPercent <= 1000;
        } else if (a == QLatin1StringView("--delay-ms")) {
            settings.pieceDelayMs = value.toInt(&ok);
            ok = ok && settings.pieceDelayMs >= 0;
        } else {
            ok = false;
            for (Server& s : wanted) {
                if (a != QLatin1StringView("--") + QLatin1StringView(s.name)) continue;
                ok = true;
                s.port = value == QLatin1StringView("off") ? -1 : value.toInt(&ok);
                ok = ok && s.port <= 65535;
            }
        }
        if (!ok) {
            std::cerr << "llm-emulator: bad argument " << a.toStdString() << "\n" << kUsage;
            return 2;
        }
    }

    std::vector<std::unique_ptr<test::LocalHttpServer>> servers;
    for (const Server& s : wanted) {
        if (s.port < 0) continue;
        auto server = std::make_unique<test::LocalHttpServer>();
        if (!server->listen(static_cast<quint16>(s.port))) {
            std::cerr << "llm-emulator: cannot listen on 127.0.0.1:" << s.port << " for " << s.name << "\n";
            return 1;
        }
        const emulator::Protocol protocol = s.protocol;
        server->setHandler([protocol, settings](const test::RecordedRequest& request) {
            return emulator::reply(protocol, settings, request);
        });
        std::printf("%s %s\n", s.name, server->url().toString().toUtf8().constData());
        servers.push_back(std::move(server));
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

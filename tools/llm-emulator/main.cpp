// llm-emulator: an Ollama server, an LM Studio server and an OpenAI-compatible
// endpoint on 127.0.0.1, each listing a few models and streaming a canned
// Markdown answer in small pieces. For trying the assistant by hand and for
// the tests.
//
//   llm-emulator [--ollama PORT] [--lmstudio PORT] [--openai PORT] [--key KEY] [--delay-ms N]
//                [--server NAME]... [--ollama-window TOKENS] [--ollama-keeps-window]
//                [--lmstudio-window TOKENS] [--openai-window TOKENS] [--count-percent N]
//                [--answer-tokens N]
//
// The defaults are the servers' own ports (11434, 1234) and 8000; 0 picks a
// free port, "off" leaves a server out. --key makes the OpenAI-compatible
// endpoint demand that bearer key. One line per server ("ollama
// http://127.0.0.1:11434") and then "ready" are printed; it runs until stopped.
// Each port plays a documented server (--server): the Ollama port a current
// Ollama ("ollama-current", the default), Ollama 0.32 ("ollama-0.32"), 0.30
// ("ollama-0.30") or one around 0.1.30 ("ollama-0.1.30"), the LM Studio port
// LM Studio ("lmstudio", the default, or "lmstudio-empty"), the
// OpenAI-compatible port OpenAI's API ("openai-cached", the default),
// llama.cpp's server ("llamacpp"), vLLM ("vllm") or Ollama's own "v1"
// ("ollama-v1"); see ModelEmulator.h for what each says of what it read.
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

// Turns command-line options into one set of emulator settings, starts up to three local HTTP
// servers and answers every request they get through emulator::reply(). Options are read
// completely before a port is opened, so their order does not matter, and each server's handler
// takes its own copy of the finished settings. Those copies still share one record of kept prompts
// and loaded windows, because it sits behind a shared pointer. Startup stops at the first port
// that cannot be opened. Exit status 2 means a bad command line, 1 a port that could not be
// opened.
constexpr const char* kUsage =
    "usage: llm-emulator [--ollama PORT] [--lmstudio PORT] [--openai PORT] [--key KEY] [--delay-ms N]\n"
    "                    [--server NAME]... [--ollama-window TOKENS] [--ollama-keeps-window]\n"
    "                    [--lmstudio-window TOKENS] [--openai-window TOKENS] [--count-percent N]\n"
    "                    [--answer-tokens N]\n"
    "\n"
    "Serves the Ollama (default port 11434), LM Studio (1234) and OpenAI-compatible (8000, base URL\n"
    "http://127.0.0.1:8000/v1) protocols on 127.0.0.1 with a few models and a canned streamed answer.\n"
    "PORT 0 picks a free port, \"off\" leaves the server out. --key makes the OpenAI-compatible\n"
    "endpoint demand that API key; --delay-ms sets the pause between streamed pieces (default 30).\n"
    "--server NAME makes a port play a documented server:\n"
    "  ollama-current  (Ollama port, default) \"prompt_eval_count\" is the whole prompt read, cached\n"
    "                  tokens included, \"prompt_eval_cached_count\" how many were cached; \"api/ps\"\n"
    "                  lists a running model's \"context_length\"\n"
    "  ollama-0.32     (Ollama port) as ollama-current, but of a prompt as long as the window or\n"
    "                  longer it reads half the window and two tokens\n"
    "  ollama-0.30     (Ollama port) as ollama-current, but a longer prompt is read to the window\n"
    "                  less one token\n"
    "  ollama-0.1.30   (Ollama port) \"prompt_eval_count\" counts only the tokens processed (left out\n"
    "                  when none were), no cached field, no \"api/ps\"\n"
    "  lmstudio        (LM Studio port, always) a model runs with the context it was loaded with\n"
    "                  (\"loaded_context_length\"), a longer prompt is cut in the middle, \"usage\"\n"
    "                  \"prompt_tokens\" counts what was read\n"
    "  lmstudio-empty  (LM Studio port) as lmstudio, but a longer prompt gets status 200 and no\n"
    "                  answer text\n"
    "  llamacpp        (OpenAI-compatible port) \"props\" gives \"n_ctx\", a longer prompt is refused,\n"
    "                  the finish chunk carries \"timings\" \"prompt_n\" and \"cache_n\"; an answer that\n"
    "                  fills the window stops there (finish reason \"length\")\n"
    "  vllm            (OpenAI-compatible port) \"v1/models\" lists \"max_model_len\", a longer prompt\n"
    "                  is refused, an answer that fills the window stops there\n"
    "  ollama-v1       (OpenAI-compatible port) Ollama 0.32 behind \"v1\": the model runs the\n"
    "                  --ollama-window, \"api/ps\" and \"api/show\" are answered too\n"
    "  openai-cached   (OpenAI-compatible port, default) a longer prompt is refused, \"usage\"\n"
    "                  \"prompt_tokens\" includes \"prompt_tokens_details\" \"cached_tokens\"\n"
    "Every server keeps its latest prompts to each model and takes a shared start from its cache.\n"
    "--ollama-window sets the window (tokens, 3.5 characters each) the Ollama server runs a model with\n"
    "when a chat request names none in \"options\" \"num_ctx\" (default 4096, as Ollama's own default);\n"
    "a longer request is read from the back only. --ollama-keeps-window makes it keep that window\n"
    "whatever a request names (a proxy that drops \"options\"). --lmstudio-window sets the context\n"
    "LM Studio loads models with (default: 8192 for the first model, the largest for the others);\n"
    "--openai-window the OpenAI-compatible port's window (default: each model's listed window).\n"
    "--count-percent makes every server count a request at N percent of 3.5 characters a token\n"
    "(default 100; a real vocabulary counts these prompts at 55 to 145). --answer-tokens sets the\n"
    "tokens each answer counts (default: one a streamed piece).\n";

} // namespace

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // One port to open. The name is used as the option (after two dashes), as the first word of
    // the printed line and in the error message. A negative port leaves the server out.
    struct Server {
        const char* name;
        emulator::Protocol protocol;
        int port;
    };
    // Servers are started and their lines printed in this order, whatever the order of the
    // options.
    std::vector<Server> wanted{{"ollama", emulator::Protocol::ollama, 11434},
                               {"lmstudio", emulator::Protocol::lmstudio, 1234},
                               {"openai", emulator::Protocol::openai, 8000}};
    emulator::Settings settings;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Options without a value have to be handled above the next check. Below it, this one
        // would be refused as the last argument and would otherwise swallow the argument after it.
        if (a == QLatin1StringView("--ollama-keeps-window")) {
            settings.ollamaTakesNamedWindow = false;
            continue;
        }
        if (i + 1 >= args.size()) {
            std::cerr << "llm-emulator: " << a.toStdString() << " needs a value\n" << kUsage;
            return 2;
        }
        // The value is consumed here whatever it looks like, so the loop never reads it as an
        // option.
        const QString value = args[++i];
        // Stays true for --key, which takes any text; the other branches overwrite it with their
        // own verdict.
        bool ok = true;
        if (a == QLatin1StringView("--key")) {
            settings.apiKey = value;
        } else if (a == QLatin1StringView("--ollama-window")) {
            // toLongLong() gives 0 and clears ok on text such as "4k". A plain "0" does parse, so
            // the range check is what refuses it; the other token options work the same way.
            settings.ollamaWindow = value.toLongLong(&ok);
            ok = ok && settings.ollamaWindow >= 1;
        } else if (a == QLatin1StringView("--lmstudio-window")) {
            // Assigned even when parsing fails, so the optional can be read in the next line. It
            // stays empty only when the option is absent, which selects the emulator's own choice
            // of window.
            settings.lmStudioWindow = value.toLongLong(&ok);
            ok = ok && *settings.lmStudioWindow >= 1;
        } else if (a == QLatin1StringView("--openai-window")) {
            settings.openAIWindow = value.toLongLong(&ok);
            ok = ok && *settings.openAIWindow >= 1;
        } else if (a == QLatin1StringView("--answer-tokens")) {
            settings.answerTokens = value.toLongLong(&ok);
            ok = ok && *settings.answerTokens >= 1;
        } else if (a == QLatin1StringView("--server")) {
            const std::optional<emulator::Server> server = emulator::serverNamed(value);
            ok = server.has_value();
            if (server) {
                // The name alone decides which port it applies to. "--server vllm --server
                // ollama-0.30" therefore changes two ports, while of two names for the same port
                // the last one wins.
                switch (emulator::portOf(*server)) {
                case emulator::Protocol::ollama:
                    settings.ollamaServer = *server;
                    break;
                case emulator::Protocol::lmstudio:
                    settings.lmStudioServer = *server;
                    break;
                case emulator::Protocol::openai:
                    settings.openAIServer = *server;
                    break;
                }
            }
        } else if (a == QLatin1StringView("--count-percent")) {
            settings.countPercent = value.toInt(&ok);
            // At 200 percent, a request of 3,500 characters counts 2,000 tokens instead of 1,000.
            ok = ok && settings.countPercent >= 1 && settings.countPercent <= 1000;
        } else if (a == QLatin1StringView("--delay-ms")) {
            settings.pieceDelayMs = value.toInt(&ok);
            ok = ok && settings.pieceDelayMs >= 0;
        } else {
            // What is left must be a port option. If no name in the table matches, ok stays false
            // and the argument is reported as bad.
            ok = false;
            for (Server& s : wanted) {
                if (a != QLatin1StringView("--") + QLatin1StringView(s.name)) continue;
                ok = true;
                // For "off" toInt() is not called, so ok keeps the true set just above; for a
                // number toInt() sets it.
                s.port = value == QLatin1StringView("off") ? -1 : value.toInt(&ok);
                ok = ok && s.port <= 65535;
            }
        }
        if (!ok) {
            std::cerr << "llm-emulator: bad argument " << a.toStdString() << "\n" << kUsage;
            return 2;
        }
    }

    // Owns the servers until the event loop ends. If a later port fails, returning from main()
    // also destroys those already started.
    std::vector<std::unique_ptr<test::LocalHttpServer>> servers;
    for (const Server& s : wanted) {
        if (s.port < 0) continue;
        auto server = std::make_unique<test::LocalHttpServer>();
        // The cast loses nothing: negative ports were skipped above and those over 65535 were
        // refused while parsing.
        if (!server->listen(static_cast<quint16>(s.port))) {
            std::cerr << "llm-emulator: cannot listen on 127.0.0.1:" << s.port << " for " << s.name << "\n";
            return 1;
        }
        const emulator::Protocol protocol = s.protocol;
        // Captured by value, since the loop variable is gone when requests arrive. The settings
        // must be final by now: a later change to a plain field would not reach this handler.
        server->setHandler([protocol, settings](const test::RecordedRequest& request) {
            return emulator::reply(protocol, settings, request);
        });
        // Printed only after listen() succeeded, so a caller that sees the line can connect to
        // that address.
        std::printf("%s %s\n", s.name, server->url().toString().toUtf8().constData());
        servers.push_back(std::move(server));
    }
    std::printf("ready\n");
    // Output to a pipe is buffered in full and exec() keeps running until the process is stopped,
    // so without the flush a waiting script might never see "ready".
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// llmprobe: asks one model server a question through the application's own
// clients and prints the answer as JSON lines.
//
//   llmprobe --provider ollama|lmstudio|openai --base URL [--key-stdin]
//            (--available | --models | --details MODEL | --chat MODEL QUESTION)
//
// --available prints {"available": true|false}; --models one object per model
// (id, name, provider, sizeBytes, contextLength); --details the model's
// details record (Ollama and LM Studio); --chat one {"piece": …} per streamed
// piece, then {"finished": true}; an answer whose connection closed before
// the server marked its end fails ("The connection closed before the answer
// was finished."). Any failure prints {"error": <case name>, "message": …}. --key-stdin reads the API key of
// an OpenAI-compatible endpoint from the first line of standard input. Exit status: 0 on success, 1 on
// failure, 2 on a usage error.
#include "HelpOption.h"
#include "ai/providers/ChatStream.h"
#include "ai/providers/LMStudioClient.h"
#include "ai/providers/OllamaClient.h"
#include "ai/providers/OpenAICompatibleClient.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

using namespace quorvane;

namespace {

// Checks the command line, builds the client for the chosen provider, starts one asynchronous
// request on it and runs the event loop until a callback ends it. Results and request failures go
// to standard output as JSON, one object a line, while usage errors go to standard error. Each way
// a request can end goes through done(), which records the exit status and stops the loop. The
// request code relies on parse() having refused combinations that no client can serve.
constexpr const char* kUsage =
    "usage: llmprobe --provider ollama|lmstudio|openai --base URL [--key-stdin]\n"
    "                (--available | --models | --details MODEL | --chat MODEL QUESTION)\n"
    "\n"
    "Talks to a model server with the application's clients and prints JSON lines:\n"
    "  --available          {\"available\": true|false}\n"
    "  --models             one object per model: id, name, provider, sizeBytes, contextLength\n"
    "  --details MODEL      the model's details (ollama, lmstudio)\n"
    "  --chat MODEL QUESTION  one {\"piece\": ...} per streamed piece, then {\"finished\": true}\n"
    "Failures print {\"error\": <case name>, \"message\": ...} and exit 1.\n"
    "--key-stdin reads the API key of an openai endpoint from the first line of standard input.\n";

// Compact JSON escapes line feeds inside strings, so an object stays on one line even when a
// streamed piece contains several. The flush lets a reader on a pipe see each piece as it arrives.
// QJsonObject sorts its keys, so "contextLength" is printed before "id" whatever order the caller
// lists them in.
void printLine(const QJsonObject& object) {
    std::fputs(QJsonDocument(object).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// An unknown number is printed as null, not left out, so each record has the same keys and a real
// 0 can be told from a missing value.
QJsonValue optionalNumber(const std::optional<qint64>& n) {
    return n ? QJsonValue(*n) : QJsonValue(QJsonValue::Null);
}
QJsonValue optionalText(const std::optional<QString>& t) {
    return t ? QJsonValue(*t) : QJsonValue(QJsonValue::Null);
}

// Returns the exit status for a failed request, so that callers can pass the result straight to
// done(). The name is a string_view, which need not end in a zero byte, hence the explicit length.
int printError(const LLMProviderError& error) {
    const std::string_view name = LLMProviderError::caseName(error.kind);
    printLine(
        {{QStringLiteral("error"), QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()))},
         {QStringLiteral("message"), error.errorDescription()}});
    return 1;
}

// Returns 2 so that main() can return the call itself. A null problem prints the usage text alone.
int usage(const char* problem) {
    if (problem) std::cerr << "llmprobe: " << problem << "\n";
    std::cerr << kUsage;
    return 2;
}

// The action is kept as the option itself, dashes included ("--chat"); empty means none was given
// yet. Only --details and --chat fill the model, and only --chat the question.
struct Options {
    QString provider;
    QString base;
    bool keyFromStdin = false;
    QString action;
    QString model;
    QString question;
};

// On failure returns nothing and points *problem at a string literal, which needs no freeing; on
// success *problem is left alone. The returns use the comma operator: the message is assigned
// first, then nullopt is the value returned.
std::optional<Options> parse(const QStringList& args, const char** problem) {
    Options o;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // Moves the loop's own index, so a value taken here is not read again as an option. It
        // does not look at leading dashes, so a question may begin with "--". At the end of the
        // arguments it returns nothing and leaves the index alone.
        const auto next = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        if (a == QLatin1StringView("--provider")) {
            if (auto v = next())
                o.provider = *v;
            else
                return (*problem = "--provider needs a value", std::nullopt);
        } else if (a == QLatin1StringView("--base")) {
            if (auto v = next())
                o.base = *v;
            else
                return (*problem = "--base needs a URL", std::nullopt);
        } else if (a == QLatin1StringView("--key-stdin")) {
            o.keyFromStdin = true;
        } else if (a == QLatin1StringView("--available") || a == QLatin1StringView("--models")) {
            // A second action is refused even when it repeats the first, as in "--models
            // --models".
            if (!o.action.isEmpty()) return (*problem = "give exactly one action", std::nullopt);
            o.action = a;
        } else if (a == QLatin1StringView("--details")) {
            if (!o.action.isEmpty()) return (*problem = "give exactly one action", std::nullopt);
            o.action = a;
            if (auto v = next())
                o.model = *v;
            else
                return (*problem = "--details needs a model", std::nullopt);
        } else if (a == QLatin1StringView("--chat")) {
            if (!o.action.isEmpty()) return (*problem = "give exactly one action", std::nullopt);
            o.action = a;
            // Two separate statements fix the order: the model is taken first, then the question.
            // With one argument left the model gets it, the question is empty and the call is
            // refused.
            const auto model = next();
            const auto question = next();
            if (!model || !question) return (*problem = "--chat needs a model and a question", std::nullopt);
            o.model = *model;
            o.question = *question;
        } else {
            return (*problem = "unknown argument", std::nullopt);
        }
    }
    // Checked after the loop because options may come in any order, for instance --key-stdin
    // before --provider. The comparison is case-sensitive, so "Ollama" is refused.
    if (o.provider != QLatin1StringView("ollama") && o.provider != QLatin1StringView("lmstudio") &&
        o.provider != QLatin1StringView("openai"))
        return (*problem = "--provider must be ollama, lmstudio or openai", std::nullopt);
    if (o.base.isEmpty()) return (*problem = "--base is required", std::nullopt);
    if (o.action.isEmpty())
        return (*problem = "give one of --available, --models, --details, --chat", std::nullopt);
    if (o.keyFromStdin && o.provider != QLatin1StringView("openai"))
        return (*problem = "--key-stdin is for --provider openai", std::nullopt);
    // main() depends on this: for --details it calls only the two concrete clients, and with
    // neither set no callback would ever end the event loop.
    if (o.action == QLatin1StringView("--details") && o.provider == QLatin1StringView("openai"))
        return (*problem = "--details is offered by ollama and lmstudio", std::nullopt);
    return o;
}

} // namespace

int main(int argc, char** argv) {
    if (tools::printUsageIfAsked(argc, argv, kUsage)) return 0;
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const char* problem = nullptr;
    const std::optional<Options> options = parse(args, &problem);
    if (!options) return usage(problem);

    // Strict mode makes a malformed address an invalid QUrl instead of repairing it. Blanks around
    // the text are removed first because they would count as errors.
    const QUrl base(options->base.trimmed(), QUrl::StrictMode);
    std::unique_ptr<LLMProvider> provider;
    // Views into the provider, which keeps ownership; at most one is set. They are needed because
    // each client's fetchModelInfo() delivers its own ModelInfo type with different fields.
    OllamaClient* ollama = nullptr;
    LMStudioClient* lmstudio = nullptr;
    if (options->provider == QLatin1StringView("ollama")) {
        provider = std::make_unique<OllamaClient>(base);
        ollama = static_cast<OllamaClient*>(provider.get());
    } else if (options->provider == QLatin1StringView("lmstudio")) {
        provider = std::make_unique<LMStudioClient>(base);
        lmstudio = static_cast<LMStudioClient*>(provider.get());
    } else {
        // Stays empty without --key-stdin. With it, a blank first line or closed input gives a key
        // that is present but has no characters. The read blocks until a line or the end of input
        // arrives.
        std::optional<QString> key;
        if (options->keyFromStdin) {
            std::string line;
            std::getline(std::cin, line);
            key = QString::fromStdString(line);
        }
        provider = std::make_unique<OpenAICompatibleClient>(QStringLiteral("llmprobe"),
                                                            QStringLiteral("llmprobe"), base, key);
    }

    // Starts as failure, so a loop that ends without done() is not reported as success.
    int status = 1;
    // The callbacks capture this and other locals by reference. That holds because main() stays
    // inside exec() while they run.
    const auto done = [&](int code) {
        status = code;
        QCoreApplication::exit(code);
    };
    const QString& action = options->action;
    if (action == QLatin1StringView("--available")) {
        provider->isAvailable(&app, [&](const LLMResult<bool>& r) {
            if (!r.ok()) return done(printError(r.error()));
            printLine({{QStringLiteral("available"), r.value()}});
            // Status 0 means the question was answered, so {"available": false} also exits with 0.
            done(0);
        });
    } else if (action == QLatin1StringView("--models")) {
        provider->listModels(&app, [&](const LLMResult<QList<LLMModel>>& r) {
            if (!r.ok()) return done(printError(r.error()));
            // An empty list prints nothing and still counts as success.
            for (const LLMModel& m : r.value()) {
                printLine({{QStringLiteral("id"), m.id},
                           {QStringLiteral("name"), m.name},
                           {QStringLiteral("provider"), m.provider},
                           {QStringLiteral("sizeBytes"), optionalNumber(m.sizeBytes)},
                           {QStringLiteral("contextLength"), optionalNumber(m.contextLength)}});
            }
            done(0);
        });
    } else if (action == QLatin1StringView("--details")) {
        // The callback gets only an optional without a reason, so each empty answer is reported as
        // modelNotFound with the requested name.
        const auto notFound = [&] {
            return printError({LLMProviderError::Kind::modelNotFound, options->model});
        };
        if (ollama) {
            ollama->fetchModelInfo(
                options->model, &app, [&](const std::optional<OllamaClient::ModelInfo>& i) {
                    if (!i) return done(notFound());
                    printLine({{QStringLiteral("contextLength"), optionalNumber(i->contextLength)},
                               {QStringLiteral("family"), optionalText(i->family)},
                               {QStringLiteral("parameterSize"), optionalText(i->parameterSize)},
                               {QStringLiteral("quantizationLevel"), optionalText(i->quantizationLevel)}});
                    done(0);
                });
        } else if (lmstudio) {
            lmstudio->fetchModelInfo(
                options->model, &app, [&](const std::optional<LMStudioClient::ModelInfo>& i) {
                    if (!i) return done(notFound());
                    printLine({{QStringLiteral("contextLength"), optionalNumber(i->contextLength)},
                               {QStringLiteral("arch"), optionalText(i->arch)},
                               {QStringLiteral("quantization"), optionalText(i->quantization)}});
                    done(0);
                });
        }
    } else {
        ChatStream* stream =
            provider->streamChat(options->model, {{LLMChatMessage::Role::user, options->question}}, &app);
        // Printing a piece does not end the run; only finished or failed does. If a stream fails
        // after two pieces, the output is two piece lines followed by an error line, and the
        // status is 1.
        QObject::connect(stream, &ChatStream::piece, [](const QString& text) {
            printLine({{QStringLiteral("piece"), text}});
        });
        QObject::connect(stream, &ChatStream::finished, [&] {
            printLine({{QStringLiteral("finished"), true}});
            done(0);
        });
        QObject::connect(stream, &ChatStream::failed,
                         [&](const LLMProviderError& error) { done(printError(error)); });
    }
    QCoreApplication::exec();
    // The provider was declared after the application object, so it is destroyed before it.
    return status;
}

/*
 * Holds the parts that the model clients share: display and hash support for model records, role
 * names, error texts, a table of context windows by model name, and the default answer about a
 * serving window. The tables are constant and the lookups keep no state. Just the serving-window
 * default goes through the event loop; the rest return their result directly.
 */
#include "ai/providers/LLMProvider.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <array>

namespace quorvane {

namespace {

// Prefixes must be in lower case, because they are compared with a lower-cased name.
struct KnownWindow {
    std::string_view prefix;
    qint64 tokens;
};

// Searched in order: a longer prefix stands before the shorter one it extends.
constexpr std::array<KnownWindow, 25> kKnownWindows = {{
    {"gpt-4o", 128000},
    {"chatgpt-4o", 128000},
    {"gpt-4.1", 1047576},
    {"gpt-4-turbo", 128000},
    {"gpt-4-32k", 32768},
    {"gpt-4", 8192},
    {"gpt-3.5", 16385},
    {"o1", 200000},
    {"o3", 200000},
    {"o4", 200000},
    {"claude", 200000},
    {"gemini-1.5-pro", 2000000},
    {"gemini-1.5-flash", 1000000},
    {"gemini-1.5", 1000000},
    {"gemini-2", 1000000},
    {"gemini-1.0", 32000},
    {"gemini", 32000},
    {"llama-3", 128000},
    {"llama3", 128000},
    {"mistral", 32768},
    {"mixtral", 32768},
    {"qwen", 32768},
    {"deepseek", 64000},
    {"gemma", 8192},
    {"phi", 16384},
}};

// The order must match the enumerators of Role: both conversions below use a role's number as the
// index here.
constexpr std::array<std::string_view, 3> kRoleNames = {"system", "user", "assistant"};

} // namespace

std::optional<QString> LLMModel::formattedSize() const {
    if (!sizeBytes || *sizeBytes <= 0) return std::nullopt;
    const double bytes = static_cast<double>(*sizeBytes);
    // 4617089843 bytes / 1073741824 is 4.3, giving "4.3 GB"; 524288000 bytes is below one GiB and
    // gives "500 MB".
    const double gib = bytes / 1073741824.0;
    if (gib >= 1.0) return QString::asprintf("%.1f GB", gib);
    return QString::asprintf("%.0f MB", bytes / 1048576.0);
}

// Covers the same five fields as operator==, so equal models hash alike. has_value() is mixed in
// as well, so that an absent number and a stored -1 feed the hash differently.
size_t qHash(const LLMModel& model, size_t seed) {
    return qHashMulti(seed, model.id, model.name, model.provider, model.sizeBytes.value_or(-1),
                      model.sizeBytes.has_value(), model.contextLength.value_or(-1),
                      model.contextLength.has_value());
}

std::string_view LLMChatMessage::rawValue(Role role) {
    return kRoleNames[static_cast<std::size_t>(role)];
}

std::optional<LLMChatMessage::Role> LLMChatMessage::roleFromRawValue(std::string_view raw) {
    for (std::size_t i = 0; i < kRoleNames.size(); ++i)
        if (kRoleNames[i] == raw) return static_cast<Role>(i);
    return std::nullopt;
}

QString LLMProviderError::errorDescription() const {
    switch (kind) {
    case Kind::modelNotFound:
        return QCoreApplication::translate("LLMProviderError", "Model '%1' not found").arg(text);
    case Kind::streamingError:
        return QCoreApplication::translate("LLMProviderError", "Streaming error: %1").arg(text);
    case Kind::connectionFailed:
        return QCoreApplication::translate("LLMProviderError", "Could not connect to the LLM provider");
    case Kind::invalidResponse:
        return QCoreApplication::translate("LLMProviderError", "Received an invalid response");
    // These texts reach the user as they are, so whoever creates the error must supply a readable
    // sentence.
    case Kind::insecureRequest:
    case Kind::transportError:
        return text;
    // The reader's detail in text is left out of the sentence shown.
    case Kind::decodingError:
        return QCoreApplication::translate(
            "LLMProviderError", "The data couldn't be read because it isn't in the correct format.");
    }
    return text;
}

std::string_view LLMProviderError::caseName(Kind kind) {
    switch (kind) {
    case Kind::modelNotFound:
        return "modelNotFound";
    case Kind::streamingError:
        return "streamingError";
    case Kind::connectionFailed:
        return "connectionFailed";
    case Kind::invalidResponse:
        return "invalidResponse";
    case Kind::insecureRequest:
        return "insecureRequest";
    case Kind::transportError:
        return "transportError";
    case Kind::decodingError:
        return "decodingError";
    }
    return {};
}

std::optional<qint64> knownContextWindow(const QString& modelName) {
    const QString lowered = modelName.toLower();
    // A view into lowered, which must stay alive and unchanged while piece is in use.
    QStringView piece = lowered;
    if (const qsizetype slash = piece.lastIndexOf(QLatin1Char('/')); slash >= 0) piece = piece.mid(slash + 1);
    // Only spaces and tabs: a line break is part of the name.
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    while (!piece.isEmpty() && blank(piece.front()))
        piece = piece.mid(1);
    while (!piece.isEmpty() && blank(piece.back()))
        piece.chop(1);
    if (piece.isEmpty()) return std::nullopt;
    // The first matching row decides: "openai/GPT-4-32k" becomes "gpt-4-32k" and gives 32768,
    // which the "gpt-4" row would otherwise answer with 8192.
    for (const KnownWindow& row : kKnownWindows) {
        if (piece.startsWith(QLatin1StringView(row.prefix.data(), static_cast<qsizetype>(row.prefix.size()))))
            return row.tokens;
    }
    return std::nullopt;
}

void LLMProvider::fetchServingWindow(const QString&, QObject* context,
                                     std::function<void(std::optional<ServingWindow>)> done) const {
    // The zero timer delivers the answer from the event loop, never from inside this call. If
    // context is destroyed first, done is not called.
    QTimer::singleShot(0, context, [done = std::move(done)] { done(std::nullopt); });
}

} // namespace quorvane

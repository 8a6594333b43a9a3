#include "parsers/AccessLogParser.h"

#include "parsers/common/EventAccessRecords.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <optional>

namespace quorvane {

namespace {

constexpr std::string_view kClientMarker = "Client \"";
// The clause of a connect line that names where the client connects from:
// `from "laptop-7.local (203.0.113.5)"`.
constexpr std::string_view kFromMarker = " from \"";

// A client's sign-in refused by the single sign-on check:
//   SECURITY: Client "…" single sign-on authentication failed on database
//   "Orders.fmp12" using "jdoe [fmapp]".
// Its `using "…"` names the account, not the application.
constexpr std::int64_t kSignInFailedEvent = 730;
// A client opening a connection; its "from" clause may name the address.
constexpr std::int64_t kOpenConnectionEvent = 638;

// "connected" anywhere but as the tail of "disconnected".
bool containsConnected(std::string_view lower) {
    constexpr std::string_view kWord = "connected";
    constexpr std::string_view kNegation = "dis";
    for (std::size_t pos = lower.find(kWord); pos != std::string_view::npos;
         pos = lower.find(kWord, pos + 1)) {
        if (pos < kNegation.size() || lower.substr(pos - kNegation.size(), kNegation.size()) != kNegation)
            return true;
    }
    return false;
}

// Everything the action and client-type rules look for, found in one pass over
// the lower-cased description. The client-type words come first, in the order
// of their rules, and are the same for both languages. The server writes the
// application as `using "Go 13.0.4 [fmapp]"` or `using "ProAdvanced 13.0v4
// [fmapp]"` (German `unter Verwendung von "…"`): the opening quote of that
// text stands where " go " expects its first blank, and ProAdvanced is
// FileMaker Pro Advanced.
enum Keyword : unsigned {
    kwPro,
    kwFileMakerPro,
    kwProAdvanced,
    kwWebDirect,
    kwWebDirectSpaced,
    kwOdbc,
    kwJdbc,
    kwGo,
    kwUsingGo,
    kwVerwendungGo,
    kwFileMakerGo,
    kwDataApi,
    kwFmdapi,
    kwCustomWeb,
    kwFileMakerScript,
    kwUsingServer,
    kwClientTypeCount,
    // Action words; English and German fill the same slots.
    kwOpening = kwClientTypeCount, // "opening" / "öffnet"
    kwConnected,                   // "connected" / "verbunden"
    kwClosing,                     // "closing" / "schließt"
    kwClosed,                      // "closed" / "geschlossen"
    kwDisconnected,                // "disconnected" / "getrennt"
    kwDisconnecting,               // "disconnecting" / (none)
    kwDenied,                      // "denied" / "verweigert"
};

constexpr std::uint64_t bit(Keyword k) {
    return std::uint64_t{1} << k;
}

#define QUORVANE_CLIENT_TYPE_WORDS                                                                           \
    "pro ", "filemaker pro", "proadvanced", "webdirect", "web direct", "odbc", "jdbc", " go ",               \
        "using \"go ", "verwendung von \"go ", "filemaker go", "data api", "fmdapi", "custom web",           \
        "filemaker script", "using \"server "

constexpr KeywordScanner kEnglishKeywords{QUORVANE_CLIENT_TYPE_WORDS,
                                          "opening",
                                          "connected",
                                          "closing",
                                          "closed",
                                          "disconnected",
                                          "disconnecting",
                                          "denied"};
// "getrennt" has no second form; an empty keyword is never found.
constexpr KeywordScanner kGermanKeywords{QUORVANE_CLIENT_TYPE_WORDS,
                                         "öffnet",
                                         "verbunden",
                                         "schließt",
                                         "geschlossen",
                                         "getrennt",
                                         "",
                                         "verweigert"};
#undef QUORVANE_CLIENT_TYPE_WORDS

constexpr std::string_view kClientTypes[kwClientTypeCount] = {
    "Pro", "Pro", "Pro", "WebDirect", "WebDirect", "ODBC", "ODBC", "Go",
    "Go",  "Go",  "Go",  "Data API",  "Data API",  "CWP",  "PSoS", "PSoS",
};

OptText clientTypeFromHits(std::uint64_t hits) {
    const std::uint64_t clientHits = hits & (bit(kwClientTypeCount) - 1);
    if (!clientHits) return {};
    return OptText(kClientTypes[__builtin_ctzll(clientHits)]);
}

// The action rule over the keyword hits. English "connected" must not be the
// tail of "disconnected", which only the lower-cased text can tell.
AccessAction actionFromHits(std::int64_t eventId, std::uint64_t hits, bool english, std::string_view lower) {
    switch (eventId) {
    case 20:
    case 21:
        return AccessAction::denied;
    case 22:
        return (hits & bit(kwOpening)) ? AccessAction::connect : AccessAction::disconnect;
    case 94:
        return AccessAction::openDatabase;
    case 98:
        return AccessAction::closeDatabase;
    case 638:
        return AccessAction::connect;
    case kSignInFailedEvent:
        return AccessAction::denied;
    default:
        break;
    }
    if (hits & bit(kwOpening)) return AccessAction::openDatabase;
    if ((hits & bit(kwConnected)) && (!english || containsConnected(lower))) return AccessAction::connect;
    if (hits & (bit(kwClosing) | bit(kwClosed))) return AccessAction::closeDatabase;
    if (hits & (bit(kwDisconnected) | bit(kwDisconnecting))) return AccessAction::disconnect;
    if (hits & bit(kwDenied)) return AccessAction::denied;
    return AccessAction::other;
}

// First occurrence of a marker. Markers end in a double quote, and quotes
// are rare in a description, so only the text before each quote is compared.
std::size_t findMarker(std::string_view text, std::string_view marker) {
    if (marker.empty() || marker.back() != '"') return text.find(marker);
    const std::size_t prefix = marker.size() - 1;
    const std::string_view head = marker.substr(0, prefix);
    for (std::size_t q = text.find('"', prefix); q != std::string_view::npos; q = text.find('"', q + 1))
        if (text.substr(q - prefix, prefix) == head) return q - prefix;
    return std::string_view::npos;
}

// The value of a single marker, before any client-name treatment.
std::optional<std::string_view> quotedValueAfter(std::string_view description, std::string_view marker) {
    const std::size_t at = findMarker(description, marker);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t start = at + marker.size();
    const std::size_t end = description.find('"', start);
    if (end == std::string_view::npos) return std::nullopt;
    return description.substr(start, end - start);
}

// The text before the last " [", when there is one.
std::optional<std::string_view> beforeLastBracket(std::string_view value) {
    const std::size_t cut = value.rfind(" [");
    if (cut == std::string_view::npos) return std::nullopt;
    return value.substr(0, cut);
}

OptText appVersionAfter(std::string_view description, std::string_view marker) {
    std::optional<std::string_view> value = quotedValueAfter(description, marker);
    if (!value) return {};
    std::string_view app = beforeLastBracket(*value).value_or(*value);
    if (app.empty()) return {};
    return OptText(app);
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Every character numeric in the Unicode sense or a dot. Bracket texts are
// short and nearly always ASCII; only others are decoded.
bool allNumericOrDot(std::string_view text) {
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii)
        return std::all_of(text.begin(), text.end(),
                           [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
    const QString decoded = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    for (char32_t cp : decoded.toUcs4())
        if (cp != U'.' && !QChar::isNumber(cp)) return false;
    return true;
}

// An IPv6-like text (hex digits, colons, dots, at least one colon) or an
// IPv4-like one (numbers and dots, at least one dot); none otherwise.
OptText addressText(std::string_view inside) {
    if (inside.find(':') != std::string_view::npos) {
        const bool hexLike = std::all_of(inside.begin(), inside.end(),
                                         [](char c) { return isHexDigit(c) || c == ':' || c == '.'; });
        return hexLike ? OptText(inside) : OptText();
    }
    if (inside.find('.') != std::string_view::npos && allNumericOrDot(inside)) return OptText(inside);
    return {};
}

// What differs between the English and the German Access log.
struct AccessLanguage {
    std::optional<Severity> (*readSeverity)(std::string_view);
    const KeywordScanner* keywords;
    bool english;
    std::string_view databaseMarker;
    std::string_view fileMarker;
    std::string_view accountMarker;
    OptText (*appVersion)(std::string_view);
};

// The client's address: from the client name, else, on a connect line, from
// its "from" clause.
OptText clientAddress(std::int64_t eventId, std::string_view description) {
    if (OptText address = accessClientIPAddress(description)) return address;
    if (eventId == kOpenConnectionEvent) return accessFromClauseAddress(description);
    return {};
}

ParserOutput<AccessLogEntry> parseAccess(const LogLines& lines, TextArena& arena,
                                         const AccessLanguage& language) {
    return readSeverityLogRecords<AccessLogEntry>(
        lines, arena, kAccessLogParserName, language.readSeverity, [&](const SeverityLogRecord& r) {
            const std::string_view d = r.description.view();
            const LowercasedText lower(d);
            const std::uint64_t hits = language.keywords->scan(lower.view());
            return AccessLogEntry{
                .id = 0,
                .timestamp = r.timestamp,
                .timestampRaw = r.timestampRaw,
                .severityRaw = r.severityRaw,
                .eventId = r.eventId,
                .server = r.server,
                .description = r.description,
                .clientName = accessClientName(d),
                .clientType = clientTypeFromHits(hits),
                .database = quotedValueAfterMarkers(d, {language.databaseMarker, language.fileMarker}),
                .accountName = quotedValueAfterMarkers(d, {language.accountMarker}),
                .ipAddress = clientAddress(r.eventId, d),
                .appVersion = r.eventId == kSignInFailedEvent ? OptText() : language.appVersion(d),
                .severity = r.severity,
                .action = actionFromHits(r.eventId, hits, language.english, lower.view()),
            };
        });
}

} // namespace

AccessAction accessActionFromText(std::int64_t eventId, std::string_view description) {
    const LowercasedText lower(description);
    return actionFromHits(eventId, kEnglishKeywords.scan(lower.view()), true, lower.view());
}

AccessAction accessActionForEvent(std::int64_t eventId, std::string_view description) {
    const LowercasedText lower(description);
    return actionFromHits(eventId, kGermanKeywords.scan(lower.view()), false, lower.view());
}

OptText quotedValueAfterMarkers(std::string_view description, std::span<const std::string_view> markers) {
    for (std::string_view marker : markers) {
        std::optional<std::string_view> value = quotedValueAfter(description, marker);
        if (!value) continue;
        if (marker == kClientMarker) {
            if (auto name = beforeLastBracket(*value)) return OptText(trimWhitespace(*name));
        }
        return OptText(*value);
    }
    return {};
}

OptText quotedValueAfterMarkers(std::string_view description,
                                std::initializer_list<std::string_view> markers) {
    return quotedValueAfterMarkers(description,
                                   std::span<const std::string_view>(markers.begin(), markers.size()));
}

OptText accessClientName(std::string_view description) {
    return quotedValueAfterMarkers(description, {kClientMarker});
}

OptText accessAppVersion(std::string_view description) {
    return appVersionAfter(description, "using \"");
}

OptText accessAppVersionLocalized(std::string_view description) {
    return appVersionAfter(description, "unter Verwendung von \"");
}

OptText accessClientIPAddress(std::string_view description) {
    const std::size_t open = description.find('[');
    if (open == std::string_view::npos) return {};
    const std::size_t close = description.find(']', open + 1);
    if (close == std::string_view::npos) return {};
    if (OptText address = addressText(description.substr(open + 1, close - open - 1))) return address;

    // Web clients are named with a bracket pair of their own in front,
    // `Client "[WebDirect] (203.0.113.9) [203.0.113.9]"`: the address is then
    // the last pair inside the name. Nothing after the name's closing quote.
    const std::optional<std::string_view> name = quotedValueAfter(description, kClientMarker);
    if (!name) return {};
    const std::size_t lastClose = name->rfind(']');
    if (lastClose == std::string_view::npos) return {};
    const std::size_t lastOpen = name->rfind('[', lastClose);
    if (lastOpen == std::string_view::npos) return {};
    return addressText(name->substr(lastOpen + 1, lastClose - lastOpen - 1));
}

OptText accessFromClauseAddress(std::string_view description) {
    // Searched after the client name, which may itself end in "from ".
    std::size_t from = 0;
    if (const std::size_t client = findMarker(description, kClientMarker); client != std::string_view::npos) {
        const std::size_t nameEnd = description.find('"', client + kClientMarker.size());
        if (nameEnd == std::string_view::npos) return {};
        from = nameEnd + 1;
    }
    const std::optional<std::string_view> value = quotedValueAfter(description.substr(from), kFromMarker);
    if (!value) return {};
    const std::size_t open = value->rfind('(');
    if (open == std::string_view::npos) return {};
    const std::size_t close = value->find(')', open + 1);
    if (close == std::string_view::npos) return {};
    return addressText(value->substr(open + 1, close - open - 1));
}

OptText accessClientType(std::string_view description) {
    return clientTypeFromHits(kEnglishKeywords.scan(LowercasedText(description).view()));
}

ParserOutput<AccessLogEntry> parseAccessLog(const LogLines& lines, TextArena& arena) {
    static constexpr AccessLanguage kEnglish{
        severityFromRawValue, &kEnglishKeywords, true, "database \"", "file \"", "as \"", accessAppVersion};
    return parseAccess(lines, arena, kEnglish);
}

ParserOutput<AccessLogEntry> parseAccessLogGerman(const LogLines& lines, TextArena& arena) {
    static constexpr AccessLanguage kGerman{germanSeverityLevel,      &kGermanKeywords, false,
                                            "Datenbank \"",           "Datei \"",       "als \"",
                                            accessAppVersionLocalized};
    return parseAccess(lines, arena, kGerman);
}

} // namespace quorvane

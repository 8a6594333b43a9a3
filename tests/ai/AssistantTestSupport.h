#pragma once

// Small stores for the assistant's texts: hand-made entries of any log type
// ingested as the store ingests a parsed file, a pinned time zone and
// locale, and times as wall-clock texts of that zone.

#include "ai/context/StoreContextSource.h"
#include "model/LogEntryList.h"
#include "model/store/DataStore.h"
#include "model/store/LogFile.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace quorvane::test {

// Pins the process's time zone (and the locale formatDecimal follows) for
// the life of the object.
class PinnedZoneAndLocale {
public:
    explicit PinnedZoneAndLocale(const char* zone = "Asia/Kolkata",
                                 QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates)) {
        if (const char* old = std::getenv("TZ")) savedZone_ = old;
        setZone(zone);
        QLocale::setDefault(locale);
    }
    ~PinnedZoneAndLocale() {
        setZone(savedZone_ ? savedZone_->c_str() : nullptr);
        QLocale::setDefault(QLocale::system());
    }

private:
    static void setZone(const char* zone) {
        if (zone)
            ::setenv("TZ", zone, 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    std::optional<std::string> savedZone_;
};

// Milliseconds of a local wall-clock time "yyyy-MM-dd HH:mm[:ss]".
inline EpochMs localTime(const char* text) {
    const QString s = QString::fromLatin1(text);
    QDateTime t = QDateTime::fromString(s, s.size() > 16 ? QStringLiteral("yyyy-MM-dd HH:mm:ss")
                                                         : QStringLiteral("yyyy-MM-dd HH:mm"));
    return t.toMSecsSinceEpoch();
}

// A data store filled by hand. Texts made at run time are kept by the
// fixture, so the entries' views stay valid.
class AssistantData {
public:
    AssistantData()
        : window(store) {}

    Text keep(std::string text) { return Text(std::string_view(texts_->emplace_back(std::move(text)))); }

    template <typename E> LogEntryListPtr listOf(std::vector<E> entries) {
        return std::make_shared<const LogEntryList>(EntryVector(std::move(entries)),
                                                    std::vector<LogEntryList::Owner>{texts_});
    }

    // Loads the entries as one file of `type`.
    template <typename E> void load(LogType type, std::vector<E> entries) {
        ParseResult result;
        result.filename = QStringLiteral("fixture.log");
        result.type = type;
        result.entries = listOf(std::move(entries));
        result.entryCount = static_cast<std::int64_t>(result.entries->size());
        store.ingest(result);
    }

    template <typename E> FilteredEntries selection(std::vector<E> entries) {
        return FilteredEntries(listOf(std::move(entries)), nullptr);
    }

    DataStore store;
    StoreContextSource window;

private:
    std::shared_ptr<std::deque<std::string>> texts_ = std::make_shared<std::deque<std::string>>();
};

} // namespace quorvane::test

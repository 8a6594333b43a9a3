#pragma once

// Outside text that looks like markup, for the tests that check every screen
// shows such text as text: a small log of every type whose free-text fields
// (client, user, device, database, script, step, schedule, server and table
// names, messages) hold markup, HTML escapes, a line separator, direction
// controls and a word of 10,000 characters; a Design Report with markup in table and field names;
// Admin API payloads with markup in the server's names, version, certificate
// fields and paths. Every hostile text holds `kHostileMarker`, so a widget
// showing one can be told from the rest.

#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"
#include "sample/SampleRandom.h"
#include "support/PlainTextCheck.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::test {

// A word of 10,000 characters without a space.
inline QString hostileLongWord(QChar letter = QLatin1Char('W')) {
    return kHostileMarker + QString(10000, letter);
}

// Sample names and the hostile texts that replace them in the logs. None holds
// a tab or a double quote (the logs' own separators) or a word by which the
// Access log tells client applications apart.
inline std::vector<std::pair<QString, QString>> hostileLogReplacements() {
    const QString image = QStringLiteral("<img src=/usr/share/pixmaps/debian-logo.png>");
    return {
        {QStringLiteral("Anna Keller"), QStringLiteral("<b>QVX Anna</b> <i>Keller</i>")},
        {QStringLiteral("Ben Hartley"), image + QStringLiteral("QVX Ben")},
        {QStringLiteral("Clara Mendes"), QStringLiteral("QVX &lt;Clara&gt; &amp; Mendes")},
        {QStringLiteral("David Okafor"), QStringLiteral("<a href=https://example.invalid/>QVX David</a>")},
        {QStringLiteral("Elena Rossi"), QStringLiteral("QVX Elena\u2028<b>Rossi</b>")},
        {QStringLiteral("Felix Brandt"), hostileLongWord(QLatin1Char('F'))},
        // A client's account that, unguarded, reads "QVX-Eve-exe.png@demo.example".
        {QStringLiteral("svc-clinic"), QStringLiteral("QVX-Eve-\u202Egnp.exe\u202C")},
        {QStringLiteral("iMac-Reception"), QStringLiteral("<i>QVX-iMac</i>")},
        {QStringLiteral("DESKTOP-A1B2C3D"), hostileLongWord(QLatin1Char('D'))},
        {QStringLiteral("CRM_Production"), QStringLiteral("<b>QVX_CRM</b>")},
        {QStringLiteral("Contacts"), QStringLiteral("<u>QVX Contacts</u>")},
        {QStringLiteral("Inventory"), hostileLongWord(QLatin1Char('I'))},
        {QStringLiteral("GenerateReport"), QStringLiteral("<b>QVXGenerate</b>Report")},
        {QStringLiteral("ValidateData"), image + QStringLiteral("QVXValidate")},
        {QStringLiteral("ImportCSV"), hostileLongWord(QLatin1Char('S'))},
        {QStringLiteral("Set Field"), QStringLiteral("<i>QVX Set</i> Field")},
        {QStringLiteral("Daily Backup"), QStringLiteral("<b>QVX Daily</b> Backup")},
        {QStringLiteral("Hourly Data Sync"), QStringLiteral("<a href=https://example.invalid/>QVX Sync</a>")},
        {QStringLiteral("Cache flushed to disk."), image + QStringLiteral(" QVX <b>Cache</b> flushed.")},
        {QStringLiteral("Could not find sid in 1 entities"), QStringLiteral("<b>QVX</b> no &lt;sid&gt;")},
        {QStringLiteral("Configuration reload completed"), hostileLongWord(QLatin1Char('C'))},
        {QStringLiteral("fms01.demo.example"), QStringLiteral("<h2>QVX fms01</h2>.demo.example")},
        {QStringLiteral("LineItems"), QStringLiteral("<i>QVXLine</i>Items")},
        // Shown unguarded: "aborted; QVX txt.exe or …".
        {QStringLiteral(" aborted; time limit exceeded"),
         QStringLiteral(" aborted; QVX \u202Eexe.txt\u202C limit")},
        {QStringLiteral("SSL certificate is valid."),
         QStringLiteral("QVX <b>SSL</b> \u2067gnp.exe\u2069 valid.")},
    };
}

// Outside text holding explicit direction controls, with the text as a reader
// must see it shown: every control a visible mark (U+FFFD) in its place and
// the characters around it in their logical order. Shown unguarded, the first
// reads "Opened txt.exe today" and the second "user exe.png here".
struct HostileBidiText {
    const char* name;
    QString text;
    QString shown;
};

inline std::vector<HostileBidiText> hostileBidiTexts() {
    const QString mark(QChar::ReplacementCharacter);
    return {
        {"override around a file name", QStringLiteral("Opened \u202Eexe.txt\u202C today"),
         QStringLiteral("Opened %1exe.txt%1 today").arg(mark)},
        {"override in an answer", QStringLiteral("user \u202Egnp.exe\u202C here"),
         QStringLiteral("user %1gnp.exe%1 here").arg(mark)},
        {"override never closed", QStringLiteral("QVX model \u202Eabc def"),
         QStringLiteral("QVX model %1abc def").arg(mark)},
        {"right-to-left embedding", QStringLiteral("x \u202Bab cd\u202C y"),
         QStringLiteral("x %1ab cd%1 y").arg(mark)},
        {"right-to-left isolate", QStringLiteral("a \u2067bc de\u2069 f"),
         QStringLiteral("a %1bc de%1 f").arg(mark)},
        {"first-strong isolate left open", QStringLiteral("p \u2068q r"),
         QStringLiteral("p %1q r").arg(mark)},
    };
}

// The name the hostile Event log is loaded under: a direction override that,
// unguarded, makes it read "QVX invoicetxt.log.log".
inline const QString kHostileFileName = QStringLiteral("QVX invoice\u202Egol.txt\u202C.log");
// The same name as it must read wherever it is shown: its controls visible.
inline const QString kHostileFileNameShown =
    QStringLiteral("QVX invoice%1gol.txt%1.log").arg(QChar(QChar::ReplacementCharacter));

// One small log of every type that has free text, made by the sample
// generator and parsed by the real parsers after the replacements above. Each
// parses into as many entries as its clean original. The Event log is named
// `kHostileFileName`.
inline std::vector<ParseResult> hostileLogs() {
    QRandomGenerator generator(20240305);
    SampleRandom random(generator);
    const QDateTime now(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc());
    const auto replacements = hostileLogReplacements();
    std::vector<ParseResult> results;
    writeSampleLogs(60, random, now, [&](LogType type, const SampleLines& lines) {
        const std::string clean = joinSampleLines(lines);
        QString text = QString::fromStdString(clean);
        for (const auto& [from, to] : replacements)
            text.replace(from, to);
        if (!text.contains(kHostileMarker)) return; // numbers only: nothing to show as markup
        const ParseResult original =
            parseLogTextAs(type, false, sampleFileName(type), clean, builtinLogParsers());
        const QString name = type == LogType::event ? kHostileFileName : sampleFileName(type);
        ParseResult hostile = parseLogTextAs(type, false, name, text.toStdString(), builtinLogParsers());
        EXPECT_EQ(hostile.entryCount, original.entryCount) << sampleFileName(type).toStdString();
        results.push_back(std::move(hostile));
    });
    return results;
}

// The test Design Report with markup, an escape and a long word in table and
// field names (escaped as XML requires, so the names read back hold them),
// written to `dir`; returns its path.
inline QString writeHostileDDR(const QDir& dir) {
    QFile source(QStringLiteral(QUORVANE_TEST_DATA_DIR "/ddr/Invoices_fmp12.xml"));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    QString xml = QString::fromUtf8(source.readAll());
    const std::pair<const char*, QString> names[] = {
        {"LineItems", QStringLiteral("&lt;b&gt;QVX Line&lt;/b&gt;Items")},
        {"InvoiceID", QStringLiteral("&lt;img src=/usr/share/pixmaps/debian-logo.png&gt;QVX ID")},
        {"Total", QStringLiteral("QVX &amp;lt;Total&amp;gt;")},
        {"Status", hostileLongWord(QLatin1Char('T'))},
        {"Invoice Detail", QStringLiteral("&lt;a href=https://example.invalid/&gt;QVX Detail&lt;/a&gt;")},
    };
    for (const auto& [name, hostile] : names)
        xml.replace(QStringLiteral("name=\"%1\"").arg(QLatin1String(name)),
                    QStringLiteral("name=\"%1\"").arg(hostile));
    const QString path = dir.filePath(QStringLiteral("Hostile_fmp12.xml"));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(xml.toUtf8());
    return path;
}

// The hostile form of an Admin API payload: every name, version, path and
// certificate field the server screens show gets markup (the emulator's own
// sample values stay recognisable after it).
inline QJsonValue hostileJson(const QJsonValue& value, const QString& key = {}) {
    static const QStringList poisoned = {
        QStringLiteral("serverName"),
        QStringLiteral("serverVersion"),
        QStringLiteral("filename"),
        QStringLiteral("folder"),
        QStringLiteral("name"),
        QStringLiteral("userName"),
        QStringLiteral("computerName"),
        QStringLiteral("appType"),
        QStringLiteral("appVersion"),
        QStringLiteral("pluginName"),
        QStringLiteral("description"),
        QStringLiteral("backupPath"),
        QStringLiteral("subjectName"),
        QStringLiteral("issuerName"),
        QStringLiteral("serialNumber"),
        QStringLiteral("Vendor_Name"),
        QStringLiteral("Customer_Name"),
        QStringLiteral("Organization_Name"),
        QStringLiteral("operatingSystem"),
        QStringLiteral("id"),
    };
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject in = value.toObject();
        for (auto it = in.begin(); it != in.end(); ++it)
            out.insert(it.key(), hostileJson(it.value(), it.key()));
        return out;
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& v : value.toArray())
            out.append(hostileJson(v, key));
        return out;
    }
    if (value.isString() && poisoned.contains(key)) {
        if (key == QLatin1String("backupPath"))
            return QString(QStringLiteral("/Volumes/") + hostileLongWord(QLatin1Char('B')));
        return QString(QStringLiteral("<b>QVX</b> <img src=/usr/share/pixmaps/debian-logo.png>") +
                       value.toString());
    }
    return value;
}

} // namespace quorvane::test

// A log reads under one name in each language: wherever a text is exactly a
// log type's English name (a screen title, a help topic, a threshold-panel
// section, a settings row), or begins with it as a print page title does
// ("Top Call Stats — Charts", "Web Publishing (cont.)"), its translation is,
// or begins with, the name the sidebar and the overview cards show. The places
// are every message of the language's .ts file, so a new screen or page that
// names a log is checked without being listed here.

#include "app/shell/AppLanguage.h"
#include "model/LogType.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace quorvane {
namespace {

struct Message {
    QByteArray context;
    QByteArray source;
};

// The messages of a .ts file without a plural form, as context and source.
std::vector<Message> singularMessages(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QByteArray context;
    Message current;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"name")
                context = xml.readElementText().toUtf8();
            else if (xml.name() == u"message") {
                current = {context, {}};
                plural = xml.attributes().value(QStringLiteral("numerus")) == QStringLiteral("yes");
            } else if (xml.name() == u"source")
                current.source = xml.readElementText().toUtf8();
        } else if (xml.isEndElement() && xml.name() == u"message" && !plural) {
            messages.push_back(current);
        }
    }
    return xml.hasError() ? std::vector<Message>{} : messages;
}

constexpr AppLanguage kTranslated[] = {AppLanguage::german, AppLanguage::japanese, AppLanguage::french,
                                       AppLanguage::spanish, AppLanguage::italian};

TEST(LogNameTranslationTest, EveryPlaceThatNamesALogUsesItsOneNameInEveryLanguage) {
    for (AppLanguage language : kTranslated) {
        const QString code = rawValue(language);
        SCOPED_TRACE(code.toStdString());
        const std::vector<Message> messages = singularMessages(
            QStringLiteral(QUORVANE_TEST_DATA_DIR "/../../resources/translations/quorvane_%1.ts").arg(code));
        ASSERT_GT(messages.size(), 1000u);
        std::unique_ptr<QTranslator> translator = loadAppTranslator(language);
        ASSERT_NE(translator, nullptr);
        QCoreApplication::installTranslator(translator.get());

        QStringList differing;
        int places = 0;
        for (LogType type : kAllLogTypes) {
            const QString english = englishName(type);
            const QString name = displayName(type);
            for (const Message& m : messages) {
                const QString source = QString::fromUtf8(m.source);
                const bool whole = source == english;
                const bool title = source.startsWith(english + QStringLiteral(" \u2014 ")) ||
                                   source.startsWith(english + QStringLiteral(" ("));
                if (m.context == "LogType" || (!whole && !title)) continue;
                ++places;
                const QString translated =
                    QCoreApplication::translate(m.context.constData(), m.source.constData());
                if (whole ? translated != name : !translated.startsWith(name))
                    differing << QStringLiteral("%1 \"%2\": \"%3\", the log's name is \"%4\"")
                                     .arg(QString::fromUtf8(m.context), source, translated, name);
            }
        }
        QCoreApplication::removeTranslator(translator.get());
        // Screen titles, help topics, print titles and settings rows are among them.
        EXPECT_GT(places, 40);
        EXPECT_TRUE(differing.isEmpty()) << differing.join(u'\n').toStdString();
    }
}

} // namespace
} // namespace quorvane

// Texts our code looks up at run time, the literal ones and those handed over
// in variables (column labels, chip texts, rule names): every screen with
// sample logs of every type is visited in English while a recording
// translator notes each lookup, and each noted text must have its
// translation in every language. A label translated through tr(label)
// without a QT_TR_NOOP/QT_TRANSLATE_NOOP mark never reaches the .ts files, so
// it shows up here as a text with no translation.

#include "app/shell/AppLanguage.h"
#include "app/shell/Application.h"
#include "parsers/LogParsers.h"
#include "sample/SampleGenerator.h"
#include "screenwalk/ScreenWalk.h"
#include "views/requestlogs/RequestLogPrint.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>

namespace quorvane {
namespace {

// Answers nothing and notes what was asked in our own contexts (Qt's
// classes, "Q" and a capital, have their own translations). Workers look
// texts up as well, at the same time as the GUI thread: the notes are kept
// under a lock.
class RecordingTranslator : public QTranslator {
public:
    using Lookup = std::tuple<QByteArray, QByteArray, QByteArray, bool>; // context, source, comment, plural

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (context && source && *source && !(context[0] == 'Q' && context[1] >= 'A' && context[1] <= 'Z')) {
            const std::lock_guard<std::mutex> lock(mutex_);
            asked.insert(
                {context, source, disambiguation ? QByteArray(disambiguation) : QByteArray(), n >= 0});
        }
        return {};
    }
    bool isEmpty() const override { return false; }

    // Read once the recorder is removed and no thread can add to it.
    mutable std::set<Lookup> asked;

private:
    mutable std::mutex mutex_;
};

// The lookups that `language` has no translation for.
QStringList untranslated(const std::set<RecordingTranslator::Lookup>& asked, AppLanguage language) {
    std::unique_ptr<QTranslator> translator = loadAppTranslator(language);
    if (!translator) return {QStringLiteral("no compiled translation")};
    QStringList missing;
    for (const auto& [context, source, comment, plural] : asked)
        if (translator
                ->translate(context.constData(), source.constData(),
                            comment.isEmpty() ? nullptr : comment.constData(), plural ? 2 : -1)
                .isEmpty())
            missing
                << QStringLiteral("%1: \"%2\"").arg(QString::fromUtf8(context), QString::fromUtf8(source));
    return missing;
}

constexpr AppLanguage kTranslated[] = {AppLanguage::german, AppLanguage::japanese, AppLanguage::french,
                                       AppLanguage::spanish, AppLanguage::italian};

TEST(RuntimeTextsTranslatedTest, EveryTextAScreenLooksUpHasItsTranslationInEveryLanguage) {
    inspect::installLanguage(QStringLiteral("en"));
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    {
        inspect::InspectedWindow window;
        QRandomGenerator random(20240305);
        window.ingest(generateSampleLogs(
            100, random, QDateTime(QDate(2024, 3, 5), QTime(12, 0), QTimeZone::utc()), builtinLogParsers()));
        window.walk({QSize(1200, 800), false});
        // The printed request-log tables label their columns as the screen does.
        requestEntryColumns<FmdapiEntry>();
    }
    QCoreApplication::removeTranslator(&recorder);
    ASSERT_GT(recorder.asked.size(), 500u); // the walk did look texts up
    // Labels handed over in variables are among them.
    EXPECT_EQ(recorder.asked.count({"quorvane::RequestLogView", "Endpoint", {}, false}), 1u);

    for (AppLanguage language : kTranslated) {
        SCOPED_TRACE(rawValue(language).toStdString());
        const QStringList missing = untranslated(recorder.asked, language);
        EXPECT_TRUE(missing.isEmpty()) << missing.size() << " texts without a translation:\n"
                                       << missing.join(u'\n').toStdString();
    }
}

// The check itself: a label looked up through a variable and never marked for
// translation is reported; a marked one is not.
TEST(RuntimeTextsTranslatedTest, AnUnmarkedLabelIsReported) {
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    const char* unmarked = "Zorblax Column";
    const char* marked = QT_TRANSLATE_NOOP("quorvane::RequestLogView", "Endpoint");
    QCoreApplication::translate("quorvane::RequestLogView", unmarked);
    QCoreApplication::translate("quorvane::RequestLogView", marked);
    QCoreApplication::removeTranslator(&recorder);
    for (AppLanguage language : kTranslated) {
        SCOPED_TRACE(rawValue(language).toStdString());
        EXPECT_EQ(untranslated(recorder.asked, language),
                  QStringList{QStringLiteral("quorvane::RequestLogView: \"Zorblax Column\"")});
    }
}

} // namespace
} // namespace quorvane

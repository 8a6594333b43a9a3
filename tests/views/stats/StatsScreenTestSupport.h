#pragma once

// What the Client Stats, Server Stats and Top Call Stats screen tests share:
// one window's state over a store with the built-in parsers and a live
// server whose status and records a test sets, small logs parsed by the real
// parsers, waiting for a screen's figures, and the text of a printed PDF.

#include "components/print/PrintRenderer.h"
#include "model/store/DataStore.h"
#include "parsers/LogParsers.h"
#include "server/ServerConnectionState.h"
#include "state/AppState.h"
#include "support/QtTestPrinters.h"

#include <QDateTime>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

namespace quorvane::test {

class StatsTestServer : public ServerConnectionState {
public:
    using ServerConnectionState::setStatus;
    void connectWith(const ServerSnapshot& snapshot) {
        applySnapshot(snapshot);
        setStatus(ConnectionStatus{ConnectionStatus::Kind::connected, {}});
    }
};

class StatsScreenFixture : public ::testing::Test {
protected:
    StatsScreenFixture() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        server = new StatsTestServer;
        store.setServerConnection(server);
    }
    ~StatsScreenFixture() override {
        store.waitForBackgroundWork();
        QLocale::setDefault(previousLocale);
    }

    // A screen shown at a size that holds its sections, its figures computed.
    template <typename View> std::unique_ptr<View> show() {
        auto view = std::make_unique<View>(state);
        view->resize(1100, 900);
        view->show();
        settle(*view);
        return view;
    }
    template <typename View> static void settle(View& view) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view.controller().isComputing(); }, 30000));
        QCoreApplication::processEvents();
    }

    QLocale previousLocale;
    DataStore store{builtinLogParsers()};
    AppState state{store};
    StatsTestServer* server = nullptr;
};

inline QStringList textList(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* s : list)
        out << QString::fromUtf8(s);
    return out;
}

// Lines after a header, parsed as a log of `type`.
inline ParseResult parseLog(LogType type, const std::string& header, const std::string& lines,
                            const QString& name) {
    return parseLogTextAs(type, false, name, header + "\n" + lines, builtinLogParsers());
}

// "yyyy-MM-dd HH:mm:ss.zzz +0000" of a UTC moment `seconds` after `start`.
inline std::string logTime(const QDateTime& start, qint64 seconds) {
    return start.addSecs(seconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toStdString() +
           " +0000";
}

// The pages as a PDF file, read back as text, one string per sheet.
inline QStringList printedSheets(const std::vector<PrintPage>& pages) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("print.pdf"));
    EXPECT_TRUE(writePagesToPDF(pages, false, path).ok);
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000));
    const QString text = QString::fromUtf8(process.readAllStandardOutput());
    if (qEnvironmentVariableIsSet("QUORVANE_DUMP_PDF_TEXT")) qInfo("%s", qPrintable(text));
    return text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
}

} // namespace quorvane::test

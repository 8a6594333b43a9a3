// The "Parser Unknowns" screen, its report and e-mail, and the diagnostics
// settings pane.

#include "app/diagnostics/DiagnosticsView.h"

#include "app/diagnostics/DiagnosticsListModel.h"
#include "app/diagnostics/DiagnosticsReport.h"
#include "app/diagnostics/ParserChip.h"
#include "app/settings/DiagnosticsSettingsView.h"
#include "app/settings/ToggleSwitch.h"
#include "app/shell/Application.h"
#include "app/shell/MainWindow.h"
#include "app/shell/ScreenRegistry.h"
#include "components/OutsideText.h"
#include "model/store/DataStore.h"
#include "parsers/LogParsers.h"
#include "screenwalk/ScreenWalk.h"
#include "state/AppState.h"
#include "state/SettingsState.h"
#include "support/DrawnText.h"
#include "support/QtTestPrinters.h"
#include "support/SettingsOnDisk.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

DiagnosticEntry entry(const char* parser, const char* reason, const char* sample, std::int64_t count = 1) {
    DiagnosticEntry e;
    e.parser = QString::fromUtf8(parser);
    e.reason = QString::fromUtf8(reason);
    e.sampleRawLine = QString::fromUtf8(sample);
    e.count = count;
    return e;
}

QStringList strings(std::initializer_list<const char*> texts) {
    QStringList out;
    for (const char* t : texts)
        out << QString::fromUtf8(t);
    return out;
}

QStringList parsersOf(const std::vector<DiagnosticEntry>& entries) {
    QStringList out;
    for (const auto& e : entries)
        out << e.parser + QString::number(e.count);
    return out;
}

// Stand-ins for the clipboard and the desktop that record what they were
// given and can be told to fail.
struct FakeDesktop {
    bool clipboardWorks = true;
    bool mailProgramOpens = true;
    QStringList copied;
    QList<QUrl> opened;

    DiagnosticsView::ReportServices services() {
        return {[this](const QString& text) {
                    if (!clipboardWorks) return false;
                    copied << text;
                    return true;
                },
                [this](const QUrl& url) {
                    opened << url;
                    return mailProgramOpens;
                }};
    }
};

struct DiagnosticsScreenTest : ::testing::Test {
    DiagnosticsScreenTest() {
        app.settings().setDiagnosticUnknownsEnabled(true);
        capture().clear();
    }
    DiagnosticCapture& capture() { return app.data().diagnostics(); }
    std::unique_ptr<DiagnosticsView> makeView() {
        return std::make_unique<DiagnosticsView>(context, desktop.services());
    }
    static QString counts(const DiagnosticsView& v) {
        return v.findChild<QLabel*>(QStringLiteral("diagnosticsCounts"))->text();
    }
    static QPushButton* button(const DiagnosticsView& v, const char* name) {
        return v.findChild<QPushButton*>(QLatin1StringView(name));
    }
    static QListView* list(const DiagnosticsView& v) {
        return v.findChild<QListView*>(QStringLiteral("diagnosticsList"));
    }
    static bool showsEmptyState(const DiagnosticsView& v) {
        return v.findChild<QStackedWidget*>()->currentWidget()->objectName() == QStringLiteral("emptyState");
    }
    // The chips in the row, "label=count", "*" on the selected one. Chips of
    // earlier rows are deleted first (they go with deleteLater).
    static QStringList chips(const DiagnosticsView& v) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QStringList out;
        for (auto* chip : v.findChildren<ParserChip*>())
            out << chip->text() + QLatin1Char('=') + QString::number(chip->count()) +
                       (chip->isSelected() ? QStringLiteral("*") : QString());
        return out;
    }
    static void clickChip(DiagnosticsView& v, const QString& parser) {
        auto* chip = v.findChild<ParserChip*>(QStringLiteral("parserChip:") + parser);
        ASSERT_NE(chip, nullptr) << parser.toStdString();
        QTest::mouseClick(chip, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    Application app{std::make_unique<DataStore>(builtinLogParsers()),
                    std::make_unique<SettingsState>(std::make_unique<QSettings>(
                        dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat))};
    AppState state{app.data()};
    WindowContext context{state, app.settings(), app};
    FakeDesktop desktop;
};

} // namespace

// --- report text and derived lists -------------------------------------------

TEST(DiagnosticsReportTest, ReportText) {
    const struct {
        const char* label;
        std::vector<DiagnosticEntry> entries;
        const char* expected;
    } cases[] = {
        {"empty", {}, ""},
        {"one entry",
         {entry("ClientStats", "Too few tab fields (3, need \u22659)", "a\tb\tc", 3)},
         "[ClientStats] \u00D73 Too few tab fields (3, need \u22659)\na\tb\tc"},
        {"two entries: five lines, no final line feed",
         {entry("Event", "r1", "line one", 12), entry("WPE", "r2", "line two")},
         "[Event] \u00D712 r1\nline one\n\n[WPE] \u00D71 r2\nline two"},
        {"counts without grouping", {entry("FAC", "r", "s", 1234567)}, "[FAC] \u00D71234567 r\ns"},
        {"empty sample and reason kept", {entry("OData", "", "")}, "[OData] \u00D71 \n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(diagnosticsReportText(c.entries), QString::fromUtf8(c.expected)) << c.label;
}

TEST(DiagnosticsReportTest, ReportOfCapturedLinesCarriesNoQuotedTextOrAddresses) {
    DiagnosticCapture capture;
    capture.setEnabled(true);
    const char* lines[] = {
        "2024-03-05 10:00:01.000 -0800\tError\t30\tfms\tDatabase \"Sales.fmp12\" from 192.168.1.20 failed",
        "2024-03-05 10:00:02.000 -0800\tError\t30\tfms\tDatabase \"Payroll.fmp12\" from 10.0.0.7 failed",
        "2024-03-05 10:00:03.000 -0800\tFehler\t30\tfms\tDatei \u201ELohn\u201C von fe80:0:0:0:1:2:3:4 zu",
        "2024-03-05 10:00:04.000 -0800\tInfo\t1\tfms\tClient \u201CAnna Berg\u201D at "
        "2001:db8:85a3:8a2e:370:7334:1:2",
        "x\t\u00ABGeheim\u00BB\t\u00BBintern\u00AB 172.16.254.1",
    };
    capture.record(QStringLiteral("Event"), QString::fromUtf8(lines[0]), QStringLiteral("Unknown severity"));
    capture.record(QStringLiteral("Event"), QString::fromUtf8(lines[1]), QStringLiteral("Unknown severity"));
    capture.record(QStringLiteral("Event"), QString::fromUtf8(lines[2]), QStringLiteral("Unknown severity"));
    capture.record(QStringLiteral("Access"), QString::fromUtf8(lines[3]), QStringLiteral("No client"));
    capture.record(QStringLiteral("FAC"), QString::fromUtf8(lines[4]),
                   QStringLiteral("Too few tab fields (3, need \u22654)"));

    const auto sorted = sortedDiagnostics(capture.entries());
    EXPECT_EQ(parsersOf(sorted), (strings({"Event2", "Event1", "Access1", "FAC1"})));
    const QString report = diagnosticsReportText(sorted);
    for (const char* secret : {"Sales", "Payroll", "Lohn", "Anna", "Geheim", "intern", "192.168", "10.0.0.7",
                               "fe80", "2001:db8", "172.16"})
        EXPECT_FALSE(report.contains(QString::fromUtf8(secret))) << secret << "\n" << report.toStdString();
    EXPECT_TRUE(report.startsWith(QStringLiteral("[Event] \u00D72 Unknown severity\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("Database \"XXX\" from X.X.X.X failed")));
    EXPECT_TRUE(report.contains(QStringLiteral("Client \"XXX\" at X:X:X:X:X:X:X:X")));
    EXPECT_EQ(report.count(QStringLiteral("\n\n")), 3);
}

TEST(DiagnosticsReportTest, SortingFilterAndParserNames) {
    const std::vector<DiagnosticEntry> captured = {
        entry("WPE", "a", "1", 5),         entry("ScriptEvent", "b", "2", 9), entry("FAC", "c", "3", 5),
        entry("ScriptError", "d", "4", 1), entry("AccessLog", "e", "5", 9),   entry("FAC", "f", "6", 2),
    };
    const auto sorted = sortedDiagnostics(captured);
    // Largest first; ties keep the order of first occurrence.
    EXPECT_EQ(parsersOf(sorted),
              (strings({"ScriptEvent9", "AccessLog9", "WPE5", "FAC5", "FAC2", "ScriptError1"})));
    EXPECT_EQ(diagnosticParserNames(sorted),
              (strings({"AccessLog", "FAC", "ScriptError", "ScriptEvent", "WPE"})));
    EXPECT_EQ(diagnosticParserNames({entry("abc", "", ""), entry("Abd", "", ""), entry("ABC", "", "")}),
              (strings({"ABC", "Abd", "abc"})));

    const struct {
        std::optional<QString> parser;
        QStringList shown;
        std::int64_t total;
    } filters[] = {
        {std::nullopt, strings({"ScriptEvent9", "AccessLog9", "WPE5", "FAC5", "FAC2", "ScriptError1"}), 31},
        {QStringLiteral("FAC"), strings({"FAC5", "FAC2"}), 7},
        {QStringLiteral("fac"), {}, 0}, // exact, case-sensitive
        {QStringLiteral("Gone"), {}, 0},
    };
    for (const auto& f : filters) {
        const auto shown = visibleDiagnostics(sorted, f.parser);
        EXPECT_EQ(parsersOf(shown), f.shown) << f.parser.value_or(QStringLiteral("<all>")).toStdString();
        EXPECT_EQ(diagnosticsTotalCount(shown), f.total);
    }
    EXPECT_EQ(diagnosticsCountFor(sorted, QStringLiteral("FAC")), 2);
    EXPECT_EQ(diagnosticsTotalCount({entry("a", "", "", INT64_MAX), entry("b", "", "", 5)}), INT64_MAX);
}

TEST(DiagnosticsReportTest, MailtoLinkEncodesEveryValueAndRefusesOverlongLinks) {
    const QString tricky = QString::fromUtf8("a&b=c+d %41 100% #frag?x\nline two \u2014 \u00FC\u20AC\r\n---");
    const MailtoLink link = makeMailtoLink(QString(kSupportAddress), tricky, tricky);
    ASSERT_EQ(link.problem, MailtoLink::Problem::none);
    EXPECT_EQ(link.url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(link.url.path(), QString(kSupportAddress));
    const QByteArray encoded = link.url.toEncoded();
    for (const char raw : {' ', '\n', '\r', '#', '+'})
        EXPECT_FALSE(encoded.contains(raw)) << raw;
    const QByteArray prefix = QByteArray("mailto:") +
                              QByteArray(kSupportAddress.data(), kSupportAddress.size()) +
                              QByteArray("?subject=");
    EXPECT_TRUE(encoded.startsWith(prefix));
    EXPECT_TRUE(encoded.contains("%20") && encoded.contains("%0A"));
    // What a mail program decodes is exactly what went in.
    const QUrlQuery query(QUrl::fromEncoded(encoded));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), tricky);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), tricky);

    const MailtoLink mail =
        makeMailtoLink(QString(kSupportAddress), diagnosticsMailSubject(), diagnosticsMailBody());
    ASSERT_EQ(mail.problem, MailtoLink::Problem::none);
    const QUrlQuery mailQuery(mail.url);
    EXPECT_EQ(mailQuery.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Quorvane: Parser diagnostics report"));
    EXPECT_EQ(
        mailQuery.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
        QStringLiteral("Diagnostic report copied to your clipboard. Paste it below this line.\n\n---\n\n"));

    const QString longBody(kMaxMailtoLength, QLatin1Char('x'));
    EXPECT_EQ(makeMailtoLink(QString(kSupportAddress), {}, longBody).problem, MailtoLink::Problem::tooLong);
    EXPECT_TRUE(makeMailtoLink(QString(kSupportAddress), {}, longBody).url.isEmpty());
    EXPECT_EQ(makeMailtoLink({}, QStringLiteral("s"), QStringLiteral("b")).problem,
              MailtoLink::Problem::invalid);
}

TEST(DiagnosticsReportTest, ListModelPassesTheModelTester) {
    DiagnosticsListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setEntries({entry("Event", "r", "line", 4), entry("WPE", "q", "other")});
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex first = model.index(0, 0);
    EXPECT_EQ(first.data(DiagnosticsListModel::ParserRole).toString(), QStringLiteral("Event"));
    EXPECT_EQ(first.data(DiagnosticsListModel::CountRole).toLongLong(), 4);
    EXPECT_EQ(first.data(Qt::DisplayRole).toString(), QStringLiteral("line"));
    EXPECT_FALSE(model.setData(first, QStringLiteral("changed")));
    model.setEntries({});
    EXPECT_EQ(model.rowCount(), 0);
}

// --- the screen -----------------------------------------------------------

TEST_F(DiagnosticsScreenTest, RegisteredForTheDiagnosticsViewWithItsTitle) {
    std::unique_ptr<QWidget> screen(
        ScreenRegistry::builtin().create(ActiveView::of(ActiveView::Kind::diagnostics), context, nullptr));
    ASSERT_NE(qobject_cast<DiagnosticsView*>(screen.get()), nullptr);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Diagnostics"));
}

TEST_F(DiagnosticsScreenTest, EmptyCaptureShowsZeroCountsDisabledButtonsAndTheEmptyState) {
    auto view = makeView();
    EXPECT_EQ(counts(*view), QStringLiteral("0 distinct \u2022 0 total"));
    for (const char* name : {"copyAllButton", "emailButton", "clearButton"})
        EXPECT_FALSE(button(*view, name)->isEnabled()) << name;
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("parserChips"))->isHidden());
    EXPECT_TRUE(showsEmptyState(*view));
    view->copyReport(); // nothing to copy: nothing happens
    EXPECT_TRUE(desktop.copied.isEmpty());
}

TEST_F(DiagnosticsScreenTest, ParserChipsLimitCountsListAndReport) {
    auto view = makeView();
    for (int i = 0; i < 3; ++i)
        capture().record(QStringLiteral("WPE"), QStringLiteral("wpe line"), QStringLiteral("r1"));
    capture().record(QStringLiteral("FAC"), QStringLiteral("fac one"), QStringLiteral("r2"));
    capture().record(QStringLiteral("FAC"), QStringLiteral("fac \"two\""), QStringLiteral("r3"));
    capture().record(QStringLiteral("FAC"), QStringLiteral("fac \"2nd\""), QStringLiteral("r3"));

    EXPECT_EQ(counts(*view), QStringLiteral("3 distinct \u2022 6 total"));
    EXPECT_FALSE(showsEmptyState(*view));
    EXPECT_EQ(list(*view)->model()->rowCount(), 3);
    EXPECT_EQ(chips(*view), (strings({"All=3*", "FAC=2", "WPE=1"})));

    clickChip(*view, QStringLiteral("FAC"));
    EXPECT_EQ(view->selectedParser(), QStringLiteral("FAC"));
    EXPECT_EQ(chips(*view), (strings({"All=3", "FAC=2*", "WPE=1"})));
    EXPECT_EQ(counts(*view), QStringLiteral("2 distinct \u2022 3 total"));
    EXPECT_EQ(list(*view)->model()->rowCount(), 2);
    QTest::mouseClick(button(*view, "copyAllButton"), Qt::LeftButton);
    ASSERT_EQ(desktop.copied.size(), 1);
    EXPECT_EQ(desktop.copied[0],
              QStringLiteral("[FAC] \u00D72 r3\nfac \"XXX\"\n\n[FAC] \u00D71 r2\nfac one"));

    clickChip(*view, QStringLiteral("All"));
    EXPECT_FALSE(view->selectedParser());
    EXPECT_EQ(counts(*view), QStringLiteral("3 distinct \u2022 6 total"));
}

// Every chip reads at 4.5:1 or better as the screen inspector measures it on
// the drawn screen, the selected one too: its name and count in the accent
// colour on the accent's tint and on the count's pill.
TEST_F(DiagnosticsScreenTest, ParserChipsReadOnTheirTints) {
    auto view = makeView();
    for (int i = 0; i < 3; ++i)
        capture().record(QStringLiteral("WPE"), QStringLiteral("wpe line"), QStringLiteral("r1"));
    capture().record(QStringLiteral("FAC"), QStringLiteral("fac one"), QStringLiteral("r2"));
    view->resize(1000, 600);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    for (const QString& selected : {QStringLiteral("All"), QStringLiteral("FAC")}) {
        clickChip(*view, selected);
        QCoreApplication::processEvents();
        int seen = 0;
        for (const inspect::WidgetRecord& r :
             inspect::inspectWidgets(*view, QStringLiteral("Parser Unknowns"))) {
            if (r.className != QStringLiteral("quorvane::ParserChip")) continue;
            ++seen;
            EXPECT_GE(r.contrast, 4.5)
                << selected.toStdString() << " selected, chip " << r.text.toStdString();
        }
        EXPECT_EQ(seen, 3) << selected.toStdString();
    }
}

TEST_F(DiagnosticsScreenTest, ClearEmptiesEveryParserAndKeepsTheSelection) {
    auto view = makeView();
    capture().record(QStringLiteral("WPE"), QStringLiteral("w"), QStringLiteral("r"));
    capture().record(QStringLiteral("FAC"), QStringLiteral("f"), QStringLiteral("r"));
    view->setSelectedParser(QStringLiteral("FAC"));
    QTest::mouseClick(button(*view, "clearButton"), Qt::LeftButton);

    EXPECT_TRUE(capture().entries().empty());
    EXPECT_EQ(view->selectedParser(), QStringLiteral("FAC"));
    EXPECT_TRUE(showsEmptyState(*view));
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("parserChips"))->isHidden());
    EXPECT_FALSE(button(*view, "clearButton")->isEnabled());

    // Another parser records: the chips return, the selection still shows nothing.
    capture().record(QStringLiteral("WPE"), QStringLiteral("w2"), QStringLiteral("r"));
    EXPECT_FALSE(view->findChild<QWidget*>(QStringLiteral("parserChips"))->isHidden());
    EXPECT_TRUE(showsEmptyState(*view));
    EXPECT_EQ(counts(*view), QStringLiteral("0 distinct \u2022 0 total"));
    view->setSelectedParser(std::nullopt);
    EXPECT_FALSE(showsEmptyState(*view));
}

TEST_F(DiagnosticsScreenTest, CopyReportsSuccessAndFailureVisibly) {
    auto view = makeView();
    capture().record(QStringLiteral("Event"), QStringLiteral("line"), QStringLiteral("r"));

    view->copyReport();
    EXPECT_EQ(desktop.copied, QStringList{QStringLiteral("[Event] \u00D71 r\nline")});
    EXPECT_EQ(view->message(), QStringLiteral("Report copied to the clipboard."));
    EXPECT_FALSE(view->messageIsFailure());

    desktop.clipboardWorks = false;
    view->copyReport();
    EXPECT_TRUE(view->messageIsFailure());
    EXPECT_TRUE(
        view->message().startsWith(QStringLiteral("The report could not be copied to the clipboard.")));
}

TEST_F(DiagnosticsScreenTest, EmailCopiesTheReportThenOpensAnEncodedMailto) {
    auto view = makeView();
    capture().record(QStringLiteral("Event"), QStringLiteral("a & b = c"), QStringLiteral("r"));
    QTest::mouseClick(button(*view, "emailButton"), Qt::LeftButton);

    EXPECT_EQ(desktop.copied, QStringList{QStringLiteral("[Event] \u00D71 r\na & b = c")});
    ASSERT_EQ(desktop.opened.size(), 1);
    const QUrl url = desktop.opened[0];
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QString(kSupportAddress));
    EXPECT_FALSE(url.toEncoded().contains("a & b")); // the report never travels in the link
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Quorvane: Parser diagnostics report"));
    EXPECT_FALSE(view->messageIsFailure());
    EXPECT_TRUE(view->message().contains(kSupportAddress));
}

TEST_F(DiagnosticsScreenTest, EmailFailuresAreShownAndNeverPassedOver) {
    capture().record(QStringLiteral("Event"), QStringLiteral("line"), QStringLiteral("r"));
    const struct {
        const char* label;
        bool clipboardWorks, mailProgramOpens;
        int opened;
        const char* messageStart;
    } cases[] = {
        {"clipboard refuses: no e-mail promising a pasted report", false, true, 0,
         "The report could not be copied to the clipboard, so no e-mail was opened."},
        {"no mail program", true, false, 1,
         "No mail program could be opened. The report is on the clipboard"},
    };
    for (const auto& c : cases) {
        desktop = FakeDesktop{c.clipboardWorks, c.mailProgramOpens, {}, {}};
        auto view = makeView();
        view->emailReport();
        EXPECT_EQ(desktop.opened.size(), c.opened) << c.label;
        EXPECT_TRUE(view->messageIsFailure()) << c.label;
        EXPECT_TRUE(view->message().startsWith(QString::fromUtf8(c.messageStart))) << c.label;
        EXPECT_FALSE(view->findChild<QLabel*>(QStringLiteral("reportMessage"))->isHidden()) << c.label;
    }
}

TEST_F(DiagnosticsScreenTest, SampleLineOpensForSelectionAndCopiesAlone) {
    auto view = makeView();
    view->resize(900, 600);
    view->show();
    capture().record(QStringLiteral("WPE"), QStringLiteral("a long sample line"), QStringLiteral("r"));
    QListView* rows = list(*view);
    const QModelIndex first = rows->model()->index(0, 0);
    rows->setCurrentIndex(first);
    rows->edit(first);
    auto* editor = rows->findChild<QPlainTextEdit*>(QStringLiteral("sampleLineEditor"));
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isReadOnly());
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("a long sample line"));
    EXPECT_EQ(rows->model()->data(first).toString(),
              QStringLiteral("a long sample line")); // nothing written back

    rows->actions().first()->trigger(); // "Copy Line" (Ctrl+C on the list)
    EXPECT_EQ(desktop.copied, strings({"a long sample line"}));
    desktop.clipboardWorks = false;
    rows->actions().first()->trigger();
    EXPECT_TRUE(view->messageIsFailure());
}

// A row as its delegate paints it in a window 1200 pixels wide: the reason
// breaks between words only, and a carriage return kept inside the sample
// line shows as a mark (its copy keeps the line as read).
TEST_F(DiagnosticsScreenTest, ReasonsBreakBetweenWordsAndKeptCarriageReturnsShow) {
    auto view = makeView();
    view->resize(1200 - 220, 700); // the window less the sidebar
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    const QString reason =
        QStringLiteral("The file is UTF-16, and bytes in this line are no UTF-16 text (an "
                       "unpaired surrogate or a lone last byte); each was replaced by \uFFFD");
    capture().record(QStringLiteral("EventLog"), QStringLiteral("2024-03-05 14:07:09 first\rsecond"), reason);
    QListView* rows = list(*view);
    const QModelIndex first = rows->model()->index(0, 0);
    for (const int width : {rows->viewport()->width(), 560, 420}) {
        SCOPED_TRACE(width);
        QStyleOptionViewItem option;
        option.initFrom(rows->viewport());
        option.font = rows->font();
        option.rect = QRect(QPoint(0, 0), rows->itemDelegate()->sizeHint(option, first));
        option.rect.setWidth(width);
        option.rect.setHeight(rows->itemDelegate()->sizeHint(option, first).height());
        test::TextRecorder recorder(QSize(width, option.rect.height()));
        {
            QPainter painter(&recorder);
            rows->itemDelegate()->paint(&painter, option, first);
        }
        const QString shown = recorder.shownLines().join(QLatin1Char('\n'));
        EXPECT_TRUE(shown.contains(QStringLiteral("first%1second").arg(carriageReturnMark())))
            << shown.toStdString();
        QStringList reasonWords;
        for (const test::DrawnRun& run : recorder.runs())
            for (const QString& word : run.text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (reason.contains(word)) reasonWords.append(word);
        // Every word of the reason is drawn whole.
        for (const QString& word : reason.split(QLatin1Char(' ')))
            EXPECT_TRUE(reasonWords.contains(word)) << word.toStdString() << " in " << shown.toStdString();
    }
    EXPECT_EQ(rows->model()->data(first).toString(), QStringLiteral("2024-03-05 14:07:09 first\rsecond"));
}

TEST_F(DiagnosticsScreenTest, SystemClipboardHoldsTheCopiedText) {
    const auto services = DiagnosticsView::ReportServices::system();
    const QString text = QStringLiteral("[Event] \u00D71 r\nline\twith tab");
    ASSERT_TRUE(services.copyText(text));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
}

TEST_F(DiagnosticsScreenTest, ParsedFilesFillTheScreenWhileItIsShown) {
    auto view = makeView();
    const QString path = dir.filePath(QStringLiteral("Event.log"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("2024-03-05 10:00:01.000 -0800\tInformation\t30\tfms\tDatabase \"Sales\" opened\n"
               "2024-03-05 10:00:02.000 -0800\tInformation\n"
               "2024-03-05 10:00:03.000 -0800\tError\n"
               "not a time\tError\t30\tfms\tClient 192.168.1.20 \"Anna\" lost\n");
    file.close();
    QSignalSpy done(&app.data(), &DataStore::parsingFinished);
    state.loadFiles({path});
    ASSERT_TRUE(done.wait(10000));

    ASSERT_FALSE(capture().entries().empty());
    EXPECT_EQ(list(*view)->model()->rowCount(), static_cast<int>(capture().entries().size()));
    view->copyReport();
    ASSERT_EQ(desktop.copied.size(), 1);
    EXPECT_FALSE(desktop.copied[0].contains(QStringLiteral("192.168.1.20")));
    EXPECT_FALSE(desktop.copied[0].contains(QStringLiteral("Anna")));
}

// --- the settings pane -------------------------------------------------------

TEST(DiagnosticsSettingsTest, SwitchWritesTheSettingAndFollowsIt) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("s.ini"));
    auto settings = std::make_unique<SettingsState>(std::make_unique<QSettings>(ini, QSettings::IniFormat));
    {
        DiagnosticsSettingsView pane(*settings);
        ToggleSwitch* toggle = pane.captureSwitch();
        EXPECT_EQ(toggle->text(), QStringLiteral("Capture parser unknowns"));
        EXPECT_TRUE(toggle->isChecked()); // first start: on

        QTest::mouseClick(toggle, Qt::LeftButton);
        EXPECT_FALSE(settings->diagnosticUnknownsEnabled());
        EXPECT_EQ(test::storedSetting(ini, SettingsState::kDiagnosticUnknownsEnabledKey).toString(),
                  QStringLiteral("false"));

        settings->setDiagnosticUnknownsEnabled(true); // changed elsewhere
        EXPECT_TRUE(toggle->isChecked());
        QTest::keyClick(toggle, Qt::Key_Space);
        EXPECT_FALSE(settings->diagnosticUnknownsEnabled());
    }
    settings.reset();
    SettingsState reread(std::make_unique<QSettings>(ini, QSettings::IniFormat));
    DiagnosticsSettingsView pane(reread);
    EXPECT_FALSE(pane.captureSwitch()->isChecked());
}

TEST(DiagnosticsSettingsTest, TextsAndMinimumSize) {
    QTemporaryDir dir;
    SettingsState settings(
        std::make_unique<QSettings>(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat));
    DiagnosticsSettingsView pane(settings);
    QStringList texts;
    for (auto* label : pane.findChildren<QLabel*>())
        texts << label->text();
    EXPECT_EQ(
        texts,
        (QStringList{
            QStringLiteral("When enabled, parsers record log lines they could not fully interpret \u2014 "
                           "unrecognized severities, malformed timestamps, message patterns that did not "
                           "match expected shapes. Captures appear in a new 'Diagnostics' sidebar item."),
            QStringLiteral("This is a developer aid: it surfaces lines the parser silently dropped or "
                           "partially parsed, so they can be reported back and the parser improved. Turning "
                           "it off clears any captured entries."),
            QStringLiteral(
                "Instrumented: Event Log, Access Log, Script Events, Script Errors, FAC, Data API, "
                "OData, Web Publishing, Server Stats, Top Call Stats, Client Stats, WPE, Load "
                "Schedules."),
        }));
    EXPECT_EQ(pane.minimumSize(), QSize(460, 320));
    EXPECT_EQ(pane.sizeHint(), QSize(520, 360));
    EXPECT_EQ(pane.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

TEST_F(DiagnosticsScreenTest, SwitchingCaptureOffEmptiesTheScreenAndOnDoesNotBringItBack) {
    installBuiltinParts(app);
    const auto& tabs = app.settingsTabs();
    const auto tab = std::find_if(tabs.begin(), tabs.end(),
                                  [](const auto& t) { return t.label == QStringLiteral("Diagnostics"); });
    ASSERT_NE(tab, tabs.end());
    ASSERT_TRUE(tab->build);
    std::unique_ptr<QWidget> built(tab->build(app.settings(), nullptr));
    auto* pane = qobject_cast<DiagnosticsSettingsView*>(built.get());
    ASSERT_NE(pane, nullptr);

    // A window showing the screen, whose report was just copied.
    MainWindow* window = app.newWindow();
    window->appState().setActiveView(ActiveView::of(ActiveView::Kind::diagnostics));
    auto view = makeView();
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    capture().record(QStringLiteral("Event"), QStringLiteral("line"), QStringLiteral("r"));
    EXPECT_FALSE(showsEmptyState(*view));
    QTest::mouseClick(button(*view, "copyAllButton"), Qt::LeftButton);
    EXPECT_EQ(view->message(), QStringLiteral("Report copied to the clipboard."));
    QTest::mouseClick(pane->captureSwitch(), Qt::LeftButton);
    EXPECT_FALSE(capture().isEnabled());
    EXPECT_TRUE(showsEmptyState(*view));
    EXPECT_EQ(view->message(), QString()) << "the report copied was of entries that are gone";
    // The sidebar no longer offers the screen: the window leaves it.
    EXPECT_EQ(window->appState().activeView(), ActiveView::of(ActiveView::Kind::fileImport));
    window->close();
    capture().record(QStringLiteral("Event"), QStringLiteral("ignored"), QStringLiteral("r"));
    QTest::mouseClick(pane->captureSwitch(), Qt::LeftButton);
    EXPECT_TRUE(capture().isEnabled());
    EXPECT_TRUE(showsEmptyState(*view));
    EXPECT_EQ(counts(*view), QStringLiteral("0 distinct \u2022 0 total"));
}

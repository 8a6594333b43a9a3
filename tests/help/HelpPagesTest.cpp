// The help pages as data: each page's blocks in order (kinds, headings,
// badge, counts) as the guide lays them out, the topic catalogue, the
// translation note's condition, and what each text becomes on this platform
// and in a translated interface.

#include "app/shell/AppLanguage.h"
#include "components/style/Icons.h"
#include "help/HelpPage.h"
#include "support/CaseNames.h"
#include "views/access/AccessLogPrint.h"
#include "views/event/EventLogPrint.h"
#include "views/scriptlogs/ScriptLogPrint.h"
#include "views/stats/ClientStatsPrint.h"
#include "views/stats/ServerStatsPrint.h"
#include "views/stats/TopCallStatsTables.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

using namespace quorvane;

namespace {

// Both environments are used without a translator unless a test installs one, so texts stay
// English even with kGerman. What kGerman changes by itself is the translation note on the Getting
// Started page, which makes it the choice for tests that must see every block.
const HelpEnvironment kEnglish{QStringLiteral("en"), QStringLiteral("support@quorvane.example")};
const HelpEnvironment kGerman{QStringLiteral("de"), QStringLiteral("support@quorvane.example")};

// One letter per block: T title, B badge, P paragraph, H section heading,
// * bullet point, # numbered step.
QString kinds(const std::vector<HelpBlock>& blocks) {
    QString out;
    for (const HelpBlock& block : blocks) {
        switch (block.kind) {
        case HelpBlockKind::topicTitle:
            out += QLatin1Char('T');
            break;
        case HelpBlockKind::logFileBadge:
            out += QLatin1Char('B');
            break;
        case HelpBlockKind::paragraph:
            out += QLatin1Char('P');
            break;
        case HelpBlockKind::sectionHeading:
            out += QLatin1Char('H');
            break;
        case HelpBlockKind::bulletPoint:
            out += QLatin1Char('*');
            break;
        case HelpBlockKind::numberedStep:
            out += QLatin1Char('#');
            break;
        }
    }
    return out;
}

// Keeps the page's order, which the callers rely on when they compare whole lists or pick entries
// by index. Texts are taken in the English environment.
QStringList textsOf(const std::vector<HelpBlock>& blocks, HelpBlockKind kind) {
    QStringList out;
    for (const HelpBlock& block : blocks)
        if (block.kind == kind) out << helpBlockText(block, kEnglish);
    return out;
}

// The expected shape of one page. The headings have to be as many as the H letters in kinds, since
// both are checked against the same blocks.
struct PageCase {
    const char* name;
    HelpTopic topic;
    const char* title;
    const char* badge; // "" for none
    const char* kinds; // in an English interface
    std::vector<const char*> headings;
};

// The first entry reads "TPH#####HP": title, paragraph, heading, five steps, heading, paragraph;
// its two H letters belong to "Quick Start" and "What You'll See". Adding, removing or moving a
// block in a page means changing its string here, and usually a total in TotalsOverAllPages as
// well.
const PageCase kPages[] = {
    {"GettingStarted",
     HelpTopic::gettingStarted,
     "Getting Started",
     "",
     "TPH#####HP",
     {"Quick Start", "What You'll See"}},
    {"ImportingFiles",
     HelpTopic::importingFiles,
     "Importing Log Files",
     "",
     "THPHP*****HP",
     {"How to Import", "File Staging", "Adding More Files"}},
    {"SampleLogs",
     HelpTopic::sampleLogs,
     "Sample Log Generator",
     "",
     "THPH###PHP****",
     {"What It Does", "How To Use", "Correlated Data"}},
    {"DateFiltering",
     HelpTopic::dateFiltering,
     "Date Filtering",
     "",
     "THP*****HPHPHP****",
     {"Quick Presets", "Custom Range", "Default Behavior", "Range Filter on Timeline Charts"}},
    {"DataTables",
     HelpTopic::dataTables,
     "Data Tables & Export",
     "",
     "THPHP***HPHPHPHP**",
     {"Search", "Sorting", "Pagination", "CSV Export", "Tooltips", "Printing"}},
    {"EventLog",
     HelpTopic::eventLog,
     "Event Log",
     "Event.log",
     "TBPHPHP*****H**HPH****",
     {"Summary Cards", "Alert Panels", "Filters", "Data Table", "What to Look For"}},
    {"AccessLog",
     HelpTopic::accessLog,
     "Access Log",
     "Access.log",
     "TBPHPHPHP****H*PHP**P**H***HPH****",
     {"Summary Cards", "Server Context", "Database Activity Summary", "Charts", "User Activity Summary",
      "Filters", "Data Table", "What to Look For"}},
    {"TopCallStats",
     HelpTopic::topCallStats,
     "Top Call Stats",
     "TopCallStats.log",
     "TBPHPH**HP***H*****H*****HPHPH****",
     {"Summary Cards", "Slow Call Detection", "Bottleneck Classification", "Charts", "Filters & Interactions",
      "Data Table", "Top Targets", "What to Look For"}},
    {"ClientStats",
     HelpTopic::clientStats,
     "Client Stats",
     "ClientStats.log",
     "TBPHPHPH***HPHPH****",
     {"Summary Cards", "Anomaly Detection", "Charts", "Client Summary Table", "Raw Client Statistics",
      "What to Look For"}},
    {"ServerStats",
     HelpTopic::serverStats,
     "Server Stats",
     "Stats.log",
     "TBPHPHP*****H***HPH****",
     {"Summary Cards", "Server Health Assessment", "Charts", "Data Table", "What to Look For"}},
    {"DataAPI",
     HelpTopic::dataAPI,
     "Data API",
     "fmdapi.log",
     "TBPHPHPHPH**PHP***H**HPH****",
     {"Summary Cards", "Server Context", "Request Timeline", "Charts", "Breakdown Panels", "Filters",
      "Data Table", "What to Look For"}},
    {"OData",
     HelpTopic::odata,
     "OData",
     "fmodata.log",
     "TBPHPHPH**HPH**HP",
     {"Summary Cards", "Request Timeline", "Charts", "Breakdown Panels", "Filters", "Data Table"}},
    {"AdminConsole",
     HelpTopic::adminConsole,
     "Admin Console",
     "fac.log",
     "TBPHP***PH**HPHPH***",
     {"Summary Cards", "Charts", "Top Repeated Messages", "Data Table", "What to Look For"}},
    {"ScriptEvents",
     HelpTopic::scriptEvents,
     "Script Events",
     "scriptEvent.log",
     "TBPHPHPHP***PHPH****",
     {"Summary Cards", "Script Event Timeline", "Charts", "Data Table", "What to Look For"}},
    {"ScriptErrors",
     HelpTopic::scriptErrors,
     "Script Errors",
     "FMSEScriptErrors.log",
     "TBPHPHPHP***HPHPHPH***HP",
     {"Summary Cards", "Error Timeline", "Charts", "Data Table", "JSON Parameters", "Enabling This Log",
      "What to Look For", "Beta"}},
    {"WpeCrashes",
     HelpTopic::wpeCrashes,
     "WPE Crashes",
     "fmscwpc.log",
     "TBPHPH***",
     {"Data Table", "What to Look For"}},
    {"WpeLog",
     HelpTopic::wpeLog,
     "WPE Log",
     "wpe0.log",
     "TBPHPHPH**PH**HPH***",
     {"Summary Cards", "Server Context", "Charts", "Breakdown Panels", "Data Table", "What to Look For"}},
    {"LoadSchedules",
     HelpTopic::loadSchedules,
     "Load Schedules",
     "LoadSchedules.log",
     "TBPHPHP****H**",
     {"Summary Cards", "Card-Based Display", "What to Look For"}},
    {"Troubleshooter",
     HelpTopic::troubleshooter,
     "Performance Troubleshooter",
     "",
     "THP***PHPHPHP",
     {"Requirements", "Step 1: When", "Step 2: Who", "Step 3: What"}},
    {"LogCorrelation",
     HelpTopic::logCorrelation,
     "Log Correlation",
     "",
     "THPPHPHP****PHPPHP******P****PHP*****HP*******PHPHP",
     {"What It Does", "Requirements", "Step 1: Detected Incidents", "Step 2: Incident Analysis",
      "Root Cause Patterns", "Incident Severity", "Configurable Thresholds", "Omit Noise Errors",
      "Detection Method"}},
    {"ScriptTimeline",
     HelpTopic::scriptTimeline,
     "Server Activity Timeline",
     "",
     "THPHPH**H*****HP***HP**HPHPH******",
     {"What It Does", "Requirements", "Session Types", "Session Statuses", "Reading the Chart",
      "Cross-Log Enrichment", "Error Code Lookup", "AI Analysis", "What to Look For"}},
    {"AIAssistant",
     HelpTopic::aiAssistant,
     "AI Assistant",
     "",
     "THPPHP***PHP***PPHPH****HP",
     {"What It Does", "Supported Providers", "Choosing a Model", "Customizing AI Prompts", "Where AI Appears",
      "Without a Provider"}},
    {"ServerConnection",
     HelpTopic::serverConnection,
     "Server Connection",
     "",
     "THPH****HPHPHP******HP",
     {"What It Does", "Connecting", "SSL Certificates", "Getting Your Logs Into the App", "Enrichment",
      "Without a Connection"}},
    {"DDRImport",
     HelpTopic::ddrImport,
     "DDR Import (Beta)",
     "",
     "THPH###PH****H***H****",
     {"What It Does", "Exporting a DDR from FileMaker Pro", "Importing into Quorvane", "What Gets Enriched",
      "Limitations"}},
    {"Tips",
     HelpTopic::tips,
     "Tips & Shortcuts",
     "",
     "TH***HPPH*******HP***PHP***HP*****",
     {"Keyboard Shortcuts", "Multiple Windows", "Best Practices", "Reading the Health Assessment",
      "Understanding Bottleneck Types", "Diagnostic Mode (Parser Unknowns)"}},
};

// Runs each test below once per entry of kPages, so a failure names the page it belongs to.
struct HelpPageLayout : ::testing::TestWithParam<PageCase> {};

TEST_P(HelpPageLayout, BlocksHeadingsAndBadgeAreThoseOfTheGuide) {
    const PageCase& c = GetParam();
    // The English environment leaves out the translation note, which the strings in kPages do not
    // count.
    const std::vector<HelpBlock> blocks = helpPageBlocks(c.topic, kEnglish);
    EXPECT_EQ(kinds(blocks), QString::fromLatin1(c.kinds));
    // The title has to be the very first block; a page without blocks would break this access.
    EXPECT_EQ(helpBlockText(blocks.front(), kEnglish), QString::fromUtf8(c.title));
    QStringList headings;
    for (const char* heading : c.headings)
        headings << QString::fromUtf8(heading);
    EXPECT_EQ(textsOf(blocks, HelpBlockKind::sectionHeading), headings);
    const QStringList badges = textsOf(blocks, HelpBlockKind::logFileBadge);
    // The first character of an empty C string is its terminator, so "" selects the empty list.
    // Comparing lists instead of single texts also fails a page that shows a second badge.
    EXPECT_EQ(badges, *c.badge ? QStringList{QString::fromLatin1(c.badge)} : QStringList{});
    // Steps are numbered from 1 in every list.
    int expected = 0;
    // Any kind but a numbered step will do as a start, so that a step at the very top would be
    // expected to carry the number 1.
    HelpBlockKind previous = HelpBlockKind::topicTitle;
    for (const HelpBlock& block : blocks) {
        if (block.kind == HelpBlockKind::numberedStep) {
            // A step directly after another continues the count, and any other block in between
            // starts it anew. For "###PHP" the expected numbers are 1, 2, 3; a step after that
            // final P would be 1 again.
            expected = previous == HelpBlockKind::numberedStep ? expected + 1 : 1;
            EXPECT_EQ(helpStepNumber(block), QString::number(expected));
        }
        previous = block.kind;
    }
}

// Looks for traces of unfinished text in each block: nothing but blanks, a placeholder that was
// never filled in, a code mark opened but not closed, or a dash without its spaces. The German
// environment is used so that the translation note is examined too.
TEST_P(HelpPageLayout, EveryTextIsFinishedWriting) {
    for (const HelpBlock& block : helpPageBlocks(GetParam().topic, kGerman)) {
        const QString text = helpBlockText(block, kGerman);
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.trimmed().isEmpty());
        EXPECT_FALSE(text.contains(QLatin1String("%1")));
        // Backticks come in pairs, so an odd count means that one of them has no partner.
        EXPECT_EQ(text.count(QLatin1Char('`')) % 2, 0);
        // A bullet's lead and explanation are joined by a spaced em dash.
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\S\u2014|\u2014\\S"))));
        // The equality works both ways: a step must have a number, and a block of another kind
        // must not have one.
        EXPECT_EQ(block.number != nullptr, block.kind == HelpBlockKind::numberedStep);
    }
}

// The name field of each entry becomes the test's suffix, so the names in kPages must stay unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(Pages, HelpPageLayout, ::testing::ValuesIn(kPages),
                         test::NameFrom<&PageCase::name>{});

// Adds up the blocks of the whole guide as a cross-check on the single layouts. The steps, for
// example, come from three pages: 5 in Getting Started, 3 in Sample Log Generator and 3 in DDR
// Import make 11. A kind that never occurs is read as 0, because the map creates missing entries
// with that value.
TEST(HelpCatalogue, TotalsOverAllPages) {
    std::map<HelpBlockKind, int> counts;
    for (HelpTopic topic : allHelpTopics())
        for (const HelpBlock& block : helpPageBlocks(topic, kGerman))
            ++counts[block.kind];
    EXPECT_EQ(counts[HelpBlockKind::topicTitle], 25);
    EXPECT_EQ(counts[HelpBlockKind::logFileBadge], 13);
    EXPECT_EQ(counts[HelpBlockKind::sectionHeading], 138);
    // The strings in kPages are for the English interface and so hold one paragraph less, 133.
    EXPECT_EQ(counts[HelpBlockKind::paragraph], 134); // with the translation note
    EXPECT_EQ(counts[HelpBlockKind::bulletPoint], 239);
    EXPECT_EQ(counts[HelpBlockKind::numberedStep], 11);
}

// Pins the catalogue row by row. The order of the rows is part of the test, since each is compared
// with the topic at the same position.
TEST(HelpCatalogue, TopicsTitlesSymbolsAndSectionsInSidebarOrder) {
    struct Row {
        const char* title;
        const char* symbol;
        HelpSection section;
    };
    const Row rows[] = {
        {"Getting Started", "play.circle", HelpSection::general},
        {"Importing Log Files", "doc.badge.plus", HelpSection::general},
        {"Sample Log Generator", "dice", HelpSection::general},
        {"Date Filtering", "calendar", HelpSection::general},
        {"Data Tables & Export", "tablecells", HelpSection::general},
        {"Event Log", "exclamationmark.triangle", HelpSection::logTypes},
        {"Access Log", "person.2", HelpSection::logTypes},
        {"Top Call Stats", "chart.bar", HelpSection::logTypes},
        {"Client Stats", "person.crop.rectangle", HelpSection::logTypes},
        {"Server Stats", "gauge.with.needle", HelpSection::logTypes},
        {"Data API", "network", HelpSection::logTypes},
        {"OData", "externaldrive.connected.to.line.below", HelpSection::logTypes},
        {"Admin Console", "gearshape.2", HelpSection::logTypes},
        {"Script Events", "scroll", HelpSection::logTypes},
        {"Script Errors", "ladybug", HelpSection::logTypes},
        {"WPE Crashes", "globe", HelpSection::logTypes},
        {"WPE Log", "globe.badge.chevron.backward", HelpSection::logTypes},
        {"Load Schedules", "calendar.badge.clock", HelpSection::logTypes},
        {"Performance Troubleshooter", "stethoscope", HelpSection::tools},
        {"Log Correlation", "point.3.connected.trianglepath.dotted", HelpSection::tools},
        {"Server Activity Timeline", "chart.bar.xaxis", HelpSection::tools},
        {"AI Assistant", "brain.head.profile", HelpSection::tools},
        {"Server Connection", "network", HelpSection::tools},
        {"DDR Import", "cylinder.split.1x2", HelpSection::tools},
        {"Tips & Shortcuts", "lightbulb", HelpSection::tools},
    };
    // Has to stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(std::size(rows), allHelpTopics().size());
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const HelpTopic topic = allHelpTopics()[i];
        SCOPED_TRACE(rows[i].title);
        // The enumerators count up from 0 in catalogue order, so a topic inserted in the middle of
        // one list must go to the same place in the other.
        EXPECT_EQ(static_cast<std::size_t>(topic), i);
        EXPECT_EQ(rawValue(topic), QString::fromLatin1(rows[i].title));
        // The same as the raw value only while no translator is installed: title() goes through
        // the translations, as the marked texts further down show.
        EXPECT_EQ(title(topic), QString::fromLatin1(rows[i].title));
        EXPECT_EQ(symbolName(topic), QString::fromLatin1(rows[i].symbol));
        // A symbol name without an icon behind it would otherwise pass the comparison above.
        EXPECT_FALSE(symbolIconResource(symbolName(topic)).isEmpty());
        EXPECT_EQ(section(topic), rows[i].section);
        // The raw value must lead back to the same topic, which also means that no two topics can
        // share one.
        EXPECT_EQ(helpTopicFromRawValue(rawValue(topic)), topic);
        // The page carries the same title, but for the DDR page's "(Beta)".
        if (topic != HelpTopic::ddrImport) {
            EXPECT_EQ(QString::fromUtf8(helpPage(topic).title), rawValue(topic));
        }
    }
    EXPECT_EQ(title(HelpSection::general), QStringLiteral("General"));
    EXPECT_EQ(title(HelpSection::logTypes), QStringLiteral("Log Types"));
    EXPECT_EQ(title(HelpSection::tools), QStringLiteral("Tools"));
}

// The lookup neither folds case nor trims, and it does not know translated titles. "DDR Import
// (Beta)" fails as well, because that is the page's title while the topic's raw value is "DDR
// Import". Unknown text gives nullopt, not a default topic.
TEST(HelpCatalogue, TopicsAreFoundByTheirExactEnglishTitleOnly) {
    EXPECT_EQ(helpTopicFromRawValue(QStringLiteral("Getting Started")), HelpTopic::gettingStarted);
    for (const char* other :
         {"getting started", "Erste Schritte", "DDR Import (Beta)", "", "Getting Started "})
        EXPECT_EQ(helpTopicFromRawValue(QString::fromUtf8(other)), std::nullopt) << other;
}

// Regional forms of English count as English with either separator, and so does an empty language.
// The check is case-sensitive: "EN" is not taken for English and gets the note.
TEST(HelpTranslationNote, ShownForEveryInterfaceLanguageButEnglish) {
    const struct {
        const char* language;
        bool shown;
    } cases[] = {{"en", false}, {"en-GB", false}, {"en_US", false}, {"", false},
                 {"de", true},  {"ja", true},     {"EN", true}};
    for (const auto& c : cases) {
        const HelpEnvironment environment{QString::fromLatin1(c.language),
                                          QStringLiteral("help@example.org")};
        EXPECT_EQ(showsTranslationNote(environment), c.shown) << c.language;
        const std::vector<HelpBlock> blocks = helpPageBlocks(HelpTopic::gettingStarted, environment);
        // The note adds one paragraph between the opening one and the first heading, turning "TPH"
        // into "TPPH"; the rest of the page stays as it was.
        EXPECT_EQ(kinds(blocks), c.shown ? QStringLiteral("TPPH#####HP") : QStringLiteral("TPH#####HP"))
            << c.language;
        if (c.shown) {
            // Index 2 is the note: the title is block 0 and the opening paragraph block 1. It has
            // to carry the address from the environment, which is why this test uses one that
            // differs from the shared constants.
            EXPECT_TRUE(helpBlockText(blocks[2], environment).contains(QLatin1String("help@example.org")));
        }
    }
    // No other page has a block that depends on the language.
    for (HelpTopic topic : allHelpTopics()) {
        // Getting Started is the page that does change with the language, as tested just above.
        if (topic == HelpTopic::gettingStarted) continue;
        EXPECT_EQ(kinds(helpPageBlocks(topic, kEnglish)), kinds(helpPageBlocks(topic, kGerman)))
            << rawValue(topic).toStdString();
    }
}

TEST(HelpTexts, DataAPIAndODataShareTheirFiltersTimelineAndErrorCodes) {
    const HelpPage& dataAPI = helpPage(HelpTopic::dataAPI);
    const HelpPage& odata = helpPage(HelpTopic::odata);
    // Returns the section's own span and not a copy of its blocks, so that the callers can compare
    // addresses. Both return statements must have the same type for the lambda's result to be
    // deduced.
    const auto sectionNamed = [](const HelpPage& page, const char* heading) {
        for (const HelpPageSection& section : page.sections)
            if (QLatin1String(section.heading) == QLatin1String(heading)) return section.blocks;
        // An unknown heading gives an empty span, whose data() is null.
        return std::span<const HelpBlock>{};
    };
    // One list, not two copies.
    EXPECT_EQ(sectionNamed(dataAPI, "Filters").data(), sectionNamed(odata, "Filters").data());
    EXPECT_EQ(sectionNamed(dataAPI, "Request Timeline").data(),
              sectionNamed(odata, "Request Timeline").data());
    // Also shows that the section was found at all, since an unknown heading would have a size of
    // 0.
    EXPECT_EQ(sectionNamed(dataAPI, "Filters").size(), 2u);
    // Here the wording is compared and not the address: the two Charts sections are separate
    // lists, of which the second entry has to read the same. Both need at least two blocks,
    // because a span does not check its index.
    EXPECT_STREQ(sectionNamed(dataAPI, "Charts")[1].text, sectionNamed(odata, "Charts")[1].text);
}

// The explain button stays enabled when the data is too large for the model
// (it opens the analysis panel with the figures): no page may tell the user
// to look for a disabled button.
TEST(HelpTexts, NoPageCallsTheExplainButtonDisabled) {
    // Counted so that the test cannot pass by finding nothing: if the button's label changed in
    // the guide, the loop would skip every block and only the minimum below would fail.
    int mentions = 0;
    for (const PageCase& page : kPages) {
        for (const HelpBlock& block : helpPageBlocks(page.topic, kEnglish)) {
            const QString text = helpBlockText(block, kEnglish);
            if (!text.contains(QLatin1String("Explain These Findings"))) continue;
            ++mentions;
            // The word is searched for in the whole block and in any case, so a block that names
            // this button cannot call something else disabled either.
            EXPECT_FALSE(text.contains(QLatin1String("disabled"), Qt::CaseInsensitive))
                << page.name << ": " << text.toStdString();
        }
    }
    EXPECT_GE(mentions, 3);
}

// The shortcuts the pages name are the ones this platform uses; Settings has
// none on most Linux desktops, where the page names its menu path instead.
TEST(HelpTexts, ShortcutsAreWrittenAsThisPlatformWritesThem) {
    // Gives the platform's first binding as the user would read it, or an empty string where the
    // platform has none for that key.
    const auto native = [](QKeySequence::StandardKey key) {
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(key);
        return bindings.isEmpty() ? QString() : bindings.first().toString(QKeySequence::NativeText);
    };
    // Decides at run time which wording to expect: without a binding for Preferences the page must
    // show the menu path, otherwise the shortcut itself.
    const QString settings = native(QKeySequence::Preferences).isEmpty()
                                 ? QStringLiteral("File \u2192 Settings\u2026")
                                 : native(QKeySequence::Preferences);
    // The Tips page opens with its Keyboard Shortcuts section, so the first three bullets of the
    // page are the shortcuts. Putting bullets ahead of them would shift the indexes used below.
    const QStringList shortcuts =
        textsOf(helpPageBlocks(HelpTopic::tips, kEnglish), HelpBlockKind::bulletPoint);
    // Ends the test before the indexed accesses if the list is too short.
    ASSERT_GE(shortcuts.size(), 3);
    EXPECT_TRUE(shortcuts[0].startsWith(native(QKeySequence::New) + QStringLiteral(" \u2014 ")));
    EXPECT_TRUE(shortcuts[1].startsWith(native(QKeySequence::Print) + QStringLiteral(" \u2014 ")));
    EXPECT_EQ(shortcuts[2], settings + QStringLiteral(" \u2014 opens Settings."));
    // Without a binding for New the check of the first bullet would only look for the dash, so the
    // binding itself is required here.
    EXPECT_FALSE(native(QKeySequence::New).isEmpty());

    // No page sends a Linux user to macOS.
    for (HelpTopic topic : allHelpTopics())
        for (const HelpBlock& block : helpPageBlocks(topic, kGerman)) {
            const QString text = helpBlockText(block, kGerman);
            // The search is case-sensitive, which is why "macOS" is listed beside "Mac": the
            // shorter word does not match its small m. The text is decoded as UTF-8 because one of
            // the entries is a symbol outside ASCII.
            for (const char* word : {"Cmd", "\u2318", "Mac", "macOS", "Finder"})
                EXPECT_FALSE(text.contains(QString::fromUtf8(word))) << text.toStdString();
        }
}

// Every text but the badges' file names and the step numbers is looked up in
// the translations by its English text.
class MarkingTranslator : public QTranslator {
public:
    // Puts a mark in front of every text looked up in the help context, so a text that went
    // through the translations can be told from one that did not. For other contexts it returns a
    // null string, which Qt takes as "no translation here" and goes on to its next translator or
    // the source text.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QLatin1String(context) == QLatin1String(kHelpContext)
                   ? QStringLiteral("\u00bb") + QString::fromUtf8(source)
                   : QString();
    }
    // A QTranslator with no file loaded calls itself empty, and installTranslator() then returns
    // false, which would end the test below at its first assertion.
    bool isEmpty() const override { return false; }
};

// Installs the marking translator and then reads each block as the help window would get it. The
// translator affects the whole application, so it must be taken out again before other tests
// compare English texts.
TEST(HelpTexts, ATranslatedInterfaceTranslatesAllButFileNamesAndStepNumbers) {
    MarkingTranslator translator;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    for (HelpTopic topic : allHelpTopics()) {
        EXPECT_TRUE(title(topic).startsWith(QChar(0xbb)));
        for (const HelpBlock& block : helpPageBlocks(topic, kGerman)) {
            const QString text = helpBlockText(block, kGerman);
            // Checks both directions at once: a badge must come without the mark, and every other
            // kind must start with it. A text put together from an untranslated beginning and a
            // translated rest would fail too, as the mark would not be at the front.
            EXPECT_EQ(text.startsWith(QChar(0xbb)), block.kind != HelpBlockKind::logFileBadge)
                << text.toStdString();
            if (block.kind == HelpBlockKind::numberedStep) {
                EXPECT_FALSE(helpStepNumber(block).startsWith(QChar(0xbb)));
            }
        }
    }
    EXPECT_TRUE(title(HelpSection::tools).startsWith(QChar(0xbb)));
    // The translator is a local object and must not stay installed beyond this function.
    QCoreApplication::removeTranslator(&translator);
}

} // namespace

// The guide names a table's columns as the table does, in every language: the
// quoted labels are the screens' own translated texts, in the screens' order.
TEST(HelpTexts, ColumnListsQuoteTheTablesOwnLabelsInEveryLanguage) {
    // Generic because the column functions need not share a type; all it asks of a column is its
    // label. The order of the columns is kept, as the search below depends on it.
    const auto labelsOf = [](const auto& columns) {
        QStringList labels;
        for (const auto& column : columns)
            labels << column.label;
        return labels;
    };
    // Finds the block by its stored English text but returns what the reader sees in the given
    // environment, so the same English opening works for all six languages. The first match on the
    // page wins.
    const auto blockText = [](HelpTopic topic, const char* englishStart, const HelpEnvironment& environment) {
        for (const HelpBlock& block : helpPageBlocks(topic, environment))
            if (QString::fromUtf8(block.text).startsWith(QString::fromUtf8(englishStart)))
                return helpBlockText(block, environment);
        // An empty result means that no block starts this way, for instance after the English
        // sentence was reworded; the assertion in the loop then reports it.
        return QString();
    };
    for (const AppLanguage language : {AppLanguage::english, AppLanguage::german, AppLanguage::japanese,
                                       AppLanguage::french, AppLanguage::spanish, AppLanguage::italian}) {
        SCOPED_TRACE(rawValue(language).toStdString());
        // The pointer keeps the translator alive for this pass of the loop. It may be null, in
        // which case nothing is installed and the texts stay in English.
        std::unique_ptr<QTranslator> translator = loadAppTranslator(language);
        if (translator) QCoreApplication::installTranslator(translator.get());
        const HelpEnvironment environment{rawValue(language), QStringLiteral("support@quorvane.example")};
        // Built anew for each language and only after the translator is in place, so that the
        // labels and the guide's text are in the same language. Client Stats appears twice because
        // its page describes two tables.
        const struct {
            HelpTopic topic;
            const char* englishStart;
            QStringList labels;
        } lists[] = {
            {HelpTopic::serverStats, "The columns are", labelsOf(serverStatsTableColumns())},
            {HelpTopic::topCallStats, "The columns are", labelsOf(callTableColumns(nullptr))},
            {HelpTopic::eventLog, "The table's columns are", labelsOf(eventLogTableColumns())},
            {HelpTopic::accessLog, "The table's columns are", labelsOf(accessTableColumns())},
            {HelpTopic::scriptErrors, "The table's columns are", labelsOf(scriptErrorTableColumns())},
            {HelpTopic::clientStats, "An aggregated table", labelsOf(clientSummaryTableColumns(200))},
            {HelpTopic::clientStats, "A collapsible detail table", labelsOf(rawStatisticsTableColumns())},
        };
        for (const auto& list : lists) {
            const QString text = blockText(list.topic, list.englishStart, environment);
            SCOPED_TRACE(text.toStdString());
            ASSERT_FALSE(text.isEmpty());
            // Several labels can be filled into one text, so a leftover placeholder of any number
            // is looked for, not just the first.
            EXPECT_FALSE(QRegularExpression(QStringLiteral("%\\d")).match(text).hasMatch());
            // Where the search for the next label begins. It moves past each label found: one of 4
            // characters found at position 20 sets it to 24. This enforces the order and keeps a
            // short label from being found again inside a longer one already passed.
            qsizetype from = 0;
            for (const QString& label : list.labels) {
                const qsizetype at = text.indexOf(label, from);
                EXPECT_GE(at, 0) << "missing or out of order: " << label.toStdString();
                // After a miss the position stays put, so the remaining labels are still searched
                // for from the last good place and one missing label does not make all later ones
                // fail.
                if (at >= 0) from = at + label.size();
            }
        }
        // Taken out before the next language is loaded, so that no text can fall back to the
        // previous language.
        if (translator) QCoreApplication::removeTranslator(translator.get());
    }
}

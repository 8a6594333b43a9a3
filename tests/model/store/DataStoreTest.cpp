// The data store: the parse driver and its status texts, merging, the
// timestamp cache, the derived values, sample loading and "Clear All".

#include "DataStoreFixture.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>

using namespace quorvane;
using namespace quorvane::test;

namespace {

// "2024-03-05 <hh>:07:09.123 +0000\t<text>" lines.
std::string eventLines(int count, int hour) {
    std::string text;
    // The longest line stays well inside 64 bytes: 29 characters of date, time and offset, a tab,
    // "line ", at most ten digits, a line feed and the terminating zero make 47.
    char stamp[64];
    for (int i = 0; i < count; ++i) {
        std::snprintf(stamp, sizeof stamp, "2024-03-05 %02d:07:09.123 +0000\tline %d\n", hour, i);
        text += stamp;
    }
    return text;
}

using test::u;

using DataStoreTest = DataStoreFixture;

} // namespace

// A log type that was never merged answers with a null list, not an empty one. Later tests depend
// on that difference: a type whose file held no usable line has a list that is present but empty.
TEST_F(DataStoreTest, StartsEmpty) {
    for (LogType t : kAllLogTypes) {
        EXPECT_EQ(store_.entries(t), nullptr);
        EXPECT_TRUE(store_.logFilenames(t).isEmpty());
        EXPECT_EQ(store_.filenames(t), QString());
    }
    EXPECT_TRUE(store_.loadedLogTypes().empty());
    EXPECT_FALSE(store_.canRunTroubleshooter());
    EXPECT_FALSE(store_.hasTimelineData());
    EXPECT_EQ(store_.totalEntryCount(), 0);
    EXPECT_FALSE(store_.isParsing());
    EXPECT_EQ(store_.parseProgress(), 0.0);
    EXPECT_TRUE(store_.parseStatusMessage().isEmpty());
    EXPECT_TRUE(store_.parseErrors().isEmpty());
    EXPECT_TRUE(store_.ddrDatabases().empty());
    EXPECT_FALSE(store_.isDDRParsing());
    EXPECT_EQ(store_.ddrParseError(), std::nullopt);
    EXPECT_EQ(store_.cachedEarliestTimestamp(), std::nullopt);
    EXPECT_EQ(store_.cachedLatestTimestamp(), std::nullopt);
    EXPECT_EQ(store_.dataVersion(), 0);
    EXPECT_FALSE(store_.diagnostics().isEnabled());
    EXPECT_TRUE(store_.diagnostics().entries().empty());
    EXPECT_EQ(store_.serverConnection(), connection_);
}

// --- the parse driver ---

TEST_F(DataStoreTest, BatchWithoutFiles) {
    // An empty batch still runs the whole cycle, so a caller waiting for parsingFinished is not
    // left hanging. It must also report Done itself, as there is no last file to trigger that.
    parseAndWait({});
    EXPECT_EQ(statuses_,
              (QStringList{u("Reading 0 file(s)..."), u("Done \u2014 0 entries from 0 log type(s)")}));
    EXPECT_EQ(store_.parseProgress(), 0.0);
    // Progress was already 0.0 and no file finished to move it, so no change is signalled.
    EXPECT_TRUE(progress_.empty());
    EXPECT_EQ(parsingFlags_, (std::vector<bool>{true, false}));
    EXPECT_EQ(finished_, 1);
    EXPECT_EQ(store_.dataVersion(), 0);
}

TEST_F(DataStoreTest, OneFileReportsReadingParsedAndDone) {
    // 12,345 entries: the first an hour earlier than the rest.
    const std::string text = eventLines(1, 9) + eventLines(12'344, 10);
    // The single line at 9 o'clock and the 12,344 lines at 10 o'clock add up to 12,345 entries.
    // That is large enough to show the thousands separator, and it gives the time range two
    // distinct ends.
    parseAndWait({write(u("Stats.log"), text)});

    // The comma in 12,345 comes from the US English default locale the fixture sets; under another
    // default locale these texts could differ.
    EXPECT_EQ(statuses_,
              (QStringList{u("Reading 1 file(s)..."), u("Parsed Stats.log \u2014 12,345 entries (1 of 1)"),
                           u("Done \u2014 12,345 entries from 1 log type(s)")}));
    EXPECT_EQ(progress_, (std::vector<double>{1.0}));
    EXPECT_EQ(parsingFlags_, (std::vector<bool>{true, false}));
    EXPECT_TRUE(store_.parseErrors().isEmpty());
    ASSERT_NE(store_.entries(LogType::stats), nullptr);
    EXPECT_EQ(store_.entries(LogType::stats)->size(), 12'345u);
    EXPECT_EQ(store_.filenames(LogType::stats), u("Stats.log"));
    EXPECT_EQ(store_.loadedLogTypes(), (std::vector<LogType>{LogType::stats}));
    EXPECT_EQ(store_.cachedEarliestTimestamp(), utcMs(2024, 3, 5, 9, 7, 9));
    EXPECT_EQ(store_.cachedLatestTimestamp(), utcMs(2024, 3, 5, 10, 7, 9));
    EXPECT_EQ(store_.dataVersion(), 1);
}

// The files may finish in any order, so the test accepts each possible order and checks that
// names, entries, progress and status lines agree with the order that actually occurred.
TEST_F(DataStoreTest, FilesMergeInFinishingOrderAndFailuresCostOnlyTheirFile) {
    const QString first = write(u("event.log"), eventLines(2, 10));
    const QString second = write(u("event-2.log"), eventLines(3, 11));
    const QString unknown = write(u("notes.txt"), "hello\n");
    parseAndWait({first, second, unknown});

    // One list per type; each file's entries stay together, in the order of
    // the file-name list (the order the files finished).
    const QStringList names = store_.logFilenames(LogType::event);
    ASSERT_EQ(names.size(), 2);
    // Compared as a set, because which of the two files finished first is not fixed.
    EXPECT_EQ(std::set<QString>(names.begin(), names.end()),
              (std::set<QString>{u("event.log"), u("event-2.log")}));
    EXPECT_EQ(store_.filenames(LogType::event), names.join(u(", ")));
    const auto entries = store_.entries(LogType::event);
    ASSERT_NE(entries, nullptr);
    ASSERT_EQ(entries->size(), 5u);
    // Dividing epoch milliseconds by 3,600,000 gives whole hours since 1970, and the remainder by
    // 24 is the UTC hour of the day. An entry from event.log thus gives 10 and one from
    // event-2.log gives 11, which shows the file each entry came from.
    std::vector<int> hours;
    for (const auto& e : entries->of<LogType::event>())
        hours.push_back(static_cast<int>((e.timestamp / 3'600'000) % 24));
    // The name list decides which sequence is right. A mix such as 10, 11, 10, 11, 11 fails in
    // both branches, since a file's entries must stay together.
    if (names[0] == u("event.log"))
        EXPECT_EQ(hours, (std::vector<int>{10, 10, 11, 11, 11}));
    else
        EXPECT_EQ(hours, (std::vector<int>{11, 11, 11, 10, 10}));

    EXPECT_EQ(store_.parseErrors(), QStringList{u("notes.txt: Could not determine log file type")});
    EXPECT_EQ(store_.dataVersion(), 2); // the failed file merges nothing
    // The failed file moves progress on like the others: one step of a third per finished file,
    // whichever of them it was.
    EXPECT_EQ(progress_, (std::vector<double>{1.0 / 3, 2.0 / 3, 1.0}));

    // Reading, one line per finished file (counted in finishing order), Done.
    ASSERT_EQ(statuses_.size(), 5);
    EXPECT_EQ(statuses_.front(), u("Reading 3 file(s)..."));
    EXPECT_EQ(statuses_.back(), u("Done \u2014 5 entries from 1 log type(s)"));
    QStringList expected;
    // Position 0 holds the Reading line, so statuses_[k] belongs to the k-th file to finish. The
    // failed file can be at any of the three positions, so each line is checked for the form it
    // has.
    for (int k = 1; k <= 3; ++k) {
        const QString status = statuses_[k];
        SCOPED_TRACE(status.toStdString());
        if (status.startsWith(u("File "))) {
            EXPECT_EQ(status, QStringLiteral("File %1 of 3 failed").arg(k));
        } else {
            // The captures are the file name, the entry count and the position in finishing order.
            // The count pattern takes digits without separators, which is enough for the 2 and 3
            // entries used here.
            static const QRegularExpression parsed(
                QStringLiteral("^Parsed (.+) \u2014 (\\d+) entries \\((\\d) of 3\\)$"));
            const auto m = parsed.match(status);
            ASSERT_TRUE(m.hasMatch());
            EXPECT_EQ(m.captured(3).toInt(), k);
            // event.log was written with two lines and event-2.log with three, so the count has to
            // match the name in the same status line.
            EXPECT_EQ(m.captured(2), m.captured(1) == u("event.log") ? u("2") : u("3"));
        }
    }
    EXPECT_EQ(parsingFlags_, (std::vector<bool>{true, false}));
}

// QString::arg replaces the lowest-numbered place marker it finds. If a name holding "%1" were put
// into the text first and the counts by later arg calls, a count would land inside the name. These
// names make such a mix-up visible.
TEST_F(DataStoreTest, StatusShowsFileNamesThatLookLikePlaceholders) {
    // Downloaded files often carry URL escapes such as %2B or %20.
    const std::string line = eventLines(1, 10);
    parseAndWait({write(u("report%2B1.txt"), line)});
    EXPECT_TRUE(statuses_.contains(u("Parsed report%2B1.txt \u2014 1 entries (1 of 1)")))
        << statuses_.join(u(" | ")).toStdString();

    // The records are emptied so that the search below sees the second batch alone.
    clearRecords();
    parseAndWait({write(u("a%1%3.txt"), line), write(u("bad%2.txt"), "?\n")});
    EXPECT_TRUE(store_.parseErrors().contains(u("bad%2.txt: Could not determine log file type")));
    // With two files in the batch, the position of the good file is not fixed, so the comparison
    // stops at the opening bracket before "1 of 2" or "2 of 2".
    bool found = false;
    for (const QString& s : statuses_)
        found = found || s.startsWith(u("Parsed a%1%3.txt \u2014 1 entries ("));
    EXPECT_TRUE(found) << statuses_.join(u(" | ")).toStdString();
}

// Errors belong to a batch while entries accumulate over batches. The second batch replaces the
// error about bad.txt, but its Done line counts the earlier entries too.
TEST_F(DataStoreTest, NextBatchStartsWithFreshErrorsAndDoneCountsEverything) {
    parseAndWait({write(u("event.log"), eventLines(2, 10)), write(u("bad.txt"), "?\n")});
    ASSERT_EQ(store_.parseErrors().size(), 1);

    clearRecords();
    parseAndWait({write(u("stats.log"), eventLines(1, 12)), write(u("worse.txt"), "??\n")});
    EXPECT_EQ(store_.parseErrors(), QStringList{u("worse.txt: Could not determine log file type")});
    // Two event entries from the first batch and one stats entry from the second make 3 entries
    // from 2 types.
    EXPECT_EQ(statuses_.back(), u("Done \u2014 3 entries from 2 log type(s)"));
    EXPECT_EQ(store_.loadedLogTypes(), (std::vector<LogType>{LogType::event, LogType::stats}));
    EXPECT_EQ(store_.cachedEarliestTimestamp(), utcMs(2024, 3, 5, 10, 7, 9));
    EXPECT_EQ(store_.cachedLatestTimestamp(), utcMs(2024, 3, 5, 12, 7, 9));
}

TEST_F(DataStoreTest, UnreadableFileIsOneErrorLine) {
    // The path lies in the temporary folder but no file is created there, so opening it fails.
    parseAndWait({dir_.filePath(u("missing.log"))});
    ASSERT_EQ(store_.parseErrors().size(), 1);
    // Only the start of the line is compared, as the rest carries the reason for the read failure,
    // whose wording this test leaves open.
    EXPECT_TRUE(store_.parseErrors()[0].startsWith(u("missing.log: Error reading file: ")));
    EXPECT_EQ(statuses_[1], u("File 1 of 1 failed"));
    EXPECT_EQ(statuses_.back(), u("Done \u2014 0 entries from 0 log type(s)"));
    EXPECT_FALSE(store_.isParsing());
    // A batch in which each file failed still ends at full progress, because a failure counts as a
    // finished file.
    EXPECT_EQ(store_.parseProgress(), 1.0);
}

// Entries without a timestamp count as loaded data but must not touch the earliest and latest
// times; otherwise a default value could pass for a real instant.
TEST_F(DataStoreTest, ScheduleListAloneLeavesTheTimeRangeOpen) {
    store_.diagnostics().setEnabled(true);
    parseAndWait({write(u("LoadSchedules.log"), "Loaded 2 schedules\nschedule one\n")});
    EXPECT_EQ(store_.loadedLogTypes(), (std::vector<LogType>{LogType::loadSchedules}));
    EXPECT_EQ(store_.entries(LogType::loadSchedules)->size(), 2u);
    EXPECT_EQ(store_.cachedEarliestTimestamp(), std::nullopt);
    EXPECT_EQ(store_.cachedLatestTimestamp(), std::nullopt);
    // Capture was switched on before the parse, so an empty list means that these lines were
    // accepted, not that their diagnostics were dropped.
    EXPECT_TRUE(store_.diagnostics().entries().empty());
    EXPECT_FALSE(store_.hasTimelineData());
}

TEST_F(DataStoreTest, FileWithoutEntriesIsStillMerged) {
    store_.diagnostics().setEnabled(true);
    // Both lines begin with a digit but hold no time. The file is still recognised as an event
    // log, and each line becomes a diagnostic instead of an entry.
    parseAndWait({write(u("event.log"), "1 not a time\n22 nor this\n")});
    ASSERT_NE(store_.entries(LogType::event), nullptr);
    EXPECT_TRUE(store_.entries(LogType::event)->isEmpty());
    EXPECT_EQ(store_.filenames(LogType::event), u("event.log"));
    // The merge counts as a change although it added no entries, because it added a file name.
    EXPECT_EQ(store_.dataVersion(), 1);
    // The list exists, yet a type counts as loaded only once it holds at least one entry.
    EXPECT_TRUE(store_.loadedLogTypes().empty());
    EXPECT_FALSE(store_.hasTimelineData());
    EXPECT_EQ(statuses_[1], u("Parsed event.log \u2014 0 entries (1 of 1)"));
    // Capture on: each reported line is recorded once (both are one kind).
    ASSERT_EQ(store_.diagnostics().entries().size(), 2u);
    EXPECT_EQ(store_.diagnostics().entries()[0].count, 1);
    EXPECT_EQ(store_.diagnostics().entries()[0].parser, QString::fromLatin1(kFakeParserName));
}

// Capture is switched on after the merge. Diagnostics that arrived while it was off are gone, not
// kept aside to appear later.
TEST_F(DataStoreTest, CaptureOffDropsTheDiagnosticsOfResults) {
    parseAndWait({write(u("event.log"), "1 not a time\n")});
    store_.diagnostics().setEnabled(true);
    EXPECT_TRUE(store_.diagnostics().entries().empty());
}

// The merge hands a file's uninterpreted lines to the capture's worker: none
// is grouped while the merge runs on the GUI thread, every one by the time
// parsing is reported finished.
TEST_F(DataStoreTest, DiagnosticsAreGroupedOffTheMergeAndInPlaceWhenParsingFinishes) {
    store_.diagnostics().setEnabled(true);
    // The optional starts empty so that a "Parsed" status that never arrives fails the check
    // below, instead of looking like a captured count of zero.
    std::optional<std::size_t> capturedAtMerge;
    QObject::connect(&store_, &DataStore::parseStatusMessageChanged, &store_, [&](const QString& status) {
        if (status.startsWith(u("Parsed "))) capturedAtMerge = store_.diagnostics().entries().size();
    });
    std::size_t capturedAtFinish = 0;
    QObject::connect(&store_, &DataStore::parsingFinished, &store_,
                     [&] { capturedAtFinish = store_.diagnostics().entries().size(); });
    parseAndWait({write(u("event.log"), "1 not a time\n22 nor this\n")});
    EXPECT_EQ(capturedAtMerge, std::optional<std::size_t>(0));
    EXPECT_EQ(capturedAtFinish, 2u);
}

TEST_F(DataStoreTest, BatchAskedForWhileOneRunsWaitsForIt) {
    // The gate has to be closed before the batch starts, or the parser could run through before
    // the test gets to look. The returned value is kept for the whole test, so that the closing
    // ends with the scope even if an assertion returns early.
    const auto reopen = parserGate().closeForScope();
    store_.parseFiles({write(u("fac.log"), eventLines(1, 10))});
    // One waiter proves that the first batch is inside its parser, so the next call really arrives
    // while a parse is running.
    ASSERT_TRUE(waitUntil([] { return parserGate().waiters() == 1; }));
    store_.parseFiles({write(u("event.log"), eventLines(1, 11))});
    // Gives a wrongly started second batch the chance to show its status; without this turn of the
    // event loop the checks below could pass too early.
    QCoreApplication::processEvents();
    // The second batch has not started: its status has not been shown.
    EXPECT_EQ(statuses_, QStringList{u("Reading 1 file(s)...")});
    EXPECT_EQ(store_.entries(LogType::event), nullptr);

    parserGate().release();
    // parsingFinished is expected once, after the queued batch as well. The first batch's Done
    // line appears on the way but does not end the wait.
    ASSERT_TRUE(waitUntil([&] { return finished_ == 1; }));
    EXPECT_EQ(statuses_,
              (QStringList{u("Reading 1 file(s)..."), u("Parsed fac.log \u2014 1 entries (1 of 1)"),
                           u("Done \u2014 1 entries from 1 log type(s)"), u("Reading 1 file(s)..."),
                           u("Parsed event.log \u2014 1 entries (1 of 1)"),
                           u("Done \u2014 2 entries from 2 log type(s)")}));
    // One uninterrupted parse as far as observers are concerned.
    EXPECT_EQ(parsingFlags_, (std::vector<bool>{true, false}));
    EXPECT_EQ(finished_, 1);
}

// Clearing must cut off both the parse that is running and the batch waiting behind it. The
// blocked parser cannot be stopped halfway, so its result arrives after the clear and has to be
// discarded then.
TEST_F(DataStoreTest, ClearAllDuringAParseDropsItsResultsAndQueuedBatches) {
    const auto reopen = parserGate().closeForScope();
    store_.parseFiles({write(u("fac.log"), eventLines(1, 10))});
    ASSERT_TRUE(waitUntil([] { return parserGate().waiters() == 1; }));
    const QString queued = write(u("event.log"), eventLines(1, 11));
    store_.parseFiles({queued});

    store_.clearAll();
    // These checks run before any event loop turn, so the clear itself ends the parsing state and
    // reports the finish.
    EXPECT_FALSE(store_.isParsing());
    EXPECT_EQ(finished_, 1);
    // Taken after the clear, which may change the version itself; from here on a late result must
    // not raise it.
    const qint64 version = store_.dataVersion();

    parserGate().release();
    // Waits until the released parser is done and then delivers what it posted. Without this the
    // checks below would pass simply because the late result had not arrived yet.
    drainBackgroundWork();
    for (LogType t : kAllLogTypes) {
        EXPECT_EQ(store_.entries(t), nullptr) << rawValue(t);
        EXPECT_TRUE(store_.logFilenames(t).isEmpty()) << rawValue(t);
    }
    EXPECT_EQ(store_.dataVersion(), version);
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(store_.isParsing());

    // The store parses normally afterwards.
    parseAndWait({queued});
    EXPECT_EQ(store_.loadedLogTypes(), (std::vector<LogType>{LogType::event}));
    EXPECT_EQ(statuses_.back(), u("Done \u2014 1 entries from 1 log type(s)"));
}

// Many files merged in groups hold exactly what merging them one by one
// holds, with one notification of each kind per group. (The merge interval is
// longer than any test, so the group is the whole batch, merged when the last
// file is in.)
TEST_F(DataStoreTest, ManyFilesMergeInGroupsWithTheSameContents) {
    constexpr int kFiles = 300; // more than one task parses, some tasks parse several
    QStringList paths;
    for (int i = 0; i < kFiles; ++i) {
        // Every third file is a statistics log and the others are event logs: 100 and 200 files.
        // File 5, for example, becomes event-5.log with 1 + 5 % 4 = 2 lines at 5 o'clock. The
        // sizes cycle through 1, 2, 3 and 4, so the 300 files hold 750 entries.
        const QString name =
            i % 3 == 0 ? QStringLiteral("Stats-%1.log").arg(i) : QStringLiteral("event-%1.log").arg(i);
        paths << write(name, eventLines(1 + i % 4, i % 24));
    }
    // One file that fails and one that yields no entries join the batch, so grouping is also
    // checked for errors and for empty results. The batch now has 302 files.
    paths << write(u("notes.txt"), "hello\n") << write(u("event-empty.log"), "1 not a time\n");
    parseAndWait(paths); // one by one

    DataStore grouped(fakeParserTable());
    // One hour in milliseconds.
    grouped.setMergeInterval(3'600'000);
    QStringList statuses;
    std::vector<double> progress;
    // Both ends of the time range share the counter rangeChanges, so a single group that sets the
    // earliest and the latest time brings it to 2.
    int versions = 0, dataChanges = 0, nameChanges = 0, rangeChanges = 0, errorChanges = 0, finished = 0;
    QObject::connect(&grouped, &DataStore::parseStatusMessageChanged,
                     [&](const QString& t) { statuses << t; });
    QObject::connect(&grouped, &DataStore::parseProgressChanged, [&](double p) { progress.push_back(p); });
    QObject::connect(&grouped, &DataStore::dataVersionChanged, [&](qint64) { ++versions; });
    QObject::connect(&grouped, &DataStore::logDataChanged, [&] { ++dataChanges; });
    QObject::connect(&grouped, &DataStore::logFilenamesChanged, [&] { ++nameChanges; });
    QObject::connect(&grouped, &DataStore::cachedLatestTimestampChanged, [&] { ++rangeChanges; });
    QObject::connect(&grouped, &DataStore::cachedEarliestTimestampChanged, [&] { ++rangeChanges; });
    QObject::connect(&grouped, &DataStore::parseErrorsChanged, [&] { ++errorChanges; });
    QObject::connect(&grouped, &DataStore::parsingFinished, [&] { ++finished; });
    grouped.parseFiles(paths);
    ASSERT_TRUE(waitUntil([&] { return finished == 1; }));

    EXPECT_EQ(versions, 1);
    EXPECT_EQ(dataChanges, 1);
    EXPECT_EQ(nameChanges, 1);
    EXPECT_EQ(rangeChanges, 2);
    EXPECT_EQ(errorChanges, 1); // filled once
    // Progress jumps straight to 1.0, as the figure is announced per group and not per file.
    EXPECT_EQ(progress, (std::vector<double>{1.0}));
    ASSERT_EQ(statuses.size(), 3);
    EXPECT_EQ(statuses.front(), QStringLiteral("Reading %1 file(s)...").arg(kFiles + 2));
    // A group shows the status of one file, here the last to finish. That may be notes.txt, so the
    // failure text is accepted too. A single arg call fills both "%1" markers, giving "302 of
    // 302".
    EXPECT_TRUE(statuses[1].endsWith(QStringLiteral("(%1 of %1)").arg(kFiles + 2)) ||
                statuses[1] == QStringLiteral("File %1 of %1 failed").arg(kFiles + 2))
        << statuses[1].toStdString();
    EXPECT_EQ(statuses.back(), statuses_.back());

    // Takes its list by value, so sorting leaves the caller's list as it was. Both stores parse in
    // parallel and may hold the same names and errors in different orders.
    const auto sorted = [](QStringList list) {
        list.sort();
        return list;
    };
    EXPECT_EQ(sorted(grouped.parseErrors()), sorted(store_.parseErrors()));
    EXPECT_EQ(grouped.loadedLogTypes(), store_.loadedLogTypes());
    EXPECT_EQ(grouped.totalEntryCount(), store_.totalEntryCount());
    EXPECT_EQ(grouped.cachedEarliestTimestamp(), store_.cachedEarliestTimestamp());
    EXPECT_EQ(grouped.cachedLatestTimestamp(), store_.cachedLatestTimestamp());
    for (LogType t : kAllLogTypes) {
        SCOPED_TRACE(std::string(rawValue(t)));
        EXPECT_EQ(sorted(grouped.logFilenames(t)), sorted(store_.logFilenames(t)));
        const auto a = grouped.entries(t), b = store_.entries(t);
        // Either both stores have a list for the type or neither has. The assertion has to come
        // before the null test below, which looks at one of the two pointers only.
        ASSERT_EQ(a == nullptr, b == nullptr);
        if (!a) continue;
        ASSERT_EQ(a->size(), b->size());
        // The same entries (the order of the files is the order they finished).
        std::vector<EpochMs> stamps;
        for (std::size_t i = 0; i < a->size(); ++i)
            stamps.push_back(a->timestamp(i));
        std::vector<EpochMs> expected;
        for (std::size_t i = 0; i < b->size(); ++i)
            expected.push_back(b->timestamp(i));
        // Sorting removes the influence of the file order, so equal sequences mean the same
        // timestamps occur equally often in both stores.
        std::sort(stamps.begin(), stamps.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(stamps, expected);
    }
}

// --- merging by hand ---

TEST_F(DataStoreTest, IngestAppendsAndLeavesEarlierListsAlone) {
    store_.ingest(
        makeParseResult(u("a.log"), std::vector{entryAt<EventLogEntry>(1), entryAt<EventLogEntry>(2)}));
    // Keeps hold of the list as it is after the first merge, like a reader still working on it
    // while more results arrive.
    const auto before = store_.entries(LogType::event);
    store_.ingest(makeParseResult(u("a.log"), std::vector{entryAt<EventLogEntry>(3)}));
    store_.ingest(makeParseResult(u("b.log"), std::vector<EventLogEntry>{}));

    EXPECT_EQ(before->size(), 2u); // a reader's list never changes under it
    const auto after = store_.entries(LogType::event);
    ASSERT_EQ(after->size(), 3u);
    // The merge appended a chunk: the earlier entries are shared, not copied.
    ASSERT_EQ(after->chunkCount(), 2u);
    EXPECT_EQ(after->chunk(0), before->chunk(0));
    EXPECT_EQ(&after->of<LogType::event>()[1], &before->of<LogType::event>()[1]);
    EXPECT_EQ(after->id(0), before->id(0));
    EXPECT_EQ(after->timestamp(2), 3);
    // Names are listed per merge without removing duplicates, so a.log appears twice.
    EXPECT_EQ(store_.filenames(LogType::event), u("a.log, a.log, b.log"));
    EXPECT_EQ(store_.dataVersion(), 3);
    EXPECT_EQ(versionSignals_, 3);
}

// The types arrive as wpe, event, fac and topCallStats but are reported in the order of the
// enumeration. The fac result is empty and therefore left out.
TEST_F(DataStoreTest, LoadedTypesFollowCaseOrder) {
    store_.ingest(makeParseResult(u("w"), std::vector{entryAt<WpeEntry>(1)}));
    store_.ingest(makeParseResult(u("e"), std::vector{entryAt<EventLogEntry>(1)}));
    store_.ingest(makeParseResult(u("f"), std::vector<FacEntry>{}));
    store_.ingest(makeParseResult(u("t"), std::vector{entryAt<TopCallStatsEntry>(1)}));
    EXPECT_EQ(store_.loadedLogTypes(),
              (std::vector<LogType>{LogType::topCallStats, LogType::event, LogType::wpe}));
    EXPECT_EQ(store_.totalEntryCount(), 3);
}

TEST_F(DataStoreTest, TroubleshooterNeedsAllThreeStatisticsLogs) {
    // The troubleshooter needs stats, clientStats and topCallStats together; the timeline needs
    // event or access, and one of them is enough. Each two-type statistics row leaves out one
    // required type, and the fac and wpe row shows that other types satisfy neither condition.
    const struct {
        std::vector<LogType> loaded;
        bool troubleshooter;
        bool timeline;
    } cases[] = {
        {{}, false, false},
        {{LogType::stats, LogType::clientStats}, false, false},
        {{LogType::stats, LogType::topCallStats}, false, false},
        {{LogType::stats, LogType::clientStats, LogType::topCallStats}, true, false},
        {{LogType::stats, LogType::clientStats, LogType::topCallStats, LogType::event}, true, true},
        {{LogType::access}, false, true},
        {{LogType::event, LogType::access}, false, true},
        {{LogType::fac, LogType::wpe}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.loaded.size()));
        DataStore store;
        for (LogType t : c.loaded) {
            ParseResult r;
            r.type = t;
            // Builds one default entry of whatever type the row asks for. emptyEntryVector picks
            // the matching alternative of the variant, and the visitor appends to it without
            // naming the entry type.
            EntryVector rows = emptyEntryVector(t);
            std::visit([](auto& v) { v.emplace_back(); }, rows);
            r.entries =
                std::make_shared<const LogEntryList>(std::move(rows), std::vector<LogEntryList::Owner>{});
            store.ingest(r);
        }
        EXPECT_EQ(store.canRunTroubleshooter(), c.troubleshooter);
        EXPECT_EQ(store.hasTimelineData(), c.timeline);
    }
    // A type merged without entries does not count.
    DataStore store;
    store.ingest(makeParseResult(u("s"), std::vector{entryAt<StatsEntry>(1)}));
    store.ingest(makeParseResult(u("c"), std::vector{entryAt<ClientStatsEntry>(1)}));
    store.ingest(makeParseResult(u("t"), std::vector<TopCallStatsEntry>{}));
    store.ingest(makeParseResult(u("e"), std::vector<EventLogEntry>{}));
    EXPECT_FALSE(store.canRunTroubleshooter());
    EXPECT_FALSE(store.hasTimelineData());
}

TEST_F(DataStoreTest, TimestampCacheOnlyWidens) {
    struct Stamp {
        EpochMs ms;
        // False stands for an entry whose timestamp text is missing; its ms value must then be
        // ignored, however early or late it is.
        bool hasText = true;
    };
    const struct {
        const char* what;
        std::vector<std::vector<Stamp>> batches;
        std::optional<EpochMs> earliest, latest;
        // The number of times each end is announced. In "widening on both sides", 50 sets both
        // ends, 40 moves the earliest, and the batch of 60 and 30 moves both, which makes 3
        // earliest and 2 latest signals.
        int earliestSignals, latestSignals;
    } cases[] = {
        {"single entry sets both ends", {{{50}}}, 50, 50, 1, 1},
        {"equal timestamps change nothing", {{{50}}, {{50}, {50}}}, 50, 50, 1, 1},
        {"inside the range changes nothing", {{{10}, {90}}, {{50}}}, 10, 90, 1, 1},
        {"widening on both sides", {{{50}}, {{40}}, {{60}, {30}}}, 30, 60, 3, 2},
        {"entries without a timestamp text never count", {{{50, false}}, {{1, false}, {70}}}, 70, 70, 1, 1},
        {"only entries without text", {{{5, false}}}, std::nullopt, std::nullopt, 0, 0},
        {"negative instants", {{{-5}, {0}}}, -5, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataStore store;
        int earliestSignals = 0, latestSignals = 0;
        QObject::connect(&store, &DataStore::cachedEarliestTimestampChanged, [&] { ++earliestSignals; });
        QObject::connect(&store, &DataStore::cachedLatestTimestampChanged, [&] { ++latestSignals; });
        for (const auto& batch : c.batches) {
            std::vector<ClientStatsEntry> rows;
            for (const Stamp& s : batch)
                rows.push_back(entryAt<ClientStatsEntry>(s.ms, s.hasText));
            // Each inner list is one merge, and a merge announces an end at most once: the first
            // batch of 10 and 90 gives one latest signal for 90, not one for each value.
            store.ingest(makeParseResult(u("c"), std::move(rows)));
        }
        EXPECT_EQ(store.cachedEarliestTimestamp(), c.earliest);
        EXPECT_EQ(store.cachedLatestTimestamp(), c.latest);
        EXPECT_EQ(earliestSignals, c.earliestSignals);
        EXPECT_EQ(latestSignals, c.latestSignals);
    }
}

TEST_F(DataStoreTest, IngestRecordsEachDiagnosticOnceWhileCaptureIsOn) {
    // Rows 1 and 2 share parser and reason and differ only in a digit and the quoted text, so they
    // fall into one group. Row 3 has another reason and forms its own.
    auto withDiagnostics = [] {
        return makeParseResult(u("e"), std::vector{entryAt<EventLogEntry>(1)},
                               {makeDiagnostic("EventLog", u("R"), "row 1 \"x\""),
                                makeDiagnostic("EventLog", u("R"), "row 2 \"y\""),
                                makeDiagnostic("EventLog", u("Other"), "row 3")});
    };
    // Merged while capture is off. Had these lines been kept, the counts below would be 4 and 2
    // instead of 2 and 1.
    store_.ingest(withDiagnostics());
    EXPECT_TRUE(store_.diagnostics().entries().empty());

    store_.diagnostics().setEnabled(true);
    store_.ingest(withDiagnostics());
    const auto& captured = store_.diagnostics().entries();
    ASSERT_EQ(captured.size(), 2u);
    // The sample is the first line of the group, with its quoted text masked, so log contents do
    // not show up in the captured diagnostics.
    EXPECT_EQ(captured[0].sampleRawLine, u("row 1 \"XXX\""));
    EXPECT_EQ(captured[0].count, 2);
    EXPECT_EQ(captured[1].reason, u("Other"));
    EXPECT_EQ(captured[1].count, 1);
}

// --- sample logs ---

TEST_F(DataStoreTest, SampleLoadMergesEveryResultAndLeavesTheStatus) {
    // A status and an error from an earlier file batch.
    parseAndWait({write(u("bad.txt"), "?\n")});
    // Sample loading has no status text of its own, so this one must still stand afterwards, while
    // the error from the same batch must go.
    const QString status = store_.parseStatusMessage();
    ASSERT_FALSE(store_.parseErrors().isEmpty());
    clearRecords();

    // Both variables are written on the generator's thread and read once sampleAndWait has seen
    // the finish.
    std::int64_t askedFor = 0;
    QThread* generatorThread = nullptr;
    store_.setSampleGenerator([&](std::int64_t base) {
        askedFor = base;
        generatorThread = QThread::currentThread();
        std::vector<ParseResult> out;
        out.push_back(makeParseResult(u("TopCallStats.log"), std::vector{entryAt<TopCallStatsEntry>(100)}));
        out.push_back(makeParseResult(u("Event.log"),
                                      std::vector{entryAt<EventLogEntry>(200), entryAt<EventLogEntry>(300)}));
        return out;
    });
    sampleAndWait(250);

    EXPECT_EQ(askedFor, 250);
    EXPECT_NE(generatorThread, QThread::currentThread()); // off the GUI thread
    EXPECT_EQ(store_.loadedLogTypes(), (std::vector<LogType>{LogType::topCallStats, LogType::event}));
    EXPECT_EQ(store_.filenames(LogType::event), u("Event.log"));
    // The failed file left progress at 1.0, so the reset to 0.0 is a change and is signalled. The
    // two results then bring it to 1/2 and 2/2.
    EXPECT_EQ(progress_, (std::vector<double>{0.0, 0.5, 1.0}));
    EXPECT_TRUE(store_.parseErrors().isEmpty());
    EXPECT_EQ(store_.parseStatusMessage(), status);
    EXPECT_TRUE(statuses_.isEmpty());
    EXPECT_EQ(parsingFlags_, (std::vector<bool>{true, false}));
    // Two results were merged, one version step each; the earlier failed file added none.
    EXPECT_EQ(store_.dataVersion(), 2);
    EXPECT_EQ(store_.cachedEarliestTimestamp(), 100);
    EXPECT_EQ(store_.cachedLatestTimestamp(), 300);
}

TEST_F(DataStoreTest, SampleLoadWithoutGeneratorOrResults) {
    // No generator has been set yet. The load must still report its finish, or this wait would
    // time out.
    sampleAndWait(10);
    EXPECT_TRUE(store_.loadedLogTypes().empty());
    EXPECT_FALSE(store_.isParsing());

    store_.setSampleGenerator([](std::int64_t) { return std::vector<ParseResult>{}; });
    sampleAndWait(10);
    // With no results there is nothing to divide the progress by, and it stays at 0.0.
    EXPECT_EQ(store_.parseProgress(), 0.0);
    EXPECT_EQ(store_.dataVersion(), 0);
    EXPECT_EQ(finished_, 2);
}

TEST_F(DataStoreTest, SampleLoadQueuedBehindAFileBatch) {
    // Atomic because the generator runs on a background thread while the test reads the counter on
    // the GUI thread.
    std::atomic<int> generated = 0;
    store_.setSampleGenerator([&](std::int64_t) {
        ++generated;
        std::vector<ParseResult> out;
        out.push_back(makeParseResult(u("Event.log"), std::vector{entryAt<EventLogEntry>(1)}));
        return out;
    });
    // How many samples had been generated when the file batch reported Done.
    int generatedAtDone = -1;
    QObject::connect(&store_, &DataStore::parseStatusMessageChanged, [&](const QString& s) {
        if (s.startsWith(u("Done"))) generatedAtDone = generated;
    });
    const auto reopen = parserGate().closeForScope();
    store_.parseFiles({write(u("fac.log"), eventLines(1, 10))});
    ASSERT_TRUE(waitUntil([] { return parserGate().waiters() == 1; }));
    store_.loadSampleData(5);
    // Lets a sample load that wrongly started early get going before the counter is checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(generated, 0);

    parserGate().release();
    ASSERT_TRUE(waitUntil([&] { return finished_ == 1; }));
    EXPECT_EQ(generatedAtDone, 0);
    EXPECT_EQ(generated, 1);
    // The fac entries were merged first, but the list follows the order of the types, not of
    // loading.
    EXPECT_EQ(store_.loadedLogTypes(), (std::vector<LogType>{LogType::event, LogType::fac}));
    EXPECT_EQ(parsingFlags_, (std::vector<bool>{true, false}));
}

TEST_F(DataStoreTest, ClearAllDuringSampleGenerationDropsItsResults) {
    store_.setSampleGenerator([](std::int64_t) {
        // Makes the generator wait at the same gate as the fake parsers, so the test can clear the
        // store while generation is demonstrably under way.
        parserGate().pass();
        std::vector<ParseResult> out;
        out.push_back(makeParseResult(u("Event.log"), std::vector{entryAt<EventLogEntry>(1)}));
        return out;
    });
    const auto reopen = parserGate().closeForScope();
    store_.loadSampleData(5);
    ASSERT_TRUE(waitUntil([] { return parserGate().waiters() == 1; }));
    store_.clearAll();
    parserGate().release();
    drainBackgroundWork();
    EXPECT_TRUE(store_.loadedLogTypes().empty());
    EXPECT_EQ(store_.entries(LogType::event), nullptr);
    EXPECT_FALSE(store_.isParsing());
    // The one finish comes from the clear; the late result must not report a second.
    EXPECT_EQ(finished_, 1);
}

// --- Clear All ---

TEST_F(DataStoreTest, ClearAllForgetsLogsButKeepsSchemasAndSettings) {
    // The reader ignores its path and returns a fixed database, so the path imported below needs
    // no file behind it.
    store_.setSchemaReader([](const QString&) {
        DDRDatabase db;
        db.name = QStringLiteral("Sales.fmp12");
        return DataStore::SchemaReadResult(db);
    });
    importAndWait({u("/any/Sales.xml")});
    store_.diagnostics().setEnabled(true);
    // The line "1 bad" produces a diagnostic and bad.txt a parse error. Both lists have to be
    // filled before the clear, or finding them empty afterwards would prove nothing.
    parseAndWait({write(u("event.log"), eventLines(2, 10) + "1 bad\n"), write(u("bad.txt"), "?\n")});
    ASSERT_FALSE(store_.diagnostics().entries().empty());
    ASSERT_FALSE(store_.parseErrors().isEmpty());
    const QString status = store_.parseStatusMessage();
    const double progress = store_.parseProgress();
    const qint64 version = store_.dataVersion();
    // Drops the flags recorded by the parse above, so that the check on parsingFlags_ covers the
    // clear alone.
    clearRecords();

    store_.clearAll();

    for (LogType t : kAllLogTypes) {
        EXPECT_EQ(store_.entries(t), nullptr);
        EXPECT_EQ(store_.filenames(t), QString());
    }
    EXPECT_TRUE(store_.loadedLogTypes().empty());
    EXPECT_FALSE(store_.hasTimelineData());
    EXPECT_EQ(store_.cachedEarliestTimestamp(), std::nullopt);
    EXPECT_EQ(store_.cachedLatestTimestamp(), std::nullopt);
    // Clearing is a change of the data like a merge and takes one version step, so observers that
    // compare versions notice that the logs are gone.
    EXPECT_EQ(store_.dataVersion(), version + 1);
    EXPECT_TRUE(store_.parseErrors().isEmpty());
    EXPECT_TRUE(store_.diagnostics().entries().empty());
    EXPECT_TRUE(store_.diagnostics().isEnabled());
    EXPECT_EQ(store_.ddrDatabases().size(), 1u);
    EXPECT_EQ(store_.parseStatusMessage(), status);
    EXPECT_EQ(store_.parseProgress(), progress);
    EXPECT_FALSE(store_.isParsing());
    // No parse was running, so there is no parsing state to end and no change to announce, unlike
    // a clear in the middle of a parse.
    EXPECT_TRUE(parsingFlags_.empty());
    // The connection is asked to disconnect but stays registered with the store, so it can be used
    // again.
    EXPECT_EQ(connection_->disconnects, 1);
    EXPECT_EQ(store_.serverConnection(), connection_);
}

TEST_F(DataStoreTest, ClearAllWithoutConnection) {
    // A store of its own, because the fixture's store has a connection set. Clearing must skip the
    // disconnect when there is none.
    DataStore store;
    store.ingest(makeParseResult(u("e"), std::vector{entryAt<EventLogEntry>(1)}));
    store.clearAll();
    // One step for the merge and one for the clear.
    EXPECT_EQ(store.dataVersion(), 2);
    EXPECT_TRUE(store.loadedLogTypes().empty());
}

// --- windows ---

TEST_F(DataStoreTest, ContentWindowsAreHeldWeakly) {
    // Allocated on the heap so that the test can destroy it while the store still lists it.
    auto* first = new QObject;
    QObject second;
    store_.addContentWindow(first);
    store_.addContentWindow(&second);
    // Adding a window a second time neither duplicates it nor moves it behind the second one.
    store_.addContentWindow(first);
    EXPECT_EQ(store_.contentWindows(), (QList<QObject*>{first, &second}));
    // No call tells the store about this; a destroyed window has to drop out of the list by
    // itself.
    delete first;
    EXPECT_EQ(store_.contentWindows(), QList<QObject*>{&second});
}

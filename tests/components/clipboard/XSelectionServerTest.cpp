// The clipboard as the application serves it on X11 itself, read by other
// programs (xclip, and readers and a clipboard manager written against xcb)
// on a display of the test's own.

#include "components/clipboard/Latin1Text.h"

#include <QString>
#include <gtest/gtest.h>

#ifdef QUORVANE_HAVE_XCB
#include "components/clipboard/XClients.h"
#include "components/clipboard/XSelectionServer.h"

#include <QTest>
#endif

namespace quorvane {
namespace {

// Each row pins how many question marks come out. The euro sign's three bytes are one UTF-16 unit
// and give one mark; the character outside the BMP is a surrogate pair and gives two. Each broken
// byte here gives one, and the text after it is kept. Literals are split after some escapes
// because a hex escape would swallow a following b or e as further digits. The NUL row passes its
// length, 3, since a QByteArray made from a plain literal ends at the first NUL.
TEST(Latin1TextTest, CharactersPastLatin1AndBrokenBytesBecomeQuestionMarks) {
    const struct {
        const char* what;
        QByteArray utf8;
        QByteArray latin1;
    } cases[] = {
        {"ASCII with a tab and a line break", "a\tb\n", "a\tb\n"},
        {"Latin-1 letters",
         "caf\xc3\xa9 \xc3\xbc"
         "ber \xc3\xbf",
         "caf\xe9 \xfc"
         "ber \xff"},
        {"the euro sign and Japanese",
         "\xe2\x82\xac"
         "5 \xe6\x97\xa5\xe6\x9c\xac",
         "?5 ??"},
        {"a character outside the BMP", "x\xf0\x9f\x98\x80y", "x??y"},
        {"a sequence cut short at the end", "ab\xc3", "ab?"},
        {"a stray continuation byte",
         "a\x80"
         "b",
         "a?b"},
        {"a lead byte that no UTF-8 uses",
         "a\xff"
         "b",
         "a?b"},
        {"a NUL byte", QByteArray("a\0b", 3), QByteArray("a\0b", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(latin1FromUtf8(c.utf8), c.latin1);
    }
}

// Takes Qt's own toLatin1() as the measure, which the server tests below also rely on through
// latin1Of().
TEST(Latin1TextTest, ValidTextReadsAsQtConvertsIt) {
    const QString text = QStringLiteral("Zeile 1\tcaf\u00e9\t\u65e5\u672c\t\u20ac5\t\u00fcber\t\U0001F600\n");
    EXPECT_EQ(latin1FromUtf8(text.toUtf8()), text.toLatin1());
}

#ifdef QUORVANE_HAVE_XCB

// Rows of a table copy with Latin-1 and other characters, at least `bytes` long.
QByteArray tableText(qsizetype bytes) {
    QByteArray text;
    // The row number makes each row differ, so a lost, repeated or swapped chunk shows in a
    // comparison. Whole rows are added, so the size overshoots: a row with a one-digit number is
    // 30 bytes, and asking for 100 gives 4 rows, 120 bytes.
    for (int row = 0; text.size() < bytes; ++row)
        text += QStringLiteral("row %1\tcaf\u00e9\t\u65e5\u672c\t\u20ac5\t\u00fcber\n").arg(row).toUtf8();
    return text;
}

// Goes through Qt rather than latin1FromUtf8(), so the expected bytes do not depend on the
// function under test.
QByteArray latin1Of(const QByteArray& utf8) {
    return QString::fromUtf8(utf8).toLatin1();
}

// GoogleTest builds a new fixture for each test, so each has an Xvfb of its own and no clipboard
// owner is left over from another test. Servers and readers are locals of the test bodies and so
// end before display_ does.
class XSelectionServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (display_.name().isEmpty()) GTEST_SKIP() << "Xvfb is not installed (tools/install-deps.sh)";
        if (!test::haveXclip()) GTEST_SKIP() << "xclip is not installed (tools/install-deps.sh)";
    }
    std::unique_ptr<XSelectionServer> startServer(int transferTimeoutMs = 5000) {
        XSelectionServer::Options options;
        options.display = display_.std();
        options.transferTimeoutMs = transferTimeoutMs;
        // Many chunks for a text of a few megabytes.
        options.chunkBytes = 64 * 1024;
        return XSelectionServer::start(options);
    }
    // Waits (20 s at most) until the server holds what `done` asks for.
    static bool heldBecomes(const XSelectionServer& server,
                            const std::function<bool(const XSelectionServer::Held&)>& done) {
        // Asks held() afresh at each poll, because the server learns of other clients' doings only
        // some time after they happen.
        return QTest::qWaitFor([&] { return done(server.held()); }, 20000);
    }

    test::TestDisplay display_;
};

TEST_F(XSelectionServerTest, EveryTextTargetReadsAsAnotherProgramReadsIt) {
    const QByteArray small = tableText(200);
    // Far larger than one chunk: read as a chunked (INCR) transfer.
    const QByteArray large = tableText(3 * 1024 * 1024);
    auto server = startServer();
    ASSERT_TRUE(server);
    for (const QByteArray& text : {small, large}) {
        // The second round replaces the small text on a running server, so reading the large one
        // also shows that nothing of the first is still served.
        ASSERT_TRUE(server->own(text));
        for (const test::TextTarget& t : test::kTextTargets) {
            SCOPED_TRACE(
                QStringLiteral("%1 of %2 bytes").arg(QLatin1String(t.target)).arg(text.size()).toStdString());
            const std::optional<QByteArray> read = test::xclipRead(display_.name(), QLatin1String(t.target));
            ASSERT_TRUE(read);
            // Compared inside EXPECT_TRUE so that a failure prints the size and the first 60
            // bytes, not megabytes of text.
            EXPECT_TRUE(*read == (t.latin1 ? latin1Of(text) : text))
                << read->size() << " bytes read, starting " << read->left(60).toStdString();
        }
    }
}

TEST_F(XSelectionServerTest, TargetsNameEveryTextTargetAndMultipleAndTimestamp) {
    auto server = startServer();
    ASSERT_TRUE(server);
    ASSERT_TRUE(server->own(tableText(100)));
    const std::optional<QByteArray> targets = test::xclipRead(display_.name(), QStringLiteral("TARGETS"));
    ASSERT_TRUE(targets);
    QStringList names = QString::fromLatin1(*targets).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Sorted because the order of the targets carries no meaning; the whole list is compared, so
    // an extra target fails as a missing one does.
    names.sort();
    EXPECT_EQ(names,
              QStringList({QStringLiteral("MULTIPLE"), QStringLiteral("STRING"), QStringLiteral("TARGETS"),
                           QStringLiteral("TEXT"), QStringLiteral("TIMESTAMP"), QStringLiteral("UTF8_STRING"),
                           QStringLiteral("text/plain"), QStringLiteral("text/plain;charset=utf-8")}));
}

TEST_F(XSelectionServerTest, MultipleAnswersEachPairAndNamesNoneForATargetItDoesNotHave) {
    auto server = startServer();
    ASSERT_TRUE(server);
    const QByteArray text = tableText(100);
    ASSERT_TRUE(server->own(text));
    test::XClient reader(display_.std());
    ASSERT_TRUE(reader.connected());
    xcb_connection_t* c = reader.connection();
    const xcb_atom_t list = test::internAtom(c, "PAIRS");
    // Target and property alternate: even places say what is wanted, odd places where to put it.
    // The last pair asks for an image, which a text owner cannot give.
    const xcb_atom_t pairs[] = {
        test::internAtom(c, "UTF8_STRING"), test::internAtom(c, "AS_UTF8"),   XCB_ATOM_STRING,
        test::internAtom(c, "AS_LATIN1"),   test::internAtom(c, "image/png"), test::internAtom(c, "AS_PNG")};
    // The list must be on the window before the request that names it; the X server handles one
    // connection's requests in order.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, reader.window(), list, test::internAtom(c, "ATOM_PAIR"), 32,
                        std::size(pairs), pairs);
    xcb_convert_selection(c, reader.window(), test::internAtom(c, "CLIPBOARD"),
                          test::internAtom(c, "MULTIPLE"), list, XCB_CURRENT_TIME);
    xcb_flush(c);
    const auto notify = reader.next(XCB_SELECTION_NOTIFY, 10000);
    ASSERT_TRUE(notify);
    // The list's own atom here means the request as a whole was taken; a refusal would carry
    // XCB_NONE.
    EXPECT_EQ(reinterpret_cast<const xcb_selection_notify_event_t*>(notify.get())->property, list);
    xcb_atom_t answered[std::size(pairs)] = {};
    const QByteArray answer = test::propertyBytes(reader, list);
    // Six atoms of 4 bytes make 24. Checked with ASSERT so that the memcpy below cannot read past
    // a shorter answer.
    ASSERT_EQ(answer.size(), static_cast<qsizetype>(sizeof answered));
    std::memcpy(answered, answer.constData(), sizeof answered);
    EXPECT_EQ(answered[1], pairs[1]);
    EXPECT_EQ(answered[3], pairs[3]);
    // A refused pair has its property replaced by XCB_NONE in the list, while the answered pairs
    // keep theirs.
    EXPECT_EQ(answered[5], static_cast<xcb_atom_t>(XCB_NONE));
    // Read directly, without the INCR steps, which works because this text is only 120 bytes long.
    EXPECT_EQ(test::propertyBytes(reader, pairs[1]), text);
    EXPECT_EQ(test::propertyBytes(reader, pairs[3]), latin1Of(text));
}

TEST_F(XSelectionServerTest, AnotherOwnerTakingTheClipboardFreesTheText) {
    auto server = startServer();
    ASSERT_TRUE(server);
    const QByteArray text = tableText(2 * 1024 * 1024);
    ASSERT_TRUE(server->own(text));
    // A Latin-1 reader has the second form made too.
    ASSERT_TRUE(test::xclipRead(display_.name(), QStringLiteral("STRING")));
    // Both forms are counted: a row with a one-digit number adds 30 bytes of UTF-8 and 22 of
    // Latin-1.
    EXPECT_EQ(server->held().bytes, text.size() + latin1Of(text).size());
    // Must stay in scope until the last read, as its destructor kills the xclip that serves the
    // new text.
    const test::XclipOwner other(display_.name(), "copied elsewhere");
    EXPECT_TRUE(heldBecomes(*server, [](const auto& held) { return !held.owner && held.bytes == 0; }));
    EXPECT_EQ(test::xclipRead(display_.name(), QStringLiteral("UTF8_STRING")),
              QByteArray("copied elsewhere"));
}

TEST_F(XSelectionServerTest, AReaderThatStopsInTheMiddleHoldsNothingUp) {
    const struct {
        const char* what;
        bool disconnects; // or stays without taking a chunk
    } readers[] = {{"a reader that goes away", true}, {"a reader that stops taking chunks", false}};
    // Given up quickly, so that the second case need not wait long.
    auto server = startServer(2000);
    ASSERT_TRUE(server);
    const QByteArray text = tableText(3 * 1024 * 1024);
    ASSERT_TRUE(server->own(text));
    for (const auto& r : readers) {
        SCOPED_TRACE(r.what);
        test::XClient reader(display_.std());
        ASSERT_TRUE(reader.connected());
        // The INCR answer opens the transfer, but the owner sends a chunk only after the reader
        // deletes the property, which this reader never does.
        ASSERT_EQ(test::askAndStop(reader), QByteArray("INCR"));
        // Exactly one also in the second round, as the first reader's transfer was waited out.
        EXPECT_EQ(server->held().transfers, 1);
        if (r.disconnects) reader.disconnect();
        // Another program reads the whole text meanwhile.
        EXPECT_EQ(test::xclipRead(display_.name(), QStringLiteral("UTF8_STRING")), text);
        // The reader that stays connected is dropped through the 2000 ms timeout, well inside the
        // 20 s allowed here.
        EXPECT_TRUE(heldBecomes(*server, [](const auto& held) { return held.transfers == 0; }));
        // Giving up a reader must not give up the clipboard: the next round reads the same text
        // without another own().
        EXPECT_TRUE(server->held().owner);
    }
}

TEST_F(XSelectionServerTest, TheEndHandsTheTextToTheClipboardManager) {
    const QByteArray text = tableText(3 * 1024 * 1024);
    // Set up before the server ends, so that CLIPBOARD_MANAGER has an owner to ask.
    test::TestClipboardManager manager(display_);
    auto server = startServer();
    ASSERT_TRUE(server);
    ASSERT_TRUE(server->own(text));
    // The checks below do not wait, so the destructor has to return only after the manager has
    // read the text and answered. The manager reads through xclip, so the server must still serve
    // requests while it ends.
    server.reset();
    EXPECT_TRUE(manager.asked());
    EXPECT_EQ(manager.saved(), text);
}

TEST_F(XSelectionServerTest, TheEndWithoutAManagerOrAfterAnotherOwnerAsksNoManager) {
    auto server = startServer();
    ASSERT_TRUE(server);
    ASSERT_TRUE(server->own(tableText(1000)));
    server.reset(); // no manager runs: ends at once
    test::TestClipboardManager manager(display_);
    server = startServer();
    ASSERT_TRUE(server->own(tableText(1000)));
    {
        const test::XclipOwner other(display_.name(), "copied elsewhere");
        // Without this wait the server could end still believing it owns the clipboard, and would
        // then ask the manager.
        ASSERT_TRUE(heldBecomes(*server, [](const auto& held) { return !held.owner; }));
        // Inside the block, so that the other owner still holds the clipboard while the server
        // ends.
        server.reset();
    }
    EXPECT_FALSE(manager.asked());
}

#endif

} // namespace
} // namespace quorvane

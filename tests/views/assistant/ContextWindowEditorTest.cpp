/*
 * Checks how a context window size is read from text and how the editor stores it as an override
 * for the selected model. The parser is tested on its own with a table of strings. The fixture
 * then joins a real editor and assistant state to a local HTTP server that answers as Ollama, with
 * test settings that record the overrides. Most checks need discovery to run first, because an
 * override is stored under a provider and model; without one the editor falls back to 4,096.
 */
#include "views/assistant/ContextWindowEditor.h"

#include "ModelEmulator.h"
#include "ai/AIAssistantState.h"
#include "ai/AssistantSettings.h"
#include "model/Formatting.h"
#include "support/AssistantTestSettings.h"
#include "support/Eventually.h"
#include "support/LocalHttpServer.h"
#include "support/ScreenTestSupport.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace quorvane;
using namespace Qt::StringLiterals;
using namespace quorvane::test;

namespace {

// Separators, signs and letters are dropped rather than interpreted, so "32k" reads as 32, not
// 32000, and "-12" as 12. A numeric character that is not an ASCII digit is not dropped: it makes
// the whole text unreadable, so "4½" gives no value instead of 4. The largest 64-bit value still
// reads, and one more gives no value rather than wrapping.
TEST(ContextLengthText, KeepsNumericCharactersAndReadsAsciiDigitsOnly) {
    const struct {
        QString text;
        std::optional<std::int64_t> value;
    } cases[] = {
        {u"32768"_s, 32768},
        {u"128,000"_s, 128000},
        {u"128 000"_s, 128000},
        {u"32k"_s, 32},
        {u"-12"_s, 12},
        {u""_s, std::nullopt},
        {u"tokens"_s, std::nullopt},
        {u"0"_s, 0},
        {u"9223372036854775807"_s, std::numeric_limits<std::int64_t>::max()},
        {u"9223372036854775808"_s, std::nullopt},
        {u"12345678901234567890"_s, std::nullopt},
        {QString::fromUtf8("\u0663\u0662"), std::nullopt},  // Arabic-Indic digits
        {QString::fromUtf8("4\u00BD"), std::nullopt},       // a fraction is numeric, not readable
        {QString::fromUtf8("\U0001D7D9"), std::nullopt},    // a mathematical digit outside the BMP
        {QString::fromUtf8("3\u4E07"), std::nullopt},       // an ideographic numeral is kept, not readable
        {QString::fromUtf8("12\u0301"), std::nullopt},      // a digit with a mark is one character
        {QString::fromUtf8("1\uFE0F\u20E3"), std::nullopt}, // a keycap
        {QString::fromUtf8("\u00B2"), std::nullopt},        // a superscript
        {QString::fromUtf8("\u2167"), std::nullopt},        // a Roman numeral
        {QString::fromUtf8("8 \u2009k"), 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseContextLengthText(c.text), c.value) << c.text.toStdString();
}

using Settings = test::AssistantTestSettings;

// Member order matters: destruction runs backwards, so the editor goes before the assistant it
// refers to, and the assistant before the settings it points to and the server it calls.
class ContextWindowEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.setHandler([this](const RecordedRequest& r) {
            return emulator::reply(emulator::Protocol::ollama, emulatorSettings, r);
        });
        // The server must be listening before its URL is handed to the assistant below. A failure
        // here ends SetUp, and GoogleTest then skips the test body.
        ASSERT_TRUE(server.listen());
        assistant = std::make_unique<AIAssistantState>(
            std::make_unique<QSettings>(dir.filePath(QStringLiteral("d.ini")), QSettings::IniFormat));
        assistant->setSettings(&settings);
        assistant->setLocalEndpoints({server.url(), server.url()});
        editor = std::make_unique<ContextWindowEditor>(*assistant);
        editor->show();
        field = editor->findChild<QLineEdit*>(QStringLiteral("contextField"));
    }

    // Waits for discovery, picks a model and then polls the field, whose text may change only
    // after the event loop has run. Reaching 131,072 shows that the discovered size has replaced
    // the 4,096 fallback.
    void discover() {
        QSignalSpy finished(assistant.get(), &AIAssistantState::discoveryFinished);
        assistant->refreshProviders();
        ASSERT_TRUE(finished.wait(10000));
        assistant->setSelectedModelName(QStringLiteral("llama3.2:latest"));
        EXPECT_EVENTUALLY_EQ(field->text(), QStringLiteral("131,072"));
    }

    QString badge() const { return editor->findChild<QLabel*>(QStringLiteral("contextBadge"))->text(); }
    // isVisibleTo asks whether the button would show if the editor did, so the answer does not
    // depend on the state of the window. The lookup has no name and relies on the reset button
    // being the push button found first.
    bool resetShown() const { return editor->findChild<QPushButton*>()->isVisibleTo(editor.get()); }
    // Sends the event straight to the field, so the test needs no active window and no second
    // widget to take the focus. The handler has run by the time this returns.
    void leaveField() {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &out);
    }
    // Selecting everything first makes the first key replace the old number instead of adding to
    // it. Real key events count as user edits, which setText would not.
    void type(const QString& text) {
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // The number reads grouped, as every count does.
    test::ScopedLocale english{QLocale(QLocale::English, QLocale::UnitedStates)};
    QTemporaryDir dir;
    emulator::Settings emulatorSettings{1, {}};
    LocalHttpServer server;
    Settings settings;
    std::unique_ptr<AIAssistantState> assistant;
    std::unique_ptr<ContextWindowEditor> editor;
    // Owned by the editor, so it must be looked up again whenever the editor is replaced.
    QLineEdit* field = nullptr;
};

TEST_F(ContextWindowEditorTest, TypedNumberBecomesTheOverrideAndResetRemovesIt) {
    discover();
    EXPECT_EQ(badge(), QStringLiteral("Auto"));
    EXPECT_FALSE(resetShown());

    type(QStringLiteral("32,768"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(settings.overrides.value(QStringLiteral("ollama|llama3.2:latest")), 32768);
    EXPECT_EQ(badge(), QStringLiteral("Custom"));
    EXPECT_TRUE(resetShown());
    EXPECT_EVENTUALLY_EQ(field->text(), QStringLiteral("32,768"));

    // Leaving the field after typing commits; text without a readable number removes.
    type(QStringLiteral("lots"));
    leaveField();
    EXPECT_TRUE(settings.overrides.isEmpty());
    EXPECT_EQ(badge(), QStringLiteral("Auto"));
    EXPECT_EVENTUALLY_EQ(field->text(), QStringLiteral("131,072"));

    type(QStringLiteral("8000"));
    leaveField();
    EXPECT_EQ(settings.overrides.value(QStringLiteral("ollama|llama3.2:latest")), 8000);
    editor->findChild<QPushButton*>()->click();
    EXPECT_TRUE(settings.overrides.isEmpty());
    EXPECT_EQ(badge(), QStringLiteral("Auto"));
    EXPECT_FALSE(resetShown());
    EXPECT_EVENTUALLY_EQ(field->text(), QStringLiteral("131,072"));
}

// Focus enters and leaves with no key pressed. If leaving alone committed, the 131,072 on display
// would be stored as an override and the badge would no longer read "Auto".
TEST_F(ContextWindowEditorTest, LeavingTheFieldUntouchedStoresNothing) {
    discover();
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(field, &in);
    leaveField();
    EXPECT_TRUE(settings.overrides.isEmpty());
    EXPECT_EQ(badge(), QStringLiteral("Auto"));
}

TEST_F(ContextWindowEditorTest, WithoutAModelNothingIsStored) {
    EXPECT_EQ(field->text(), QStringLiteral("4,096"));
    type(QStringLiteral("5000"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(settings.overrides.isEmpty());
    EXPECT_EQ(field->text(), QStringLiteral("4,096"));
    // Nothing said it: the 4,096 tokens assumed are a guess.
    EXPECT_EQ(badge(), QStringLiteral("Guess"));
}

// A window of a million tokens and more, typed at the desktop's font sizes,
// shows whole: the cursor goes from the number's first character to past its
// last without the text scrolling under it.
TEST_F(ContextWindowEditorTest, AWindowOfMillionsShowsWholeAtEveryFontSize) {
    const QFont systemFont = QApplication::font();
    // The application font is shared by the whole process, so it is put back even when an
    // assertion ends the test early.
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(systemFont); });
    for (const double points : {9.0, 11.0, 13.0}) {
        QFont font = systemFont;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        // The font is set before the editor is built, so the editor is laid out at that size from
        // the start.
        editor = std::make_unique<ContextWindowEditor>(*assistant);
        editor->show();
        field = editor->findChild<QLineEdit*>(QStringLiteral("contextField"));
        // Once is enough, since the assistant and its selected model outlive each editor. It has
        // to follow the lookup above because it reads the new field.
        if (points == 9.0) discover();
        for (const QString& typed : {u"1048576"_s, u"10000000"_s}) {
            type(typed);
            QTest::keyClick(field, Qt::Key_Return);
            EXPECT_EVENTUALLY_EQ(field->text(), formatDecimal(typed.toLongLong()));
            // The field scrolls its text as it paints.
            QTest::keyClick(field, Qt::Key_Home);
            field->repaint();
            const int first = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
            QTest::keyClick(field, Qt::Key_End);
            field->repaint();
            const int past = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
            // Scrolling shortens the distance between the two cursor positions: a text 60 px wide
            // that scrolled by 10 would give only 50. A distance of at least the text's full width
            // therefore means that nothing moved.
            EXPECT_GE(past - first, field->fontMetrics().horizontalAdvance(field->text()))
                << points << " pt: " << field->text().toStdString() << " scrolled in a field of "
                << field->width() << " px";
        }
        // The arrow calls the editor's own reset, which removes the override; a dot would destroy
        // the editor instead. Without it the next font size would start from the 10,000,000 typed
        // last.
        editor->reset();
    }
}

} // namespace

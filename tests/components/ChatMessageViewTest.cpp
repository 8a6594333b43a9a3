/*
 * Drives the chat message widgets and reads sender, text and progress back through the object
 * names of child widgets, so those names are part of what the views must keep. Markdown text
 * starts out plain and turns into styled rich text later, which is why those checks wait with the
 * EXPECT_EVENTUALLY macros. A link click travels from linkActivated through a confirmation box to
 * QDesktopServices, where a handler object records the address in place of a browser.
 */
#include "components/ChatMessageViews.h"
#include "support/Eventually.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Relies on a child label named chatSender being there, because the search result is dereferenced
// directly.
QString senderOf(const QWidget& view) {
    return view.findChild<QLabel*>(QStringLiteral("chatSender"))->text();
}

TEST(ChatMessageView, HeaderAndBubbleFollowTheSender) {
    ChatMessageView user(MessageSender::user, QStringLiteral("**not styled**"), false,
                         QStringLiteral("llama3"));
    EXPECT_EQ(senderOf(user), QStringLiteral("You"));
    EXPECT_EQ(user.findChild<QLabel*>(QStringLiteral("chatBrain")), nullptr);
    EXPECT_EQ(user.findChild<MarkdownTextView*>(), nullptr);
    EXPECT_EQ(user.findChild<QLabel*>(QStringLiteral("chatText"))->text(), QStringLiteral("**not styled**"));

    ChatMessageView system(MessageSender::system, QStringLiteral("note"), false, QStringLiteral("llama3"));
    EXPECT_EQ(senderOf(system), QStringLiteral("llama3"));
    EXPECT_EQ(system.findChild<QLabel*>(QStringLiteral("chatBrain")), nullptr);

    // With an empty model label an assistant message falls back to "AI"; setModelLabel then
    // replaces that text in the same view.
    ChatMessageView answer(MessageSender::assistant, QStringLiteral("**b**"), false, QString());
    EXPECT_EQ(senderOf(answer), QStringLiteral("AI"));
    EXPECT_NE(answer.findChild<QLabel*>(QStringLiteral("chatBrain")), nullptr);
    EXPECT_EQ(answer.findChild<QWidget*>(QStringLiteral("chatProgress")), nullptr);
    answer.setModelLabel(QStringLiteral("mistral"));
    EXPECT_EQ(senderOf(answer), QStringLiteral("mistral"));

    // Passing true as the third argument adds the progress widget that the finished answer above
    // lacks.
    ChatMessageView writing(MessageSender::assistant, QString(), true);
    EXPECT_NE(writing.findChild<QWidget*>(QStringLiteral("chatProgress")), nullptr);
}

TEST(MarkdownTextView, ShowsPlainTextFirstThenStyles) {
    MarkdownTextView view(QStringLiteral("## Title\n**bold**"));
    EXPECT_EQ(view.textFormat(), Qt::PlainText);
    EXPECT_EQ(view.text(), QStringLiteral("## Title\n**bold**"));
    EXPECT_EVENTUALLY(view.isRendered());
    EXPECT_EQ(view.textFormat(), Qt::RichText);
    EXPECT_TRUE(view.text().contains(QStringLiteral("<b>bold</b>")));
    EXPECT_TRUE(view.text().contains(QStringLiteral("## Title")));

    // A low surrogate with no high one before it is invalid UTF-16, so no styles can be worked out
    // and the view must go back from rich to plain text with the source unchanged.
    view.setContent(QString(QChar(0xDC00)) + QStringLiteral("*x*"));
    EXPECT_EVENTUALLY_EQ(view.textFormat(), Qt::PlainText);
    EXPECT_EQ(view.text(), QString(QChar(0xDC00)) + QStringLiteral("*x*"));
}

// Receives what the view hands to the desktop instead of a browser.
class UrlSink : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Called by name through the string "open" given to setUrlHandler, so the slot's name and its
    // QUrl parameter must stay as they are.
    void open(const QUrl& url) { opened.append(url); }
};

TEST(MarkdownTextView, LinkOpensOnlyAfterConfirmingTheFullAddress) {
    UrlSink sink;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &sink, "open");
    MarkdownTextView view(QStringLiteral("[docs](https://example.com/a?b=1)"));
    view.show();
    EXPECT_EVENTUALLY(view.isRendered());

    // Plays one whole round: click the link, wait for the box, check the address it shows, press
    // the button. The last wait matters because the second round searches by the same object name
    // and would otherwise find the first box again.
    const auto answer = [&](QMessageBox::StandardButton button) {
        emit view.linkActivated(QStringLiteral("https://example.com/a?b=1"));
        QMessageBox* box = nullptr;
        EXPECT_EVENTUALLY((box = view.findChild<QMessageBox*>(QStringLiteral("openLinkConfirmation"))) !=
                          nullptr);
        EXPECT_EQ(box->informativeText(), QStringLiteral("https://example.com/a?b=1"));
        box->button(button)->click();
        EXPECT_EVENTUALLY(view.findChild<QMessageBox*>(QStringLiteral("openLinkConfirmation")) == nullptr);
    };
    answer(QMessageBox::Cancel);
    EXPECT_TRUE(sink.opened.isEmpty());
    answer(QMessageBox::Open);
    ASSERT_EQ(sink.opened.size(), 1);
    EXPECT_EQ(sink.opened.front(), QUrl(QStringLiteral("https://example.com/a?b=1")));

    // A file address must not even raise the question. Events are processed first so that a box
    // opened with a delay would be seen.
    emit view.linkActivated(QStringLiteral("file:///etc/passwd"));
    QApplication::processEvents();
    EXPECT_EQ(view.findChild<QMessageBox*>(QStringLiteral("openLinkConfirmation")), nullptr);
    // The handler is registered for the whole process, while sink lives only in this test.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

TEST(StreamingMessageView, ThinkingUntilTheFirstPiece) {
    StreamingMessageView view;
    auto* text = view.findChild<QLabel*>(QStringLiteral("chatText"));
    EXPECT_EQ(senderOf(view), QStringLiteral("AI"));
    EXPECT_NE(view.findChild<QWidget*>(QStringLiteral("chatProgress")), nullptr);
    EXPECT_EQ(text->text(), QStringLiteral("Thinking..."));
    // Taken before the first piece arrives, to prove later that the waiting text and real content
    // differ in colour.
    const QColor thinking = text->palette().color(QPalette::WindowText);
    view.setContent(QStringLiteral("**partial"));
    EXPECT_EQ(text->text(), QStringLiteral("**partial"));
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_NE(text->palette().color(QPalette::WindowText), thinking);
}

} // namespace

#include "ChatMessageViewTest.moc"

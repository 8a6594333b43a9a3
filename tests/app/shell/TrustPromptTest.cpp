// Both certificate prompts, the first meeting and the changed certificate, at
// the font sizes desktops set and with a short and a long host name: every
// text shows whole and nothing lies over anything, above all every byte of
// every fingerprint the user is asked to compare; and copying a fingerprint
// gives it as `openssl x509 -fingerprint -sha256` prints it.

#include "app/shell/SSLTrustPrompt.h"
#include "model/ServerConnection.h"
#include "support/SystemFont.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The prompt's side of a connection that met a certificate: a long host name
// is one no server on this machine answers to.
struct AskingConnection : ServerConnection {
    void ask(const QString& host, const ServerCertificate& certificate, std::optional<QByteArray> replaced) {
        setTrustPrompt(true, host, certificate, std::move(replaced));
    }
    void startDisconnect() override {}
    void cancelPendingTrust() override {
        ++cancelled;
        setTrustPrompt(false, std::nullopt);
    }
    void trustPendingHostAndRetry() override { setTrustPrompt(false, std::nullopt); }
    int cancelled = 0;
};

struct PromptCase {
    bool changed;
    int points;
    const char* host;
};

std::vector<PromptCase> promptCases() {
    std::vector<PromptCase> cases;
    for (const bool changed : {false, true})
        for (const int points : {9, 11, 13})
            for (const char* host :
                 {"fms.example.com", "fms-production-01.headquarters.example-corporation.internal"})
                cases.push_back({changed, points, host});
    return cases;
}

std::string promptCaseName(const ::testing::TestParamInfo<PromptCase>& info) {
    return std::string(info.param.changed ? "changed_" : "untrusted_") + std::to_string(info.param.points) +
           (QByteArray(info.param.host).size() > 20 ? "_long_host" : "_short_host");
}

// As openssl prints it: upper-case hex pairs joined by colons.
QString opensslForm(const QByteArray& sha256) {
    return QString::fromLatin1(sha256.toHex(':').toUpper());
}

QRect rectIn(const QWidget* widget, const QWidget* top) {
    return {widget->mapTo(top, QPoint()), widget->size()};
}

// What the user reads and clicks: texts, the symbol and the buttons.
QList<QWidget*> shownParts(QWidget& prompt) {
    QList<QWidget*> parts;
    for (QWidget* widget : prompt.findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(widget);
            label && (!label->text().isEmpty() || !label->pixmap().isNull()))
            parts << widget;
        else if (qobject_cast<QAbstractButton*>(widget))
            parts << widget;
    }
    return parts;
}

// With QUORVANE_TEST_SHOTS set to a folder, the prompt is saved there as
// NAME.png, to be looked at (e.g. under Xvfb with the xcb platform).
void saveShot(QWidget& widget, const std::string& name) {
    const QString folder = qEnvironmentVariable("QUORVANE_TEST_SHOTS");
    if (folder.isEmpty()) return;
    QTest::qWait(50); // let the window system draw it once
    EXPECT_TRUE(widget.grab().save(folder + u'/' + QString::fromStdString(name) + QStringLiteral(".png")));
}

struct TrustPromptTest : ::testing::TestWithParam<PromptCase> {};

TEST_P(TrustPromptTest, ShowsEveryFingerprintWholeAndCopiesItAsOpensslPrintsIt) {
    const PromptCase& c = GetParam();
    const QByteArray trusted =
        QCryptographicHash::hash("the certificate trusted before", QCryptographicHash::Sha256);
    ServerCertificate certificate;
    certificate.host = QString::fromLatin1(c.host);
    certificate.port = 16000;
    certificate.subject = certificate.host;
    certificate.issuer = certificate.host;
    certificate.effective = QDateTime(QDate(2026, 1, 5), QTime(9, 30));
    certificate.expiry = QDateTime(QDate(2027, 1, 5), QTime(9, 30));
    certificate.sha256 =
        QCryptographicHash::hash("the certificate presented now", QCryptographicHash::Sha256);
    AskingConnection connection;
    connection.ask(certificate.host, certificate, c.changed ? std::optional(trusted) : std::nullopt);

    SystemFontScope font(c.points);
    SSLTrustPrompt prompt(connection);
    prompt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prompt));
    // As the window system shows it, once its layout requests are handled.
    for (int turn = 0; turn < 5; ++turn)
        QCoreApplication::processEvents();

    saveShot(prompt, promptCaseName({GetParam(), 0}));
    const QList<QWidget*> parts = shownParts(prompt);
    for (QWidget* part : parts) {
        const auto* label = qobject_cast<QLabel*>(part);
        SCOPED_TRACE(part->objectName().toStdString() + " " + (label ? label->text().toStdString() : ""));
        const QRect rect = rectIn(part, &prompt);
        // Inside the prompt and not cut by any box around it.
        EXPECT_TRUE(prompt.rect().contains(rect));
        for (QWidget* box = part->parentWidget(); box != &prompt; box = box->parentWidget())
            EXPECT_TRUE(rectIn(box, &prompt).contains(rect)) << box->objectName().toStdString();
        // As large as its text needs.
        if (part->hasHeightForWidth()) {
            EXPECT_GE(part->height(), part->heightForWidth(part->width()));
        } else {
            EXPECT_GE(part->width(), part->sizeHint().width());
        }
        // Nothing drawn over it.
        for (QWidget* other : parts) {
            if (other != part) {
                EXPECT_FALSE(rect.intersects(rectIn(other, &prompt)))
                    << other->objectName().toStdString() << " lies over it";
            }
        }
        // The host's longest part between hyphens fits its line whole.
        if (label && label->text().startsWith(QStringLiteral("fms-"))) {
            EXPECT_LE(
                label->fontMetrics().horizontalAdvance(QStringLiteral("production-01.headquarters.example-")),
                label->contentsRect().width());
        }
    }

    // Every fingerprint: all 32 pairs, in whole groups of four, every line
    // within the label's width and all lines within its height.
    const QList<std::pair<QString, QByteArray>> fingerprints =
        c.changed
            ? QList<std::pair<QString, QByteArray>>{{QStringLiteral("trustedFingerprint"), trusted},
                                                    {QStringLiteral("newFingerprint"), certificate.sha256}}
            : QList<std::pair<QString, QByteArray>>{{QStringLiteral("trustFingerprint"), certificate.sha256}};
    static const QRegularExpression wholeGroups(
        QStringLiteral("^[0-9A-F]{2}(:[0-9A-F]{2}){3}( [0-9A-F]{2}(:[0-9A-F]{2}){3})*$"));
    QList<qsizetype> lineCounts;
    for (const auto& [name, sha256] : fingerprints) {
        SCOPED_TRACE(name.toStdString());
        auto* digits = prompt.findChild<QLabel*>(name + QStringLiteral("Digits"));
        ASSERT_NE(digits, nullptr);
        ASSERT_TRUE(parts.contains(digits));
        const QStringList lines = digits->text().split(u'\n');
        lineCounts << lines.size();
        EXPECT_EQ(lines.join(u' ').replace(u' ', u':'), opensslForm(sha256));
        for (const QString& line : lines) {
            EXPECT_TRUE(wholeGroups.match(line).hasMatch()) << line.toStdString();
            EXPECT_LE(digits->fontMetrics().horizontalAdvance(line), digits->contentsRect().width())
                << line.toStdString();
        }
        // As large as the label's own layout of those lines needs.
        const QSize needed = digits->QLabel::sizeHint();
        EXPECT_GE(digits->width(), needed.width());
        EXPECT_GE(digits->height(), needed.height());

        // The copy button copies the whole fingerprint.
        auto* copy = prompt.findChild<QPushButton*>(name + QStringLiteral("Copy"));
        ASSERT_NE(copy, nullptr);
        ASSERT_TRUE(parts.contains(copy));
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(copy, Qt::LeftButton);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), opensslForm(sha256));

        // So does selecting it all with the mouse and copying with the keys.
        QGuiApplication::clipboard()->clear();
        // (Not at 0,0: QTest reads a null point as the centre.)
        const QRect inside = digits->contentsRect().adjusted(1, 1, -1, -1);
        QTest::mousePress(digits, Qt::LeftButton, {}, inside.topLeft());
        QTest::mouseMove(digits, inside.center());
        QTest::mouseMove(digits, inside.bottomRight());
        QTest::mouseRelease(digits, Qt::LeftButton, {}, inside.bottomRight());
        ASSERT_TRUE(digits->hasSelectedText());
        QTest::keySequence(digits, QKeySequence::Copy);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), opensslForm(sha256));
    }
    // Side by side, line for line.
    if (c.changed) {
        EXPECT_EQ(lineCounts.front(), lineCounts.back());
    }

    // With the focus on a copy button, Return still cancels.
    auto* copy = prompt.findChild<QPushButton*>(fingerprints.front().first + QStringLiteral("Copy"));
    QTest::mouseClick(copy, Qt::LeftButton);
    QTest::keyClick(copy, Qt::Key_Return);
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_EQ(connection.cancelled, 1);
}

INSTANTIATE_TEST_SUITE_P(TrustPrompts, TrustPromptTest, ::testing::ValuesIn(promptCases()), promptCaseName);

} // namespace
} // namespace quorvane

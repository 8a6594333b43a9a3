// The threshold popover's controls driven by keyboard and mouse: typed text is
// applied only when it is a whole number inside the stepper's range, and any
// other text stays as typed, marked invalid, never turned into another number.
// Stored values outside a control's range are shown and used at the nearest
// bound, and the popover says so.

#include "views/correlation/ThresholdPanel.h"

#include "components/OutsideText.h"
#include "support/BlockedSettings.h"
#include "support/Eventually.h"
#include "support/ScreenTestSupport.h"
#include "views/correlation/LogCorrelationController.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// A panel over settings read from a file that holds `storedThresholds`.
class ThresholdPanelTest : public ::testing::Test {
protected:
    void open(const QByteArray& storedThresholds = {}, QString file = {}) {
        if (file.isEmpty()) file = dir.filePath(QStringLiteral("s%1.ini").arg(++files));
        if (!storedThresholds.isEmpty()) {
            QSettings stored(file, QSettings::IniFormat);
            stored.setValue(SettingsState::kThresholdsKey, storedThresholds);
        }
        panel.reset();
        controller.reset();
        ::testing::internal::CaptureStdout(); // the settings report a stored value they change
        settings = std::make_unique<SettingsState>(std::make_unique<QSettings>(file, QSettings::IniFormat));
        ::testing::internal::GetCapturedStdout();
        state = std::make_unique<AppState>(store);
        controller = std::make_unique<LogCorrelationController>(*state, *settings);
        panel = std::make_unique<ThresholdPanel>(*controller);
        panel->show();
        panel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    }

    QSpinBox* stepper(const QString& label) const { return panel->findChild<QSpinBox*>(label); }
    static QLineEdit* editor(QSpinBox* spin) { return spin->findChild<QLineEdit*>(); }
    QLabel* invalidNote(const QString& label) const {
        return panel->findChild<QLabel*>(label + QStringLiteral(" invalid"));
    }
    QLabel* clampedNote() const { return panel->findChild<QLabel*>(QStringLiteral("clamped thresholds")); }

    // Clicks into the stepper's text, clears it and types `text`.
    void type(QSpinBox* spin, const QString& text) {
        QTest::mouseClick(editor(spin), Qt::LeftButton);
        EXPECT_EVENTUALLY(spin->hasFocus());
        QTest::keyClick(editor(spin), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor(spin), Qt::Key_Backspace);
        QTest::keyClicks(editor(spin), text);
    }

    QTemporaryDir dir;
    int files = 0;
    DataStore store{builtinLogParsers()};
    std::unique_ptr<SettingsState> settings;
    std::unique_ptr<AppState> state;
    std::unique_ptr<LogCorrelationController> controller;
    std::unique_ptr<ThresholdPanel> panel;
};

TEST_F(ThresholdPanelTest, TypedTextIsAppliedOnlyWhenItIsAWholeNumberInRange) {
    const QString label = QStringLiteral("Mass disconnect min"); // 2 to 100, 10 by default
    struct Case {
        const char* typed;
        std::optional<std::int64_t> applied; // none: shown as invalid, the value stays 10
    };
    const Case cases[] = {
        {"-5", std::nullopt},
        {"7.5", std::nullopt},
        {"1e3", std::nullopt},
        {"999999999999", std::nullopt},
        {"abc", std::nullopt},
        {"1", std::nullopt},
        {"101", std::nullopt},
        {"", std::nullopt},
        {"75", 75},
        {"2", 2},
        {"100", 100},
        {" 42 ", 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        QSpinBox* spin = stepper(label);
        ASSERT_TRUE(spin);
        type(spin, QString::fromUtf8(c.typed));
        QTest::keyClick(editor(spin), Qt::Key_Return);
        const bool valid = c.applied.has_value();
        EXPECT_EQ(settings->thresholds().massDisconnectMinCount, c.applied.value_or(10));
        EXPECT_EQ(invalidNote(label)->isVisible(), !valid);
        if (!valid) {
            EXPECT_EQ(editor(spin)->text(), QString::fromUtf8(c.typed)) << "Return keeps the typed text";
            // Leaving the field keeps it too, and still applies nothing.
            QTest::mouseClick(editor(stepper(QStringLiteral("Remote calls min avg"))), Qt::LeftButton);
            EXPECT_EVENTUALLY(!spin->hasFocus());
            EXPECT_EQ(editor(spin)->text(), QString::fromUtf8(c.typed));
            EXPECT_TRUE(invalidNote(label)->isVisible());
            EXPECT_EQ(settings->thresholds().massDisconnectMinCount, 10);
            EXPECT_EQ(invalidNote(label)->text(), QStringLiteral("Enter a whole number from 2 to 100."));
        }
    }
}

// A threshold that cannot be saved (a file stands where the settings folder
// must be) is in use all the same, and the popover says it is not kept.
TEST_F(ThresholdPanelTest, AThresholdThatCannotBeSavedIsInUseAndSaysSo) {
    const QString blocker = dir.filePath(QStringLiteral("not-a-folder"));
    const QString file = test::settingsPathBlockedAt(blocker, QStringLiteral("s.ini"));
    ASSERT_FALSE(file.isEmpty());
    open({}, file);
    auto* error = panel->saveErrorLabel();
    ASSERT_NE(error, nullptr);
    EXPECT_FALSE(error->isVisible());
    QSpinBox* spin = stepper(QStringLiteral("Mass disconnect min"));
    type(spin, QStringLiteral("75"));
    QTest::keyClick(editor(spin), Qt::Key_Return);
    EXPECT_EQ(settings->thresholds().massDisconnectMinCount, 75);
    EXPECT_EVENTUALLY(error->isVisible());
    EXPECT_EQ(withoutBreakOpportunities(error->text()),
              QStringLiteral("The thresholds are in use until you quit, but could not be saved: %1 cannot be "
                             "made: %2 is a file, not a folder.")
                  .arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(blocker)));
    EXPECT_EQ(spin->value(), 75);
}

TEST_F(ThresholdPanelTest, AnInvalidTextGivesWayToTheArrowsAndToReset) {
    open();
    const QString label = QStringLiteral("Min errors per 5 min"); // 1 to 50, 3 by default
    QSpinBox* spin = stepper(label);
    type(spin, QStringLiteral("7.5"));
    EXPECT_TRUE(invalidNote(label)->isVisible());
    QTest::keyClick(editor(spin), Qt::Key_Up); // steps from the value in use
    EXPECT_EQ(settings->thresholds().scriptErrorMinCount, 4);
    EXPECT_EQ(editor(spin)->text(), QStringLiteral("4"));
    EXPECT_FALSE(invalidNote(label)->isVisible());

    type(spin, QStringLiteral("x"));
    QTest::mouseClick(panel->resetButton(), Qt::LeftButton);
    EXPECT_EQ(editor(spin)->text(), QStringLiteral("3"));
    EXPECT_FALSE(invalidNote(label)->isVisible());
}

TEST_F(ThresholdPanelTest, StoredValuesOutsideTheRangeAreShownAndUsedAtTheNearestBound) {
    struct Case {
        const char* stored;
        const char* control;
        const char* shown; // the stepper's text or the slider's value text
        const char* note;  // "" when no note is shown
    };
    const Case cases[] = {
        {R"({"remoteCallsMin":-5})", "Remote calls min avg", "1",
         "Stored values outside their range are used at the nearest bound: Remote calls min avg -5 \u2192 "
         "1."},
        {R"({"massDisconnectMinCount":1000})", "Mass disconnect min", "100",
         "Stored values outside their range are used at the nearest bound: Mass disconnect min 1000 \u2192 "
         "100."},
        {R"({"statsSigma":9,"scriptErrorMinCount":0})", "Sigma multiplier", "5.0\u03c3",
         "Stored values outside their range are used at the nearest bound: Min errors per 5 min 0 \u2192 1; "
         "Sigma multiplier 9.0\u03c3 \u2192 5.0\u03c3."},
        {R"({"remoteCallsMin":50})", "Remote calls min avg", "50", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        open(QByteArray(c.stored));
        const QString control = QString::fromUtf8(c.control);
        if (QSpinBox* spin = stepper(control)) {
            EXPECT_EQ(editor(spin)->text(), QString::fromUtf8(c.shown));
            EXPECT_EQ(spin->value(), editor(spin)->text().toInt());
        } else {
            auto* slider = panel->findChild<QSlider*>(control);
            ASSERT_TRUE(slider);
            EXPECT_EQ(slider->value(), slider->maximum());
            QStringList texts;
            for (QLabel* l : panel->findChildren<QLabel*>())
                texts << l->text();
            EXPECT_TRUE(texts.contains(QString::fromUtf8(c.shown)));
        }
        const bool noted = std::string(c.note) != "";
        EXPECT_EQ(clampedNote()->isVisible(), noted);
        if (noted) {
            EXPECT_EQ(clampedNote()->text(), QString::fromUtf8(c.note));
        }
    }
    // The rules get the value shown.
    open(QByteArray(R"({"remoteCallsMin":-5})"));
    EXPECT_EQ(controller->thresholds().remoteCallsMin, 1);
    // Any stored edit writes values in range: the note goes.
    QTest::keyClick(editor(stepper(QStringLiteral("Remote calls min avg"))), Qt::Key_Up);
    EXPECT_EQ(settings->thresholds().remoteCallsMin, 2);
    EXPECT_FALSE(clampedNote()->isVisible());
}

// A translator that gives one text a longer translation, as German does.
class LongCaption : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return QLatin1String(source) == QLatin1String("Adjust sensitivity per log type, then re-analyze.")
                   ? QStringLiteral("Empfindlichkeit je Protokolltyp anpassen, dann erneut analysieren.")
                   : QString();
    }
    bool isEmpty() const override { return false; }
};

// A caption wider than the 420-point panel wraps onto a second line and
// keeps every letter.
TEST_F(ThresholdPanelTest, LongCaptionWrapsInsteadOfLosingLetters) {
    LongCaption german;
    QCoreApplication::installTranslator(&german);
    open();
    QCoreApplication::removeTranslator(&german);
    auto* caption = panel->findChild<QLabel*>(QStringLiteral("threshold caption"));
    ASSERT_TRUE(caption);
    const QString text = QStringLiteral("Empfindlichkeit je Protokolltyp anpassen, dann erneut analysieren.");
    EXPECT_EQ(caption->text(), text);
    EXPECT_EQ(caption->toolTip(), QString()); // nothing elided
    const QFontMetrics metrics(caption->font());
    const QRect needed =
        metrics.boundingRect(QRect(0, 0, caption->contentsRect().width(), 10000), Qt::TextWordWrap, text);
    EXPECT_LE(needed.width(), caption->contentsRect().width());
    EXPECT_GE(caption->contentsRect().height(), needed.height());
    EXPECT_GT(needed.height(), metrics.height()); // it does take two lines
    EXPECT_LE(caption->geometry().right(), panel->contentsRect().right());
}

} // namespace

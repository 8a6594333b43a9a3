// Every text the interface draws reads at 4.5:1 or better and is at least
// 9 pt, in the light and in the dark appearance: the palette's secondary and
// tertiary text, named colours used as text, chart labels, badges and the
// text styles.

#include "components/cards/Badge.h"
#include "components/charts/ChartColors.h"
#include "components/charts/ChartPaint.h"
#include "components/style/Palette.h"
#include "components/style/TextStyles.h"
#include "components/table/TableStyle.h"

#include <QFontInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace quorvane;

namespace {

// The factory hands ownership of the style to the caller, hence the unique_ptr. The palette is
// returned by value and outlives the style.
QPalette lightPalette() {
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

// A dark desktop theme: near-black window, a slightly lighter base.
QPalette darkPalette() {
    // Roles not set below keep the values of the default palette. Setting a role without naming a
    // group covers the active, inactive and disabled groups alike.
    QPalette p;
    p.setColor(QPalette::Window, QColor(0x1E, 0x1E, 0x1E));
    p.setColor(QPalette::WindowText, QColor(0xF5, 0xF5, 0xF7));
    p.setColor(QPalette::Base, QColor(0x28, 0x28, 0x2A));
    p.setColor(QPalette::Text, QColor(0xF5, 0xF5, 0xF7));
    p.setColor(QPalette::Button, QColor(0x32, 0x32, 0x34));
    p.setColor(QPalette::ButtonText, QColor(0xF5, 0xF5, 0xF7));
    return p;
}

struct Appearance {
    const char* name;
    // A function instead of a finished palette: the palette is built when a test's fixture is
    // constructed, not when the parameter list is put together.
    QPalette (*palette)();
};

class ReadableText : public ::testing::TestWithParam<Appearance> {
protected:
    // Declared first because members are initialised in order of declaration, and `window` and
    // `base` both read from it.
    QPalette palette = GetParam().palette();
    QColor window = palette.color(QPalette::Window);
    QColor base = palette.color(QPalette::Base);
};

TEST_P(ReadableText, SecondaryAndTertiaryTextReadOnWindowAndBase) {
    // Confirms that each palette really is of the appearance it is named after, since the other
    // checks would otherwise cover one appearance twice. The name is wrapped in a std::string
    // because comparing two char pointers would compare addresses.
    EXPECT_EQ(isDarkPalette(palette), std::string(GetParam().name) == "dark");
    for (const QColor& text :
         {secondaryColor(palette), tertiaryColor(palette), tablestyle::secondaryText(palette)}) {
        EXPECT_GE(contrastRatio(text, window), kMinimumTextContrast) << text.name().toStdString();
        // Passing on the window does not imply passing on the base. In the dark palette the base
        // (0x28) is lighter than the window (0x1E), so light text has less contrast there.
        EXPECT_GE(contrastRatio(text, base), kMinimumTextContrast) << text.name().toStdString();
    }
    // Still a step below the primary text.
    EXPECT_LT(contrastRatio(secondaryColor(palette), window),
              contrastRatio(palette.color(QPalette::WindowText), window));
}

TEST_P(ReadableText, NamedColoursAsTextRead) {
    // Walks the enumerators by number, which relies on them being consecutive from 0 with yellow
    // as the last. One placed after yellow would not be reached.
    for (int i = 0; i <= static_cast<int>(SystemColor::yellow); ++i) {
        const auto color = static_cast<SystemColor>(i);
        const QColor text = textColor(color, palette);
        EXPECT_GE(contrastRatio(text, window), kMinimumTextContrast) << i;
        EXPECT_GE(contrastRatio(text, base), kMinimumTextContrast) << i;
    }
}

TEST_P(ReadableText, ChartLabelsRead) {
    QWidget widget;
    // The palette has to be set before the theme is made, because the theme is derived from the
    // widget. The widget itself is never shown.
    widget.setPalette(palette);
    const ChartTheme theme = ChartTheme::forWidget(&widget);
    EXPECT_GE(contrastRatio(theme.text, theme.background), kMinimumTextContrast);
    EXPECT_GE(contrastRatio(theme.secondaryText, theme.background), kMinimumTextContrast);
}

TEST_P(ReadableText, BadgeTextReadsOnItsTint) {
    const bool dark = isDarkPalette(palette);
    std::vector<Badge> badges;
    for (AccessAction a : {AccessAction::connect, AccessAction::disconnect, AccessAction::openDatabase,
                           AccessAction::closeDatabase, AccessAction::denied, AccessAction::other})
        badges.push_back(Badge::forAccessAction(a, dark));
    for (Severity s : {Severity::information, Severity::warning, Severity::error, Severity::other})
        badges.push_back(Badge::forSeverity(s, std::nullopt, dark));
    for (const Badge& badge : badges) {
        // The text sits on the tint, not on the bare surface, so contrast is measured against the
        // fill as it looks over `base`. The text colour is asked for over that same surface.
        const QColor fill = badge.fillOver(base);
        EXPECT_GE(contrastRatio(badge.textColorOver(base), fill), kMinimumTextContrast)
            << badge.text.toStdString();
        // Readable, yet still the badge's own hue.
        if (badge.color.hsvSaturationF() > 0.3) {
            // Hue runs from 0 to 1 around the colour circle, so 0.05 allows a shift of 18 degrees.
            // Greyish badges are left out by the saturation test because their hue says little,
            // and a pure grey reports -1.
            EXPECT_NEAR(badge.textColorOver(base).hsvHueF(), badge.color.hsvHueF(), 0.05)
                << badge.text.toStdString();
        }
    }
}

// Runs every TEST_P above once per appearance. The name becomes the test's suffix, so it must be
// unique and made of letters, digits or underscores; "dark" is also compared literally in the
// first test.
INSTANTIATE_TEST_SUITE_P(Appearances, ReadableText,
                         ::testing::Values(Appearance{"light", &lightPalette},
                                           Appearance{"dark", &darkPalette}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadableOn, KeepsWhatReadsAndAdjustsWhatDoesNot) {
    EXPECT_EQ(readableOn(Qt::black, Qt::white), QColor(Qt::black));
    // The ends of the scale: white has luminance 1 and black 0, and 0.05 is added to each, so 1.05
    // / 0.05 gives 21. Equal colours give 1.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 0.01);
    // Yellow on white darkens, yellow on black stays.
    const QColor yellow(255, 204, 0);
    // This yellow reaches only about 1.5:1 on white, so it has to change, but about 13.9:1 on
    // black, where it must come back exactly as given.
    EXPECT_LT(readableOn(yellow, Qt::white).lightness(), yellow.lightness());
    EXPECT_EQ(readableOn(yellow, Qt::black), yellow);
    // Half-transparent text counts as what it looks like on the background.
    EXPECT_NEAR(contrastRatio(QColor(0, 0, 0, 128), Qt::white),
                contrastRatio(QColor(127, 127, 127), Qt::white), 0.1);
}

TEST(TextSizes, NoStyleFallsBelowNinePoints) {
    const TextStyle styles[] = {TextStyle::largeTitle, TextStyle::title,       TextStyle::title2,
                                TextStyle::title3,     TextStyle::headline,    TextStyle::body,
                                TextStyle::callout,    TextStyle::subheadline, TextStyle::footnote,
                                TextStyle::caption,    TextStyle::caption2};
    // A body size of 8 starts below the minimum, so even the body style has to be raised. At 9 any
    // style smaller than the body would fall under the limit, and the larger sizes check the
    // scaled styles.
    for (const double bodyPoints : {8.0, 9.0, 10.0, 13.0}) {
        QFont base;
        base.setPointSizeF(bodyPoints);
        for (TextStyle style : styles)
            EXPECT_GE(textStyleFont(style, base).pointSizeF(), kMinimumTextPoints) << bodyPoints;
        EXPECT_GE(tablestyle::captionFont(base).pointSizeF(), kMinimumTextPoints);
        EXPECT_GE(tablestyle::caption2Font(base).pointSizeF(), kMinimumTextPoints);
        EXPECT_GE(tablestyle::monospacedCaptionFont(base).pointSizeF(), kMinimumTextPoints);
    }
    QFont pixels;
    // A font sized in pixels reports -1 as its point size, so this case is compared in pixels
    // against the matching pixel minimum.
    pixels.setPixelSize(11);
    for (TextStyle style : styles)
        EXPECT_GE(textStyleFont(style, pixels).pixelSize(), minimumTextPixels());

    // Painted text (cards, charts, badges, the activity tables) on screen.
    QWidget widget;
    QFont small;
    small.setPointSizeF(9);
    widget.setFont(small);
    const ChartContext context = ChartContext::forWidget(&widget);
    for (TextStyle style : styles)
        EXPECT_GE(context.font(style).pixelSize(), minimumTextPixels());
    // QFontInfo describes the font actually chosen and gives a point size even when the font was
    // set in pixels. The small tolerance below absorbs rounding in that conversion.
    EXPECT_GE(QFontInfo(widgetTextFont(&widget, TextStyle::caption2)).pointSizeF(),
              kMinimumTextPoints - 0.01);
    // Exports keep their own point sizes, none below 9 either.
    for (TextStyle style : styles)
        EXPECT_GE(ChartContext::forExport().font(style).pixelSize(), kMinimumTextPoints);
}

} // namespace

// Bundled icons and the colour palette: every mapped symbol has a drawing that
// renders, recolouring reaches the strokes, and every named colour has a light
// and a dark value.

#include "components/style/Icons.h"

#include "components/style/Palette.h"
#include "support/QtTestPrinters.h"

#include <QFile>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QSet>
#include <gtest/gtest.h>

using namespace quorvane;

namespace {

// Pixels with any opacity, and how many of them are mostly `color`.
struct Ink {
    int painted = 0;
    int matching = 0;
};

// Called without a colour, `color` is an invalid QColor, so `matching` stays 0 and only `painted`
// has meaning. A null icon gives an image with no rows, which leaves both counts at 0.
Ink inkOf(const QIcon& icon, const QColor& color = {}) {
    const QImage image = icon.pixmap(QSize(48, 48)).toImage().convertToFormat(QImage::Format_ARGB32);
    Ink ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Faint edge pixels are skipped: at very low alpha the colour channels are too coarse
            // to compare.
            if (c.alpha() < 128) continue;
            ++ink.painted;
            // Each channel may be off by up to 39. For a wanted (0, 122, 255), a pixel of (30,
            // 140, 230) matches with differences of 30, 18 and 25, while (0, 170, 255) fails on
            // green with 48.
            if (color.isValid() && std::abs(c.red() - color.red()) < 40 &&
                std::abs(c.green() - color.green()) < 40 && std::abs(c.blue() - color.blue()) < 40)
                ++ink.matching;
        }
    return ink;
}

} // namespace

TEST(IconsTest, EveryMappedSymbolRendersFromAnExistingResource) {
    const QStringList names = mappedSymbolNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()); // no name twice
    for (const QString& name : names) {
        const QString resource = symbolIconResource(name);
        ASSERT_TRUE(resource.startsWith(QStringLiteral(":/icons/"))) << name.toStdString();
        EXPECT_TRUE(QFile::exists(resource)) << resource.toStdString();
        const QIcon icon = symbolIcon(name);
        ASSERT_FALSE(icon.isNull()) << name.toStdString();
        const Ink ink = inkOf(icon);
        // A QIcon can be non-null and still paint nothing, so the pixels are counted too. The
        // accepted range is 21 to 1151 of the 2304 pixels.
        EXPECT_GT(ink.painted, 20) << name.toStdString();
        EXPECT_LT(ink.painted, 48 * 48 / 2) << name.toStdString(); // a line drawing, not a filled square
    }
}

TEST(IconsTest, ColouredIconsDrawInTheirColour) {
    for (const QColor& color : {QColor(255, 0, 0), QColor(0, 122, 255), QColor(52, 199, 89)}) {
        const Ink ink = inkOf(symbolIcon(QStringLiteral("stethoscope"), color), color);
        ASSERT_GT(ink.painted, 0);
        // Integer arithmetic: with 200 painted pixels the limit is 180, so at least 181 must
        // match. The rest leaves room for blended edges.
        EXPECT_GT(ink.matching, ink.painted * 9 / 10) << color.name().toStdString();
    }
    // The plain variant draws in the palette's text colour.
    const QColor text = QPalette().color(QPalette::WindowText);
    // The expected colour is read from the default palette instead of being fixed, so the check
    // holds under whichever theme the tests run with.
    const Ink plain = inkOf(symbolIcon(QStringLiteral("chart.bar")), text);
    EXPECT_GT(plain.matching, plain.painted * 9 / 10);
}

TEST(IconsTest, UnknownNamesGiveANullIcon) {
    EXPECT_TRUE(symbolIcon(QStringLiteral("no.such.symbol")).isNull());
    EXPECT_TRUE(symbolIcon(QStringLiteral("no.such.symbol"), Qt::red).isNull());
    EXPECT_TRUE(symbolIconResource(QStringLiteral("no.such.symbol")).isEmpty());
}

TEST(IconsTest, TheIconSetsLicenceShipsBesideTheIcons) {
    QFile licence(QStringLiteral(QUORVANE_TEST_DATA_DIR "/../../resources/icons/LICENSE"));
    ASSERT_TRUE(licence.open(QIODevice::ReadOnly));
    EXPECT_TRUE(licence.readAll().startsWith("MIT License"));
}

TEST(PaletteTest, EveryNamedColourHasALightAndADarkValue) {
    // The list is kept by hand: a new enumerator is tested here only once it is added.
    const SystemColor all[] = {SystemColor::orange,  SystemColor::blue,   SystemColor::green,
                               SystemColor::purple,  SystemColor::cyan,   SystemColor::red,
                               SystemColor::crimson, SystemColor::indigo, SystemColor::teal,
                               SystemColor::pink,    SystemColor::brown,  SystemColor::mint,
                               SystemColor::yellow};
    for (bool dark : {false, true}) {
        // The set starts empty for each appearance. Two names may not share a value within one
        // appearance, but one name may keep its value across both, as crimson does.
        QSet<QRgb> seen;
        for (SystemColor c : all) {
            const QColor color = paletteColor(c, dark);
            EXPECT_TRUE(color.isValid());
            EXPECT_EQ(color.alpha(), 255);
            seen.insert(color.rgb());
        }
        EXPECT_EQ(seen.size(), static_cast<qsizetype>(std::size(all))) << "dark=" << dark;
    }
    // Script errors: sRGB (0.78, 0.12, 0.32) in both appearances.
    EXPECT_EQ(paletteColor(SystemColor::crimson, false), QColor(199, 31, 82));
    // The components are scaled by 255 and rounded: 198.9 gives 199, 30.6 gives 31 and 81.6 gives
    // 82.
    EXPECT_EQ(paletteColor(SystemColor::crimson, true), QColor(199, 31, 82));
    EXPECT_NE(paletteColor(SystemColor::blue, false), paletteColor(SystemColor::blue, true));
}

TEST(PaletteTest, DarkIsReadFromTheWindowColour) {
    QPalette light;
    light.setColor(QPalette::Window, QColor(236, 236, 236));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    EXPECT_FALSE(isDarkPalette(light));
    EXPECT_TRUE(isDarkPalette(dark));
    // Secondary text is dimmer than the primary, tertiary no stronger than secondary.
    const QColor window = light.color(QPalette::Window);
    EXPECT_LT(contrastRatio(secondaryColor(light), window),
              contrastRatio(light.color(QPalette::WindowText), window));
    // Equality is allowed here, unlike in the check above, so both may end at the same contrast.
    EXPECT_LE(contrastRatio(tertiaryColor(light), window), contrastRatio(secondaryColor(light), window));
}

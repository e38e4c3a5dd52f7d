// The colour-blind palettes keep the ten player colours apart: each pair is compared with the
// CIEDE2000 colour difference as a viewer with that kind of colour blindness sees it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <set>
#include <string>

#include "presentation/player_palettes.h"

namespace hexfront {
namespace {

struct Lab {
    double l, a, b;
};
using Matrix = std::array<std::array<double, 3>, 3>;

// Undoes the sRGB transfer curve for one channel in 0 to 1, since the vision matrices and the XYZ
// sums below hold only for linear light. Near black the curve is a straight line; above that 0.5,
// for example, becomes about 0.214.
double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Full dichromacy as simulated by Machado, Oliveira and Fernandes (2009), on linear sRGB.
constexpr Matrix kIdentity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// Each row of the three simulation matrices sums to 1 within rounding, so white and greys come out
// unchanged and only coloured input shifts.
constexpr Matrix kProtan{{{0.152286, 1.052583, -0.204868},
                          {0.114503, 0.786281, 0.099216},
                          {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeutan{{{0.367322, 0.860646, -0.227968},
                          {0.280085, 0.672501, 0.047413},
                          {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritan{{{1.255528, -0.076749, -0.178779},
                          {-0.078411, 0.930809, 0.147602},
                          {0.004733, 0.691367, 0.303900}}};

Lab SeenAs(Color colour, const Matrix& vision) {
    const std::array<double, 3> rgb{Linear(colour.r), Linear(colour.g), Linear(colour.b)};
    std::array<double, 3> seen{};
    for (std::size_t i = 0; i < 3; ++i) {
        double sum = 0.0;
        for (std::size_t j = 0; j < 3; ++j) {
            sum += vision[i][j] * rgb[j];
        }
        // Negative weights can push a channel out of range: pure blue under kProtan gives red
        // -0.204868, which becomes 0.
        seen[i] = std::clamp(sum, 0.0, 1.0);
    }
    // Dividing x and z by the D65 white point puts white at about 1 on all three axes, so its a
    // and b come out near 0; y needs no division because its weights already sum to 1.
    const double x = (0.4124 * seen[0] + 0.3576 * seen[1] + 0.1805 * seen[2]) / 0.95047;
    const double y = 0.2126 * seen[0] + 0.7152 * seen[1] + 0.0722 * seen[2];
    const double z = (0.0193 * seen[0] + 0.1192 * seen[1] + 0.9505 * seen[2]) / 1.08883;
    // Below the switch a straight line replaces the cube root, which is too steep near black. Both
    // give 6/29 where they meet, and t = 0 gives 16/116, so black has l = 0.
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

double Ciede2000(const Lab& p, const Lab& q) {
    const double pow25 = std::pow(25.0, 7.0);
    const double cMean = (std::hypot(p.a, p.b) + std::hypot(q.a, q.b)) / 2.0;
    // Stretches a for dull colours: g is 0.5 when both are grey and falls to near 0 for vivid
    // ones.
    const double g = 0.5 * (1.0 - std::sqrt(std::pow(cMean, 7.0) / (std::pow(cMean, 7.0) + pow25)));
    const double a1 = (1.0 + g) * p.a;
    const double a2 = (1.0 + g) * q.a;
    const double c1 = std::hypot(a1, p.b);
    const double c2 = std::hypot(a2, q.b);
    const auto hue = [](double b, double a) {
        const double h = std::atan2(b, a) * 180.0 / std::numbers::pi;
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hue(p.b, a1);
    const double h2 = hue(q.b, a2);
    double dh = 0.0;
    // A grey has no hue, so the difference stays 0 instead of using the 0 that atan2 returns for
    // it.
    if (c1 * c2 != 0.0) {
        dh = h2 - h1;
        // Takes the shorter way round the circle: from 350 to 10 is -340, which becomes 20.
        dh += dh > 180.0 ? -360.0 : (dh < -180.0 ? 360.0 : 0.0);
    }
    const double dL = q.l - p.l;
    const double dC = c2 - c1;
    const double dH = 2.0 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2.0));
    const double lMean = (p.l + q.l) / 2.0;
    const double cpMean = (c1 + c2) / 2.0;
    double hMean = h1 + h2;
    if (c1 * c2 != 0.0) {
        // The mean has to lie on the shorter arc: 350 and 10 give 0, not 180, and 200 and 10 give
        // 285, not 105. With a grey the sum is left whole, which is the other colour's hue.
        hMean = std::abs(h1 - h2) <= 180.0 ? hMean / 2.0
                : hMean < 360.0            ? (hMean + 360.0) / 2.0
                                           : (hMean - 360.0) / 2.0;
    }
    const double t =
        1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
        0.32 * std::cos(Radians(3.0 * hMean + 6.0)) - 0.20 * std::cos(Radians(4.0 * hMean - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double rc = 2.0 * std::sqrt(std::pow(cpMean, 7.0) / (std::pow(cpMean, 7.0) + pow25));
    const double sl =
        1.0 + 0.015 * std::pow(lMean - 50.0, 2.0) / std::sqrt(20.0 + std::pow(lMean - 50.0, 2.0));
    const double sc = 1.0 + 0.045 * cpMean;
    const double sh = 1.0 + 0.015 * cpMean * t;
    // Counts mainly around hue 275, in the blues, where dTheta peaks at 30 degrees; far from it
    // the exponential leaves almost nothing.
    const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2.0) + std::pow(dC / sc, 2.0) + std::pow(dH / sh, 2.0) +
                     rt * (dC / sc) * (dH / sh));
}

// Compares each unordered pair once, 45 pairs for ten colours. With fewer than two colours the
// starting 1e9 comes back and would pass a minimum, so the size needs checking first.
double SmallestDifference(const std::vector<Color>& colours, const Matrix& vision) {
    double smallest = 1e9;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = i + 1; j < colours.size(); ++j) {
            smallest = std::min(smallest,
                                Ciede2000(SeenAs(colours[i], vision), SeenAs(colours[j], vision)));
        }
    }
    return smallest;
}

TEST(ColourDifference, MatchesPublishedPairs) {
    // Pairs from the CIEDE2000 reference data of Sharma, Wu and Dalal.
    EXPECT_NEAR(Ciede2000({50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}), 2.0425, 1e-4);
    // Hues of 0 and about 332 degrees make this pair take the wrap in both the difference and the
    // mean.
    EXPECT_NEAR(Ciede2000({50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}), 27.1492, 1e-4);
    EXPECT_NEAR(Ciede2000({60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}), 1.2644,
                1e-4);
}

// Clearly different at a glance: well above the few units that count as a near match.
constexpr double kClearlyApart = 15.0;

struct PaletteCase {
    const char* name;
    PlayerPalette palette;
    const Matrix* vision;
};

class PaletteTest : public ::testing::TestWithParam<PaletteCase> {};

TEST_P(PaletteTest, KeepsTheTenColoursApart) {
    const PaletteCase& c = GetParam();
    const std::vector<Color> colours = PlayerColoursOf(c.palette);
    ASSERT_EQ(colours.size(), 10u);
    const double forKind = SmallestDifference(colours, *c.vision);
    const double forFullVision = SmallestDifference(colours, kIdentity);
    const double usualForKind =
        SmallestDifference(PlayerColoursOf(PlayerPalette::usual), *c.vision);
    std::printf(
        "%s: smallest CIEDE2000 %.1f for the kind, %.1f for full colour vision "
        "(the usual colours: %.1f)\n",
        c.name, forKind, forFullVision, usualForKind);
    EXPECT_GE(forKind, kClearlyApart);
    EXPECT_GE(forFullVision, kClearlyApart);
    // The palette mends what the usual colours lose.
    EXPECT_LT(usualForKind, kClearlyApart);
}

// The last argument turns the name field into the test's name, so it may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PaletteTest,
    ::testing::Values(PaletteCase{"protanopia", PlayerPalette::protanopia, &kProtan},
                      PaletteCase{"deuteranopia", PlayerPalette::deuteranopia, &kDeutan},
                      PaletteCase{"tritanopia", PlayerPalette::tritanopia, &kTritan}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PlayerPalettes, UnknownStoredNumbersGiveTheUsualColours) {
    EXPECT_EQ(PlayerPaletteFromSetting(2), PlayerPalette::deuteranopia);
    EXPECT_EQ(PlayerPaletteFromSetting(4), PlayerPalette::usual);
    EXPECT_EQ(PlayerPaletteFromSetting(-1), PlayerPalette::usual);
}

TEST(PlayerSymbols, EverySlotHasItsOwnShape) {
    // The set drops repeats, so eight entries mean eight different shapes.
    std::set<PlayerSymbol> shapes;
    for (int slot = 1; slot <= 8; ++slot) {
        ASSERT_TRUE(PlayerSymbolOfSlot(slot).has_value());
        shapes.insert(*PlayerSymbolOfSlot(slot));
    }
    EXPECT_EQ(shapes.size(), 8u);
    EXPECT_FALSE(PlayerSymbolOfSlot(0).has_value());  // the neutral owner
    EXPECT_FALSE(PlayerSymbolOfSlot(9).has_value());
}

}  // namespace
}  // namespace hexfront

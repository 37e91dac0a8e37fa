// SPDX-License-Identifier: GPL-3.0-or-later
// The measure of colour differences the palette test relies on, against published and worked
// values, and the palette of the "Lernstand" window measured with it.
#include "ColourVision.h"
#include "MasteryTreeView.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace colourvision;

// Pairs from the CIEDE2000 test data of Sharma, Wu and Dalal (2005), with their numbers there:
// the hue mean and the hue difference across 0/360 degrees (13-19), grey (7), and dark colours (34).
TEST(ColourVision, Ciede2000MatchesSharmasTestData)
{
    struct Case {
        int pair;
        Lab first;
        Lab second;
        double difference;
    };
    const Case cases[] = {
        {1, {50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {4, {50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {7, {50, 0, 0}, {50, -1, 2}, 2.3669},
        {13, {50, 2.4900, -0.0010}, {50, -2.4900, 0.0009}, 7.1792},
        {16, {50, 2.4900, -0.0010}, {50, -2.4900, 0.0012}, 7.2195},
        {17, {50, -0.0010, 2.4900}, {50, 0.0009, -2.4900}, 4.8045},
        {19, {50, -0.0010, 2.4900}, {50, 0.0011, -2.4900}, 4.7461},
        {20, {50, 2.5, 0}, {50, 0, -2.5}, 4.3065},
        {21, {50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {22, {50, 2.5, 0}, {61, -5, 29}, 22.8977},
        {25, {50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},
        {29, {60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {31, {90.8027, -2.0831, 1.4410}, {91.1528, -1.6435, 0.0447}, 1.4441},
        {34, {2.0776, 0.0795, -1.1350}, {0.9033, -0.0636, -0.5514}, 0.9082},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ciede2000(c.first, c.second), c.difference, 0.00005) << "pair " << c.pair;
        EXPECT_NEAR(ciede2000(c.second, c.first), c.difference, 0.00005) << "pair " << c.pair << " swapped";
    }
}

TEST(ColourVision, LabOfSrgb)
{
    struct Case {
        QColor colour;
        Lab lab;
    };
    const Case cases[] = {
        {QColor(255, 255, 255), {100, 0, 0}},
        {QColor(0, 0, 0), {0, 0, 0}},
        {QColor(255, 0, 0), {53.2408, 80.0925, 67.2032}},
        {QColor(0, 0, 255), {32.2970, 79.1875, -107.8602}},
    };
    for (const Case& c : cases) {
        const Lab lab = labOf(rgbOf(c.colour));
        const std::string name = c.colour.name().toStdString();
        EXPECT_NEAR(lab.L, c.lab.L, 0.001) << name;
        EXPECT_NEAR(lab.a, c.lab.a, 0.001) << name;
        EXPECT_NEAR(lab.b, c.lab.b, 0.001) << name;
    }
}

// Pure red, worked by hand: linear (1, 0, 0) becomes the matrix's first column; its negative blue
// is clamped to 0 and the rest encoded again. Greys stay as they are (the rows sum to 1), and
// normal sight changes nothing.
TEST(ColourVision, SimulatedRedGreenBlindness)
{
    struct Case {
        Vision vision;
        QColor colour;
        Rgb seen;
    };
    const Case cases[] = {
        {Vision::Protanopia, QColor(255, 0, 0), {108.785, 95.027, 0}},
        {Vision::Deuteranopia, QColor(255, 0, 0), {163.215, 144.281, 0}},
        {Vision::Protanopia, QColor(128, 128, 128), {128, 128, 128}},
        {Vision::Deuteranopia, QColor(255, 255, 255), {255, 255, 255}},
        {Vision::Normal, QColor(224, 68, 58), {224, 68, 58}},
    };
    for (const Case& c : cases) {
        const Rgb seen = seenAs(c.vision, rgbOf(c.colour));
        const std::string name = c.colour.name().toStdString() + " vision " + std::to_string(int(c.vision));
        EXPECT_NEAR(seen.r, c.seen.r, 0.01) << name;
        EXPECT_NEAR(seen.g, c.seen.g, 0.01) << name;
        EXPECT_NEAR(seen.b, c.seen.b, 0.01) << name;
    }
}

// Every two states of mastery far apart for normal sight and for either red-green blindness.
TEST(ColourVision, MasteryColoursApartForEveryVision)
{
    constexpr double LeastDistance = 40;
    const Mastery masteries[] = {Mastery::NeverAsked, Mastery::Weak, Mastery::Learning, Mastery::Known};
    const struct {
        Vision vision;
        const char* name;
    } visions[] = {{Vision::Normal, "normal"}, {Vision::Protanopia, "protanopia"}, {Vision::Deuteranopia, "deuteranopia"}};
    for (const auto& v : visions) {
        for (const Mastery first : masteries) {
            for (const Mastery second : masteries) {
                if (first >= second)
                    continue;
                EXPECT_GE(distance(v.vision, MasteryTreeView::colourOf(first), MasteryTreeView::colourOf(second)),
                          LeastDistance)
                    << v.name << ": " << MasteryTreeView::nameOf(first).toStdString() << " / "
                    << MasteryTreeView::nameOf(second).toStdString();
            }
        }
    }
}

} // namespace

/*
 * Pins down the conventions that other engine code builds on: axis directions, angle ranges,
 * number texts, dates and the limits of JSON input. Each test calls plain functions and needs no
 * scene or frame.
 */
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/base/Strings.h"
#include "engine/base/Value.h"

using namespace engine;

TEST(Axes, PositivePitchLooksDownAndPositiveYawTurnsRight) {
    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
    EXPECT_TRUE(Near(Euler(0, 90, 0) * kForward, kRight));
    EXPECT_TRUE(Near(LookRotation(kRight) * kRight, -kForward));
}

TEST(Axes, EulerAnglesReadBackWithin360AndSurviveTheVertical) {
    // Angles come back from 0 up to 360, so -10 reads as 350 and 360 as 0. At a pitch of 90 or
    // 270, yaw and roll turn about the same axis and cannot be told apart; the cases expect the
    // whole turn as yaw.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -20, 0}, {350, 340, 0}},
                                           {{-90, 135, 0}, {270, 135, 0}},
                                           {{90, 45, 0}, {90, 45, 0}},
                                           {{0, 360, 0}, {0, 0, 0}}};
    for (const auto& [given, read] : cases) EXPECT_LT(Distance(EulerAngles(Euler(given)), read), 1e-3f) << given.x;
}

TEST(NumberText, FloatsPrintShortAndRoundAsWritten) {
    EXPECT_EQ(ToText(5.f), "5");
    EXPECT_EQ(ToText(99 * 0.8f), "79.2");
    EXPECT_EQ(ToText(1101040.f), "1101040");
    // The nearest float to 2.675 lies slightly below it, so rounding the stored value would give
    // 2.67. Rounding follows the short decimal text instead.
    EXPECT_EQ(ToFixed(2.675f, 2), "2.68");
    EXPECT_EQ(ToFixed(-0.2f, 0), "0");
    for (const char* bad : {"", "1x", "1.5", "99999999999", "+-1"}) EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(Dates, RoundTripAndRefuseWhatIsNoDate) {
    const DateTime leapDay = *DateTime::Parse("2040-02-29 23:59:59");
    EXPECT_EQ(DateTime::FromUnix(leapDay.ToUnix()), leapDay);
    EXPECT_EQ(leapDay.AddSeconds(1).Format(), "2040-03-01 00:00:00");
    // 31 days of January and 29 of February.
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(DateTime(2026, 1, 5).DayOfWeek(), 1);
    EXPECT_EQ(DateTime().Format(), "0001-01-01 00:00:00");
    for (const char* bad : {"", "2026-02-29", "2026-13-01", "2026-01-05 24:00", "soon"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
}

TEST(Json, HostileTextIsRefused) {
    // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
    EXPECT_FALSE(Value::TryParse(std::string(100'000, '[') + std::string(100'000, ']')));
    EXPECT_FALSE(Value::TryParse("{\"a\": 1e999}"));
    // 2 to the power of 32 would become 0 if it were cut to 32 bits, so the conversion has to
    // throw.
    EXPECT_ANY_THROW(Value::Parse("4294967296").AsInt());
}

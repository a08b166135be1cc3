/*
 * Pins down the basic value helpers: enumeration names, number formatting and parsing, dates,
 * shortened text and rotations. The tests are independent of each other, need no world, and
 * concentrate on the edges, such as rounding, overflow, leap days and looking straight down.
 */
#include "engine/core/calendar.h"
#include "tests/support/fixture.h"

namespace engine {
namespace {

ENGINE_ENUM(Fruit, Apple = 1, Pear, Plum = 666);

TEST(Values, EnumerationsKnowTheirNames) {
    EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
    EXPECT_EQ(EnumName(Fruit{7}), "7");
    EXPECT_EQ(ParseEnum<Fruit>("Plum"), Fruit::Plum);
    EXPECT_FALSE(ParseEnum<Fruit>("plum"));
}

TEST(Values, NumbersHaveOneForm) {
    // As a float this is slightly below 1.005, so rounding its exact binary value would give 1.00.
    EXPECT_EQ(FormatDecimal(1.005f, 2), "1.01");
    EXPECT_EQ(FormatDecimal(999.999f, 2), "1000");
    // A negative number that rounds to zero loses its sign, and the third argument keeps one
    // decimal that would otherwise be trimmed.
    EXPECT_EQ(FormatDecimal(-0.001f, 2, 1), "0.0");
    EXPECT_EQ(FormatDecimal(250, 0), "250");
    EXPECT_EQ(FormatGrouped(-123456), "-123,456");
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "1.5", "12x", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseNumber("nan"));
}

TEST(Values, DatesRoundTripAndBadOnesAreRefused) {
    // 2028 is a leap year, so the added hour lands on 29 February. The same day in 2027 is refused
    // below.
    EXPECT_EQ((DateTime::From(2028, 2, 28, 23, 30) + TimeSpan::FromHours(1)).ToString(), "2028-02-29 00:30:00");
    EXPECT_EQ(DateTime::Parse(DateTime{}.ToString()), DateTime{});
    for (const char* text : {"", "2027-02-29 00:00:00", "2027-01-01 24:00:00", "2027-01-01 00:00:00x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Values, AQuoteIsCutShortBetweenCharacters) {
    // The limit counts bytes: é fills the fourth and fifth, so the cut moves back to three.
    const std::pair<const char*, const char*> cases[] = {
        {"gate", "gate"}, {"gatefire", "gate..."}, {"gat\u00e9s", "gat..."},  // Not half of the é.
    };
    for (const auto& [text, shortened] : cases) EXPECT_EQ(Shortened(text, 4), shortened) << text;
}

TEST(Values, RotationsAreLeftHandedAndReadBack) {
    EXPECT_NEAR(Distance(Euler(0, 90, 0) * axis::Forward, axis::Right), 0, 1e-5);
    EXPECT_NEAR(Distance(Euler(90, 0, 0) * axis::Forward, -axis::Up), 0, 1e-5);
    // The last one looks straight down, where yaw and roll turn about the same axis. Reading it
    // back must put the whole turn into yaw and leave roll at 0.
    for (const Vec3& angles : {Vec3{10, 200, 30}, Vec3{300, 45, 350}, Vec3{90, 40, 0}}) {
        const Quat rotation = Euler(angles);
        EXPECT_NEAR(Distance(EulerAngles(rotation), angles), 0, 0.01);
        EXPECT_NEAR(Angle(LookRotation(rotation * axis::Forward, rotation * axis::Up), rotation), 0, 0.01);
    }
}

}  // namespace
}  // namespace engine

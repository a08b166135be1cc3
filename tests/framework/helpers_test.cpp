/*
 * Checks small helpers for number and date labels, lists, random draws, components and Subject, a
 * value that tells its subscribers of changes. The label tests are tables of input and expected
 * text. Tests of seeded randomness repeat their draws after NewWorld(99), which tells numbers
 * fixed by a seed from numbers that depend on the world. The Subject tests count or record calls,
 * bearing in mind that subscribing already makes the first one.
 */
#include <limits>
#include <set>

#include "framework/events/subject.h"
#include "framework/helpers/date_extensions.h"
#include "framework/helpers/kilo_formatter.h"
#include "framework/helpers/list_extensions.h"
#include "framework/helpers/numeric_extensions.h"
#include "framework/helpers/random_controller.h"
#include "framework/helpers/scene_object_extensions.h"
#include "framework/helpers/vector_extensions.h"
#include "framework/services/coroutine_controller.h"
#include "tests/support/fixture.h"

namespace framework {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;
using Cases = std::vector<std::pair<std::int64_t, std::string>>;
using HelpersTest = WorldTest;
using SubjectTest = WorldTest;

// The unit is chosen before rounding, so 999,999 becomes 1000K and not 1M. A half rounds up, as
// 1.005 to 1.01, trailing zeros go, and -5000 is left unshortened.
TEST(KiloFormatterTest, LabelsRoundToTwoDecimals) {
    for (const auto& [number, text] : Cases{{999, "999"},
                                            {-5000, "-5000"},
                                            {1000, "1K"},
                                            {1005, "1.01K"},
                                            {1234, "1.23K"},
                                            {1500, "1.5K"},
                                            {999'999, "1000K"},
                                            {2'500'000, "2.5M"},
                                            {2'147'483'647, "2.15B"},
                                            {3'000'000'000'000, "3T"},
                                            {4'200'000'000'000'000, "4.2Q"},
                                            {INT64_MAX, "9.22Qi"}}) {
        EXPECT_EQ(KiloFormatter::FormatToKilo(number), text);
    }
}

// Digits are cut off, not rounded: 19,999 is 19.9K. From 1,000 up to 10,000 the number stays whole
// with a point between the thousands, and negative numbers follow the same rules. INT64_MIN is the
// edge case because its magnitude does not fit in an int64.
TEST(KiloFormatterTest, TheSecondStyleTruncatesToOneDecimal) {
    for (const auto& [number, text] : Cases{{999, "999"},
                                            {9999, "9.999"},
                                            {-1500, "-1.500"},
                                            {10'000, "10K"},
                                            {19'999, "19.9K"},
                                            {999'999, "999.9K"},
                                            {1'250'000, "1.2M"},
                                            {-25'000, "-25K"},
                                            {INT64_MIN, "-9223372T"}}) {
        EXPECT_EQ(KiloFormatter::KiloFormat(number), text);
    }
}

TEST(DateExtensionsTest, ShowsTheTwoLargestUnits) {
    // 53.5 hours are 2 days and 5.5 hours; the half hour is dropped. Likewise 59.9 seconds below
    // show as 59, with the minutes given even though they are zero.
    EXPECT_EQ(DateExtensions::FormatDate(TimeSpan::FromHours(53.5)), "2d 5h");
    EXPECT_EQ(DateExtensions::FormatDate(TimeSpan::FromMinutes(65)), "1h 5m");
    EXPECT_EQ(DateExtensions::FormatDate(TimeSpan{59.9}), "0m 59s");
}

TEST_F(HelpersTest, ASeededShuffleFixesLaterPicksToo) {
    const std::vector list{1, 2, 3, 4, 5, 6, 7, 8};
    const auto shuffled = ListExtensions::ShuffleList(list, 7);
    // Takes no seed of its own: it draws on from where the shuffle's seed of 7 left the generator.
    // The shuffle therefore has to come first here and again in the new world.
    const auto picked = ListExtensions::GetRandomElements(list, 3);
    EXPECT_THAT(shuffled, UnorderedElementsAreArray(list));
    EXPECT_NE(shuffled, list);

    NewWorld(99);
    EXPECT_EQ(ListExtensions::ShuffleList(list, 7), shuffled);
    EXPECT_EQ(ListExtensions::GetRandomElements(list, 3), picked);
    EXPECT_EQ(std::set(picked.begin(), picked.end()).size(), 3u);
    EXPECT_EQ(ListExtensions::RemoveRandomElements(list, 3).size(), 5u);
    // Asking for 20 of 8 elements gives all 8 once, without an error or repeats.
    EXPECT_THAT(ListExtensions::GetRandomElements(list, 20), UnorderedElementsAreArray(list));
    // Unique goes by value: the four 1s count as one, so both values must come out.
    EXPECT_THAT(ListExtensions::GetRandomUniqueElements(std::vector{1, 1, 1, 1, 2}, 2), UnorderedElementsAre(1, 2));
    EXPECT_EQ(ListExtensions::LogList(std::vector{1, 2}), "{[1], [2], EndList}");
}

TEST_F(HelpersTest, ALevelDrawsTheSameNumbersInEveryWorld) {
    const auto draw = [] {
        RandomController::Seed();
        return RandomController::Range(0, 1'000'000);
    };
    const int first = draw();
    NewWorld(99);
    EXPECT_EQ(draw(), first);
    // Another level seed must give another number, which shows that Seed() uses it.
    GameLink::Current().levelSeed = [] { return 5; };
    EXPECT_NE(draw(), first);
}

TEST_F(HelpersTest, ChancesAndRingsKeepTheirBounds) {
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(NumericExtensions::WeightedRandom(0));
        ASSERT_TRUE(NumericExtensions::WeightedRandom(100));
        // A length between 2 and 3 is 2.5 give or take 0.5; the extra 0.001 allows for float
        // rounding.
        ASSERT_NEAR(Length(VectorExtensions::RandomInsideAnnulus(2, 3)), 2.5f, 0.501f);
    }
}

TEST_F(HelpersTest, GetOrAddComponentAddsOnlyWhatIsMissing) {
    struct Interface {
        virtual ~Interface() = default;
    };
    SceneObject& object = *SceneObject::Create("Thing");
    const auto added = SceneObjectExtensions::GetOrAddComponent<CoroutineController>(object);
    EXPECT_TRUE(SceneObjectExtensions::GetOrAddComponent<CoroutineController>(object) == added);
    // Interface is no component that could be created, so when none is found the call throws.
    EXPECT_THROW(SceneObjectExtensions::GetOrAddComponent<Interface>(object), ComponentMissingException);
}

TEST_F(SubjectTest, TellsThePresentValueAndThenOnlyChanges) {
    Subject<int> subject{5};
    std::vector<std::pair<bool, int>> heard;
    std::vector<int> values;
    // Subscribing calls the handler at once with init true and the present value, 5. Setting 5
    // again is silent, so the next call is for 6.
    subject.Subscribe(this, [&](bool init, int value) { heard.emplace_back(init, value); });
    // Both handlers have the same owner, so the returned Subscription is what removes this one
    // alone. Unsubscribing the owner later removes the rest, and 8 is heard by no one.
    const Subscription second = subject.Subscribe(this, [&](int value) { values.push_back(value); });
    subject.SetValue(5);
    subject.SetValue(6);
    subject.Unsubscribe(second);
    subject.SetValue(7);
    subject.Unsubscribe(this);
    subject.SetValue(8);
    EXPECT_THAT(heard, ElementsAre(std::pair{true, 5}, std::pair{false, 6}, std::pair{false, 7}));
    EXPECT_THAT(values, ElementsAre(5, 6));
}

TEST_F(SubjectTest, NanEqualsNanButNoneEqualsNothing) {
    const auto notifies = [this]<class T>(T held, T written) {
        Subject<T> subject{held};
        int calls = 0;
        subject.Subscribe(this, [&] { ++calls; });
        subject.SetValue(written);
        // The first call comes from subscribing, so only a second one means that the write was
        // announced.
        return calls > 1;
    };
    const auto asset = Asset<int>::Make(1);
    // NaN is unequal to itself under ==, so a plain comparison would announce this write.
    EXPECT_FALSE(notifies(NAN, NAN));
    EXPECT_FALSE(notifies(0.f, -0.f));
    EXPECT_FALSE(notifies(std::string{}, std::string{}));
    EXPECT_FALSE(notifies(asset, asset));
    // Two empty assets count as different, so writing empty over empty is announced, while writing
    // the same asset again is not.
    EXPECT_TRUE(notifies(Asset<int>{}, Asset<int>{}));
}

}  // namespace
}  // namespace framework

/*
 * Checks text from its markup to its place on the screen. RichText::Parse turns tags into a scale
 * and colour per character, Font supplies the glyphs, and Typeset breaks the characters into lines
 * within a box. The later tests use whole Text objects, on a canvas and in the world, for
 * shrinking, bounds and the cameras that draw them.
 */
#include "engine/render/plan/view_plan.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/typesetter.h"
#include "tests/engine/ui/canvas_fixture.h"

namespace engine {
namespace {

using TextTest = CanvasTest;

/// The block's letters, with a bar where a line ends.
std::string Lines(const TextBlock& block) {
    std::string lines;
    for (std::size_t i = 0; i < block.letters.size(); ++i) {
        // A change of the pen's height marks a new line, so an empty line leaves no trace.
        if (i > 0 && block.letters[i].pen.y != block.letters[i - 1].pen.y) lines += '|';
        // The cast keeps just one byte, so this suits ASCII text.
        lines += char(block.letters[i].character.code);
    }
    return lines;
}

TEST_F(TextTest, TagsHoldUntilClosedAndAnythingElseIsText) {
    const RichText text = RichText::Parse("a<color=#00ff00ff>b<size=150%>c</color><size=10>×</size>e", 20);
    ASSERT_EQ(text.plain, "abc×e");
    const std::optional<Color> green = Color{0, 1, 0, 1};
    // Scales are relative to the base size of 20: 150% gives 1.5 and size 10 gives 0.5. Closing
    // the colour leaves the open size in force, and closing the inner size returns to 1.5 for the
    // last letter. An empty colour means that no tag sets one.
    const RichCharacter expected[] = {
        {'a', 1, {}}, {'b', 1, green}, {'c', 1.5f, green}, {0xD7, 0.5f, {}}, {'e', 1.5f, {}}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(text.characters[i].code, expected[i].code);
        EXPECT_EQ(text.characters[i].scale, expected[i].scale);
        EXPECT_EQ(text.characters[i].color, expected[i].color);
    }
    // Unknown, empty or unfinished tags come back unchanged, and so does a three-byte UTF-8
    // character that lacks its last byte.
    for (const char* literal : {"1 < 2 >> 3", "<color=nonsense>x", "<size=>", "<b>", "<", "cut \xE2\x82"}) {
        EXPECT_EQ(RichText::Parse(literal, 20).plain, literal);
    }
}

TEST_F(TextTest, AFontsFieldHoldsEveryPrintableAsciiGlyphFromTheStartAndAddsOthersWhenAsked) {
    Font& font = Font::Get(FontWeight::Bold);
    const unsigned version = font.Field().Version();
    for (const char32_t character : std::u32string_view{U"Gatefire:$1,250x2!(LEVEL14)~{|}"}) {
        EXPECT_FALSE(font.GlyphOf(character).uv.IsEmpty()) << char(character);
    }
    // The version rises when a glyph is added, so an equal one shows that these characters were
    // there already.
    EXPECT_EQ(font.Field().Version(), version);
    EXPECT_FALSE(font.GlyphOf(U'\u00D7').uv.IsEmpty());
    EXPECT_GT(font.Field().Version(), version);
}

TEST_F(TextTest, LinesBreakAtSpacesAndLineFeeds) {
    const TextStyle style{.fontSize = 20, .autoSize = false, .wrap = true};
    // Spaces at a break disappear, and a word wider than the box keeps a line to itself. Filling
    // lines greedily would give "one two|three four|five"; evening them out moves "four" down to
    // join "five".
    const std::pair<const char*, const char*> cases[] = {
        {"one two three four", "one two|three four"},
        {"one two   three", "one two|three"},
        {"a\nb c\n", "a|b c"},
        {"a unbreakableword b", "a|unbreakableword|b"},
        {"", ""},
        // The lines are evened out, so that the last does not hold a word on its own.
        {"one two three four five", "one two|three|four five"},
        {"go for the whole next run!", "go for|the whole|next run!"},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(Lines(Typeset(RichText::Parse(text, 20), style, {{0, 0}, {100, 500}})), lines);
    }
}

TEST_F(TextTest, ItShrinksToFitButNotBelowItsLeastSize) {
    const auto text = Show(R"({"extends": "widgets/text", "with": {"size": [200, 70], "fontSize": 40}})")->Get<Text>();
    const Rect box = RectTransform::Of(text->Object());
    text->SetText("GO");
    EXPECT_EQ(text->ShownFontSize(), 40);
    text->SetText("UPGRADE ALL");
    // Too wide at 40, this text shrinks until it just fills the box. The next one would need less
    // than 22, the least size, and stays there.
    EXPECT_NEAR(text->PaintedArea(box).Width(), 200, 0.5f);
    text->SetText("NEED HIGHER LEVEL PIECE!");
    EXPECT_EQ(text->ShownFontSize(), 22);
    text->wrap = true;
    // On several lines the same words fit at a larger size.
    EXPECT_GT(text->ShownFontSize(), 22);
    EXPECT_EQ(text->PaintedArea(box).Intersection(box), text->PaintedArea(box));
}

TEST_F(TextTest, InTheWorldItStandsCentredOnItsObject) {
    const auto text =
        Spawn<Text>(R"({"extends": "widgets/world_text", "with": {"text": "+25"}, "position": [1, 2, 30]})");
    EXPECT_LT(Distance(text->WorldBounds().Center(), Vec3{1, 2, 30}), 1e-3f);
    EXPECT_NEAR(text->WorldBounds().Size().y, 1, 1e-3f);
}

TEST_F(TextTest, CamerasStopDrawingItOnceItHasMovedOntoACanvas) {
    const auto camera = Spawn<Camera>(R"({"components": {"Camera": {}}})");
    const auto text =
        Spawn<Text>(R"({"extends": "widgets/world_text", "with": {"text": "+25"}, "position": [0, 0, 10]})");
    // Plans the view afresh on each call. The text is the only thing before the camera, so any
    // see-through batch is its own.
    const auto isFilmed = [&] { return !PlanCamera(*camera, 1024).seeThrough.Batches().empty(); };
    ASSERT_TRUE(isFilmed());

    text->Object().SetParent(Spawn<Canvas>(R"({"components": {"Canvas": {}}})")->Object());
    // Puts the text back in front of the camera after the move, so that being on a canvas is what
    // keeps it from being drawn, not its position.
    text->Object().SetPosition({0, 0, 10});
    EXPECT_FALSE(isFilmed());
}

}  // namespace
}  // namespace engine

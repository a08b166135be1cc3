/*
 * Checks what the canvases hand to a Painter, without drawing anything. The fixture is itself that
 * Painter: Strokes raises the painting event, the canvases call back into Triangles, and what
 * comes in is condensed into one Stroke per call, in painting order. The tests then compare areas,
 * bounds, colours and stencil steps.
 */
#include "engine/render/overlay.h"
#include "tests/engine/ui/canvas_fixture.h"

namespace engine {
namespace {

/// Notes what the canvases paint, without a graphics device.
class PaintingTest : public CanvasTest, public Painter {
protected:
    // One call to Triangles, with the colour of its first vertex standing for the whole.
    struct Stroke {
        Paint paint;
        Color color;
        Bounds bounds;
        float area = 0;
    };

    // Starts from an empty list, so that a second call does not return the strokes of the first as
    // well.
    std::vector<Stroke> Strokes() {
        _strokes.clear();
        Overlay::Painting.Raise(*this);
        return _strokes;
    }

private:
    // Takes the indices in threes and expects at least one vertex.
    void Triangles(const Paint& paint, std::span<const PaintVertex> vertices,
                   std::span<const std::uint32_t> indices) override {
        Stroke& stroke = _strokes.emplace_back(Stroke{paint, vertices[0].color, {}});
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return vertices[indices[i + n]].position; };
            // Half the length of the cross product is the triangle's area whichever way it winds,
            // so overlapping triangles count twice and show up as too large a sum.
            stroke.area += Length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
            for (std::size_t n = 0; n < 3; ++n) stroke.bounds.Add(corner(n));
        }
    }

    std::vector<Stroke> _strokes;
};

TEST_F(PaintingTest, AnImageCoversThePartOfItsRectangleThatItShould) {
    struct Case {
        std::string fields;
        float area;
        Vec4 box;
    };
    // The rectangle's full area is 20000, so a fill of 0.25 covers 5000. A radial fill starts at
    // the top and runs clockwise: a quarter is the top right part, and reversed the top left. The
    // plain icon keeps its square shape, 100 by 100 in the middle. A border of 60 on both sides
    // exceeds the height of 100, yet the pieces must still add up to 20000.
    const Case cases[] = {
        {R"("fillAmount": 0.25)", 5000, {0, 0, 50, 100}},
        {R"("fillAmount": 0.25, "fillMethod": "Vertical", "fillReversed": true)", 5000, {0, 75, 200, 100}},
        {R"("fillAmount": 0.25, "fillMethod": "Radial")", 5000, {100, 50, 200, 100}},
        {R"("fillAmount": 0.25, "fillMethod": "Radial", "fillReversed": true)", 5000, {0, 50, 100, 100}},
        {R"("fillAmount": 0.75, "fillMethod": "Radial")", 15000, {0, 0, 200, 100}},
        // Filled without overlap or gap, to half a pixel beyond the rim where the edge fades.
        {R"("radius": [40, 0, 20, 10])", 19828, {-0.5f, -0.5f, 200.5f, 100.5f}},
        {R"("sprite": "icons/coin")", 10000, {50, 0, 150, 100}},
        {R"("sprite": {"svg": "icons/coin", "border": 60})", 20000, {0, 0, 200, 100}},
    };
    for (const auto& [fields, area, box] : cases) {
        const auto image = Show(R"({"extends": "widgets/rect", "with": {"anchor": "BottomLeft", "size": [200, 100]},
                                    "components": {"Image": {)" +
                                fields + "}}}");
        const Stroke stroke = Strokes().at(0);
        EXPECT_NEAR(stroke.area, area, 1) << fields;
        EXPECT_THAT((Rect{stroke.bounds.min, stroke.bounds.max}), Spans(box.x, box.y, box.z, box.w)) << fields;
        // The next round reads stroke 0 as well, so this image has to be gone by then.
        image->Destroy();
    }
}

TEST_F(PaintingTest, NestedCanvasesSortByOrderAndGroupsFadeAllBelowThem) {
    Show(R"({"components": {"CanvasGroup": {"alpha": 0.5}}, "children": [
        {"components": {"Canvas": {"sortingOrder": 1}, "Image": {"color": "#0000FF"}}},
        {"components": {"CanvasGroup": {"alpha": 0.5}, "Image": {"color": "#00FF00"}}},
        {"active": false, "components": {"Image": {}}},
        {"components": {"Canvas": {"sortingOrder": -1}, "Image": {"color": "#FF0000"}}}]})");
    std::vector<Color> colors;
    for (const Stroke& stroke : Strokes()) colors.push_back(stroke.color);
    // Red comes first for its order of -1, then green from the surrounding canvas, then blue with
    // 1. Nested canvases still take the outer group's 0.5, and green multiplies both groups to
    // 0.25. The inactive image leaves no stroke.
    EXPECT_EQ(colors, (std::vector<Color>{{1, 0, 0, 0.5f}, {0, 1, 0, 0.25f}, {0, 0, 1, 0.5f}}));
}

TEST_F(PaintingTest, AMaskHoldsOnlyForWhatLiesBelowIt) {
    Show(R"({"children": [
        {"components": {"Mask": {}}, "children": [{"components": {"Image": {}}}, {"components": {"CutoutMaskImage": {}}}]},
        {"components": {"Image": {}}}]})");
    std::vector<std::pair<Stencil, int>> steps;
    for (const Stroke& stroke : Strokes()) steps.emplace_back(stroke.paint.stencil, stroke.paint.stencilValue);
    using enum Stencil;
    // The mask paints twice: Push before its children raises the stencil from 0 to 1, and Pop
    // after them takes it back. The image that follows it is therefore free of the stencil.
    EXPECT_EQ(steps, (decltype(steps){{Push, 0}, {Inside, 1}, {Outside, 1}, {Pop, 1}, {Ignore, 0}}));
}

TEST_F(PaintingTest, AMissingSpriteIsReportedWhereItIsNamed) {
    // The line feed puts the sprite on the file's second line, which the message has to name.
    Content::AddFile("broken", "{\n\"components\": {\"Image\": {\"sprite\": \"icons/nothing\"}}}");
    EXPECT_THAT([&] { Spawn("broken"); },
                testing::ThrowsMessage<ContentError>(
                    testing::AllOf(testing::HasSubstr("broken.json:2"), testing::HasSubstr("icons/nothing"))));
}

}  // namespace
}  // namespace engine

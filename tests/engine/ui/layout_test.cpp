/*
 * Checks the rectangles that objects get on a canvas of 720 by 1280, listed as left, bottom,
 * right, top with y rising from the bottom left corner. The tests show a JSON template, read
 * rectangles from it and in most cases change something and read again. Changes to a layout's
 * children or to a label's text are followed by a Step before the reading, because the layout has
 * to run again. Rectangles that hang on the screen's size alone are read straight after
 * Screen::SetSize.
 */
#include "tests/engine/ui/canvas_fixture.h"

namespace engine {
namespace {

using LayoutTest = CanvasTest;

TEST_F(LayoutTest, AnchorsPlaceARectangleInItsParent) {
    // Margins run left, top, right, bottom: [10, 20, 30, 40] leaves 10 to 720 - 30 = 690 across
    // and 40 to 1280 - 20 = 1260 upwards. A zero in maxSize sets no limit, so FillTop is cut to
    // 600 wide, centred at 60 to 660, and keeps its height of 80. Without an anchor the rectangle
    // is centred.
    const std::pair<std::string, Vec4> cases[] = {
        {R"("size": [100, 50])", {310, 615, 410, 665}},
        {R"("anchor": "TopRight", "position": [-10, -20], "size": 100)", {610, 1160, 710, 1260}},
        {R"("anchor": "Bottom", "pivot": 0.5, "size": 100)", {310, -50, 410, 50}},
        {R"("anchor": "Fill", "margin": [10, 20, 30, 40])", {10, 40, 690, 1260}},
        {R"("anchor": "FillTop", "size": [0, 80], "maxSize": [600, 0])", {60, 1200, 660, 1280}},
        {R"("anchors": [0.5, 0, 1, 0.25])", {360, 0, 720, 320}},
    };
    for (const auto& [fields, box] : cases) {
        const auto object = Show(R"({"components": {"RectTransform": {)" + fields + "}}}");
        EXPECT_THAT(RectTransform::WorldRectOf(*object), Spans(box.x, box.y, box.z, box.w)) << fields;
    }
}

TEST_F(LayoutTest, AMovedRectangleAndItsCopyKeepTheirOffsetWhenTheScreenChanges) {
    const auto object =
        Show(R"({"components": {"RectTransform": {"anchor": "TopRight", "position": -5, "size": 100}}})");
    // The pivot is the top right corner, so the offset from the parent's corner becomes 700 - 720
    // = -20 and 1200 - 1280 = -80.
    object->SetPosition({700, 1200, 0});
    EXPECT_EQ(object->Get<RectTransform>()->AnchoredPosition(), Vec2(-20, -80));
    const auto copy = object->Clone(canvas);
    copy->SetActive(false);

    Screen::SetSize({480, 640});

    // At half the height a unit is half a pixel: the offset of -20, -80 becomes -10, -40 and the
    // size 50, so the top right corner lies at 470, 600. The inactive copy has to give the same
    // answer.
    EXPECT_THAT(RectTransform::WorldRectOf(*object), Spans(420, 550, 470, 600));
    EXPECT_THAT(RectTransform::WorldRectOf(*copy), Spans(420, 550, 470, 600));
}

TEST_F(LayoutTest, AScreenCanvasIgnoresWhereItsParentStands) {
    const auto gun = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 0, "children": [
        {"components": {"Canvas": {}}, "children": [{"name": "Label", "components": {"RectTransform": {"size": 20}}}]}]})");
    // The parent's zero scale would collapse the label to a point, and the Move after this line
    // would shift it by 5, if the canvas took over its parent's transform.
    gun->Find("Label")->SetPosition({100, 200, 0});
    gun->Move({5, 0, 0});
    EXPECT_THAT(RectTransform::WorldRectOf(*gun->Find("Label")), Spans(90, 190, 110, 210));
}

TEST_F(LayoutTest, WithANewParentItStaysPutUnlessItComesFromOutsideTheCanvas) {
    const auto box = Show(R"({"extends": "widgets/rect", "with": {"size": 200}})");
    const std::string corner = R"({"extends": "widgets/rect", "with": {"anchor": "BottomLeft", "at": 5, "size": 10}})";
    const auto fromCanvas = Show(corner), fromOutside = Spawn(corner);
    // The box spans 260, 540 to 460, 740. Kept in the world, the corner stays at 5, 5; kept
    // locally, its offset of 5 counts from the box's corner, which gives 265, 545.
    fromCanvas->SetParent(box, Keep::WorldPlacement);
    fromOutside->SetParent(box, Keep::LocalPlacement);
    EXPECT_THAT(RectTransform::WorldRectOf(*fromCanvas), Spans(5, 5, 15, 15));
    EXPECT_THAT(RectTransform::WorldRectOf(*fromOutside), Spans(265, 545, 275, 555));
}

TEST_F(LayoutTest, ARowSharesOutItsRoomAndFollowsItsChildren) {
    Show(R"({"extends": "widgets/row", "with": {"anchor": "FillBottom", "size": [0, 100], "spacing": 10, "padding": 20},
        "children": [{"repeat": 2, "name": "Fixed${i}", "components": {"RectTransform": {"size": [100, 40]}}},
                     {"name": "Rest", "components": {"RectTransform": {"size": 60}, "LayoutElement": {"flex": 1}}}]})");
    // Inside the padding the row runs from 20 to 700. Fixed0 takes 20 to 120, Fixed1 follows after
    // the spacing at 130 to 230, and Rest flexes over what remains from 240. Heights are kept and
    // centred on y = 50.
    EXPECT_THAT(RectOf("Fixed1"), Spans(130, 30, 230, 70));
    EXPECT_THAT(RectOf("Rest"), Spans(240, 20, 700, 80));

    canvas->Find("Fixed0")->SetActive(false);
    Step();
    // An inactive child gives up its width and its spacing, so Fixed1 moves to 20 and Rest starts
    // at 130.
    EXPECT_THAT(RectOf("Rest"), Spans(130, 20, 700, 80));

    canvas->Find("Fixed1")->SetAsLastSibling();
    Step();
    EXPECT_THAT(RectOf("Rest"), Spans(20, 20, 590, 80));
}

TEST_F(LayoutTest, NestedLayoutsSettleInOneFrame) {
    Show(R"({"name": "Column", "extends": "widgets/column",
        "with": {"anchor": "FillTop", "spacing": 10, "stretch": true, "fit": true}, "children": [
        {"extends": "widgets/grid", "with": {"anchor": "Center", "columns": 2, "cellHeight": 100, "spacing": 20},
         "children": [{"repeat": 3, "name": "Cell${i}", "extends": "widgets/rect"}]},
        {"name": "Foot", "extends": "widgets/rect", "with": {"size": 50}}]})");
    // Two columns share 720 - 20, so a cell is 350 wide and the second starts at 370. Three cells
    // need two rows, 100 + 20 + 100 = 220, and the column adds the spacing of 10 and the foot of
    // 50: 1280 - 280 = 1000.
    EXPECT_THAT(RectOf("Cell1"), Spans(370, 1180, 720, 1280));
    EXPECT_THAT(RectOf("Column"), Spans(0, 1000, 720, 1280));

    canvas->Find("Cell0")->Destroy();
    Step(2);
    // With two cells left the grid has one row, so the foot's top rises to 1280 - 100 - 10 = 1170.
    EXPECT_THAT(RectOf("Foot"), Spans(0, 1120, 720, 1170));
}

TEST_F(LayoutTest, AButtonsLabelStaysBesideItsIconAndInsideIt) {
    Show(R"({"name": "Buy", "extends": "widgets/button", "with": {"icon": "icons/coin", "text": "5"}})");
    // The long label comes between short ones, so that both growing and shrinking back are tried.
    for (const char* label : {"5", "1,250,000,000", "10"}) {
        Find<Text>("Label")->SetText(label);
        Step();
        EXPECT_NEAR(RectOf("Icon").max.x + 8, RectOf("Label").min.x, 0.01f);
        // Left edge and right edge add up to the screen's width exactly when icon and label, taken
        // together, are centred on it.
        EXPECT_NEAR(RectOf("Icon").min.x + RectOf("Label").max.x, 720, 0.01f);
        EXPECT_LT(RectOf("Label").max.x, RectOf("Buy").max.x);
    }
}

TEST_F(LayoutTest, APopupFitsEveryShapeOfScreen) {
    Show(R"({"extends": "widgets/popup", "with": {"height": 1000}})");
    for (const Vec2& size : {Vec2{540, 1260}, Vec2{540, 960}, Vec2{768, 1024}}) {
        Screen::SetSize(size);
        EXPECT_THAT(RectOf("BackgroundBlocker"), Spans(0, 0, size.x, size.y));
        // A rectangle equals its intersection with the screen only if it lies wholly inside.
        EXPECT_EQ(RectOf("Panel").Intersection({{0, 0}, size}), RectOf("Panel"));
        EXPECT_NEAR(RectOf("Panel").Center().x, size.x / 2, 0.01f);
    }
}

TEST_F(LayoutTest, AFixedDrawingShrinksToTheWidthOfItsRectangleButNeverGrows) {
    const auto dial = Show(
        R"({"components": {"RectTransform": {"anchor": "FillWidth", "size": [0, 100], "margin": [10, 0, 10, 0]},
            "ScaleToFit": {"width": 500}}})");
    // The height stays 1280, so a unit stays a pixel. At 360 the margins leave 360 - 20 = 340 for
    // a drawing of 500, a scale of 0.68; at 720 and 1000 there is room to spare and the scale
    // stops at 1.
    const std::pair<float, float> cases[] = {{720, 1}, {360, 340 / 500.f}, {1000, 1}};
    for (const auto& [width, scale] : cases) {
        Screen::SetSize({width, 1280});
        Step();
        EXPECT_FLOAT_EQ(dial->LocalScale().x, scale) << width;
        EXPECT_EQ(dial->LocalScale(), Vec3{dial->LocalScale().x});
    }
}

TEST_F(LayoutTest, TweensEndOnTheirValuesAndPlacementsBelongToTheObject) {
    const auto object = Show(R"({"components": {"RectTransform": {"anchor": "FillBottom"}, "Image": {}}})");
    tween::AnchoredY(object->Get<RectTransform>(), 150, 0.5f);
    tween::Size(object->Get<RectTransform>(), {400, 60}, 0.5f);
    tween::Fade(object->Get<Image>(), 0.25f, 0.1f);
    // By now the fade of 0.1 seconds is over while the other two tweens are under way. Complete is
    // given the object, although the tweens were started on its components.
    StepSeconds(0.2);
    tween::Complete(object);
    // The tweened size is the final one even under stretching anchors: 400 wide and centred gives
    // 160 to 560, and 150 + 60 = 210.
    EXPECT_THAT(RectTransform::WorldRectOf(*object), Spans(160, 150, 560, 210));
    EXPECT_EQ(object->Get<Image>()->Alpha(), 0.25f);
}

}  // namespace
}  // namespace engine

/*
 * Builds small worlds from JSON, plans what one camera would draw, and checks the result: opaque,
 * see-through and shadow batches, and how far down the sky reaches. Most tests set boxes ahead of
 * a camera that looks along +z, take a plan and read its instances, so they judge the plan and not
 * pixels. Destroyed objects go at a step, which is why tests that plan repeatedly step in between.
 * The BatchList tests at the end need no world and feed paint straight into a list.
 */
#include "engine/render/plan/view_plan.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/render/sky.h"
#include "tests/support/fixture.h"

namespace engine {
namespace {

class ViewPlanTest : public WorldTest {
protected:
    // Each call spawns a new one-unit cube, so changes made through the returned renderer touch
    // that cube alone.
    Ref<MeshRenderer> Box(Vec3 position) {
        const auto box = Spawn<MeshRenderer>(R"({"components": {"MeshRenderer": {"model": {"box": 1}}}})");
        box->Object().SetPosition(position);
        return box;
    }
    // Plans afresh from the world as it stands; tests may spawn and plan without a step between.
    ViewPlan Plan() { return PlanCamera(*camera, 1024); }

    Ref<Camera> camera =
        Spawn<Camera>(R"({"position": [0, 1, 0], "components": {"Camera": {"cullingMask": ["Default"]}}})");
};

// Four boxes must come out as four instances of one batch: the red one, the glossy one, one
// activated while already active, and one switched off and on. Colour and gloss therefore travel
// with the instance and do not split the batch.
TEST_F(ViewPlanTest, OneModelIsOneCallWithoutWhatCannotBeSeen) {
    Box({0, 0, 10})->color = Color::Hex(0xFF0000);
    Box({1, 0, 20})->OwnMaterial().gloss = 1;
    Box({0, 0, 30})->Object().SetActive(false);
    // A fresh box, not the one hidden above: that one stays inactive and must be missing from the
    // count.
    Box({0, 0, 30})->Object().SetActive(true);
    const auto toggled = Box({1, 0, 30});
    toggled->SetEnabled(false);
    toggled->SetEnabled(true);

    // None of the next six may add to the four. In turn they are behind the camera, far to the
    // side, past the end of the fog, on a layer outside the culling mask, scaled to nothing, and
    // destroyed.
    Box({0, 0, -10});
    Box({50, 0, 10});
    Box({0, 0, Sky::Current().fogEnd + 5});
    Box({0, 0, 10})->Object().SetLayer(Layer::Named("UI"));
    Box({0, 0, 10})->Object().SetLocalScale(0);
    Box({0, 0, 10})->Object().Destroy();
    Step();

    const ViewPlan plan = Plan();
    ASSERT_EQ(plan.opaque.Batches().size(), 1u);
    EXPECT_EQ(plan.opaque.Batches()[0].instances.size(), 4u);
}

TEST_F(ViewPlanTest, SceneryFollowsTheSky) {
    // Variant 3 lies past the end of the two-entry list below, yet must still yield a model: the
    // second, whose bounds measure 2 each way.
    const auto spot =
        Spawn<MeshRenderer>(R"({"components": {"MeshRenderer": {}, "SkyScenery": {"kind": "islands", "variant": 3}}})");
    Content::AddFile("skies/test", R"({"scenery": {"islands": [{"box": 1}, {"box": 2}]}})");
    Sky::Set(LoadAsset<Sky>("skies/test"));
    Step(2);
    EXPECT_EQ(spot->LocalBounds().Size(), Vec3{2});

    // A sky without scenery must take the model away again instead of leaving the last one
    // standing.
    Sky::Set(Asset<Sky>::Make());
    Step();
    EXPECT_FALSE(spot->model);
}

TEST_F(ViewPlanTest, SeeThroughThingsGoFromBackToFrontUnlessOrdered) {
    // Spawned out of depth order, so the expected order cannot come from spawning. The alpha of
    // 0.5 is what sends the boxes to the see-through list.
    for (const float z : {10.f, 30.f, 20.f, 40.f}) {
        const auto box = Box({0, 1, z});
        box->color.a = 0.5f;
        box->sortingOrder = z == 40 ? 1 : 0;
    }
    const ViewPlan plan = Plan();
    std::vector<float> order;
    for (const Batch& batch : plan.seeThrough.Batches()) {
        // The last element of the third row is the z translation, here the distance ahead of the
        // camera. Flattening the batches gives the drawing order however they were split.
        for (const MeshInstance& instance : batch.instances) order.push_back(instance.rows[2].w);
    }
    // By depth alone 40 would come first; its sorting order of 1 outranks distance and puts it
    // last.
    EXPECT_THAT(order, testing::ElementsAre(30, 20, 10, 40));
    EXPECT_TRUE(plan.shadows.Batches().empty());
}

TEST_F(ViewPlanTest, WhatNoShadowOrFogReachesIsDrawnWithoutThem) {
    const float shadowEnd = camera->shadowDistance;
    const float fogStart = Sky::Current().fogStart;
    // The second box stands midway between these distances and is free of both effects only if
    // shadows end before fog begins.
    ASSERT_LT(shadowEnd, fogStart);
    Box({0, 0, 10});
    Box({0, 0, (shadowEnd + fogStart) / 2});
    Box({0, 0, fogStart + 5});
    Box({0, 0, 11})->receiveShadows = false;
    const ViewPlan plan = Plan();

    std::vector<std::pair<bool, bool>> keys;
    for (const Batch& batch : plan.opaque.Batches()) {
        keys.emplace_back(batch.key.shadowed, batch.key.fogged);
        for (const MeshInstance& instance : batch.instances) {
            // The per-instance values, x for fog and y for shadow, must agree with the key of the
            // batch that holds them.
            EXPECT_EQ(instance.receives.x > 0, batch.key.fogged);
            EXPECT_EQ(instance.receives.y > 0, batch.key.shadowed);
        }
    }
    // Four boxes give three batches: the one at 11 that refuses shadows has the same key as the
    // one midway, false and false, so the two share a batch.
    EXPECT_THAT(keys,
                testing::UnorderedElementsAre(std::pair{true, false}, std::pair{false, false}, std::pair{false, true}));
}

TEST_F(ViewPlanTest, WhatTheFogHidesWhollyIsNotDrawn) {
    const float fogEnd = Sky::Current().fogEnd;
    // Plans with one object present and then removes it, so each answer concerns that object
    // alone. Fog is set on every call, which keeps the call without fog from affecting the next.
    const auto planned = [&](const std::string& json, bool fog = true) {
        const auto spawned = Spawn(json);
        camera->fog = fog;
        const ViewPlan plan = Plan();
        spawned->Destroy();
        Step();
        return !plan.opaque.Batches().empty() || !plan.seeThrough.Batches().empty();
    };
    const std::string beyond = std::to_string(fogEnd + 3), before = std::to_string(fogEnd - 3);
    const std::string text = R"({"extends": "widgets/world_text", "with": {"text": "+25"}, "position": [0, 1, )";
    EXPECT_FALSE(planned(text + beyond + "]}"));
    EXPECT_TRUE(planned(text + before + "]}"));
    EXPECT_TRUE(planned(text + beyond + "]}", false));
    // Left open inside MeshRenderer, so the checks below can close it with or without a material.
    const std::string box =
        R"({"position": [0, 1, )" + beyond + R"(], "components": {"MeshRenderer": {"model": {"box": 1})";
    EXPECT_FALSE(planned(box + "}}}"));
    EXPECT_TRUE(planned(box + R"(, "material": {"fog": false}}}})"));
}

TEST_F(ViewPlanTest, ShadowsPlannedFirstAreThoseOfTheWholePlan) {
    Box({0, 0, 10});
    Box({0, 0, 12})->castShadows = false;
    // Stands beyond the reach of shadows, which leaves the box at 10 as the one caster.
    Box({0, 0, Sky::Current().fogStart + 5});
    const auto instances = [](const BatchList& list) {
        std::size_t count = 0;
        for (const Batch& batch : list.Batches()) count += batch.instances.size();
        return count;
    };
    const ViewPlan whole = Plan();
    ASSERT_EQ(instances(whole.shadows), 1u);

    CameraPlanner planner{*camera, 1024};
    // This is a reference into the planner's work, so it is read before Finish continues. The
    // shadows are complete here while the opaque list is still empty.
    const ViewPlan& first = planner.PlanShadows();
    EXPECT_EQ(instances(first.shadows), 1u);
    EXPECT_EQ(first.uniforms.worldToShadow, whole.uniforms.worldToShadow);
    EXPECT_TRUE(first.opaque.Batches().empty());
    // Finish has to keep the shadows already planned: planning them again would give two instances
    // instead of one.
    const ViewPlan finished = planner.Finish();
    EXPECT_EQ(instances(finished.shadows), 1u);
    EXPECT_EQ(instances(finished.opaque), instances(whole.opaque));
}

TEST_F(ViewPlanTest, ChangingOneRenderersMaterialLeavesTheOthersAlone) {
    const auto shared = Asset<Material>::Make();
    const auto changed = Box({});
    const auto other = Box({});
    changed->SetMaterial(shared);
    other->SetMaterial(shared);

    // OwnMaterial gives this renderer a material of its own, so the write does not reach the
    // shared one.
    changed->OwnMaterial().unlit = true;
    EXPECT_TRUE(changed->CurrentMaterial().unlit);
    EXPECT_FALSE(other->CurrentMaterial().unlit);
    // SharedMaterial still returns the material set earlier; setting it again drops the renderer's
    // own one and its unlit flag.
    changed->SetMaterial(changed->SharedMaterial());
    EXPECT_FALSE(changed->CurrentMaterial().unlit);
}

TEST_F(ViewPlanTest, TheSkyShowsOnlyAboveAFloorThatCoversEveryRowBelowFromEdgeToEdge) {
    // Seen from one unit up, a floor that ends z units ahead covers all below the row where it ends: under the middle
    // by (1 / z) / tan(30 degrees), as a share of half the height. The far plane ends any floor at about 193.5.
    const auto below = [](float z) { return 0.5f + 0.5f / (z * std::tan(glm::radians(30.f))); };
    // The first four floors limit the sky: plain, mirrored, cut by the far plane, and turned over
    // but double-sided. The other three give 1, sky down to the bottom edge: a floor seen from its
    // hidden back, a strip half a unit wide that leaves the sides open, and a box, although its
    // top also lies at y = 0.
    const std::pair<const char*, float> cases[] = {
        {R"("position": [0, 0, 50], "components": {"MeshRenderer": {"model": {"plane": [400, 100]}}})", below(100)},
        {R"("position": [0, 0, 50], "scale": [-1, 1, 1], "components": {"MeshRenderer": {"model": {"plane": [400, 100]}}})",
         below(100)},
        {R"("position": [0, 0, 550], "components": {"MeshRenderer": {"model": {"plane": [400, 1100]}}})",
         below(193.5f)},
        {R"("position": [0, 0, 50], "rotation": [0, 0, 180], "components": {"MeshRenderer": {
            "model": {"plane": [400, 100]}, "material": {"doubleSided": true}}})",
         below(100)},
        {R"("position": [0, 0, 50], "rotation": [0, 0, 180], "components": {"MeshRenderer": {"model": {"plane": [400, 100]}}})",
         1},
        {R"("position": [0, 0, 50], "components": {"MeshRenderer": {"model": {"plane": [0.5, 100]}}})", 1},
        {R"("position": [0, -0.05, 50], "components": {"MeshRenderer": {"model": {"box": [400, 0.1, 100]}}})", 1},
    };
    // Reach is measured from the top of the screen: a floor ending at 100 gives 0.5 + 0.5 / 57.735
    // = 0.5087, one ending at 193.5 gives 0.5045. The tolerance is small enough to tell them
    // apart.
    for (const auto& [floor, reach] : cases) {
        const auto spawned = Spawn(std::string("{") + floor + "}");
        EXPECT_NEAR(Plan().skyReach, reach, 0.0005f) << floor;
        spawned->Destroy();
        Step();
    }
}

TEST_F(ViewPlanTest, EverySkyNamesTheSameColours) {
    const auto names = [](const std::string& address) {
        std::vector<std::string> found;
        for (const auto& entry : LoadAsset<Sky>(address)->palette) found.push_back(entry.first);
        return found;
    };
    const std::vector<std::string> skies = Content::List("skies");
    // Compares order as well as names, with the first sky listed as the model.
    for (const std::string& sky : skies) EXPECT_EQ(names(sky), names(skies.front())) << sky;
}

TEST(BatchList, MergesPaintOnlyPastWhatItDoesNotOverlap) {
    // Equal in size but still two textures, since a paint refers to its texture by address.
    const Texture panel{1, 1};
    const Texture label{1, 1};
    BatchList list{Mat4{1}, BatchList::Space::Overlay};
    const auto paint = [&](const Texture& texture, float x) {
        Paint fill;
        fill.texture = &texture;
        const PaintVertex quad[] = {{{x, 0, 0}}, {{x + 0.1f, 0, 0}}, {{x + 0.1f, 1, 0}}, {{x, 1, 0}}};
        list.Quads(fill, quad);
    };

    // Quads are 0.1 wide, so the panel at 0.2 does not touch the label over 0 to 0.1 and can join
    // the first panel's batch. Each label covers its own panel and must stay in a later batch.
    for (const float x : {0.f, 0.2f, 0.4f}) {
        paint(panel, x);
        paint(label, x);
    }
    EXPECT_EQ(list.Batches().size(), 2u);
    // Spans 0.25 to 0.35 and overlaps the label at 0.2 to 0.3. In the panel batch it would be
    // drawn beneath that label, so it needs a third.
    paint(panel, 0.25f);
    EXPECT_EQ(list.Batches().size(), 3u);
}

TEST(BatchList, KnowsWhereTheOverlayIsOpaque) {
    const Texture texture{1, 1};
    // opaqueBelow is the share of the screen's height, counted from the bottom, that is covered
    // from side to side. A quad can be kept as solid triangles and still give 0 there.
    struct Case {
        const char* what;
        Vec2 low, high;
        float alpha;
        Paint paint;
        std::vector<std::uint32_t> indices;
        float opaqueBelow;
        std::size_t opaqueTriangles;
    };
    const std::vector<std::uint32_t> quad{0, 1, 2, 0, 2, 3};
    // The screen is 100 units each way, so a band up to 30 gives 0.3. One triangle named twice has
    // the area of the quad but leaves half of it open; 0 1 2 with 1 2 3 overlap and leave the left
    // side open. The 18 by 18 square is about 3 percent of the screen and is not kept.
    const Case cases[] = {
        {"a plain band", {0, 0}, {100, 30}, 1, {}, quad, 0.3f, 2},
        {"beyond the screen", {-5, -5}, {105, 30}, 1, {}, quad, 0.3f, 2},
        {"see-through", {0, 0}, {100, 30}, 0.99f, {}, quad, 0, 0},
        {"textured", {0, 0}, {100, 30}, 1, {.texture = &texture}, quad, 0, 0},
        {"added", {0, 0}, {100, 30}, 1, {.blend = Blend::Additive}, quad, 0, 0},
        {"masked", {0, 0}, {100, 30}, 1, {.stencil = Stencil::Inside}, quad, 0, 0},
        {"clipped", {0, 0}, {100, 30}, 1, {.clipped = true, .clipMax = {100, 10}}, quad, 0, 0},
        {"short of an edge", {1, 0}, {100, 30}, 1, {}, quad, 0, 2},
        {"above the bottom", {0, 1}, {100, 30}, 1, {}, quad, 0, 2},
        {"half of it", {0, 0}, {100, 30}, 1, {}, {0, 1, 2, 0, 1, 2}, 0, 2},
        {"two halves that leave a corner", {0, 0}, {100, 30}, 1, {}, {0, 1, 2, 1, 2, 3}, 0, 2},
        {"too small to matter", {40, 40}, {58, 58}, 1, {}, quad, 0, 0},
    };
    for (const Case& test : cases) {
        BatchList list{glm::orthoLH_NO(0.f, 100.f, 0.f, 100.f, -1.f, 1.f), BatchList::Space::Overlay};
        const Color color{1, 1, 1, test.alpha};
        // The order is bottom left, bottom right, top right, top left, so 0 1 2 and 0 2 3 fill the
        // quad.
        const PaintVertex corners[] = {{{test.low, 0}, {}, color},
                                       {{test.high.x, test.low.y, 0}, {}, color},
                                       {{test.high, 0}, {}, color},
                                       {{test.low.x, test.high.y, 0}, {}, color}};
        list.Triangles(test.paint, corners, test.indices);
        EXPECT_NEAR(list.OpaqueBelow(), test.opaqueBelow, 1e-5f) << test.what;
        EXPECT_EQ(list.Opaque().size(), test.opaqueTriangles * 3) << test.what;
    }
}

}  // namespace
}  // namespace engine

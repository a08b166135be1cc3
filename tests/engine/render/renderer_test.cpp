/*
 * Renders small scenes and reads single pixels back to check materials, shadows, textures, the sky
 * and the overlay. The fixture holds a surface, a renderer and a camera; a test spawns meshes or
 * subscribes to Overlay::Painting, calls Shoot to fill the picture, and samples it with At.
 * Changes show only after another Shoot, and several tests draw twice to see that nothing from the
 * frame before is left over. The renderer's statistics tell what was drawn or sent where pixels
 * alone cannot.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/sky.h"
#include "engine/render/stage.h"
#include "engine/scene/screen.h"
#include "engine/ui/graphics/brush.h"
#include "engine/ui/graphics/shape_style.h"
#include "engine/window/gl_surface.h"
#include "tests/support/fixture.h"

namespace engine {
namespace {

constexpr unsigned Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF, White = 0xFFFFFF, Black = 0;

/// A camera that looks straight down at ten by ten units of black, ten pixels to the unit.
class RendererTest : public WorldTest {
protected:
    RendererTest() { Screen::SetSize({100, 100}); }

    Ref<MeshRenderer> Mesh(const std::string& fields, Vec3 position = {}) {
        // The fields are pasted into the template as they are, so they have to be valid JSON
        // members without the braces around them.
        const auto mesh = Spawn<MeshRenderer>(R"({"components": {"MeshRenderer": {)" + fields + "}}}");
        mesh->Object().SetPosition(position);
        return mesh;
    }

    static void Fill(Painter& painter, const Paint& paint, Vec2 low, Vec2 high, unsigned rgb = White) {
        const Color color = Color::Hex(rgb);
        // The corners run round the quad from the lower left. The second texture coordinate is 1
        // at the bottom and 0 at the top, because a texture's first row is its top one.
        const PaintVertex quad[] = {{{low, 0}, {0, 1}, color},
                                    {{high.x, low.y, 0}, {1, 1}, color},
                                    {{high, 0}, {1, 0}, color},
                                    {{low.x, high.y, 0}, {0, 0}, color}};
        painter.Quads(paint, quad);
    }

    /// A unit box three units over a lit floor, whose shadow falls on the upper right of the picture. The floor casts
    /// none, so that the box is all that the shadow map holds.
    Ref<MeshRenderer> BoxOverAFloor() {
        Spawn(R"({"rotation": [45, 90, 0], "components": {"Light": {}}})");
        Mesh(R"("model": {"box": [10, 0.1, 10]}, "castShadows": false)");
        return Mesh(R"("model": {"box": 1})", {0, 3, 2});
    }

    void Shoot() { picture = renderer.TakePicture(); }
    /// From the bottom left.
    unsigned At(int x, int y) const {
        // Rows are stored from the top with four bytes to the pixel, so y = 0 reads row 99 of 100.
        // Shoot has to come first, and the coordinates have to lie within the picture.
        const auto pixel = picture.Pixels().subspan(((picture.Height() - 1 - y) * picture.Width() + x) * 4);
        // Packed as 0xRRGGBB with the alpha left out. Shifting the result right by 16 therefore
        // leaves red, which the shadow tests use as brightness.
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    // Declared before the renderer, because members are built in this order and destroyed in
    // reverse: the surface is there for as long as the renderer and the picture.
    GlSurface surface;
    Renderer renderer;
    Texture picture;
    // Looking down, the camera has world x to the right and world z upwards, so a place lands on
    // pixel 50 + 10 * x, 50 + 10 * z. A box at (0, 3, 2), for example, is drawn around (50, 70).
    Ref<Camera> camera = Spawn<Camera>(R"({"position": [0, 10, 0], "rotation": [90, 0, 0], "components": {
        "Camera": {"orthographic": true, "clear": "Color", "backgroundColor": "black"}}})");
};

TEST_F(RendererTest, MaterialsGiveTheirColours) {
    // All boxes start out yellow. A material's colour multiplies, so cyan leaves green, while
    // recolor puts blue in place of the yellow. Emission adds, which fills yellow up to white. The
    // alpha 0x33 is a fifth, and a fifth of 255 over black is 0x33 again.
    const std::pair<const char*, unsigned> cases[] = {
        {R"("material": {"unlit": true, "color": "#00FFFF"})", Green},
        {R"("material": {"unlit": true, "color": "#0000FF", "recolor": true})", Blue},
        {R"("material": {"unlit": true, "skyColor": "water"})", Red},
        {R"("material": {"unlit": true, "emission": "#0000FF"})", White},
        {R"("material": {"unlit": true}, "color": "#FFFFFF33")", 0x333300},
        {R"("material": {"gloss": 0}, "flash": "#0000FF")", Blue},
    };
    Sky sky;
    sky.palette["water"] = Color::Hex(Red);
    Sky::Set(Asset<Sky>::Make(sky));
    for (const auto& [fields, expected] : cases) {
        const auto mesh = Mesh(std::string(R"("model": {"box": 2, "color": "#FFFF00"}, )") + fields);
        Shoot();
        EXPECT_EQ(At(50, 50), expected) << fields;
        // Takes the box away before the next case puts its own in the same place.
        mesh->SetEnabled(false);
    }
}

TEST_F(RendererTest, ASkinCoversAllButTheTrimAndFollowsEditsOfItsTexture) {
    const auto gun = Mesh(R"("material": {"unlit": true, "recolor": true}, "model": {"color": "#FF0000", "shapes": [
        {"box": 2, "at": [-2, 0, 0]}, {"box": 2, "at": [2, 0, 0], "trim": true}]})");
    const auto skin = std::make_shared<Texture>(1, 1);
    gun->OwnMaterial().texture = Asset<Texture>{skin};
    // Sets green and alpha of the single texel. The boxes cover pixels 20 to 40 and 60 to 80, and
    // the one marked as trim has to keep its red.
    skin->EditPixels()[1] = skin->EditPixels()[3] = 255;
    Shoot();
    EXPECT_EQ(At(30, 50), Green);
    EXPECT_EQ(At(70, 50), Red);

    // The texture has been drawn once by now, so this edit shows only if the renderer notices that
    // the pixels have changed since.
    skin->EditPixels()[2] = 255;
    Shoot();
    EXPECT_EQ(At(30, 50), Green | Blue);
}

TEST_F(RendererTest, AShrunkenTextureShowsTheMeanOfItsTexels) {
    // Red and blue columns, an odd number of them, tiled so finely that only the smallest levels are seen.
    const auto stripes = std::make_shared<Texture>(5, 3);
    for (int i = 0; i < 15; ++i) {
        std::span<std::uint8_t> texel = stripes->EditPixels().subspan(std::size_t(i) * 4, 4);
        // Columns 0, 2 and 4 turn red, 1 and 3 blue, and all become opaque. A plain mean of the
        // bytes is 153 red, no green and 102 blue, well within the loose bounds below.
        texel[i % 5 % 2 == 0 ? 0 : 2] = texel[3] = 255;
    }
    const auto mesh = Mesh(R"("model": {"box": 4, "color": "#FFFFFF"}, "material": {"unlit": true, "tiling": 60})");
    mesh->OwnMaterial().texture = Asset<Texture>{stripes};
    Shoot();
    const unsigned mean = At(50, 50);
    EXPECT_GT(mean >> 16, 60u);
    EXPECT_LT(mean >> 8 & 0xFF, 20u);
    EXPECT_GT(mean & 0xFF, 60u);
}

TEST_F(RendererTest, WhatNoCameraCoversIsBlackInEveryFrame) {
    // With this setting the camera clears no colour itself, so the white of the first picture
    // would stay behind in the second if nothing else blackened the frame.
    camera->clear = CameraClear::Depth;
    const auto mesh = Mesh(R"("model": {"box": 4, "color": "#FFFFFF"}, "material": {"unlit": true})");
    Shoot();
    EXPECT_EQ(At(50, 50), White);
    mesh->SetEnabled(false);
    Shoot();
    EXPECT_EQ(At(50, 50), Black);
}

// The light shines down at 45 degrees towards positive x, so a box three units up throws its
// shadow three units to the right: from x = 0, z = 2 to pixel (80, 70). The places at (20, 70) and
// (80, 30) lie clear of it and give the lit brightness.
TEST_F(RendererTest, ShadowsFallAwayFromTheLight) {
    const auto box = BoxOverAFloor();
    Shoot();
    const unsigned lit = At(20, 70) >> 16;
    EXPECT_LT(At(80, 70) >> 16, lit - 40);
    EXPECT_NEAR(At(80, 30) >> 16, lit, 8);

    // The box itself stays in the picture; the shadow alone has to go.
    box->castShadows = false;
    Shoot();
    EXPECT_NEAR(At(80, 70) >> 16, lit, 8);
}

TEST_F(RendererTest, AStillSceneKeepsItsShadowMapAndAMovedCasterTakesItsShadowAlong) {
    const auto box = BoxOverAFloor();
    Shoot();
    const unsigned shadow = At(80, 70) >> 16;
    const unsigned lit = At(80, 30) >> 16;
    ASSERT_LT(shadow, lit - 40);

    Shoot();
    // Nothing has moved since the last picture, so no triangle goes into the shadow map again and
    // the old shadow still has to be there.
    EXPECT_EQ(renderer.Statistics().shadowTriangles, 0);
    EXPECT_EQ(At(80, 70) >> 16, shadow);

    // Going from z = 2 to z = -2 swaps the two sampled places: (80, 30) turns dark and (80, 70)
    // light.
    box->Object().SetPosition({0, 3, -2});
    Shoot();
    EXPECT_GT(renderer.Statistics().shadowTriangles, 0);
    EXPECT_NEAR(At(80, 30) >> 16, shadow, 8);
    EXPECT_NEAR(At(80, 70) >> 16, lit, 8);
}

TEST_F(RendererTest, EachCasterTakesItsShadowAlongAndLeavesItsOldPlaceLit) {
    const auto first = BoxOverAFloor();
    // At x = -4 the shadow falls on x = -1, which is column 40. The first box darkens row 80 and
    // the second row 20, while the third, at x = -2.5, darkens column 55 of row 20.
    first->Object().SetPosition({-4, 3, 3});
    const auto second = Mesh(R"("model": {"box": 1})", {-4, 3, -3});
    Mesh(R"("model": {"box": 1})", {-2.5f, 3, -3});  // So near the second that their boxes in the map are merged.
    Shoot();
    // Each box's shadow falls three units to its right: those of the first two in this column.
    const auto shade = [&](int row) { return At(40, row) >> 16; };
    const unsigned shadow = shade(80), lit = shade(50);
    ASSERT_LT(shadow, lit - 40);
    ASSERT_NEAR(shade(20), shadow, 8);
    ASSERT_NEAR(At(55, 20) >> 16, shadow, 8);

    // The shadow goes from row 80 to row 50. The other two boxes stand still, and theirs must
    // survive the change to the map.
    first->Object().SetPosition({-4, 3, 0});
    Shoot();
    EXPECT_NEAR(shade(80), lit, 8);
    EXPECT_NEAR(shade(50), shadow, 8);
    EXPECT_NEAR(shade(20), shadow, 8);

    // Clearing the second box's old place in the map also touches that of its neighbour, so the
    // shadow at column 55 is there afterwards only if the third box is drawn again along with it.
    second->Object().SetPosition({-4, 3, 3});
    Shoot();
    EXPECT_NEAR(shade(80), shadow, 8);
    EXPECT_NEAR(shade(50), shadow, 8);
    EXPECT_NEAR(shade(20), lit, 8);
    EXPECT_NEAR(At(55, 20) >> 16, shadow, 8);
}

TEST_F(RendererTest, ReadyingForPlayEndsWithinAFewFramesAndLeavesThePictureAsItWas) {
    BoxOverAFloor();
    Shoot();
    // A copy, because the next Shoot replaces the picture.
    const std::vector<std::uint8_t> before(picture.Pixels().begin(), picture.Pixels().end());

    int frames = 0;
    // The limit makes a renderer that never gets ready fail the test below and not hang it.
    for (; !renderer.ReadyForPlay() && frames < 500; ++frames) renderer.DrawAndWait();
    EXPECT_TRUE(renderer.ReadyForPlay()) << "after " << frames << " frames";
    Shoot();
    EXPECT_TRUE(std::ranges::equal(picture.Pixels(), before));
}

TEST_F(RendererTest, TexturesShownInPlayAreSentWhileTheGameLoads) {
    const auto listed = std::make_shared<const Texture>(64, 64);
    const auto unlisted = std::make_shared<const Texture>(64, 64);
    Stage::Current().shownInPlay.push_back(listed);
    renderer.DrawAndWait();  // The loading screen's frame.
    renderer.DrawAndWait();
    // The count is for the latest frame. Nothing draws either texture yet, so the one sent is the
    // listed one, ahead of its first use.
    EXPECT_EQ(renderer.Statistics().texturesSent, 1);
    Overlay::Painting.Subscribe(this, [&](Painter& painter) {
        for (const auto& texture : {listed, unlisted}) {
            Paint paint;
            paint.texture = texture.get();
            Fill(painter, paint, {0, 0}, {10, 10});
        }
    });

    renderer.DrawAndWait();
    // The overlay now draws both. The listed texture is already there, so the unlisted one is all
    // that is sent, and the frame after sends none.
    EXPECT_EQ(renderer.Statistics().texturesSent, 1);
    renderer.DrawAndWait();
    EXPECT_EQ(renderer.Statistics().texturesSent, 0);
}

TEST_F(RendererTest, MirroredAndMorphedMeshesShowTheirOutside) {
    const auto mesh = Mesh(R"("material": {"unlit": true}, "model": {"plane": [2, 2], "morph": {"at": [0, 0, 3]}})");
    // A negative scale on one axis reverses the winding of the triangles. Unless the renderer
    // allows for that, the plane's upper side counts as its back and is not drawn.
    mesh->Object().SetLocalScale({-1, 1, 1});
    // A weight of 100 applies the morph in full. The plane moves three units along z and covers
    // rows 70 to 90, so the centre of the picture is left black.
    mesh->SetBlendShapeWeight(0, 100);
    Shoot();
    EXPECT_EQ(At(50, 80), White);
    EXPECT_EQ(At(50, 50), Black);
}

TEST_F(RendererTest, AMorphedMeshIsDrawnWhereItsPoseTakesIt) {
    const auto mesh =
        Mesh(R"("material": {"unlit": true}, "model": {"plane": [2, 2], "morph": {"at": [0, 0, 30]}})", {0, 0, -30});
    Shoot();
    EXPECT_EQ(At(50, 50), Black);
    // At rest the plane is 30 units below the picture, and the morph brings it to the middle.
    // Deciding by the unmorphed bounds whether it can be seen would leave it out.
    mesh->SetBlendShapeWeight(0, 100);
    Shoot();
    EXPECT_EQ(At(50, 50), White);
}

TEST_F(RendererTest, TheSkyShowsWhereverAFloorEndsOrIsTurnedAway) {
    camera->orthographic = false;
    camera->clear = CameraClear::Sky;
    // Unturned, the camera looks level along z from a height of 10, which puts the horizon at half
    // the picture's height.
    camera->Object().SetEulerAngles({});
    const auto floor = Mesh(
        R"("model": {"plane": [400, 100], "color": "#FF0000"}, "material": {"unlit": true, "fog": false})", {0, 0, 50});
    const auto sky = [&](int y) { return (At(50, y) & 0xFF) >= 250; };
    Shoot();
    EXPECT_EQ(At(50, 30), Red);
    // The floor ends 100 units away, a tenth below the horizontal, so a thin strip of sky shows
    // between its far edge and the horizon.
    EXPECT_TRUE(sky(45));

    // Each time, what the floor covered a frame before is sky now.
    floor->Object().SetPosition({0, 0, 12.5f});
    // A quarter of the length around z = 12.5 leaves the floor from 0 to 25. Its edge now appears
    // much lower, and row 30 looks past it.
    floor->Object().SetLocalScale({1, 1, 0.25f});
    Shoot();
    EXPECT_EQ(At(50, 5), Red);
    EXPECT_TRUE(sky(30));
    // Turned over, the floor shows the camera its back, which is not drawn.
    floor->Object().SetEulerAngles({0, 0, 180});
    Shoot();
    EXPECT_TRUE(sky(5));
}

TEST_F(RendererTest, TheWorldShowsAboveAnOpaqueBandOfTheOverlayAndThroughASeeThroughOne) {
    Mesh(R"("model": {"box": [20, 1, 20], "color": "#FF0000"}, "material": {"unlit": true})");
    // Both are captured by reference, so a new value takes effect at the next Shoot.
    float alpha = 1, height = 30;
    Overlay::Painting.Subscribe(this, [&](Painter& painter) {
        const PaintVertex band[] = {{{0, 0, 0}, {}, Color{0, 0, 1, alpha}},
                                    {{100, 0, 0}, {}, Color{0, 0, 1, alpha}},
                                    {{100, height, 0}, {}, Color{0, 0, 1, alpha}},
                                    {{0, height, 0}, {}, Color{0, 0, 1, alpha}}};
        painter.Quads({}, band);
    });
    Shoot();
    // The band fills rows 0 to 29. Row 30 is the first above it and already has to show the red
    // box, so the edge is exact to the pixel.
    EXPECT_THAT((std::array{At(50, 10), At(50, 29), At(50, 30), At(50, 95)}),
                testing::ElementsAre(Blue, Blue, Red, Red));

    alpha = 0.5f;
    Shoot();
    // Half blue over red leaves about 128 of both.
    EXPECT_NEAR(At(50, 10) >> 16, 128, 2);
    EXPECT_NEAR(At(50, 10) & 0xFF, 128, 2);

    // Over all of the screen the world is not drawn at all.
    alpha = 1;
    height = 100;
    Shoot();
    EXPECT_EQ(At(50, 95), Blue);
    // The two triangles are those of the band's own quad, which proves that the box was skipped
    // and not merely painted over.
    EXPECT_EQ(renderer.Statistics().triangles, 2);
}

TEST_F(RendererTest, AnOpaqueShapeLooksTheSameWithoutWhatItHidesUnderItself) {
    ShapeStyle style;
    style.radius = Vec4{12};
    style.outline = 3;
    style.lip = 6;
    style.gradient = 0.3f;
    style.gloss = 0.4f;
    style.shadow = 5;
    // Adds up the triangles' areas without regard to overlap, so layers that lie on top of each
    // other count several times. That makes the sum a measure of how much is painted.
    const auto area = [](const FlatMesh& mesh) {
        float sum = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return Vec2{mesh.vertices[mesh.indices[i + n]].position}; };
            const Vec2 a = corner(1) - corner(0), b = corner(2) - corner(0);
            sum += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return sum;
    };
    std::array<FlatMesh, 2> meshes;
    style.Build(meshes[0], {{20, 20}, {80, 70}}, Color::Hex(0x30A0F0), 1);
    // The last argument keeps the parts that lie hidden under others. Left out, they save more
    // than a fifth of the painted area.
    style.Build(meshes[1], {{20, 20}, {80, 70}}, Color::Hex(0x30A0F0), 1, true);
    EXPECT_LT(area(meshes[0]), area(meshes[1]) * 0.8f);

    // The painter reads this pointer when it is called, so pointing it at the other mesh swaps the
    // shape without a second subscription.
    const FlatMesh* shown = &meshes[0];
    Overlay::Painting.Subscribe(this, [&](Painter& painter) {
        Fill(painter, {}, {0, 0}, {100, 100}, 0xF0E0C0);
        painter.Triangles({}, shown->vertices, shown->indices);
    });
    Shoot();
    const Texture cut = picture;
    shown = &meshes[1];
    Shoot();
    // Byte for byte, with no tolerance: cutting away hidden parts must not change even a smoothed
    // edge.
    EXPECT_TRUE(std::ranges::equal(cut.Pixels(), picture.Pixels()));
}

TEST_F(RendererTest, TheWorldShowsThroughEveryPixelOfAnOpaqueShapesSmoothedRim) {
    // Drawn from the corners' centres, a rounded shape's triangles meet its smoothed rim on a slant.
    ShapeStyle style;
    style.radius = Vec4{14};
    FlatMesh shape;
    // The corners lie between whole pixels, so the edges cross pixels and cover them in part.
    style.Build(shape, {{10.3f, 20.6f}, {89.4f, 80.2f}}, Color::Hex(Blue), 1);
    Overlay::Painting.Subscribe(this, [&](Painter& painter) { painter.Triangles({}, shape.vertices, shape.indices); });
    Mesh(R"("model": {"box": [20, 1, 20], "color": "#00FF00"}, "material": {"unlit": true})");
    Shoot();
    // Blue over green: whatever the overlay's share of a pixel, the two add up to all of it.
    const auto pixels = picture.Pixels();
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // A pixel that the shape covers by half has about 128 blue and 128 green. If the world
        // were left out beneath it, the green would be missing and the sum would fall to about
        // 128.
        ASSERT_NEAR(pixels[i + 1] + pixels[i + 2], 255, 3) << "at pixel " << i / 4;
    }
}

TEST_F(RendererTest, MasksAndClipsCutTheOverlay) {
    Overlay::Painting.Subscribe(this, [](Painter& painter) {
        const auto masked = [](Stencil stencil, int value) {
            Paint paint;
            paint.stencil = stencil;
            paint.stencilValue = value;
            return paint;
        };
        // Push marks the lower left quarter as level 1. The red fill then lands inside it alone
        // and the green one only beside it, although both quads are larger. Pop takes the mark
        // away again, so the last white fill finds no level 1 and draws nothing.
        Fill(painter, masked(Stencil::Push, 0), {0, 0}, {50, 50});
        Fill(painter, masked(Stencil::Inside, 1), {0, 0}, {100, 100}, Red);
        Fill(painter, masked(Stencil::Outside, 1), {0, 0}, {100, 50}, Green);
        Fill(painter, masked(Stencil::Pop, 1), {0, 0}, {50, 50});
        Fill(painter, masked(Stencil::Inside, 1), {0, 0}, {100, 100}, White);

        Paint clipped;
        // The quad covers the whole screen, and the clip rectangle keeps its upper right quarter.
        clipped.clipped = true;
        clipped.clipMin = {50, 50};
        clipped.clipMax = {100, 100};
        Fill(painter, clipped, {0, 0}, {100, 100}, Blue);
    });
    Shoot();
    EXPECT_THAT((std::array{At(25, 25), At(75, 25), At(25, 75), At(75, 75)}),
                testing::ElementsAre(Red, Green, Black, Blue));
}

TEST_F(RendererTest, ADistanceFieldIsCutIntoFaceAndOutline) {
    Texture ramp{2, 1, Texture::Format::Single};
    // Two texels, 0 and 255, blended across 100 pixels make a ramp that rises from column 25 to
    // 75. It is about 0.2 at column 35, 0.5 at 50 and 0.8 at 65. With the face from 0.7 and the
    // outline from 0.3 up, these come out as nothing, outline and face.
    ramp.EditPixels()[1] = 255;
    Overlay::Painting.Subscribe(this, [&](Painter& painter) {
        Paint paint;
        paint.texture = &ramp;
        paint.glyphs = true;
        paint.glyphStyle = {0.7f, 0.3f, Color::Hex(Blue)};
        Fill(painter, paint, {0, 0}, {100, 100}, Red);
    });
    Shoot();
    EXPECT_THAT((std::array{At(35, 50), At(50, 50), At(65, 50)}), testing::ElementsAre(Black, Blue, Red));
}

TEST_F(RendererTest, AGlyphSilhouetteShowsItsShadowBelowItAsIfDrawnOverIt) {
    // Filled from the top down to half-way; the shadow's field lies a fifth of the way higher up.
    Texture ramp{1, 2, Texture::Format::Single};
    ramp.EditPixels()[0] = 255;
    Overlay::Painting.Subscribe(this, [&](Painter& painter) {
        Paint paint;
        paint.texture = &ramp;
        paint.glyphs = true;
        paint.glyphStyle = {0.5f, 0.5f, Color::Hex(Red), 0.2f};
        Fill(painter, paint, {0, 0}, {50, 100}, Red);
        const Color faded = Color::Hex(Red).WithAlpha(0.5f);
        const PaintVertex quad[] = {{{50, 0, 0}, {0, 1}, faded},
                                    {{100, 0, 0}, {1, 1}, faded},
                                    {{100, 100, 0}, {1, 0}, faded},
                                    {{50, 100, 0}, {0, 0}, faded}};
        painter.Quads(paint, quad);
    });
    Shoot();
    // At row 40 the glyph's own field is about 0.3, below the edge at 0.5, but the shadow reads it
    // 20 rows higher, where it is 0.7, and so draws. At row 20 the shadow finds 0.3 as well, and
    // the pixel stays black.
    EXPECT_THAT((std::array{At(25, 20), At(25, 40), At(25, 75)}), testing::ElementsAre(Black, Red, Red));
    // Where both cover it, half of it over half of it.
    EXPECT_NEAR(At(75, 75) >> 16, 191, 2);
}

TEST_F(RendererTest, APointLightBrightensWhatIsInRange) {
    Mesh(R"("model": {"box": 1, "color": "#404040"})", {-3, 0, 0});
    Mesh(R"("model": {"box": 1, "color": "#404040"})", {3, 0, 0});
    Spawn(R"({"position": [3, 1.5, 0], "components": {"Light": {"type": "Point", "range": 4, "intensity": 2}}})");
    Shoot();
    // The right box lies just under the light, while the left one is six units off to the side,
    // beyond the range of 4.
    EXPECT_GT(At(80, 50) >> 16, (At(20, 50) >> 16) + 20);
}

TEST_F(RendererTest, FilmedTexturesAndModelPicturesShowUprightInTheSameFrame) {
    // At x = 100 the model is far outside the fixture camera's view, so it can reach the picture
    // only through one of the two textures.
    const auto mesh = Mesh(R"("model": {"glow": 1, "shapes": [
        {"box": 2, "at": [0, 1, 0], "color": "#FF0000"}, {"box": 2, "at": [0, -1, 0], "color": "#0000FF"}]})",
                           {100, 0, 0});
    const auto filmer = Spawn<Camera>(R"({"position": [100, 0, -5], "components": {
        "Camera": {"depth": 5, "clear": "Color", "targetTexture": {"width": 32, "height": 32}}}})");
    ModelPicture icon{64};
    icon.model = mesh->model;
    // Turns the model straight to the front, so that the icon has red above blue just as the
    // filming camera sees it.
    icon.rotation = {};

    const Texture* shown = nullptr;
    Overlay::Painting.Subscribe(this, [&](Painter& painter) {
        Fill(painter, {}, {0, 0}, {100, 100}, Green);
        Paint paint;
        paint.texture = shown;
        Fill(painter, paint, {0, 0}, {100, 100});
    });
    // The cast gives both pointers one type, as the list needs. One Shoot per texture is enough
    // only if the texture is filled before the overlay that shows it is drawn.
    for (const RenderTexture* texture : {filmer->targetTexture.Get(), static_cast<const RenderTexture*>(&icon)}) {
        shown = texture;
        Shoot();
        // The overlay's green still shows at the left, so the empty part of either texture is
        // see-through.
        EXPECT_THAT((std::array{At(50, 70), At(50, 30), At(5, 50)}), testing::ElementsAre(Red, Blue, Green));
    }
}

TEST_F(RendererTest, AModelPictureIsOutlinedAllRoundAsWideAsAsked) {
    const auto mesh = Mesh(R"("model": {"glow": 1, "shapes": [{"box": 2, "color": "#FF0000"}]})", {100, 0, 0});
    ModelPicture icon{64};
    icon.model = mesh->model;
    icon.rotation = {};
    icon.outline = 0.1f;
    icon.outlineColor = Color::Hex(0xFFFFFF);
    Overlay::Painting.Subscribe(this, [&](Painter& painter) {
        Fill(painter, {}, {0, 0}, {100, 100}, Green);
        Paint paint;
        paint.texture = &icon;
        Fill(painter, paint, {0, 0}, {100, 100});
    });
    Shoot();
    // From each edge of the picture in to its middle: the outline, then the model.
    for (const auto& [name, at] : std::initializer_list<std::pair<const char*, std::function<unsigned(int)>>>{
             {"left", [&](int i) { return At(i, 50); }},
             {"right", [&](int i) { return At(99 - i, 50); }},
             {"top", [&](int i) { return At(50, i); }},
             {"bottom", [&](int i) { return At(50, 99 - i); }}}) {
        int outlined = 0, first = 50;
        for (int i = 0; i < 50; ++i) {
            // Pure colours alone are counted, and a blended pixel on an edge is neither. The icon
            // is also stretched from 64 to 100 pixels, hence a range for the width and not one
            // number.
            if (at(i) == White) ++outlined;
            if (at(i) == Red) first = std::min(first, i);
        }
        // Red at the very edge would mean that the model left no room for its outline.
        EXPECT_NE(at(0), Red) << name;
        EXPECT_EQ(at(50), Red) << name;
        // Four pixels out from the model there has to be outline, so the white must lie close
        // around it and not somewhere apart.
        EXPECT_EQ(at(first - 4), White) << name;
        EXPECT_THAT(outlined, testing::AllOf(testing::Ge(4), testing::Le(9))) << name;
    }
}

}  // namespace
}  // namespace engine

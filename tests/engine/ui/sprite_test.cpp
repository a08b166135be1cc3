/*
 * Checks the size that a drawing reports and the textures that a sprite gives out while better
 * ones are being made. SvgSize and NativeSize must agree with a real rasterisation. TextureFor
 * answers at once with whatever is ready and requests the width it lacks, and Rasteriser::Finish
 * completes such requests and tells whether there was work.
 */
#include "engine/ui/graphics/sprite.h"

#include "engine/ui/graphics/rasteriser.h"
#include "engine/ui/graphics/svg_size.h"
#include "tests/support/fixture.h"

namespace engine {
namespace {

using SpriteTest = WorldTest;

Vec2 RasterisedSize(const std::string& svg) {
    const Texture texture = Texture::FromSvg(svg);
    return {texture.Width(), texture.Height()};
}

TEST_F(SpriteTest, ItsNativeSizeIsTheSizeThatItIsRasterisedAt) {
    // Square and wide drawings, and one with only a viewBox.
    for (const char* address : {"icons/scale_bonus", "icons/rays", "icons/abilities/MultiShot", "icons/double_magazine",
                                "textures/ripples"}) {
        EXPECT_EQ(Sprite::Load(address).NativeSize(), RasterisedSize(Content::ReadFile(std::string(address) + ".svg")))
            << address;
    }
    const std::string inside = R"(<rect width="4" height="4"/></svg>)";
    // The roots mix units, leave out one side or give a percentage, so the viewBox has to fill in.
    // The stroke-width must not be taken for the width.
    for (const std::string root : {
             R"(<?xml version="1.0"?><!-- a comment --><svg width="10.5" height="3mm" viewBox="0 0 7 2">)",
             R"(<svg xmlns="http://www.w3.org/2000/svg" height='20' viewBox="0,0 , 30 40">)",
             R"(<svg stroke-width="9" width="50%" height="12pt" viewBox="0 0 30 40">)",
         }) {
        EXPECT_EQ(SvgSize(root + inside), RasterisedSize(root + inside)) << root;
    }
}

TEST_F(SpriteTest, ADrawingThatGivesNoSizeIsAFault) {
    // In turn: no size at all, a viewBox of three numbers with no height, another root element,
    // and no markup.
    for (const char* svg : {R"(<svg><rect width="4" height="4"/></svg>)", R"(<svg width="4" viewBox="0 0 4">)",
                            R"(<html width="4" height="4">)", "no drawing"}) {
        EXPECT_THROW(SvgSize(svg), std::runtime_error) << svg;
    }
}

TEST_F(SpriteTest, ANewWidthIsAStandInUntilTheRasteriserHasMadeIt) {
    // Clears work left over from earlier, so that the results of Finish below concern this sprite
    // alone.
    Rasteriser::Finish();
    const Sprite sprite = Sprite::Load("icons/rays");
    const Texture& standIn = sprite.TextureFor(300);
    const std::shared_ptr<const void> standInIdentity = standIn.identity.token;
    EXPECT_EQ(standIn.Width(), 64);
    EXPECT_TRUE(Rasteriser::Finish());
    // Widths are made in steps: 300 is served by 512, 100 by 128, and 2000 by no more than 1024.
    EXPECT_EQ(sprite.TextureFor(300).Width(), 512);
    EXPECT_FALSE(Rasteriser::Finish()) << "a width that is ready is not made again";

    // Until a width is made, the next larger one that is ready stands in for it, else the largest smaller one.
    EXPECT_EQ(sprite.TextureFor(100).Width(), 512);
    EXPECT_EQ(sprite.TextureFor(2000).Width(), 512);
    Rasteriser::Finish();
    EXPECT_EQ(sprite.TextureFor(100).Width(), 128);
    EXPECT_EQ(sprite.TextureFor(2000).Width(), 1024);
    // The reference taken at the start must still be the sprite's texture of 64 after three more
    // widths were added.
    EXPECT_EQ(&sprite.TextureFor(64), &standIn);
    EXPECT_EQ(standIn.identity.token, standInIdentity) << "a texture that a frame may be drawing is never replaced";

    // A sprite that goes away before its width is made drops it.
    Sprite::Load("icons/range").TextureFor(1000);
    // The sprite above was a temporary and is gone by now, so its request must not be carried out
    // on it.
    Rasteriser::Finish();
}

}  // namespace
}  // namespace engine

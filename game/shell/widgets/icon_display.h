/*
 * Lets a caller set a picture through one interface, whether a canvas Image or a SpriteRenderer in
 * the world draws it. Both components pass the sprite straight on and keep none themselves, so
 * their reference must be resolved before SetIcon is called.
 */
#pragma once

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "game/prelude.h"

namespace game {

/// Something that shows one picture.
class IIconDisplay {
public:
    virtual void SetIcon(Asset<Sprite> icon) = 0;

protected:
    // Protected and not virtual: a display cannot be deleted through this interface.
    ~IIconDisplay() = default;
};

/// Shows it on a canvas.
class ImageIconDisplay : public Component, public IIconDisplay {
public:
    static void Describe(Type<ImageIconDisplay>& type) { type.Field("image", &ImageIconDisplay::image, "."); }

    void SetIcon(Asset<Sprite> icon) override { image->SetSprite(std::move(icon)); }

private:
    Ref<Image> image;
};

/// Shows it in the world.
class SpriteIconDisplay : public Component, public IIconDisplay {
public:
    static void Describe(Type<SpriteIconDisplay>& type) {
        type.Field("spriteRenderer", &SpriteIconDisplay::spriteRenderer, ".");
    }

    void SetIcon(Asset<Sprite> icon) override { spriteRenderer->SetSprite(std::move(icon)); }

private:
    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace game

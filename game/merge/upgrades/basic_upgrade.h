#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

/// Something permanent that is bought level by level, at a price that grows.
class IUpgrade {
public:
    virtual ~IUpgrade() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const Asset<Sprite>& Thumbnail() const = 0;
    virtual bool IsMaxLevel() const = 0;
    virtual int Level() const = 0;
    /// Applies the effect of the difference, saves the level and works out the new price.
    virtual void SetLevel(int level) = 0;
    /// Of the next level.
    virtual int Price() const = 0;
    virtual void SetPrice(int price) = 0;
    /// Loads the level, which starts at 1. Its effects were saved when it was gained, so none is applied.
    virtual void Initialize() = 0;

    Event<IUpgrade&> LevelChanged;
    Event<IUpgrade&> PriceChanged;
};

/// An authored upgrade that has a level and a price, but no effect.
class BasicUpgrade : public Component, public IUpgrade {
public:
    static void Describe(engine::Type<BasicUpgrade>& type);

    const std::string& Id() const override { return id; }
    const std::string& Title() const override { return title; }
    const Asset<Sprite>& Thumbnail() const override { return thumbnail; }
    bool IsMaxLevel() const override { return maxLevel > 0 && _level >= maxLevel; }
    int Level() const override { return _level; }
    void SetLevel(int level) override;
    int Price() const override { return _price; }
    void SetPrice(int price) override;
    void Initialize() override;

protected:
    virtual int CalculatePrice() const;
    /// Runs before the new level is stored.
    virtual void OnLevelChanged(int /*levelChange*/) {}

private:
    std::string SavedKey() const { return "upgrade_" + id + "_lvl"; }

    std::string id;
    std::string title;
    int maxLevel = 0;                  ///< 0 or less is no limit.
    int basePrice = 0;                 ///< At level 1.
    std::vector<int> priceIncrements;  ///< What each level adds to the price; the last one repeats.
    Asset<Sprite> thumbnail;

    int _level = 0;
    int _price = 0;
};

}  // namespace game

/*
 * Boots the game through three entry points: one fills the global type registry and provides the
 * platform's services, one instantiates the main scene, and one loads content ahead of play as a
 * check. Preparation has to come first, because a scene's components must be registered types and
 * services are looked up globally, not passed in. The check itself instantiates nothing; it builds
 * templates and touches tables so that a broken one fails there.
 */
#include "game/game.h"
#include "framework/inventory/item_database.h"
#include "framework/ui/ui_controller.h"
#include "game/meta/leaderboard/fake_leaderboard.h"
#include "game/meta/login/login_bonus_controller.h"
#include "game/monetisation/ads/ad_sdk_keys.h"
#include "platform/store/store.h"

#include "engine/particles/particle_looks.h"
#include "engine/physics/physics.h"
#include "engine/types.h"
#include "engine/ui/graphics/sprite.h"
#include "framework/types.h"
#include "game/combat/cards/types.h"
#include "game/combat/enemies/types.h"
#include "game/combat/gun/types.h"
#include "game/combat/projectiles/types.h"
#include "game/combat/roulette/types.h"
#include "game/merge/armory/types.h"
#include "game/merge/grid/types.h"
#include "game/merge/pieces/types.h"
#include "game/merge/preview/types.h"
#include "game/merge/purchase/types.h"
#include "game/merge/upgrades/types.h"
#include "game/meta/collections/panel/types.h"
#include "game/meta/collections/types.h"
#include "game/meta/leaderboard/types.h"
#include "game/meta/login/types.h"
#include "game/meta/pets/types.h"
#include "game/meta/progress/types.h"
#include "game/meta/quests/types.h"
#include "game/meta/rating/types.h"
#include "game/monetisation/ads/types.h"
#include "game/monetisation/offers/buttons/types.h"
#include "game/monetisation/offers/popups/types.h"
#include "game/monetisation/offers/types.h"
#include "game/monetisation/packs/types.h"
#include "game/monetisation/shop/panel/types.h"
#include "game/monetisation/shop/types.h"
#include "game/runner/ending/types.h"
#include "game/runner/gates/types.h"
#include "game/runner/level/types.h"
#include "game/runner/loot/types.h"
#include "game/runner/magazines/types.h"
#include "game/runner/obstacles/types.h"
#include "game/runner/player/types.h"
#include "game/runner/props/types.h"
#include "game/runner/targets/types.h"
#include "game/runner/years/types.h"
#include "game/shell/coins/types.h"
#include "game/shell/device/types.h"
#include "game/shell/flow/types.h"
#include "game/shell/hud/types.h"
#include "game/shell/level_end/types.h"
#include "game/shell/popups/types.h"
#include "game/shell/state/types.h"
#include "game/shell/tabs/types.h"
#include "game/shell/tutorial/types.h"
#include "game/shell/unlocks/types.h"
#include "game/shell/widgets/types.h"
#include "platform/local_services.h"
#include "platform/types.h"

namespace game {

namespace {

// Calls one registration function per module: engine, platform and framework first, then the
// game's own. A component class is known to the registry only through its module's function, as
// the four armory classes are through `RegisterArmoryTypes`, so a new module needs a line in this
// list.
void RegisterTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    platform::RegisterPlatformTypes(types);
    RegisterFrameworkTypes(types);
    RegisterStateTypes(types);
    RegisterAdTypes(types);
    RegisterShopPanelTypes(types);
    RegisterOfferButtonTypes(types);
    RegisterOfferPopupTypes(types);
    RegisterOfferTypes(types);
    RegisterPackTypes(types);
    RegisterShopTypes(types);
    RegisterProjectileTypes(types);
    RegisterRouletteTypes(types);
    RegisterGunTypes(types);
    RegisterCardTypes(types);
    RegisterEnemyTypes(types);
    RegisterCollectionTypes(types);
    RegisterCollectionPanelTypes(types);
    RegisterPetTypes(types);
    RegisterProgressTypes(types);
    RegisterQuestTypes(types);
    RegisterLoginTypes(types);
    RegisterLeaderboardTypes(types);
    RegisterRatingTypes(types);
    RegisterDeviceTypes(types);
    RegisterFlowTypes(types);
    RegisterCoinTypes(types);
    RegisterHudTypes(types);
    RegisterLevelEndTypes(types);
    RegisterPopupTypes(types);
    RegisterTabTypes(types);
    RegisterArmoryTypes(types);
    RegisterUpgradeTypes(types);
    RegisterTutorialTypes(types);
    RegisterUnlockTypes(types);
    RegisterWidgetTypes(types);
    RegisterMergeGridTypes(types);
    RegisterMergePieceTypes(types);
    RegisterGunPreviewTypes(types);
    RegisterPiecePurchaseTypes(types);
    RegisterLevelTypes(types);
    RegisterPlayerTypes(types);
    RegisterGateTypes(types);
    RegisterObstacleTypes(types);
    RegisterMagazineTypes(types);
    RegisterYearTypes(types);
    RegisterLootTypes(types);
    RegisterTargetTypes(types);
    RegisterPropTypes(types);
    RegisterEndingTypes(types);
}

}  // namespace

void PrepareWorld(const std::string& dataFolder, bool onDevice) {
    // The global registry is filled, so templates loaded later find their types without being
    // handed a registry.
    RegisterTypes(TypeRegistry::Global());
    platform::ProvideLocalServices(dataFolder, onDevice);
}

void StartGame() {
    // Every run shows effects: their sheet is drawn now (8 ms), and sent to the device behind the loading screen.
    LookSheet::Picture();
    // Instantiating brings the scene's objects to life, so the types and the services must be in
    // place by now.
    Template<>{"scenes/main"}.Instantiate();
}

void CheckContent() {
    // Screens are mounted, and the platform's dialogs and ads opened, by their addresses alone.
    for (const std::string& address : Content::List("UI")) {
        // The template is a temporary that is not kept: building it does the loading. An address
        // that ends in ShopController would pass this filter; one that ends in ShopRow is skipped
        // here and is loaded only if something refers to it.
        if (address.ends_with("Controller")) Template<framework::UiController<>>{address};
    }
    // No ending is tested here, so everything listed under this folder has to be a template that
    // loads.
    for (const std::string& address : Content::List("platform")) Template<>{address};
    // Comes after both loops, so that the references held by the templates loaded above are
    // covered too.
    Content::LoadReferencedTemplates();
    // Tables and settings that code reads by their addresses when it first needs them.
    framework::ItemDatabaseModule::Initialize();
    // The results of this call and the next ones are dropped; each is made for the loading it sets
    // off.
    AdSdkKeys::Load();
    LoginBonusController::Tables();
    FakeLeaderboard::Names();
    // The store is looked up as a service, so the platform's services must have been provided
    // before the check runs.
    Service<platform::Store>().PageAddress();
    Physics::DefaultLayers();  // The physics settings.
    Sprite::CheckDrawings();   // Drawings are otherwise parsed only when first shown.
}

}  // namespace game

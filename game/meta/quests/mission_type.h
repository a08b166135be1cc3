#pragma once

#include "engine/core/enum.h"

namespace game {

/// The kinds of play that advance quests.
ENGINE_ENUM(MissionCategory, MoneyEarn = 1, MoneySpend, DefeatEnemy, DefeatArmoredEnemy, BreakEndBlock, CompleteLevel,
            ReachToEnd, Login, FillMagazine, SkillTo3Star, UpgradeGunPartToALevel, UpgradeGun, MergeParts,
            BuyMergeParts, EquipCharm, Use3DifferentAbilities, GetPet, ChangeGuns);

// clang-format off
/// The kinds of quest, which are saved and reported by name. The goal that counts is the authored one, whatever the
/// name says. `Default` stands for all kinds of a category.
ENGINE_ENUM(MissionType,
    None, Default,
    SpendMoney100 = 100, SpendMoney500, SpendMoney1000, SpendMoney2000, SpendMoney5000,
    EarnMoney100 = 201, EarnMoney500, EarnMoney1000, EarnMoney2000, EarnMoney5000,
    Defeat1Enemy = 301, Defeat5Enemy, Defeat10Enemy, Defeat8Enemy,
    Defeat1ArmoredEnemy = 401, Defeat5ArmoredEnemy, Defeat10ArmoredEnemy,
    Break1EndBlock = 501, Break10EndBlock, Break100EndBlock, Break15EndBlock,
    Complete1Level = 601, Complete3Level, Complete5Level, Complete10Level, Complete50Level,
    ReachToEnd1Time = 701, ReachToEnd3Time, ReachToEnd5Time, ReachToEnd10Time,
    Login = 800, Login1Time, Login2Time, Login3Time, Login4Time, Login5Time,
    FillMagazineFully1Time = 901, FillMagazineFully3Time, FillMagazineFully5Time, FillMagazineFully10Time,
    FillMagazineFully50Time, FillMagazineFully100Time,
    GetSkillTo3Star1Time = 1001, GetSkillTo3Star3Time, GetSkillTo3Star5Time, GetSkillTo3Star10Time,
    GetSkillTo3Star50Time, GetSkillTo3Star100Time,
    UpgradeGunPartToLv1 = 1101, UpgradeGunPartToLv2, UpgradeGunPartToLv3, UpgradeGunPartToLv4, UpgradeGunPartToLv5,
    UpgradeGunPartToLv6, UpgradeGunPartToLv7, UpgradeGunPartToLv8, UpgradeGunPartToLv9, UpgradeGunPartToLv10,
    UpgradeGunPartToLv11, UpgradeGunPartToLv12,
    UpgradeGun1Time = 1201, UpgradeGun3Time, UpgradeGun5Time, UpgradeGun10Time, UpgradeGun50Time, UpgradeGun100Time,
    MergeParts1Time = 1301, MergeParts3Time, MergeParts5Time, MergeParts10Time, MergeParts50Time, MergeParts100Time,
    BuyMergePart1Time = 1401, BuyMergePart3Time, BuyMergePart5Time, BuyMergePart10Time, BuyMergePart50Time,
    BuyMergePart100Time,
    EquipCharm = 1501,
    Use3DifferentAbility1Time = 1601, Use3DifferentAbility3Time, Use3DifferentAbility5Time, Use3DifferentAbility10Time,
    Get1Pet = 1701, Get2Pet, Get3Pet, Get4Pet, Get5Pet,
    ChangeGuns1Time = 1801, ChangeGuns2Time);
// clang-format on

}  // namespace game

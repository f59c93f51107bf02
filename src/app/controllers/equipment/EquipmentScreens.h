#pragma once

#include <optional>

#include "app/constant/WholeDefine.h"
#include "protocol/IdPair.h"

namespace lantern {

/// The cards that fit one slot of one of the player's heroes, to put on, take off or compare.
struct EquipInfoRoute {
    IdPair heroid;
    /// What the hero wears there, if anything.
    std::optional<IdPair> equipid{};
    int slot = 1;
};

/// The forge, with the four places of materials and the grid of those the player has.
struct CraftRoute {};

/// The recipe book: the menu of slot types, and the recipes of one.
struct EquipRecipesRoute {};
struct RecipesRoute {
    EquipCate category = EquipCate::Weapon;
};

/// Four gems or materials into one of the next grade; the category is `GEM` or `MATERIAL`.
struct CombineRoute {
    int cateid = 0;
};

/// The player's equipment, gems or materials in one grid; a tap shows or opens what was tapped.
struct ObjListRoute {
    int cateid = 0;
};

/// One card's three gem slots, its bonuses, and the way to break it.
struct SettingGemsRoute {
    IdPair card;
};

}  // namespace lantern

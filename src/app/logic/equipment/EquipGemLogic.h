#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "app/config/equipment/CraftOdds.h"
#include "app/config/general/GeneralLogic.h"
#include "app/models/item/BagMgr.h"

namespace lantern {

/// The recipe that some chosen materials make, and the odds of its colours with them.
struct RecipeMatch {
    int equipID = 0;
    CraftOdds::Odds rate;
};

/// What a recipe asks for besides its materials.
struct MergeCheck {
    bool met = true;
    /// `SILVER` and `HERO_LV`.
    std::map<int, CondAmount> MergeCond;
    /// The gold that crafts it at once.
    Amount InstantCraft = 0;
};

/// One unit of material for a recipe, in the best colour that the player has left.
struct MaterialUnit {
    int key = 0;
    /// How many of it the player has before this unit is taken; with 0 the unit is missing, and white.
    Amount own = 0;

    bool operator==(const MaterialUnit&) const = default;
};

/// One recipe in the recipe book.
struct DesignEntry {
    int equipID = 0;
    /// It can be crafted now.
    bool isMerge = false;
    std::vector<MaterialUnit> cond;
    CraftOdds::Odds rate;
    MergeCheck retData;
};

/// What the smithy's screens ask before they send a request. The server repeats every test.
namespace EquipGemLogic {

using CraftOdds::GetColor;
using CraftOdds::GetRate;

/// `materials` has one id for each unit; their colours matter only to the odds.
std::optional<RecipeMatch> GetEquipIDByMList(const std::vector<int>& materials);
/// An unknown recipe is not met.
MergeCheck CheckMergeCond(int recipeID);
/// In whole seconds, after additions.
Amount GetMergeTime(int recipeID);
/// The craftable recipes first, the most demanding on top; then the rest, the nearest on top.
std::vector<DesignEntry> GetDesignList(EquipCate category);
/// Whether any recipe at all can be crafted now.
bool GetCanEquip();
Rates GetEquipProperty(int equipID);

/// For ids that arrive as text, as in chat notices.
Colors GetColor(std::string_view objectID);
bool CheckGemMaxLv(const BagRow& gem);
bool CheckMaterialMaxColor(const BagRow& material);
/// The bag's gems or materials, the best first.
BagMgr::Rows GetMergeList(int cateID);

}  // namespace EquipGemLogic

}  // namespace lantern

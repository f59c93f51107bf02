/*
 * Works out what the player can craft by setting the recipe table against the bag, the silver and
 * the highest hero level. Chosen materials lead to the recipe that they make; for the recipe book,
 * each recipe draws on a tally of the bag, best colours first. A recipe is craftable when its
 * units are all in stock and `CheckMergeCond` passes. The two tests belong together, since that
 * check leaves the materials out.
 */
#include "app/logic/equipment/EquipGemLogic.h"

#include <algorithm>
#include <utility>

#include "app/config/equipment/EquipGemLT.h"
#include "app/config/general/Haste.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"

namespace lantern::EquipGemLogic {
namespace {

// A condition with an id other than these two counts as 0 owned.
Amount ownedOf(int conditionID) {
    if (conditionID == objectCateID::SILVER) return sharedMgr<PlayerMgr>().GetGoodsCount(conditionID);
    if (conditionID == objectCateID::HERO_LV) return sharedMgr<HeroMgr>().GetMaxHeroLV();
    return 0;
}

// Adds up the rows that share an ObjectID, so a material split over several rows counts as one
// stock.
Amounts ownedMaterials() {
    Amounts owned;
    for (const BagRow& row : GetMergeList(objectCateID::MATERIAL))
        owned[row.GoodID.ObjectID] += row.Count;
    return owned;
}

/// The best colour of a kind of which any is left, else the white.
int GetHighM(const Amounts& left, int whiteID) {
    int best = whiteID;
    if (const ReplaceMaterialRow* kind = lookup<EquipGemLT>().GetReplaceMaterial(whiteID)) {
        // The last variant in stock wins, so this relies on `variants()` going from the worst
        // colour to the best.
        for (const int variant : kind->variants()) {
            if (valueOf(left, variant) > 0) best = variant;
        }
    }
    return best;
}

// `left` is a copy that shrinks with each unit taken. With 2 purple and 1 white of a kind and 4
// needed, the units read purple 2, purple 1, white 1, white 0.
std::vector<MaterialUnit> ReplaceHighM(Amounts left, int recipeID) {
    std::vector<MaterialUnit> units;
    for (const auto& [whiteID, needed] : lookup<EquipGemLT>().materialsOf(recipeID)) {
        for (Amount unit = 0; unit < needed; ++unit) {
            const int materialID = GetHighM(left, whiteID);
            Amount& own = left[materialID];
            units.push_back({materialID, own});
            if (own > 0) --own;
        }
    }
    return units;
}

// A recipe without materials passes.
bool IsMEnough(const std::vector<MaterialUnit>& units) {
    return std::ranges::all_of(units, [](const MaterialUnit& unit) { return unit.own > 0; });
}

DesignEntry designEntry(int recipeID, const Amounts& owned) {
    DesignEntry entry{
        .equipID = recipeID, .cond = ReplaceHighM(owned, recipeID), .retData = CheckMergeCond(recipeID)};
    entry.isMerge = entry.retData.met && IsMEnough(entry.cond);
    Amounts chosen;
    for (const MaterialUnit& unit : entry.cond)
        ++chosen[unit.key];
    // Missing units count as white here, so a recipe that cannot be crafted yet has odds too.
    entry.rate = GetRate(chosen);
    return entry;
}

// False sorts before true, and the negated level turns the order round for craftable recipes.
// Craftable levels 10 and 30 with others at 20 and 5 come out as 30, 10, 5, 20.
void SortDesignList(std::vector<DesignEntry>& entries) {
    std::ranges::stable_sort(entries, {}, [](const DesignEntry& entry) {
        const Amount level = valueOf(entry.retData.MergeCond, objectCateID::HERO_LV).needed;
        return std::pair(!entry.isMerge, entry.isMerge ? -level : level);
    });
}

}  // namespace

std::optional<RecipeMatch> GetEquipIDByMList(const std::vector<int>& materials) {
    const EquipGemLT& equipment = lookup<EquipGemLT>();
    // Two tallies of the same units: exact ids for the odds, white ids to find the recipe.
    Amounts chosen;
    Amounts kinds;
    for (const int materialID : materials) {
        ++chosen[materialID];
        ++kinds[equipment.ReplaceToWhite(materialID)];
    }
    const std::optional<int> recipeID = equipment.GetTargetID(kinds);
    if (!recipeID) return std::nullopt;
    return RecipeMatch{*recipeID, GetRate(chosen)};
}

MergeCheck CheckMergeCond(int recipeID) {
    const EquipGemLT& equipment = lookup<EquipGemLT>();
    const std::optional<Amounts> conditions = equipment.GetMergeEquipCond(recipeID);
    if (!conditions) return {.met = false};

    MergeCheck check;
    const Amounts materials = equipment.materialsOf(recipeID);
    for (const auto& [id, needed] : *conditions) {
        if (materials.contains(id)) continue;
        const CondAmount amount{ownedOf(id), needed};
        check.MergeCond[id] = amount;
        // A failed condition does not end the loop, so the details list the later ones too.
        check.met = check.met && amount.isMet();
    }
    check.InstantCraft = lookup<GeneralLogic>().GetMinGlod(static_cast<double>(GetMergeTime(recipeID)));
    return check;
}

// An unknown recipe counts as 0 seconds before the addition.
Amount GetMergeTime(int recipeID) {
    const std::vector<IdPair> guardians = sharedMgr<CityMgr>().heroesAt(City_Position::Vindicator);
    const double speed =
        sharedMgr<BuffMgr>().GetAdditionPercentage(PropertyAdditionID::MergeEquipSpeed, guardians);
    return hastenedTime(lookup<EquipGemLT>().GetNeedTime(recipeID).value_or(0), speed);
}

std::vector<DesignEntry> GetDesignList(EquipCate category) {
    // Tallied once; each recipe then draws on its own copy, so recipes do not compete for
    // materials.
    const Amounts owned = ownedMaterials();
    std::vector<DesignEntry> entries;
    for (const auto& [recipeID, recipe] : lookup<EquipGemLT>().MergeEquip()) {
        if (recipe->Type == EquipmentTypeEx(category)) entries.push_back(designEntry(recipeID, owned));
    }
    SortDesignList(entries);
    return entries;
}

bool GetCanEquip() {
    const Amounts owned = ownedMaterials();
    return std::ranges::any_of(lookup<EquipGemLT>().MergeEquip(), [&](const auto& recipe) {
        // The remaining conditions are checked only for a recipe whose materials suffice.
        return IsMEnough(ReplaceHighM(owned, recipe.first)) && CheckMergeCond(recipe.first).met;
    });
}

Rates GetEquipProperty(int equipID) {
    return lookup<EquipGemLT>().GetEquipProperty(equipID).value_or(Rates{});
}

// Text that is no number, or one too large for an int, reads as white.
Colors GetColor(std::string_view objectID) {
    const std::optional<std::int64_t> number = parseInteger(objectID);
    return number && std::in_range<int>(*number) ? GetColor(static_cast<int>(*number)) : Colors::WHITE;
}

bool CheckGemMaxLv(const BagRow& gem) {
    return lookup<EquipGemLT>().GetGemLV(gem.GoodID.ObjectID).value_or(0) >= WholeDefine::GemMaxLv;
}

bool CheckMaterialMaxColor(const BagRow& material) {
    return GetColor(material.GoodID.ObjectID) >= Colors::PURPLE;
}

BagMgr::Rows GetMergeList(int cateID) {
    return sharedMgr<BagMgr>().GetCateInfo(cateID);
}

}  // namespace lantern::EquipGemLogic

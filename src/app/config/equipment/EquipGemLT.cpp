/*
 * Loads the tables of equipment, gems and crafting materials, and answers questions about them by
 * id. The constructor indexes the rows and then derives reverse lookups from them: from a piece of
 * equipment to its recipe, from an ingredient to the gem it makes, and from a coloured material to
 * its white form. Most getters go through one of the private find methods, which log an unknown id
 * and return null, and `columnOf` turns that null into an empty result.
 */
#include "app/config/equipment/EquipGemLT.h"

#include "app/config/ItemLibClassify.h"
#include "base/Log.h"

namespace lantern {

// The white id comes first and the rest follow in the order of the list below. Colours without an
// id are left out, so a position in the result does not tell the colour.
std::vector<int> ReplaceMaterialRow::variants() const {
    std::vector<int> ids{White};
    for (const std::optional<int>& id : {Green, Blue, Purple, Orange, Red}) {
        if (id) ids.push_back(*id);
    }
    return ids;
}

// The reverse lookups are filled in the body because they are derived from `recipes_` and
// `materials_`, which must be complete by then.
EquipGemLT::EquipGemLT(const Tables& tables)
    : recipes_(indexBy(tables.rows<MergeEquipRow>("L_MergeEquip"), &MergeEquipRow::Index)),
      gems_(indexBy(tables.rows<GemInfoRow>("L_GemInfo"), &GemInfoRow::GemID)),
      equipment_(indexBy(tables.rows<EquipmentInfoRow>("L_EquipmentInfo"), &EquipmentInfoRow::EquipmentID)),
      equipSlots_(indexBy(tables.rows<EquipSlotRow>("L_EquipSlot"), &EquipSlotRow::Index)),
      gemSlots_(indexBy(tables.rows<GemSlotRow>("L_GemSlot"), &GemSlotRow::Index)),
      removals_(indexBy(tables.rows<GemDownRow>("L_GemDownCate"), &GemDownRow::cate)),
      materials_(indexBy(tables.rows<ReplaceMaterialRow>("L_ReplaceMaterial"), &ReplaceMaterialRow::White)),
      breaking_(indexBy(tables.rows<BreakEquipRow>("L_BreakEquip"), &BreakEquipRow::Color)) {
    for (const auto& [recipeID, recipe] : recipes_) {
        // Every colour of a result leads back to the same recipe. If two recipes list the same
        // equipment, the one visited later replaces the earlier.
        for (const auto& [color, equipID] : recipe->MergeResult)
            recipeOf_[equipID] = recipeID;
    }
    for (const MergeGemRow& row : tables.rows<MergeGemRow>("L_MergeGem")) {
        // The address of the row is kept, not a copy, so the rows of the table have to stay in
        // place for as long as this object is used.
        combinations_[row.Index] = &row;
        // Only the first entry of a condition is indexed as the ingredient, and the first row to
        // name an ingredient keeps it. A combination without conditions can still be found by its
        // product, but `GetGemMergeID` never leads to it.
        if (!row.Cond.empty()) productOf_.try_emplace(row.Cond.begin()->first, row.Index);
    }
    // `variants` includes the white id, so a white material maps to itself.
    for (const auto& [white, row] : materials_) {
        for (const int variant : row->variants())
            whiteOf_[variant] = white;
    }
}

// Unlike the lookups through the find methods, a colour without a row is not logged here.
std::optional<Rates> EquipGemLT::GetBreakRate(Colors color) const {
    return columnOf(findRow(breaking_, static_cast<int>(color)), &BreakEquipRow::BreakRate);
}

std::optional<int> EquipGemLT::GetRecipeOf(int equipID) const {
    const auto recipe = recipeOf_.find(equipID);
    if (recipe == recipeOf_.end()) return std::nullopt;
    return recipe->second;
}

std::optional<Amounts> EquipGemLT::GetMergeEquipCond(int recipeID) const {
    return columnOf(findRecipe(recipeID), &MergeEquipRow::Cond);
}

// The table keys its results by number; they are turned into `Colors` here. An unknown recipe
// gives nothing, as distinct from a recipe with an empty result.
std::optional<std::map<Colors, int>> EquipGemLT::GetMergeResult(int recipeID) const {
    const MergeEquipRow* recipe = findRecipe(recipeID);
    if (!recipe) return std::nullopt;
    std::map<Colors, int> results;
    for (const auto& [color, equipID] : recipe->MergeResult)
        results[static_cast<Colors>(color)] = equipID;
    return results;
}

std::optional<int> EquipGemLT::GetNeedTime(int recipeID) const {
    return columnOf(findRecipe(recipeID), &MergeEquipRow::NeedTime);
}

std::optional<Amounts> EquipGemLT::GetMergeEquipReward(int recipeID) const {
    return columnOf(findRecipe(recipeID), &MergeEquipRow::Reward);
}

std::optional<Amounts> EquipGemLT::GetMergeInstantCraft(int recipeID) const {
    return columnOf(findRecipe(recipeID), &MergeEquipRow::InstantCraft);
}

// Drops every condition that is not of the `MATERIAL` category, so that only what decides the
// recipe is left. An unknown recipe gives an empty list.
Amounts EquipGemLT::materialsOf(int recipeID) const {
    Amounts materials = GetMergeEquipCond(recipeID).value_or(Amounts{});
    std::erase_if(materials, [](const auto& condition) {
        return ItemLibClassify::GetCateIDOID(condition.first) != objectCateID::MATERIAL;
    });
    return materials;
}

// The match is exact in ids and in counts: if a recipe takes 2 of one material and 1 of another,
// offering 3 of the first does not find it. Coloured materials have to be turned into their white
// form with `ReplaceToWhite` beforehand. The first match in the order of the index is returned.
std::optional<int> EquipGemLT::GetTargetID(const Amounts& whiteMaterials) const {
    for (const auto& [recipeID, row] : recipes_) {
        if (materialsOf(recipeID) == whiteMaterials) return recipeID;
    }
    return std::nullopt;
}

// Takes the id of the gem to be made, not of one that is spent. `GetGemMergeID` leads from an
// ingredient to that id.
std::optional<Amounts> EquipGemLT::GetMergeGemCond(int productID) const {
    return columnOf(findCombination(productID), &MergeGemRow::Cond);
}

std::optional<double> EquipGemLT::GetMergeGemRate(int productID) const {
    return columnOf(findCombination(productID), &MergeGemRow::Rate);
}

// An object that no combination lists first is an ordinary case, so nothing is logged.
std::optional<int> EquipGemLT::GetGemMergeID(int objectID) const {
    const auto product = productOf_.find(objectID);
    if (product == productOf_.end()) return std::nullopt;
    return product->second;
}

std::optional<int> EquipGemLT::GetGemLV(int gemID) const {
    return columnOf(findGem(gemID), &GemInfoRow::Lv);
}

std::optional<Rates> EquipGemLT::GetGemProperty(int gemID) const {
    return columnOf(findGem(gemID), &GemInfoRow::Property);
}

std::optional<int> EquipGemLT::GetEquipLV(int equipID) const {
    return columnOf(findEquipment(equipID), &EquipmentInfoRow::Lv);
}

std::optional<Hero_Cate> EquipGemLT::GetHeroCate(int equipID) const {
    return columnOf(findEquipment(equipID), &EquipmentInfoRow::HeroCate);
}

std::optional<Amounts> EquipGemLT::GetEquipLimit(int equipID) const {
    return columnOf(findEquipment(equipID), &EquipmentInfoRow::Limit);
}

std::optional<Rates> EquipGemLT::GetEquipProperty(int equipID) const {
    return columnOf(findEquipment(equipID), &EquipmentInfoRow::Property);
}

// Adds the gems' rates to the equipment's own, property by property: 0.10 from the equipment and
// 0.05 from a gem give 0.15. A property that only a gem has starts from 0, and an unknown id adds
// nothing.
Rates EquipGemLT::cardProperty(int equipID, const std::vector<int>& gemIDs) const {
    Rates sum = GetEquipProperty(equipID).value_or(Rates{});
    for (const int gemID : gemIDs) {
        // An id of 0 is passed over; looking it up would log a warning whenever the table has no
        // such gem.
        if (gemID == 0) continue;
        // `value_or` returns the rates by value, so they live until the loop ends although the
        // optional they came from is already gone.
        for (const auto& [propertyID, rate] : GetGemProperty(gemID).value_or(Rates{}))
            sum[propertyID] += rate;
    }
    return sum;
}

// Logs the missing slot itself, as there is no find method for slots; the null row then becomes an
// empty result.
std::optional<int> EquipGemLT::GetGemTypeList(int gemSlot) const {
    const GemSlotRow* row = findRow(gemSlots_, gemSlot);
    if (!row) logWarning("宝石槽index={}不存在!", gemSlot);
    return columnOf(row, &GemSlotRow::TypeList);
}

std::optional<std::vector<EquipCate>> EquipGemLT::GetEquipTypeList(int equipSlot) const {
    const EquipSlotRow* row = findRow(equipSlots_, equipSlot);
    if (!row) logWarning("装备槽index={}不存在!", equipSlot);
    return columnOf(row, &EquipSlotRow::TypeList);
}

std::optional<Amounts> EquipGemLT::GetGemDownCond(GemDown_Cate way) const {
    return columnOf(findRemoval(way), &GemDownRow::cond);
}

std::optional<int> EquipGemLT::GetGemDownLV(GemDown_Cate way) const {
    return columnOf(findRemoval(way), &GemDownRow::lv);
}

const ReplaceMaterialRow* EquipGemLT::GetReplaceMaterial(int whiteID) const {
    return findRow(materials_, whiteID);
}

// A material outside the table comes back unchanged, so callers need not check first whether it
// has a white form.
int EquipGemLT::ReplaceToWhite(int materialID) const {
    const auto white = whiteOf_.find(materialID);
    return white == whiteOf_.end() ? materialID : white->second;
}

// Unknown recipes and combinations are logged as information, while unknown gems, equipment and
// ways of removal are warnings.
const MergeEquipRow* EquipGemLT::findRecipe(int recipeID) const {
    const MergeEquipRow* row = findRow(recipes_, recipeID);
    if (!row) logInfo("装备ID不存在equipID={}", recipeID);
    return row;
}

const MergeGemRow* EquipGemLT::findCombination(int productID) const {
    const MergeGemRow* row = findRow(combinations_, productID);
    if (!row) logInfo("宝石gemid={}不存在!", productID);
    return row;
}

const GemInfoRow* EquipGemLT::findGem(int gemID) const {
    const GemInfoRow* row = findRow(gems_, gemID);
    if (!row) logWarning("宝石gemid={}不存在!", gemID);
    return row;
}

const EquipmentInfoRow* EquipGemLT::findEquipment(int equipID) const {
    const EquipmentInfoRow* row = findRow(equipment_, equipID);
    if (!row) logWarning("装备equipid={}不存在!", equipID);
    return row;
}

const GemDownRow* EquipGemLT::findRemoval(GemDown_Cate way) const {
    const GemDownRow* row = findRow(removals_, way);
    if (!row) logWarning("卸下类型cate={}不存在!", static_cast<int>(way));
    return row;
}

}  // namespace lantern

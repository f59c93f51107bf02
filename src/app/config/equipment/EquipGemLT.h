#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/config/Amounts.h"
#include "app/config/Tables.h"
#include "app/constant/WholeDefine.h"

namespace lantern {

/// A recipe. Its id is that of the white equipment it makes.
struct MergeEquipRow {
    int Index = 0;
    Amounts Cond;  ///< `HERO_LV`, `SILVER`, and the units of each material by its white id.
    int NeedTime = 0;
    std::optional<Amounts> Reward;
    std::map<int, int> MergeResult;  ///< Number of a colour → the equipment of that colour.
    Amounts InstantCraft;
    int Type = 0;  ///< `EquipmentTypeEx` of its category.

    LANTERN_COLUMNS(Index, Cond, NeedTime, Reward, MergeResult, InstantCraft, Type)
};

/// How a gem or a material is made from those of the grade below.
struct MergeGemRow {
    int Index = 0;
    Amounts Cond;
    double Rate = 0;

    LANTERN_COLUMNS(Index, Cond, Rate)
};

struct GemInfoRow {
    int GemID = 0;
    int Lv = 0;
    std::optional<Rates> Property;

    LANTERN_COLUMNS(GemID, Lv, Property)
};

struct EquipmentInfoRow {
    int EquipmentID = 0;
    int Lv = 0;
    std::optional<Amounts> Limit;  ///< What wearing it requires.
    std::optional<Rates> Property;
    Hero_Cate HeroCate{};

    LANTERN_COLUMNS(EquipmentID, Lv, Limit, Property, HeroCate)
};

struct EquipSlotRow {
    int Index = 0;
    std::vector<EquipCate> TypeList;

    LANTERN_COLUMNS(Index, TypeList)
};

struct GemSlotRow {
    int Index = 0;
    int TypeList = 0;  ///< The category of objects it takes.

    LANTERN_COLUMNS(Index, TypeList)
};

/// A way to take a gem out of a card.
struct GemDownRow {
    GemDown_Cate cate{};
    std::optional<Amounts> cond;  ///< The tool it spends; the free way has none.
    int lv = 0;                   ///< The highest gem level that the tool takes out.

    LANTERN_COLUMNS(cate, cond, lv)
};

/// What a broken card of one colour leaves: the chances of each colour of its materials.
struct BreakEquipRow {
    int Color = 0;
    Rates BreakRate;  ///< Colour → chance.

    LANTERN_COLUMNS(Color, BreakRate)
};

/// One kind of material in each of its colours.
struct ReplaceMaterialRow {
    int White = 0;
    std::optional<int> Green, Blue, Purple, Orange, Red;

    /// The ids it has, the poorest colour first.
    std::vector<int> variants() const;

    LANTERN_COLUMNS(White, Green, Blue, Purple, Orange, Red)
};

/// Equipment, gems, materials and their recipes. A getter logs an id without a row and gives no value.
class EquipGemLT {
public:
    explicit EquipGemLT(const Tables& tables);

    const KeyIndex<MergeEquipRow>& MergeEquip() const { return recipes_; }
    const KeyIndex<ReplaceMaterialRow>& ReplaceMaterial() const { return materials_; }
    const KeyIndex<GemInfoRow>& GemInfo() const { return gems_; }
    const KeyIndex<EquipSlotRow>& EquipSlot() const { return equipSlots_; }
    const KeyIndex<GemSlotRow>& GemSlot() const { return gemSlots_; }

    std::optional<Amounts> GetMergeEquipCond(int recipeID) const;
    std::optional<std::map<Colors, int>> GetMergeResult(int recipeID) const;
    std::optional<int> GetNeedTime(int recipeID) const;
    std::optional<Amounts> GetMergeEquipReward(int recipeID) const;
    std::optional<Amounts> GetMergeInstantCraft(int recipeID) const;
    /// White material → units; empty for an unknown recipe.
    Amounts materialsOf(int recipeID) const;
    /// The recipe that takes just these units of these white materials.
    std::optional<int> GetTargetID(const Amounts& whiteMaterials) const;

    /// By the id of what is made.
    std::optional<Amounts> GetMergeGemCond(int productID) const;
    std::optional<double> GetMergeGemRate(int productID) const;
    /// What a gem or material combines into; no value at the top of its line.
    std::optional<int> GetGemMergeID(int objectID) const;

    std::optional<int> GetGemLV(int gemID) const;
    std::optional<Rates> GetGemProperty(int gemID) const;

    std::optional<int> GetEquipLV(int equipID) const;
    std::optional<Hero_Cate> GetHeroCate(int equipID) const;
    std::optional<Amounts> GetEquipLimit(int equipID) const;
    std::optional<Rates> GetEquipProperty(int equipID) const;
    /// What a card adds with these gems set in it. A gem id of 0 is an empty slot.
    Rates cardProperty(int equipID, const std::vector<int>& gemIDs) const;

    std::optional<int> GetGemTypeList(int gemSlot) const;
    std::optional<std::vector<EquipCate>> GetEquipTypeList(int equipSlot) const;
    std::optional<Amounts> GetGemDownCond(GemDown_Cate way) const;
    /// The colours that a broken card of this colour leaves its materials in; none for a colour without a
    /// row.
    std::optional<Rates> GetBreakRate(Colors color) const;
    /// The recipe that makes this equipment in one of its colours.
    std::optional<int> GetRecipeOf(int equipID) const;
    std::optional<int> GetGemDownLV(GemDown_Cate way) const;

    /// Null, and no log line, for any id but that of a white material.
    const ReplaceMaterialRow* GetReplaceMaterial(int whiteID) const;
    /// The white material of the same kind; any other id stays as it is.
    int ReplaceToWhite(int materialID) const;

private:
    const MergeEquipRow* findRecipe(int recipeID) const;
    const MergeGemRow* findCombination(int productID) const;
    const GemInfoRow* findGem(int gemID) const;
    const EquipmentInfoRow* findEquipment(int equipID) const;
    const GemDownRow* findRemoval(GemDown_Cate way) const;

    KeyIndex<MergeEquipRow> recipes_;
    KeyIndex<MergeGemRow> combinations_;
    KeyIndex<GemInfoRow> gems_;
    KeyIndex<EquipmentInfoRow> equipment_;
    KeyIndex<EquipSlotRow> equipSlots_;
    KeyIndex<GemSlotRow> gemSlots_;
    KeyIndex<GemDownRow, GemDown_Cate> removals_;
    KeyIndex<ReplaceMaterialRow> materials_;
    KeyIndex<BreakEquipRow> breaking_;
    std::map<int, int> recipeOf_;
    std::map<int, int> productOf_;
    std::map<int, int> whiteOf_;
};

}  // namespace lantern

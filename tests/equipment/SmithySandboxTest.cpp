/*
 * Plays the wearing, gem setting, crafting and breaking of cards through EquipCardMgr in a sandbox
 * game, then reads the hero, bag and card models to see what changed. A test sends a request and
 * calls refusal(), which lets the exchange settle and returns the code of the last tip; the models
 * are read after that. State builds up within a test, so later expectations rest on counts left by
 * earlier requests.
 */
#include "app/config/equipment/EquipGemLT.h"
#include "app/config/hero/HeroLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/item/BagMgr.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

/// The necklace of the tutorial, which fits the first hero's category.
constexpr int Necklace = 1400000;
// Requests count slots from 1 while equipSlot() is indexed from 0, so slot 5 is read at index 4.
// Slot 6 takes a necklace too.
constexpr int NecklaceSlot = 5;
/// A first sickle: its recipe and materials.
constexpr int Sickle = 1000003;
const std::vector<int> SickleMaterials{70001, 70005, 70008};
constexpr int ChiselOfTheFirstGrade = 102011;

class SmithySandboxTest : public SandboxTest {
protected:
    void SetUp() override { enterGame(); }

    static EquipCardMgr& equipment() { return sharedMgr<EquipCardMgr>(); }
    static const HeroItem& hero(std::size_t place) {
        return *sharedMgr<HeroMgr>().GetSelfHeroItemList().at(place);
    }
    static Amount owned(int id) { return static_cast<Amount>(sharedMgr<BagMgr>().GetCountByOID(id)); }

    static IdPair cardOf(int design) {
        for (const auto& [id, card] : equipment().equiplist()) {
            if (id.ObjectID == design) return id;
        }
        return {};
    }

    /// The first gem of a level.
    int gemOf(int level) const {
        for (const auto& [gemID, gem] : lookup<EquipGemLT>().GemInfo()) {
            if (gem->Lv == level) return gemID;
        }
        return 0;
    }

    // Settles pending requests first, so that their tips are in. No tip counts as Err_None and a
    // tip without a code as -1; clearing the tips keeps an old refusal from answering for the next
    // request.
    int refusal() {
        settle();
        const int code = screen.tips.empty() ? Err_None : screen.tips.back().errcode.value_or(-1);
        screen.tips.clear();
        return code;
    }
};

TEST_F(SmithySandboxTest, ACardGoesOnWithinItsSlotAndCategoryAndMovesFromHeroToHero) {
    const IdPair necklace = cardOf(Necklace);
    const HeroItem& first = hero(0);
    equipment().WearEquip(first.id(), necklace, 1);
    EXPECT_EQ(refusal(), Err_Equip_Type);
    equipment().WearEquip(first.id(), necklace, NecklaceSlot);
    EXPECT_EQ(refusal(), Err_None);
    EXPECT_EQ(first.equipSlot().at(NecklaceSlot - 1), necklace);
    EXPECT_EQ(idPair(equipment().ownCard(necklace)->belongList().at(0).owner()), first.id());

    // Slot 6 of another hero takes the card off the first hero when the categories match; on a
    // mismatch the request is refused and nothing moves.
    for (const HeroItem* other : sharedMgr<HeroMgr>().GetSelfHeroItemList()) {
        if (other == &first) continue;
        equipment().WearEquip(other->id(), necklace, NecklaceSlot + 1);
        const bool fits =
            lookup<EquipGemLT>().GetHeroCate(Necklace) == lookup<HeroLT>().GetHeroCate(other->id().ObjectID);
        EXPECT_EQ(refusal(), fits ? Err_None : Err_Equip_HeroCate);
        EXPECT_EQ(first.equipSlot().at(NecklaceSlot - 1) == necklace, !fits);
    }

    // The loop may have moved the card, so its owner is read from the card itself, and the slot is
    // 5 or 6 depending on where it ended.
    const HeroItem& wearer = *sharedMgr<HeroMgr>().GetHeroItemByID(
        idPair(equipment().ownCard(necklace)->belongList().at(0).owner()));
    const int slot = wearer.equipSlot().at(NecklaceSlot - 1) == necklace ? NecklaceSlot : NecklaceSlot + 1;
    equipment().DisintegrateEquip(necklace);
    EXPECT_EQ(refusal(), Err_Equip_weared);
    equipment().UnloadEquip(wearer.id(), necklace, slot);
    EXPECT_EQ(refusal(), Err_None);
    EXPECT_EQ(wearer.equipSlot().at(slot - 1), IdPair{});
    EXPECT_TRUE(equipment().ownCard(necklace)->belongList().empty());
}

TEST_F(SmithySandboxTest, GemsGoIntoEmptySlotsAndComeOutByAToolOfTheirLevelOrBreak) {
    const IdPair card = cardOf(Necklace);
    const int small = gemOf(1);
    const int large = gemOf(3);
    setOwned(small, 5);
    setOwned(large, 1);
    equipment().InlayGem(card, small, 1);
    equipment().InlayGem(card, large, 2);
    EXPECT_EQ(refusal(), Err_None);
    // The refused gem is not spent: 5 minus the one set leaves 4. Card slots are keyed by the
    // number in the request, without the shift of equipSlot().
    equipment().InlayGem(card, small, 1);
    EXPECT_EQ(refusal(), Err_Already_Equip);
    EXPECT_EQ(equipment().ownCard(card)->slot().at(1), small);
    EXPECT_EQ(owned(small), 4);

    setOwned(ChiselOfTheFirstGrade, 1);
    // The level 3 gem is beyond the primary tool. The refusal leaves the chisel for the next
    // request, which spends it and gives the small gem back: 4 + 1 = 5.
    equipment().UnloadGem(card, large, 2, GemDown_Cate::Down_Primary);
    EXPECT_EQ(refusal(), Err_GemDown_Cate);
    equipment().UnloadGem(card, small, 1, GemDown_Cate::Down_Primary);
    EXPECT_EQ(refusal(), Err_None);
    EXPECT_EQ(owned(small), 5);
    EXPECT_EQ(owned(ChiselOfTheFirstGrade), 0);
    equipment().UnloadGem(card, large, 2, GemDown_Cate::Down_Normal);
    EXPECT_EQ(refusal(), Err_None);
    EXPECT_EQ(owned(large), 0);
    EXPECT_EQ(equipment().ownCard(card)->slot().at(2), 0);

    // Four of a level make one of the next.
    const int product = *lookup<EquipGemLT>().GetGemMergeID(small);
    // The request names the product, not the gem used up. Of 5 small gems 4 go, and the 1 left is
    // too few for the second merge.
    equipment().MergeGemOrMaterial(product);
    EXPECT_EQ(refusal(), Err_None);
    EXPECT_EQ(owned(small), 1);
    EXPECT_EQ(owned(product), 1);
    equipment().MergeGemOrMaterial(product);
    EXPECT_EQ(refusal(), Err_Object_Enough);
}

TEST_F(SmithySandboxTest, ATimedCraftHoldsTheQueueUntilItsCardArrivesAndABrokenCardLeavesItsMaterials) {
    setOwned(objectCateID::SILVER, 1'000'000);
    equipment().MergeEquip(Sickle, false, SickleMaterials);
    EXPECT_EQ(refusal(), Err_None);
    ASSERT_EQ(equipment().equipMergeList().size(), 1u);
    EXPECT_EQ(owned(SickleMaterials[0]), 0);
    // The materials are already spent, so the answer shows that a full queue is reported ahead of
    // missing materials.
    equipment().MergeEquip(Sickle, true, SickleMaterials);
    EXPECT_EQ(refusal(), Err_Queue_Full);

    const std::size_t cards = equipment().equiplist().size();
    pass(static_cast<double>(equipment().equipMergeList().begin()->second.timeInfo->remaining()));
    EXPECT_TRUE(equipment().equipMergeList().empty());
    ASSERT_EQ(equipment().equiplist().size(), cards + 1);

    IdPair made;
    for (const auto& [id, card] : equipment().equiplist()) {
        if (lookup<EquipGemLT>().GetRecipeOf(id.ObjectID) == Sickle) made = id;
    }
    ASSERT_NE(made, IdPair{});
    equipment().DisintegrateEquip(made);
    EXPECT_EQ(refusal(), Err_None);
    EXPECT_EQ(equipment().ownCard(made), nullptr);
    // The sum spans the whole material category, so it equals 3 only while the bag holds no other
    // materials.
    Amount materials = 0;
    for (const BagRow& row : sharedMgr<BagMgr>().GetCateInfo(objectCateID::MATERIAL))
        materials += row.Count;
    EXPECT_EQ(materials, static_cast<Amount>(SickleMaterials.size()));

    // Units that make no recipe, or another than the one named, are refused.
    equipment().MergeEquip(Sickle, false, {SickleMaterials[0]});
    EXPECT_EQ(refusal(), Err_Bad_Request);
}

}  // namespace
}  // namespace lantern

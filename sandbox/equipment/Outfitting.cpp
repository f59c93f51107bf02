/*
 * Moves equipment cards between hero slots, gems between the bag and card slots, and turns a card
 * back into materials. A worn card is recorded twice, as the card's id in the hero's slot and as
 * the hero's id in the card's `belonglist`, and `wear`, `takeOff` and `unlink` keep the two in
 * step. The public functions find the saved card, make their checks, and then edit it in place
 * through references. Changed cards and heroes are announced once they are edited, while `breakUp`
 * ends in a dropped card and a gift of goods.
 */
#include "sandbox/equipment/Outfitting.h"

#include <algorithm>

#include "app/config/equipment/CraftOdds.h"
#include "app/config/equipment/EquipGemLT.h"
#include "app/config/hero/HeroLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/proto/StoreHouse.pb.h"
#include "sandbox/equipment/Cards.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/item/Goods.h"
#include "sandbox/shop/Shops.h"

namespace lantern::sandbox::outfitting {
namespace {

tutorial::EquipPB& cardOf(Player& player, IdPair cardID) {
    tutorial::EquipPB* card = cards::find(player, cardID);
    require(card != nullptr, Err_Equip_Noexist);
    return *card;
}

// Slots count from 1 while the message's list counts from 0, so slot 1 is entry 0, and 0 or
// anything past the list's size is refused.
tutorial::EquipSlotPB& heroSlot(SavedHero& hero, int slot) {
    require(slot >= 1 && slot <= hero.data().equipslot_size(), Err_Bad_Request);
    return *hero.mutable_data()->mutable_equipslot(slot - 1);
}

// Matches the slot's own `index` field, not its position in the list.
tutorial::GemSlotPB& gemSlot(tutorial::EquipPB& card, int slot) {
    auto& slots = *card.mutable_gemslot();
    const auto found = std::ranges::find(slots, slot, &tutorial::GemSlotPB::index);
    require(found != slots.end(), Err_Not_Found_Gem_Slot);
    return *found;
}

void announceCard(Player& player, const tutorial::EquipPB& card) {
    goods::announceUpdated(player, cards::record(card));
}

/// The hero that wears the card is told too, for what it adds has changed.
void announceWearer(Player& player, const tutorial::EquipPB& card) {
    for (const tutorial::BelongPB& use : card.belonglist()) {
        if (const SavedHero* hero = heroes::look(player, idPair(use.owner())))
            heroes::announce(player, *hero);
    }
}

/// Empties the hero's slot that holds the card, if it has one.
void unlink(Player& player, tutorial::EquipPB& card) {
    // Finds the wearer from the card's side and blanks whichever slot holds it, so callers need
    // not know the slot. An owner that can't be found is passed over. The heroes are announced
    // here, but the card is left for the caller to announce.
    for (const tutorial::BelongPB& use : card.belonglist()) {
        SavedHero* hero = heroes::find(player, idPair(use.owner()));
        if (!hero) continue;
        for (tutorial::EquipSlotPB& slot : *hero->mutable_data()->mutable_equipslot()) {
            if (idPair(slot.object()) == idPair(card.equipid())) *slot.mutable_object() = toMessage({});
        }
        heroes::announce(player, *hero);
    }
    // Cleared only after the loop, which still walks this list.
    card.clear_belonglist();
}

void requireFits(Player& player, const SavedHero& hero, int equipID, int slot) {
    const EquipGemLT& equipment = player.lookup<EquipGemLT>();
    // Only the first type listed for the slot decides. A slot with no types accepts no card.
    const auto types = equipment.GetEquipTypeList(slot);
    require(types && !types->empty() && EquipmentType(types->front()).contains(equipID), Err_Equip_Type);
    const int heroType = hero.data().object().objectid();
    require(equipment.GetHeroCate(equipID) == player.lookup<HeroLT>().GetHeroCate(heroType),
            Err_Equip_HeroCate);
    // The hero's level is the one quantity offered to the card's limits. A limit of 20 on
    // `HERO_LV` passes at level 20 and fails at 19, and a card without limits passes.
    Amounts reached{{objectCateID::HERO_LV, hero.data().baseproperty().lv()}};
    for (const auto& [id, needed] : equipment.GetEquipLimit(equipID).value_or(Amounts{}))
        require(valueOf(reached, id) >= needed, Err_Lv_Not_Enough);
}

/// The tool of a way, owned or bought on the spot.
void spendTool(Player& player, const Amounts& tool, std::optional<int> shopID) {
    // With a `shopID` nothing is taken from the bag: one sale is made, and its contents must cover
    // the whole tool.
    if (!shopID) return goods::take(player, tool, Err_Object_Enough);
    const shops::Sale sale = shops::sell(player, *shopID, 1);
    for (const auto& [itemID, count] : tool)
        require(valueOf(sale.contents, itemID) >= count, Err_Bad_Request);
}

/// White when nothing is drawn.
int drawColor(Player& player, const Rates& chances) {
    // Walks the chances, taking each from the mark until it drops below zero. With chances of 0.5,
    // 0.3 and 0.2, a mark of 0.6 becomes 0.1 and then -0.2, which gives the second colour. If the
    // chances add up to too little to bring it below zero, the last colour is returned.
    double mark = player.world().random().fraction();
    for (const auto& [color, chance] : chances) {
        mark -= chance;
        if (mark < 0) return color;
    }
    return chances.empty() ? static_cast<int>(Colors::WHITE) : chances.rbegin()->first;
}

}  // namespace

void wear(Player& player, IdPair heroID, IdPair cardID, int slot) {
    SavedHero& hero = heroes::get(player, heroID);
    tutorial::EquipPB& card = cardOf(player, cardID);
    // Called for its range check alone, so that a bad slot is refused before the card is tested
    // against it.
    heroSlot(hero, slot);
    requireFits(player, hero, cardID.ObjectID, slot);

    // The card in the slot must lose its link to the hero before the slot is overwritten, or it
    // would still count as worn. If it is the same card, it is simply unlinked and linked again.
    if (tutorial::EquipPB* worn = cards::find(player, idPair(heroSlot(hero, slot).object()))) {
        unlink(player, *worn);
        announceCard(player, *worn);
    }
    unlink(player, card);
    tutorial::BelongPB& use = *card.add_belonglist();
    use.set_type(static_cast<int>(BelongType::BELONG_Equip));
    *use.mutable_owner() = hero.data().object();
    use.set_index(slot);
    *heroSlot(hero, slot).mutable_object() = card.equipid();
    announceCard(player, card);
    heroes::announce(player, hero);
}

void takeOff(Player& player, IdPair heroID, IdPair cardID, int slot) {
    SavedHero& hero = heroes::get(player, heroID);
    // The slot must hold exactly this card, so a request based on an outdated view changes
    // nothing.
    require(idPair(heroSlot(hero, slot).object()) == cardID, Err_OldWeapon_NULL);
    tutorial::EquipPB& card = cardOf(player, cardID);
    unlink(player, card);
    announceCard(player, card);
}

void inlay(Player& player, IdPair cardID, int gemID, int slot) {
    tutorial::EquipPB& card = cardOf(player, cardID);
    tutorial::GemSlotPB& into = gemSlot(card, slot);
    // The checks come before the gem is taken, so a refusal here costs the player nothing. Having
    // a level is what marks an id as a gem.
    require(player.lookup<EquipGemLT>().GetGemLV(gemID).has_value(), Err_Gem_NULL);
    require(into.gemid() == 0, Err_Already_Equip);
    goods::take(player, {{gemID, 1}}, Err_Gem_NULL);
    into.set_gemid(gemID);
    announceCard(player, card);
    announceWearer(player, card);
}

void removeGem(Player& player, IdPair cardID, int gemID, int slot, GemDown_Cate way,
               std::optional<int> shopID) {
    const EquipGemLT& equipment = player.lookup<EquipGemLT>();
    tutorial::EquipPB& card = cardOf(player, cardID);
    tutorial::GemSlotPB& from = gemSlot(card, slot);
    // The test for zero keeps a request for gem 0 from matching an empty slot.
    require(from.gemid() != 0 && from.gemid() == gemID, Err_Gem_NULL);
    const std::optional<int> highest = equipment.GetGemDownLV(way);
    require(highest.has_value(), Err_GemDown_Cate);

    // `Down_Normal` skips the level check, the tool and the return of the gem. For another way
    // with a highest level of 3, a level 3 gem comes out and a level 4 gem is refused.
    if (way != GemDown_Cate::Down_Normal) {
        require(equipment.GetGemLV(gemID).value_or(0) <= *highest, Err_GemDown_Cate);
        spendTool(player, equipment.GetGemDownCond(way).value_or(Amounts{}), shopID);
        goods::give(player, {{gemID, 1}});
    }
    from.set_gemid(0);
    announceCard(player, card);
    announceWearer(player, card);
}

void breakUp(Player& player, IdPair cardID) {
    const EquipGemLT& equipment = player.lookup<EquipGemLT>();
    tutorial::EquipPB& card = cardOf(player, cardID);
    require(card.belonglist().empty(), Err_Equip_weared);

    Amounts left;
    // Counts by id, so two equal gems come back as 2 of that gem.
    for (const tutorial::GemSlotPB& slot : card.gemslot()) {
        if (slot.gemid() != 0) ++left[slot.gemid()];
    }
    const Rates colors = equipment.GetBreakRate(CraftOdds::GetColor(cardID.ObjectID)).value_or(Rates{});
    const std::optional<int> recipe = equipment.GetRecipeOf(cardID.ObjectID);
    for (const auto& [white, units] : recipe ? equipment.materialsOf(*recipe) : Amounts{}) {
        const ReplaceMaterialRow* kind = equipment.GetReplaceMaterial(white);
        // Each unit gets its own draw, so 4 units of one material can come back in several
        // colours.
        for (Amount unit = 0; unit < units; ++unit) {
            const int color = drawColor(player, colors);
            const std::vector<int> variants = kind ? kind->variants() : std::vector<int>{white};
            // The drawn colour becomes a place in the variants, counted from white. Two grades
            // above white is entry 2, and a colour beyond the list takes the last entry. A
            // material with no replacement row has itself as its one variant and so stays as it
            // is.
            const auto step = static_cast<std::size_t>(std::max(color - static_cast<int>(Colors::WHITE), 0));
            ++left[variants.at(std::min(step, variants.size() - 1))];
        }
    }
    // Everything owed has been worked out by now, because `card` refers to the saved card and must
    // not be used after the drop.
    cards::drop(player, cardID);
    goods::give(player, left);
}

}  // namespace lantern::sandbox::outfitting

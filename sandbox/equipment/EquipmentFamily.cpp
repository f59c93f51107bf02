/*
 * Connects equipment to the rest of the sandbox: it registers the keeper through which goods
 * counts, changes and lists cards, the forge's queue, the request handlers and the furnishing of
 * new players. The handlers sort out what a request means and leave the work to outfitting and
 * forge, then mostly send the request back as the reply. Furnishing relies on the keeper, since it
 * hands out spare cards as plain goods, and on the hero roster, since it dresses the heroes found
 * there.
 */
#include <algorithm>

#include "app/config/ItemLibClassify.h"
#include "app/config/equipment/EquipGemLT.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/EquipCard.h"
#include "protocol/proto/StoreHouse.pb.h"
#include "sandbox/Lessons.h"
#include "sandbox/Sandbox.h"
#include "sandbox/city/City.h"
#include "sandbox/equipment/Cards.h"
#include "sandbox/equipment/Forge.h"
#include "sandbox/equipment/Outfitting.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/item/Goods.h"
#include "sandbox/queue/Jobs.h"

namespace lantern::sandbox {
namespace {

/// A necklace for the first hero to put on, and the materials of a first sickle: the tutorial asks for both.
const Amounts FirstGoods{{1400000, 1}, {70001, 1}, {70005, 1}, {70008, 1}};

/// A card that a hero of an established city wears.
struct Outfit {
    int heroType;
    // Counts from 1, while the hero's `equipslot` list counts from 0.
    int slot;
    int equipID;
    // 0 leaves the gem slot empty.
    int gemID = 0;
};

// The second entry, for example, puts design 1210003 into slot 2 of hero 10000, with gem 75004 in
// the card's first gem slot.
constexpr Outfit EstablishedOutfits[] = {
    {10000, 1, 1110003}, {10000, 2, 1210003, 75004}, {10000, 4, 1020018, 75506}, {10001, 3, 1300003},
    {10003, 2, 1210002}, {10003, 4, 1010016, 75013}, {10004, 1, 1110001},        {10004, 4, 1010017},
};

const Amounts EstablishedSpares{{1000000, 1}, {1010004, 1}, {1100002, 1},
                                {1200001, 1}, {1310000, 1}, {1410001, 1}};

/// How many of every material an established city has, by colour, and of every gem, by level.
constexpr Amount MaterialsByColor[] = {6, 2, 1};
// A level that is not listed gets no gems.
const Amounts GemsByLevel{{1, 5}, {2, 2}, {3, 1}};

// Worn cards and cards with a gem are left out, so they cannot be spent as goods.
Amount countSpares(Player& player, int equipID) {
    return std::ranges::count_if(player.read<Armoury>().cards(), [equipID](const tutorial::EquipPB& card) {
        return card.equipid().objectid() == equipID && cards::isSpare(card);
    });
}

// A change of 2 adds two cards one by one, each with its own id; -1 removes one spare card; 0 runs
// neither loop.
void changeSpares(Player& player, const Amounts& changes) {
    for (const auto& [equipID, change] : changes) {
        for (Amount gained = 0; gained < change; ++gained)
            cards::add(player, equipID);
        for (Amount lost = 0; lost < -change; ++lost)
            cards::removeSpare(player, equipID);
    }
}

void listCards(Player& player, tutorial::StoreHouseMsg& store) {
    for (const tutorial::EquipPB& card : player.read<Armoury>().cards())
        *store.add_item() = cards::record(card);
}

// The link is saved on both sides, the wearer in the card and the card's id in the hero's slot,
// and the two must agree.
void dress(Player& player, tutorial::HeroData& hero, const Outfit& outfit) {
    tutorial::EquipPB& card = cards::add(player, outfit.equipID);
    // Needs the slots that cards::add has just made from the gem slot table.
    card.mutable_gemslot(0)->set_gemid(outfit.gemID);
    // From here on the card is no longer spare.
    tutorial::BelongPB& use = *card.add_belonglist();
    use.set_type(static_cast<int>(BelongType::BELONG_Equip));
    *use.mutable_owner() = hero.object();
    use.set_index(outfit.slot);
    *hero.mutable_equipslot(outfit.slot - 1)->mutable_object() = card.equipid();
}

Amounts establishedStock(const EquipGemLT& equipment) {
    Amounts stock = EstablishedSpares;
    for (const auto& [white, kind] : equipment.ReplaceMaterial()) {
        // The position in the table is the position among the kind's variants: the first gets 6
        // units, the second 2 and the third 1. A kind must therefore have at least three variants.
        for (std::size_t color = 0; color < std::size(MaterialsByColor); ++color)
            stock[kind->variants().at(color)] = MaterialsByColor[color];
    }
    for (const auto& [gemID, gem] : equipment.GemInfo()) {
        // A gem of level 2 gets 2 pieces.
        if (GemsByLevel.contains(gem->Lv)) stock[gemID] = GemsByLevel.at(gem->Lv);
    }
    return stock;
}

void furnish(Player& player, Start start) {
    goods::give(player, FirstGoods);
    // Any other start ends with the first goods alone.
    if (start != Start::Established) return;

    goods::give(player, establishedStock(player.lookup<EquipGemLT>()));
    // Matched by hero type, so an outfit whose hero is not in the roster adds no card. Dressing
    // adds to the armoury and leaves the roster's length alone, so the loop over the heroes stays
    // valid.
    for (SavedHero& hero : *player.state<HeroRoster>().mutable_heroes()) {
        for (const Outfit& outfit : EstablishedOutfits) {
            if (outfit.heroType == hero.data().object().objectid())
                dress(player, *hero.mutable_data(), outfit);
        }
    }
}

bool isHero(const tutorial::ObjectID& id) {
    return ItemLibClassify::GetCateIDOID(id.objectid()) == objectCateID::HERO;
}

// One message serves two requests, told apart by `rolecardid`. If it is a hero, `equipid` is the
// card to wear; otherwise `rolecardid` is the card and the object id in `equipid` is the gem to
// set.
tutorial::EquipCard putOn(Player& player, const tutorial::EquipCard& request) {
    if (isHero(request.rolecardid())) {
        outfitting::wear(player, idPair(request.rolecardid()), idPair(request.equipid()), request.index());
        // Setting a gem does not count for this lesson.
        tellLesson(player, guideID::op_EquipCard);
    } else {
        outfitting::inlay(player, idPair(request.rolecardid()), request.equipid().objectid(),
                          request.index());
    }
    return request;
}

// Tells hero from card as putOn does.
tutorial::EquipCard takeOff(Player& player, const tutorial::EquipCard& request) {
    if (isHero(request.rolecardid())) {
        outfitting::takeOff(player, idPair(request.rolecardid()), idPair(request.equipid()), request.index());
        return request;
    }
    const auto way = static_cast<GemDown_Cate>(request.gemdowntype());
    // The shop id counts only when the request asks to buy; without that, removeGem gets none,
    // whatever the field holds.
    const std::optional<int> shopID = request.buy() ? std::optional(request.shopid()) : std::nullopt;
    outfitting::removeGem(player, idPair(request.rolecardid()), request.equipid().objectid(), request.index(),
                          way, shopID);
    return request;
}

}  // namespace

void addEquipmentFamily(Sandbox& sandbox) {
    // The three functions answer for each id of the equipment category, in the order count,
    // change, list.
    goods::setKeeper(sandbox.world(), {objectCateID::EQUIPMENT}, {countSpares, changeSpares, listCards});
    jobs::define(sandbox.world(), QueueType::EquipMergeProQue, forge::jobKind());
    sandbox.on(CTS_MERGE_EQUIP_LIST, STC_MERGE_EQUIP_LIST_BACK,
               [](Player& player, const tutorial::MergeEquipListPB&) { return forge::list(player); });
    sandbox.on(CTS_REQUEST_EQUIP_CARD, STC_REQUEST_EQUIP_CARD_BACK, putOn);
    sandbox.on(CTS_REQUEST_DOWN_EQUIP_CARD, STC_REQUEST_DOWN_EQUIP_CARD_BACK, takeOff);
    sandbox.on(CTS_MERGE_GEM, STC_MERGE_GEM_BACK, [](Player& player, const tutorial::MergeGemPB& request) {
        forge::combine(player, request.gemid());
        return request;
    });
    sandbox.on(CTS_MERGE_EQUIP, STC_MERGE_EQUIP_BACK,
               [](Player& player, const tutorial::MergeEquipPB& request) {
                   forge::craft(player, request);
                   return request;
               });
    sandbox.on(CTS_BREAK_EQUIP, STC_BREAK_EQUIP_BACK,
               [](Player& player, const tutorial::BreakEquipData& request) {
                   outfitting::breakUp(player, idPair(request.equipid()));
                   return request;
               });
    // After the heroes, who wear some of it.
    sandbox.onNewPlayer(Stage::Last, furnish);
}

}  // namespace lantern::sandbox

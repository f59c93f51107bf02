/*
 * Gives a player's heroes their place in the sandbox: addHeroFamily registers goods keepers, an
 * additions source, a city hook, the new-player furnishing and the request handlers. A handler
 * looks up the hero, refuses a bad request, pays through goods or shops, then leaves the change to
 * the functions in heroes. The shared state is the HeroRoster of the player, held by reference
 * while a handler works. Costs come after the checks on the hero, and the handlers that reset
 * skills or revive announce once, when the hero is in its final form.
 */
#include "app/config/buildingdata/BuildLT.h"
#include "app/config/hero/HeroLT.h"
#include "app/config/item/ObjectLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/SpecialItem.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/Hero.h"
#include "protocol/proto/StoreHouse.pb.h"
#include "sandbox/Lessons.h"
#include "sandbox/Sandbox.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/city/City.h"
#include "sandbox/city/Harvest.h"
#include "sandbox/equipment/Cards.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/item/Goods.h"
#include "sandbox/shop/Shops.h"

namespace lantern::sandbox {
namespace {

/// How far the heroes of an established city have come. They keep some points for the player to spend.
struct Career {
    // The hero is raised to this level from level 1, through ordinary experience.
    int level;
    // Skill id to skill level. Each level costs one of the points earned on the way up.
    Amounts skills;
};

// Keyed by hero type. Hero 10000 has skill levels 5 + 3 + 3 + 3 + 2, so 16 points count as spent
// at level 22. The sum in a row must stay within the points that its level earns, or the hero
// starts with a negative balance.
const std::map<int, Career> EstablishedCareers{
    {10000, {22, {{53040, 5}, {53041, 3}, {53042, 3}, {53044, 3}, {53046, 2}}}},
    {10001, {14, {{53040, 2}, {53041, 5}, {53042, 1}, {53044, 2}}}},
    {10002, {10, {{53040, 4}, {53042, 2}}}},
    {10003, {18, {{53020, 5}, {53021, 5}, {53022, 3}}}},
    {10004, {20, {{53001, 5}, {53003, 4}, {53005, 3}, {53007, 2}, {53009, 2}}}},
};

/// A bound on one request, far beyond any bag.
constexpr Amount MostItemsAtOnce = 100'000;

// Each count enlists that many separate heroes, since a hero is a roster entry and not a stack: a
// count of 2 makes two heroes of one type with different ids. A type is checked before its first
// hero is enlisted.
void enlistAll(Player& player, const Amounts& counts) {
    for (const auto& [heroType, count] : counts) {
        require(player.lookup<HeroLT>().GetHeroCate(heroType).has_value(), Err_Not_Found_Hero);
        for (Amount enlisted = 0; enlisted < count; ++enlisted)
            heroes::enlist(player, heroType);
    }
}

void listHeroes(Player& player, tutorial::StoreHouseMsg& store) {
    for (const SavedHero& hero : player.read<HeroRoster>().heroes())
        *store.add_item() = heroes::record(hero);
}

// The amount is not divided: 500 experience for three free, living heroes gives 500 to each. Dead
// and captured heroes get nothing, and their part does not go to the others.
void shareExperience(Player& player, const Amounts& gains) {
    for (SavedHero& hero : *player.state<HeroRoster>().mutable_heroes()) {
        const auto state = static_cast<HeroState>(hero.data().baseproperty().state());
        if (state != HeroState::Dead && state != HeroState::BeCaptured)
            heroes::gainExperience(player, hero, valueOf(gains, objectCateID::HERO_EXP));
    }
}

// Adds up what the named heroes contribute, with `shares` matching `propertyIDs` place by place.
// An id that this player does not have is skipped rather than refused.
void additionOf(Player& player, std::span<const int> propertyIDs, const std::vector<IdPair>& ids,
                std::span<double> shares) {
    // Reused for each hero without clearing, because heroes::addition zeroes it before it writes.
    std::vector<double> own(propertyIDs.size());
    for (const IdPair id : ids) {
        const SavedHero* hero = heroes::look(player, id);
        if (!hero) continue;
        heroes::addition(player, *hero, propertyIDs, own);
        for (std::size_t index = 0; index < own.size(); ++index)
            shares[index] += own[index];
    }
}

/// Every hero that the castle has brought on the way to its level, each at the post it stands for.
void enlistCastleHeroes(Player& player) {
    const int castleLevel = city::buildingLevel(player, Build_Cate::Build_Castle);
    for (int level = 1; level <= castleLevel; ++level) {
        // A reward may hold other things than heroes. Whatever has no hero post is passed over
        // here.
        for (const auto& [id, count] :
             player.lookup<BuildLT>().GetUpgradeReward(Build_Cate::Build_Castle, level)) {
            if (const std::optional<City_Position> post = player.lookup<HeroLT>().GetHeroPost(id))
                heroes::enlist(player, id).set_post(static_cast<int>(*post));
        }
    }
}

// Expects a fresh hero at level 1 with no experience, because it gains the whole total that the
// career level stands for. Gaining it also grants the level points, from which the career's skills
// are then paid.
void follow(Player& player, SavedHero& hero, const Career& career) {
    heroes::gainExperience(player, hero, player.lookup<HeroLT>().GetHeroExpByLv(career.level));
    tutorial::SkillListPB& skills = *hero.mutable_data()->mutable_skilllist();
    *skills.mutable_skilldata() = toPairs(career.skills);
    // The career sets skill levels directly, past heroes::raiseSkill, so their price is taken
    // here. Skills of levels 5, 3 and 2 take off 10 points.
    for (const auto& [skillID, level] : career.skills)
        skills.set_skillpoint(skills.skillpoint() - static_cast<int>(level));
    // Replacing the skill list dropped the entries at level 0 that the experience had opened. This
    // lists them again, and also what the career's own skills now open.
    heroes::unlockSkills(player, hero);
}

// A start other than Established leaves the castle's heroes at level 1. For an established one,
// at() throws on a hero type without a career, so every type in the roster at this point needs a
// row in EstablishedCareers.
void furnish(Player& player, Start start) {
    enlistCastleHeroes(player);
    if (start != Start::Established) return;
    for (SavedHero& hero : *player.state<HeroRoster>().mutable_heroes())
        follow(player, hero, EstablishedCareers.at(hero.data().object().objectid()));
}

tutorial::HeroData upgradeSkill(Player& player, const tutorial::HeroData& request) {
    // Exactly one skill per request. Only its key is read, and the level sent with it is ignored:
    // a skill goes up by one from what the roster says.
    require(request.skilllist().skilldata_size() == 1, Err_Bad_Request);
    SavedHero& hero = heroes::get(player, idPair(request.object()));
    heroes::raiseSkill(player, hero, request.skilllist().skilldata(0).key());
    heroes::announce(player, hero);
    tellLesson(player, guideID::op_AddSkill);
    return request;
}

// Adds the announcement that heroes::resetSkills leaves to its caller. Reviving goes through that
// one directly, and so tells the client only once.
void resetSkills(Player& player, SavedHero& hero) {
    heroes::resetSkills(player, hero);
    heroes::announce(player, hero);
}

tutorial::HeroData resetWithOwnedItem(Player& player, const tutorial::HeroData& request) {
    SavedHero& hero = heroes::get(player, idPair(request.object()));
    // Taken after the hero is found, so a wrong hero id costs no item.
    goods::take(player, {{SpecialItem::REGRET_PORTIAL, 1}}, Err_Not_Found_Reset_SP_Item);
    resetSkills(player, hero);
    return request;
}

/// The item is bought and spent at once: it never reaches the bag.
tutorial::HeroData resetWithBoughtItem(Player& player, const tutorial::HeroData& request) {
    SavedHero& hero = heroes::get(player, idPair(request.object()));
    // The shop id comes from the client. Without this check the request could buy from any other
    // shop entry.
    require(request.shopid() == SpecialItem::SHOP_REGRET_PORTIAL, Err_Bad_Request);
    const shops::Sale sale = shops::sell(player, request.shopid(), 1);
    require(valueOf(sale.contents, SpecialItem::REGRET_PORTIAL) >= 1, Err_Not_Found_Reset_SP_Item);
    resetSkills(player, hero);
    return request;
}

// Counts the hero experience in the items' results in full, without rolling the rate of a yield.
// Three items worth 500 each make 1500. Other yields, and items without a result, add nothing.
Amount experienceOf(const Player& player, const Amounts& items) {
    Amount exp = 0;
    for (const auto& [itemID, count] : items) {
        for (const Yield& yield : player.lookup<ObjectLT>().GetResult(itemID).value_or(Yields{})) {
            if (yield.key == objectCateID::HERO_EXP) exp += yield.value * count;
        }
    }
    return exp;
}

/// Owned items of the experience shop, or its goods bought on the spot.
Amounts experienceItems(Player& player, const tutorial::AddExpPB& request) {
    if (request.buy()) {
        // The cast to int loses nothing, because addExperience has already bounded the count to 1
        // through 100000.
        const shops::Sale sale = shops::sell(player, request.shopid(), static_cast<int>(request.count()));
        require(sale.managerID == objectCateID::HERO_GET_EXP_SHOP_ITEM, Err_Bad_Request);
        return sale.contents;
    }
    const Amounts items{{request.propid().objectid(), request.count()}};
    // Checked before the item is taken, so an item that holds no hero experience is refused
    // instead of being used up for nothing.
    require(experienceOf(player, items) > 0, Err_Bad_Request);
    goods::take(player, items, Err_ITEM_NULL);
    return items;
}

// Every condition on the hero is tested before experienceItems spends or buys anything. A hero at
// the top level is refused, since gainExperience has no further level to put the experience into.
tutorial::AddExpPB addExperience(Player& player, const tutorial::AddExpPB& request) {
    require(request.count() >= 1 && request.count() <= MostItemsAtOnce, Err_Bad_Request);
    SavedHero& hero = heroes::get(player, idPair(request.heroid()));
    const HeroState state = heroes::state(hero);
    require(state != HeroState::Dead && state != HeroState::BeCaptured, Err_Hero_Exp);
    require(hero.data().baseproperty().lv() < WholeDefine::HeroMaxLv, Err_Hero_Exp);
    const Amount exp = experienceOf(player, experienceItems(player, request));
    heroes::gainExperience(player, hero, exp);
    return request;
}

/// Back at the level of what the experience altar keeps of its experience, with its equipment and no skills.
tutorial::ReviveHeroPB revive(Player& player, const tutorial::ReviveHeroPB& request) {
    SavedHero& hero = heroes::get(player, idPair(request.heroid()));
    require(heroes::state(hero) == HeroState::Dead, Err_Not_Found_Hero);
    const int altar = city::buildingLevel(player, Build_Cate::Build_HeroExpAltar);
    const double keeps =
        player.lookup<BuildLT>().GetInheritExp(Build_Cate::Build_HeroExpAltar, altar).value_or(0);
    // A missing altar and one that keeps nothing are refused alike, before the revival item is
    // taken.
    require(altar > 0 && keeps > 0, Err_Not_Fount_ExpAltar);
    goods::take(player, {{SpecialItem::HERO_REVIVE, 1}}, Err_Not_Found_Revive_Item);

    // Rounded down to whole experience: a total of 1001 with a share of 0.5 keeps 500. The total
    // is read from the hero's present level and experience, so it must be computed before restart
    // overwrites both.
    const auto kept =
        static_cast<Amount>(std::floor(static_cast<double>(heroes::totalExperience(player, hero)) * keeps));
    heroes::restart(player, hero, kept);
    tutorial::HeroPropertyPB& base = *hero.mutable_data()->mutable_baseproperty();
    // Restart touches only level, experience and skills. The state and the traces of captivity
    // have to be reset here, or the hero would still count as dead.
    base.set_state(static_cast<int>(HeroState::Idle));
    base.clear_capturedplayerid();
    base.clear_capturedcityid();
    heroes::announce(player, hero);
    return request;
}

/// Income follows the heroes at their posts, so what has grown is settled first.
tutorial::HeroPostPB setPost(Player& player, const tutorial::HeroPostPB& request) {
    const auto post = static_cast<City_Position>(request.position());
    // The position is a plain number from the client, so the range is checked before it is used as
    // a post.
    require(post >= City_Position::Civilian && post <= City_Position::Vindicator, Err_Bad_Request);
    SavedHero& hero = heroes::get(player, idPair(request.heroid()));
    // Asking for the post it already has succeeds even for a hero that is not idle or a post that
    // is full. It also means that the hero is never among the holders counted below.
    if (hero.post() == request.position()) return request;
    heroes::requireIdle(hero);
    const auto holders = static_cast<int>(heroes::at(player, post).size());
    // Strictly less, as the hero itself still needs a seat: with two seats, one holder lets it in
    // and two refuse it.
    require(holders < player.lookup<HeroLT>().GetCityPositionCount(post), Err_City_Position_Max);

    harvest::settle(player, player.now());
    hero.set_post(request.position());
    return request;
}

// Equipment whose card is not found is left out, so equipdata can be shorter than the hero's
// slots. Match the two by id, not by position.
tutorial::HeroDetailPB detailOf(Player& owner, const SavedHero& hero) {
    tutorial::HeroDetailPB detail;
    detail.set_playerid(owner.id());
    *detail.mutable_heroid() = hero.data().object();
    *detail.mutable_herodata() = hero.data();
    for (const tutorial::EquipSlotPB& slot : hero.data().equipslot()) {
        if (const tutorial::EquipPB* card = cards::look(owner, idPair(slot.object())))
            *detail.add_equipdata() = *card;
    }
    detail.set_post(hero.post());
    return detail;
}

// Works on the same world as the viewer, but as another player. The id comes from the client and
// must belong to a known player before a Player is made for it.
Player ownerOf(Player& viewer, int playerID) {
    const std::vector<int> known = viewer.world().playerIDs();
    require(std::ranges::find(known, playerID) != known.end(), Err_Player_Not_Found);
    return {viewer.world(), playerID};
}

tutorial::HeroDetailPB otherHero(Player& player, const tutorial::HeroDetailPB& request) {
    Player owner = ownerOf(player, request.playerid());
    return detailOf(owner, heroes::get(owner, idPair(request.heroid())));
}

// The heroes and their posts go into two lists that run in the same order, one entry in each per
// hero.
tutorial::HeroDetailListPB otherHeroes(Player& player, const tutorial::HeroDetailListPB& request) {
    Player owner = ownerOf(player, request.playerid());
    tutorial::HeroDetailListPB list;
    list.set_playerid(owner.id());
    for (const SavedHero& hero : owner.read<HeroRoster>().heroes()) {
        *list.add_herolist() = detailOf(owner, hero);
        tutorial::HeroPostPB& post = *list.add_heropostlist();
        *post.mutable_heroid() = hero.data().object();
        post.set_position(hero.post());
    }
    return list;
}

}  // namespace

void addHeroFamily(Sandbox& sandbox) {
    World& world = sandbox.world();
    // Without a count function, goods::count gives 0 for a hero type, so heroes can be given but
    // not paid as a cost. The same goes for HERO_EXP below.
    goods::setKeeper(world, {objectCateID::HERO}, {.add = enlistAll, .list = listHeroes});
    goods::setKeeper(world, {objectCateID::HERO_EXP}, {.add = shareExperience});
    // Only counted, so it can serve as a requirement. With no add function, applyChanges refuses
    // an attempt to give or take hero levels.
    goods::setKeeper(world, {objectCateID::HERO_LV},
                     {.count = [](Player& player, int) { return heroes::highestLevel(player); }});
    additions::addSource(world, additionOf);
    city::hooks(world).heroesAt = heroes::at;
    sandbox.onNewPlayer(Stage::Features, furnish);

    sandbox.on(CTS_UPGRADE_SKILL, STC_UPGRADE_SKILL_BACK, upgradeSkill);
    sandbox.on(CTS_RESET_SKILL_POINT, STC_RESET_SKILL_POINT_BACK, resetWithOwnedItem);
    sandbox.on(CTS_BUYUSE_RESET_SKILL_POINT, STC_BUYUSE_RESET_SKILL_POINT_BACK, resetWithBoughtItem);
    sandbox.on(CTS_ADD_EXP_OBJECT, STC_ADD_EXP_OBJECT_BACK, addExperience);
    sandbox.on(CTS_REVIVE_HERO, STC_REVIVE_HERO_BACK, revive);
    sandbox.on(CTS_SET_CITY_POSITION, STC_SET_CITY_POSITION_BACK, setPost);
    sandbox.on(CTS_OTHER_HEOR_DATA, STC_OTHER_HEOR_DATA_BACK, otherHero);
    sandbox.on(CTS_OTHER_HEORLIST_DATA, STC_OTHER_HEORLIST_DATA_BACK, otherHeroes);
}

}  // namespace lantern::sandbox

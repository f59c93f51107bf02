#include "app/config/buildingdata/BuildLT.h"
#include "app/config/hero/HeroLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "protocol/proto/StoreHouse.pb.h"
#include "sandbox/Sandbox.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/city/City.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/item/Goods.h"

namespace lantern::sandbox {
namespace {

/// How far the heroes of an established city have come. They keep some points for the player to spend.
struct Career {
    int level;
    Amounts skills;
};

const std::map<int, Career> EstablishedCareers{
    {10000, {22, {{53040, 5}, {53041, 3}, {53042, 3}, {53044, 3}, {53046, 2}}}},
    {10001, {14, {{53040, 2}, {53041, 5}, {53042, 1}, {53044, 2}}}},
    {10002, {10, {{53040, 4}, {53042, 2}}}},
    {10003, {18, {{53020, 5}, {53021, 5}, {53022, 3}}}},
    {10004, {20, {{53001, 5}, {53003, 4}, {53005, 3}, {53007, 2}, {53009, 2}}}},
};

void enlistAll(Player& player, const Amounts& counts) {
    for (const auto& [heroType, count] : counts) {
        require(player.lookup<HeroLT>().GetHeroCate(heroType).has_value(), Err_Not_Found_Hero);
        for (Amount enlisted = 0; enlisted < count; ++enlisted)
            heroes::enlist(player, heroType);
    }
}

void listHeroes(Player& player, tutorial::StoreHouseMsg& store) {
    for (const SavedHero& hero : player.state<HeroRoster>().heroes())
        *store.add_item() = heroes::record(hero);
}

void shareExperience(Player& player, const Amounts& gains) {
    for (SavedHero& hero : *player.state<HeroRoster>().mutable_heroes()) {
        const auto state = static_cast<HeroState>(hero.data().baseproperty().state());
        if (state != HeroState::Dead && state != HeroState::BeCaptured)
            heroes::gainExperience(player, hero, valueOf(gains, objectCateID::HERO_EXP));
    }
}

double additionOf(Player& player, int propertyID, const std::vector<IdPair>& ids) {
    double sum = 0;
    for (const IdPair id : ids) {
        if (const SavedHero* hero = heroes::find(player, id))
            sum += heroes::addition(player, *hero, propertyID);
    }
    return sum;
}

/// Every hero that the castle has brought on the way to its level, each at the post it stands for.
void enlistCastleHeroes(Player& player) {
    const int castleLevel = city::buildingLevel(player, Build_Cate::Build_Castle);
    for (int level = 1; level <= castleLevel; ++level) {
        for (const auto& [id, count] :
             player.lookup<BuildLT>().GetUpgradeReward(Build_Cate::Build_Castle, level)) {
            if (const std::optional<City_Position> post = player.lookup<HeroLT>().GetHeroPost(id))
                heroes::enlist(player, id).set_post(static_cast<int>(*post));
        }
    }
}

void follow(Player& player, SavedHero& hero, const Career& career) {
    heroes::gainExperience(player, hero, player.lookup<HeroLT>().GetHeroExpByLv(career.level));
    tutorial::SkillListPB& skills = *hero.mutable_data()->mutable_skilllist();
    *skills.mutable_skilldata() = toPairs(career.skills);
    for (const auto& [skillID, level] : career.skills)
        skills.set_skillpoint(skills.skillpoint() - static_cast<int>(level));
    heroes::unlockSkills(player, hero);
}

void furnish(Player& player, Start start) {
    enlistCastleHeroes(player);
    if (start != Start::Established) return;
    for (SavedHero& hero : *player.state<HeroRoster>().mutable_heroes())
        follow(player, hero, EstablishedCareers.at(hero.data().object().objectid()));
}

}  // namespace

void addHeroFamily(Sandbox& sandbox) {
    World& world = sandbox.world();
    goods::setKeeper(world, {objectCateID::HERO}, {.add = enlistAll, .list = listHeroes});
    goods::setKeeper(world, {objectCateID::HERO_EXP}, {.add = shareExperience});
    goods::setKeeper(world, {objectCateID::HERO_LV},
                     {.count = [](Player& player, int) { return heroes::highestLevel(player); }});
    additions::addSource(world, additionOf);
    city::hooks(world).heroesAt = heroes::at;
    sandbox.onNewPlayer(Stage::Features, furnish);
}

}  // namespace lantern::sandbox

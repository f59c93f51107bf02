/*
 * Keeps the rules of a single hero: its level and experience, its skills and skill points, and
 * what it adds to properties. Gaining experience, raising a skill, resetting and restarting all
 * end in unlockSkills, which lists at level 0 what the new levels have opened. Points are granted
 * level by level in gainExperience and recomputed from the same table rows in earnedPoints, and
 * the two must stay in step. Changes are made directly in the roster entry; some functions
 * announce them, while raiseSkill, resetSkills and restart leave that to the caller.
 */
#include "sandbox/hero/Heroes.h"

#include <algorithm>

#include "app/config/equipment/EquipGemLT.h"
#include "app/config/hero/HeroLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "protocol/proto/StoreHouse.pb.h"
#include "sandbox/equipment/Cards.h"
#include "sandbox/item/Goods.h"

namespace lantern::sandbox::heroes {
namespace {

/// So that a new hero has a first skill to choose.
constexpr int FirstSkillPoints = 1;

/// Whether `levels` meet both conditions of a skill's first level, each thing's two needs added together.
/// A skill without one needs nothing. Runs at every gain of experience, so it copies no condition.
bool meetsFirstLevel(const HeroSkillRow* first, const Amounts& levels) {
    if (!first) return true;
    const auto isMet = [&](int id, Amount needed) { return valueOf(levels, id) >= needed; };
    // Needs for the same thing add up: hero level 5 in ResearchCond and 3 in UnlockCond ask for
    // level 8.
    for (const auto& [id, needed] : first->ResearchCond)
        if (!isMet(id, needed + valueOf(first->UnlockCond, id))) return false;
    // Takes only what ResearchCond does not mention, because the loop above has already tested the
    // shared ids with both needs together.
    for (const auto& [id, needed] : first->UnlockCond)
        if (!first->ResearchCond.contains(id) && !isMet(id, needed)) return false;
    return true;
}

}  // namespace

// The pointer leads into the live roster, so changes made through it are changes to the player's
// hero.
SavedHero* find(Player& player, IdPair id) {
    for (SavedHero& hero : *player.state<HeroRoster>().mutable_heroes()) {
        if (idPair(hero.data().object()) == id) return &hero;
    }
    return nullptr;
}

const SavedHero* look(Player& player, IdPair id) {
    for (const SavedHero& hero : player.read<HeroRoster>().heroes()) {
        if (idPair(hero.data().object()) == id) return &hero;
    }
    return nullptr;
}

// In roster order, and empty when nobody holds the post. The state of a hero plays no part, so a
// dead or captured one still fills its seat.
std::vector<IdPair> at(Player& player, City_Position post) {
    std::vector<IdPair> ids;
    for (const SavedHero& hero : player.read<HeroRoster>().heroes()) {
        if (hero.post() == static_cast<int>(post)) ids.push_back(idPair(hero.data().object()));
    }
    return ids;
}

// 0 for a player without heroes. Dead and captured heroes count too.
int highestLevel(Player& player) {
    int highest = 0;
    for (const SavedHero& hero : player.read<HeroRoster>().heroes())
        highest = std::max(highest, hero.data().baseproperty().lv());
    return highest;
}

// `sums` needs at least as many places as `propertyIDs`. Earlier contents are lost, so a caller
// adding up several heroes has to keep its own total.
void addition(Player& player, const SavedHero& hero, std::span<const int> propertyIDs,
              std::span<double> sums) {
    const auto post = static_cast<City_Position>(hero.post());
    const auto addAll = [&](const Rates& rates) {
        for (std::size_t index = 0; index < propertyIDs.size(); ++index)
            sums[index] += valueOf(rates, propertyIDs[index]);
    };
    std::ranges::fill(sums, 0.0);
    const HeroLT& tables = player.lookup<HeroLT>();
    for (const tutorial::SingleDataPB& skill : hero.data().skilllist().skilldata()) {
        // A skill adds only in the post of its tree.
        const HeroSkillRow* row = tables.GetHeroSkill(skill.key(), static_cast<int>(skill.value()));
        if (row && row->Cate == post) addAll(row->Result);
    }
    for (const tutorial::EquipSlotPB& slot : hero.data().equipslot()) {
        // Equipment counts at every post, unlike skills, which depend on the tree.
        if (const tutorial::EquipPB* card = cards::look(player, idPair(slot.object())))
            addAll(cards::property(player, *card));
    }
}

// Carries only the hero's data. The post is stored beside that data in SavedHero, so a client does
// not learn it from this entry.
tutorial::StoreItemPB record(const SavedHero& hero) {
    tutorial::StoreItemPB entry;
    *entry.mutable_objectid() = hero.data().object();
    entry.set_count(1);
    *entry.mutable_herodata() = hero.data();
    return entry;
}

SavedHero& enlist(Player& player, int heroType) {
    HeroRoster& roster = player.state<HeroRoster>();
    SavedHero& hero = *roster.add_heroes();
    tutorial::HeroData& data = *hero.mutable_data();
    *data.mutable_object() = toMessage({heroType, roster.heroes_size()});
    data.mutable_baseproperty()->set_lv(1);
    data.mutable_baseproperty()->set_layer(1);
    data.mutable_baseproperty()->set_state(static_cast<int>(HeroState::Idle));
    data.mutable_skilllist()->set_skillpoint(FirstSkillPoints);
    for (std::size_t slot = 0; slot < player.lookup<EquipGemLT>().EquipSlot().size(); ++slot)
        *data.add_equipslot()->mutable_object() = toMessage({});
    // Comes after the level is set, which the conditions read, and before the announcement, so
    // that the client sees the opening skills at once.
    unlockSkills(player, hero);
    goods::announceAdded(player, record(hero));
    return hero;
}

void gainExperience(Player& player, SavedHero& hero, Amount exp) {
    tutorial::HeroPropertyPB& base = *hero.mutable_data()->mutable_baseproperty();
    tutorial::SkillListPB& skills = *hero.mutable_data()->mutable_skilllist();
    // Looked up anew on each call, since the level changes inside the loop. Null once the table
    // has no row for the level.
    const auto currentLevel = [&] { return findRow(player.lookup<HeroLT>().HeroExpList(), base.lv()); };

    base.set_exp(base.exp() + exp);
    // One gain can cross several levels. With rows that ask 100 and then 150, a hero at level 1
    // with 30 experience who gains 250 has 280, leaves 180 at level 2 and ends at level 3 with 30.
    for (const HeroExpRow* level = currentLevel(); level && base.exp() >= level->Exp;
         level = currentLevel()) {
        base.set_exp(base.exp() - level->Exp);
        base.set_lv(base.lv() + 1);
        // The points come from the row of the level just left, not of the one reached.
        // earnedPoints relies on this.
        skills.set_skillpoint(skills.skillpoint() +
                              static_cast<int>(valueOf(level->Reward, objectCateID::SKILL_POINT)));
    }
    // Past the last row there is nothing to save up for, so the surplus is dropped.
    if (!currentLevel()) base.set_exp(0);
    unlockSkills(player, hero);
    announce(player, hero);
}

void unlockSkills(const Player& player, SavedHero& hero) {
    const HeroLT& tables = player.lookup<HeroLT>();
    tutorial::SkillListPB& skills = *hero.mutable_data()->mutable_skilllist();
    Amounts levels = toAmounts(skills.skilldata());
    // Puts the hero's level beside the skill levels, so that one lookup serves both kinds of
    // condition.
    levels[objectCateID::HERO_LV] = hero.data().baseproperty().lv();

    // One pass is enough: a skill opened here starts at level 0 and so cannot meet another skill's
    // need for a level. Skills already listed are skipped, which makes repeated calls harmless.
    for (const auto& [skillID, skill] : tables.GetHeroSkillList()) {
        if (levels.contains(skillID) || !meetsFirstLevel(tables.GetHeroSkill(skillID, 0), levels)) continue;
        tutorial::SingleDataPB& unlocked = *skills.add_skilldata();
        unlocked.set_key(skillID);
        unlocked.set_value(0);
    }
}

void announce(Player& player, const SavedHero& hero) {
    // A lord's heroes gain experience all week, and nobody is there to be told.
    if (player.isHere()) goods::announceUpdated(player, record(hero));
}

HeroState state(const SavedHero& hero) {
    return static_cast<HeroState>(hero.data().baseproperty().state());
}

void requireIdle(const SavedHero& hero) {
    require(state(hero) == HeroState::Idle, Err_HeroIsNotIdle);
}

SavedHero& get(Player& player, IdPair id) {
    SavedHero* hero = find(player, id);
    require(hero != nullptr, Err_Not_Found_Hero);
    return *hero;
}

// Sums the rows below the level, as gainExperience pays on leaving a level: at level 4 that is
// rows 1, 2 and 3, plus the point every hero starts with.
int earnedPoints(const Player& player, int level) {
    Amount points = FirstSkillPoints;
    for (const auto& [lv, row] : player.lookup<HeroLT>().HeroExpList()) {
        if (lv < level) points += valueOf(row->Reward, objectCateID::SKILL_POINT);
    }
    return static_cast<int>(points);
}

// A skill must be listed before it can be raised, even from level 0. The checks run from the
// unknown skill to the unlisted one to the finished one, and `held` is read only once it is known
// to point at an entry.
void raiseSkill(Player& player, SavedHero& hero, int skillID) {
    const HeroLT& tables = player.lookup<HeroLT>();
    tutorial::SkillListPB& skills = *hero.mutable_data()->mutable_skilllist();
    const auto held = std::ranges::find(*skills.mutable_skilldata(), skillID, &tutorial::SingleDataPB::key);
    require(tables.GetHeroSkillMaxLv(skillID) > 0, Err_Not_Found_Hero_Skill);
    require(held != skills.mutable_skilldata()->end(), Err_Not_Unlock_Hero_Skill);
    const int next = static_cast<int>(held->value()) + 1;
    require(next <= tables.GetHeroSkillMaxLv(skillID), Err_Aready_Done);

    Amounts levels = toAmounts(skills.skilldata());
    levels[objectCateID::HERO_LV] = hero.data().baseproperty().lv();
    levels[objectCateID::SKILL_POINT] = skills.skillpoint();
    // Conditions are those of the level being reached. Only a lack of points has its own error
    // code; a missing hero or skill level reports the skill as locked.
    for (const auto& [id, needed] : tables.GetHeroSkillResearchCond(skillID, next)) {
        const int code =
            id == objectCateID::SKILL_POINT ? Err_Hero_Skill_Point_Not_Enough : Err_Not_Unlock_Hero_Skill;
        require(valueOf(levels, id) >= needed, code);
    }
    held->set_value(next);
    skills.set_skillpoint(skills.skillpoint() - 1);
    // The raised level may be what another skill was waiting for.
    unlockSkills(player, hero);
}

void resetSkills(const Player& player, SavedHero& hero) {
    tutorial::SkillListPB& skills = *hero.mutable_data()->mutable_skilllist();
    skills.clear_skilldata();
    // Set to the full amount rather than increased by what was spent, so resetting twice gives no
    // extra points.
    skills.set_skillpoint(earnedPoints(player, hero.data().baseproperty().lv()));
    unlockSkills(player, hero);
}

// What the present level took to reach, plus the progress within it: 250 to reach the level and 80
// since make 330.
Amount totalExperience(const Player& player, const SavedHero& hero) {
    const tutorial::HeroPropertyPB& base = hero.data().baseproperty();
    return player.lookup<HeroLT>().GetHeroExpByLv(base.lv()) + base.exp();
}

void restart(const Player& player, SavedHero& hero, Amount totalExp) {
    const HeroLT& tables = player.lookup<HeroLT>();
    const int level = tables.GetHeroLv(totalExp);
    tutorial::HeroPropertyPB& base = *hero.mutable_data()->mutable_baseproperty();
    base.set_lv(level);
    const Amount within = totalExp - tables.GetHeroExpByLv(level);
    // Kept below what the next level asks, so the hero never sits on enough experience to rise: if
    // 100 are needed, 120 becomes 99. Where the level asks for nothing more, the result is 0.
    base.set_exp(std::clamp<Amount>(within, 0, std::max<Amount>(tables.GetHeroExp(level) - 1, 0)));
    // Needs the new level in place, because the points are computed from it.
    resetSkills(player, hero);
}

}  // namespace lantern::sandbox::heroes

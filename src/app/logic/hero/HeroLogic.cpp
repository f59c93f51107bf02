/*
 * Tests a hero against the conditions of a skill level, picks the heroes and cards that fit a
 * category or slot, and adds up what a hero brings to the properties of his post. The player's own
 * heroes give their additions directly through `HeroItem`. For another player's hero the sum is
 * built here from the fetched record, skills and worn equipment apart. Both ways end in
 * `additionsAt`, which takes the property list from the post.
 */
#include "app/logic/hero/HeroLogic.h"

#include <algorithm>

#include "app/config/ItemLibClassify.h"
#include "app/config/equipment/EquipGemLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/rules/i18n.h"
#include "base/Log.h"

namespace lantern::HeroLogic {
namespace {

/// Notes one condition in the check, and says whether the hero meets it.
bool examine(SkillCheck& check, const HeroItem& hero, int id, Amount needed) {
    if (id == objectCateID::SKILL_POINT)
        return check.SkillPoint.emplace(CondAmount{hero.skillPoint(), needed}).isMet();
    if (id == objectCateID::HERO_LV) return check.HeroLv.emplace(CondAmount{hero.lv(), needed}).isMet();
    // An id that is neither skill points, hero level nor a hero skill counts as met and leaves no
    // trace in the details.
    if (ItemLibClassify::GetCateIDOID(id) != objectCateID::HERO_TECH) return true;

    // A skill that the hero does not have at all fails the check, but `SkillLv` is not set for it.
    const HeroSkill* skill = hero.GetHeroSkill(id);
    if (!skill) {
        logInfo("Hero {} lacks the skill {}", hero.id().ObjectID, id);
        return false;
    }
    // Of several skills that the level asks for, the details name one that is lacking.
    const SkillCheck::SkillLevel level{{skill->lv_, needed}, id};
    // A met entry gives way to the next one; an unmet entry stays. If one skill has 5 of 3 and the
    // next has 2 of 4, the second is named.
    if (!check.SkillLv || check.SkillLv->isMet()) check.SkillLv = level;
    return level.isMet();
}

// The post is passed on with each skill's level, so the same skills can add up differently at
// another post.
double GetOtherHeroSkillAddition(const tutorial::HeroDetailPB& hero, City_Position post, int propertyID) {
    double sum = 0;
    for (const tutorial::SingleDataPB& skill : hero.herodata().skilllist().skilldata())
        sum += lookup<HeroLT>().skillAddition(skill.key(), static_cast<int>(skill.value()), post, propertyID);
    return sum;
}

// Cards are matched by the whole id pair, since two cards of one design differ only in PrivateID.
std::vector<int> gemsOf(const tutorial::HeroDetailPB& hero, IdPair worn) {
    std::vector<int> gems;
    for (const tutorial::EquipPB& card : hero.equipdata()) {
        if (idPair(card.equipid()) != worn) continue;
        for (const tutorial::GemSlotPB& slot : card.gemslot())
            gems.push_back(slot.gemid());
    }
    return gems;
}

double GetOtherHeroEquipGemAddition(const tutorial::HeroDetailPB& hero, int propertyID) {
    double sum = 0;
    for (const tutorial::EquipSlotPB& slot : hero.herodata().equipslot()) {
        const IdPair worn = idPair(slot.object());
        // A slot with either half of the id at 0 holds no card.
        if (worn.ObjectID == 0 || worn.PrivateID == 0) continue;
        sum += valueOf(lookup<EquipGemLT>().cardProperty(worn.ObjectID, gemsOf(hero, worn)), propertyID);
    }
    return sum;
}

// Takes the source of the numbers as a function, so own and other heroes share one filter.
// Negative additions are dropped along with zeros.
template <class Addition>
Rates additionsAt(City_Position post, Addition additionTo) {
    Rates additions;
    for (const int propertyID : GetHeroPropertyList(post)) {
        if (const double addition = additionTo(propertyID); addition > 0) additions[propertyID] = addition;
    }
    return additions;
}

/// The ids of the designs that a slot takes; none for a slot that the table lacks.
std::optional<IdRange> slotDesigns(int slotIndex) {
    const auto categories = lookup<EquipGemLT>().GetEquipTypeList(slotIndex);
    // Only the first category of a slot decides the range of designs.
    if (!categories || categories->empty()) return std::nullopt;
    return EquipmentType(categories->front());
}

}  // namespace

// A skill that the hero lacks or has at its top returns the default check: not ok, and without
// details.
SkillCheck IsCanUpgradeHeroSkill(const HeroItem& hero, int skillID) {
    const HeroSkill* skill = hero.GetHeroSkill(skillID);
    if (!skill || skill->lv_ >= skill->MaxLv_) return {};

    // Locked at level 1, the skill is tested against the conditions of level 1; unlocked at level
    // 1, against those of level 2.
    const int testedLevel = skill->UnLock_ ? skill->lv_ + 1 : skill->lv_;
    return CheckSkillConditions(hero, lookup<HeroLT>().GetHeroSkillResearchCond(skillID, testedLevel));
}

// Goes through all conditions even after one fails, so that the details are filled in. No
// conditions at all pass.
SkillCheck CheckSkillConditions(const HeroItem& hero, const Amounts& conditions) {
    SkillCheck check{.ok = true};
    for (const auto& [id, needed] : conditions) {
        if (!examine(check, hero, id, needed)) check.ok = false;
    }
    return check;
}

std::optional<std::vector<int>> GetHeroListByCate(Hero_Cate category) {
    const HeroMgr::Heroes owned = sharedMgr<HeroMgr>().GetSelfHeroItemList();
    std::vector<int> types = lookup<HeroLT>().GetHeros(category).value_or(std::vector<int>{});
    // Erasing keeps the order in which the table lists the types.
    std::erase_if(types, [&](int type) {
        return std::ranges::none_of(owned,
                                    [type](const HeroItem* hero) { return hero->id().ObjectID == type; });
    });
    if (types.empty()) return std::nullopt;
    return types;
}

std::vector<IdPair> GetEquipList(std::optional<int> slotIndex) {
    // Looked up once, not for each of what may be hundreds of cards.
    const std::optional<IdRange> designs = slotIndex ? slotDesigns(*slotIndex) : std::nullopt;
    std::vector<IdPair> cards;
    for (const BagRow& row : sharedMgr<EquipCardMgr>().cardRows()) {
        // No slot lets every card through, while a slot without designs lets none through.
        if (!slotIndex || (designs && designs->contains(row.GoodID.ObjectID))) cards.push_back(row.GoodID);
    }
    return cards;
}

// The span only views the constant list; the caller owns nothing.
std::span<const int> GetHeroPropertyList(City_Position post) {
    switch (post) {
        case City_Position::Commander: return CommanderAdditionID;
        case City_Position::Aediles: return AedilesAdditionID;
        case City_Position::Vindicator: return VindicatorAdditionID;
        default: return {};
    }
}

Rates GetHeroAdditionList(IdPair hero, std::optional<int> playerID) {
    const HeroMgr& heroes = sharedMgr<HeroMgr>();
    if (playerID) {
        return additionsAt(heroes.GetOtherPlayerHeroPost(*playerID, hero),
                           [&](int propertyID) { return GetOtherHeroAddition(hero, *playerID, propertyID); });
    }
    const HeroItem* own = heroes.GetHeroItemByID(hero);
    // A hero that the player does not own yields an empty list.
    if (!own) return {};
    return additionsAt(own->GetPosition(),
                       [own](int propertyID) { return own->GetAllPercentage(propertyID); });
}

double GetOtherHeroAddition(IdPair hero, int playerID, int propertyID) {
    const HeroMgr& heroes = sharedMgr<HeroMgr>();
    const tutorial::HeroDetailPB* record = heroes.GetOtherPlayerHeroByID(playerID, hero);
    if (!record) return 0;
    // Only the skill part depends on the post; equipment and its gems count the same at every
    // post.
    return GetOtherHeroSkillAddition(*record, heroes.GetOtherPlayerHeroPost(playerID, hero), propertyID) +
           GetOtherHeroEquipGemAddition(*record, propertyID);
}

// Any post outside the three cases is named as a civilian.
std::string HeroCates(City_Position post) {
    switch (post) {
        case City_Position::Commander: return i18n("position_commander");
        case City_Position::Aediles: return i18n("position_aediles");
        case City_Position::Vindicator: return i18n("position_vindicator");
        default: return i18n("position_civilian");
    }
}

}  // namespace lantern::HeroLogic

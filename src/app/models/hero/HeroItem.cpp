/*
 * Copies a server hero record into plain fields and works out from them, on each call, what the
 * next level needs and what the hero adds to a property. The constructor and later updates share
 * one path that replaces everything but the id, so nothing of the previous record survives. Posts
 * are looked up in the city model and skill figures in the hero table, so an answer can change
 * while this object does not.
 */
#include "app/models/hero/HeroItem.h"

#include <algorithm>

#include "app/models/city/CityMgr.h"
#include "app/models/equipment/EquipCardMgr.h"
#include "base/Log.h"
#include "protocol/proto/HeroData.pb.h"

namespace lantern {
namespace {

CityItem* findCity(std::optional<IdPair> cityID) {
    CityMgr& cities = sharedMgr<CityMgr>();
    return cityID ? cities.GetCityItemByCityID(*cityID) : cities.GetCurrentCityItem();
}

}  // namespace

HeroItem::HeroItem(IdPair id, const tutorial::HeroData& data) : id_(id) {
    update(data);
}

void HeroItem::update(const tutorial::HeroData& data) {
    const tutorial::HeroPropertyPB& base = data.baseproperty();
    exp_ = base.exp();
    lv_ = base.lv();
    state_ = static_cast<HeroState>(base.state());
    layer_ = base.layer();
    capturedCityID_ = idPair(base.capturedcityid());
    capturedPlayerID_ = base.capturedplayerid();

    // The slots are appended below, so without this each update would lengthen the list. Slot n
    // stands at index n - 1.
    equipSlot_.clear();
    for (const tutorial::EquipSlotPB& slot : data.equipslot())
        equipSlot_.push_back(idPair(slot.object()));
    SetHeroSkill(data.skilllist());
}

// Returns the first post whose list holds the id. A missing city and an id in no list both give
// Civilian, so that result does not prove that the hero is listed.
City_Position HeroItem::GetPosition(std::optional<IdPair> cityID) const {
    if (const CityItem* city = findCity(cityID)) {
        for (const auto& [post, heroes] : city->positionList()) {
            if (std::ranges::count(heroes, id_) > 0) return post;
        }
    }
    return City_Position::Civilian;
}

void HeroItem::SetPosition(City_Position post, std::optional<IdPair> cityID) const {
    CityItem* city = findCity(cityID);
    if (!city) return;
    // Leaving every list first keeps the id in one post at most, which GetPosition() relies on
    // when it stops at the first match. Setting the same post again moves the id to the end of its
    // list.
    for (auto& [oldPost, heroes] : city->positionList())
        std::erase(heroes, id_);
    city->positionList()[post].push_back(id_);
}

HeroItem::LevelUp HeroItem::GetUpgradeExpAndReward() const {
    const HeroLT& heroes = lookup<HeroLT>();
    return {heroes.GetHeroExp(lv_), heroes.GetHeroReward(lv_)};
}

const HeroSkill* HeroItem::GetHeroSkill(int skillID) const {
    const auto skill = skillList_.find(skillID);
    return skill == skillList_.end() ? nullptr : &skill->second;
}

const HeroSkillRow* HeroItem::GetHeroSkillBaseInfo(int skillID, std::optional<int> level) const {
    const HeroSkill* skill = GetHeroSkill(skillID);
    return skill ? lookup<HeroLT>().GetHeroSkill(skillID, level.value_or(skill->lv_)) : nullptr;
}

double HeroItem::GetAllPercentage(int propertyID) const {
    const HeroLT& heroes = lookup<HeroLT>();
    const City_Position post = GetPosition();
    double sum = 0;
    for (const auto& [skillID, skill] : skillList_)
        sum += heroes.skillAddition(skillID, skill.lv_, post, propertyID);
    // A slot for which no own card is found adds nothing.
    for (const IdPair worn : equipSlot_) {
        if (const EquipCardItem* card = sharedMgr<EquipCardMgr>().ownCard(worn))
            sum += valueOf(card->GetProperty(), propertyID);
    }
    return sum;
}

// The server's list is the whole truth: a skill that it leaves out is locked again.
void HeroItem::SetHeroSkill(const tutorial::SkillListPB& skills) {
    // The table also decides which ids are known: a listed skill outside it is logged and skipped,
    // not added.
    skillList_ = lookup<HeroLT>().GetHeroSkillList();
    for (const tutorial::SingleDataPB& listed : skills.skilldata()) {
        const auto skill = skillList_.find(listed.key());
        if (skill == skillList_.end()) {
            logWarning("Hero {} has the unknown skill {}", id_.ObjectID, listed.key());
            continue;
        }
        skill->second.lv_ = static_cast<int>(listed.value());
        skill->second.UnLock_ = true;
    }
    skillPoint_ = skills.skillpoint();
}

}  // namespace lantern

/*
 * Joins a manager's live state with the configuration tables into one plain value for the views.
 * The result is a snapshot, so a caller builds a new one after a change.
 */
#include "app/views/research/TechEntry.h"

#include "app/config/hero/HeroLT.h"
#include "app/config/research/TechnologyLT.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"

namespace lantern {

TechEntry TechEntry::ofResearch(int researchID) {
    const TechnologyItem* item = sharedMgr<ResearchInstituteMgr>().GetTechnologyItem(researchID);
    // The conditions are read from the row of level 0, whatever level has been reached.
    const TechnologyRow* locked = lookup<TechnologyLT>().find(researchID, 0);
    // With lv and MaxLv both 0, such an entry counts as isAtTop() and its percent() is 0.
    if (!item || !locked) return {.ObjectID = researchID};
    return {.ObjectID = researchID,
            .PrivateID = item->PrivateID(),
            .lv = item->lv(),
            .MaxLv = item->MaxLv(),
            .UnLock = item->UnLock(),
            .UnlockCond = locked->UnlockCond};
}

TechEntry TechEntry::ofSkill(IdPair hero, int skillID) {
    const HeroItem* owner = sharedMgr<HeroMgr>().GetHeroItemByID(hero);
    const HeroSkill* skill = owner ? owner->GetHeroSkill(skillID) : nullptr;
    const HeroSkillRow* locked = lookup<HeroLT>().GetHeroSkill(skillID, 0);
    // The hero is kept even here, so a tap still leads to the skill popup.
    if (!skill || !locked) return {.ObjectID = skillID, .hero = hero};
    return {.ObjectID = skillID,
            .lv = skill->lv_,
            .MaxLv = skill->MaxLv_,
            .UnLock = skill->UnLock_,
            .UnlockCond = locked->UnlockCond,
            .hero = hero};
}

}  // namespace lantern

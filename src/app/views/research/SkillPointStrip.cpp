/*
 * Shows the points a hero can still spend, drawn once at construction and again whenever
 * followHero() reports a change; a hero that is not found counts as 0.
 */
#include "app/views/research/SkillPointStrip.h"

#include "app/models/hero/HeroMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"

namespace lantern {

SkillPointStrip::SkillPointStrip(IdPair hero) : LayoutView("layer_skill_point.json"), hero_(hero) {
    keep(followHero(hero, [this] { refreshView(); }));
    refreshView();
}

void SkillPointStrip::refreshView() {
    const HeroItem* hero = sharedMgr<HeroMgr>().GetHeroItemByID(hero_);
    label("lab_skill_point").setText(i18n("skill_point_num", {{"value", hero ? hero->skillPoint() : 0}}));
}

}  // namespace lantern

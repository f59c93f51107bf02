/*
 * Fills the popup for one hero's skill and sends the request to raise it. The constructor wires
 * the study button, starts following the hero and draws once; from then on followHero() runs
 * refreshView(), which reads skill and hero afresh, so no level is stored between draws. The
 * button and the first of the two guide targets both end in btnStudyCheck().
 */
#include "app/views/research/HeroTechPopLayer.h"

#include "app/config/hero/HeroLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/logic/hero/HeroLogic.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/views/research/TechEntry.h"

namespace lantern {
namespace {

// Steps of the guide to skills.
constexpr int learnStep = 4;
constexpr int closeStep = 6;

/// Of several, the one that the player meets first.
std::string obstacleText(const SkillCheck& check) {
    if (check.SkillPoint && !check.SkillPoint->isMet()) return i18n("skill_point_cond");
    if (check.SkillLv && !check.SkillLv->isMet())
        return i18n("skill_lv_cond", {{"name", objectName(check.SkillLv->skillID)}});
    if (check.HeroLv && !check.HeroLv->isMet())
        return i18n("skill_hero_cond", {{"lv", check.HeroLv->needed}});
    // Reached when none of the three conditions is present and unmet, so also for the empty check
    // of a hero that is not found.
    return i18n("skill_locked_cond");
}

}  // namespace

HeroTechPopLayer::HeroTechPopLayer(IdPair hero, int sid)
    : TechPopBase(sid, "layer_hero_tech_pop.json"), hero_(hero), sid_(sid) {
    onClick(
        button("btn_study"), [this] { btnStudyCheck(); }, Sound::TimeOver);
    keep(followHero(hero, [this] { refreshView(); }));
    refreshView();
}

void HeroTechPopLayer::refreshView() {
    const TechEntry skill = TechEntry::ofSkill(hero_, sid_);
    showLevel(skill);
    showEffects(skill);

    // The hero is looked up again at each draw, and IsCanUpgradeHeroSkill() runs only when one is
    // found.
    const HeroItem* hero = sharedMgr<HeroMgr>().GetHeroItemByID(hero_);
    const SkillCheck check = hero ? HeroLogic::IsCanUpgradeHeroSkill(*hero, sid_) : SkillCheck{};
    button("btn_study").setButtonEnabled(check.ok);
    label("lab_cond").setText(obstacleText(check));
    // At the top level there is nothing left to raise, so no obstacle is named even though the
    // button may be disabled.
    label("lab_cond").setVisible(!check.ok && !skill.isAtTop());
    if (check.ok) addGuide();
}

void HeroTechPopLayer::showEffects(const TechEntry& skill) {
    const auto& table = lookup<HeroLT>();
    const std::optional<double> next = bonusOf(table.GetHeroSkill(sid_, skill.lv + 1));
    // Below the top, a next level without a bonus leaves this false and hides both pictures. At
    // the top there is no next level to look for, yet the current bonus still counts.
    const bool hasEffect = next || skill.isAtTop();
    const double current = hasEffect ? bonusOf(table.GetHeroSkill(sid_, skill.lv)).value_or(0) : 0;

    label("lab_curr_buff").setText(i18n("tech_hero_curr", {{"value", current}}));
    label("lab_next_buff").setText(i18n("tech_hero_next", {{"value", next.value_or(0)}}));
    label("lab_next_buff").setVisible(!skill.isAtTop());
    label("lab_max_level").setVisible(skill.isAtTop());
    for (const auto name : {"img_curr_buff", "img_next_buff"})
        widget(name).setVisible(hasEffect);
}

void HeroTechPopLayer::addGuide() {
    openScreen(GuideTargetRoute{guideID::op_AddSkill, learnStep, weak(button("btn_study")),
                                [this] { btnStudyCheck(); }});
    openScreen(GuideTargetRoute{guideID::op_AddSkill, closeStep, weak(widget("btn_top_close")),
                                [this] { closeWindow(); }});
}

void HeroTechPopLayer::btnStudyCheck() {
    WaitingView::startWaiting(button("btn_study"));
    // Nothing is redrawn here. The new level appears when the hero changes and followHero() runs
    // refreshView().
    sharedMgr<HeroMgr>().UpgradeSkill(hero_, sid_);
}

}  // namespace lantern

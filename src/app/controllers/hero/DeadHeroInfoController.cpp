/*
 * Reworks the captive's screen for a dead hero: it hides the captive's widgets, turns the kill
 * button into the revive button and moves what is left together. The share of experience kept is
 * read once, from the level of the current city's experience altar, and both the texts and
 * revive() use that value. Reviving goes through the item window, whose callback sends the
 * request; the success event then returns to the root screen.
 */
#include "app/controllers/hero/DeadHeroInfoController.h"

#include <cmath>

#include "app/config/buildingdata/BuildLT.h"
#include "app/config/hero/HeroLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/SpecialItem.h"
#include "app/constant/WholeDefine.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/general/WaitingView.h"
#include "app/controllers/hero/HeroScreens.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroEvents.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/rules/postNames.h"
#include "app/util/view/buttons.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "base/Numbers.h"

namespace lantern {
namespace {

// Without a city the altar counts as level 0, and a level for which the table has no rate keeps
// nothing. A result of 0 is what makes revive() refuse.
double keepRate() {
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    const int altar = city ? city->GetBuildingLevel(Build_Cate::Build_HeroExpAltar).lv : 0;
    return lookup<BuildLT>().GetInheritExp(Build_Cate::Build_HeroExpAltar, altar).value_or(0);
}

}  // namespace

DeadHeroInfoController::DeadHeroInfoController(IdPair hero)
    : PrisonerInfoController(hero.ObjectID), hero_(hero), keeps_(keepRate()) {
    setTitle(i18n("cemetery_title"));
    for (const char* hidden : {"img_prison_bg", "bar_release", "lab_release_time", "lab_tip", "btn_mail",
                               "btn_release", "particle_release"})
        widget(hidden).setVisible(false);
    image("img_prison_bg").setVisible(true);
    image("img_prison_bg").setImage("hero_stage.png");
    button("btn_kill").setButtonLabelString(i18n("cemetery_btn_relive"));
    // Bringing a hero back is no execution: it takes the colour of every other deed.
    setTone(button("btn_kill"), "green");
    // The captive's other deeds are hidden, so the two that are left share a row, and what the fallen hero
    // keeps reads from the top of the panel, where the captive's times were.
    button("btn_equip").setPosition(button("btn_release").position());
    Label& keep = label("lab_keep");
    Label& returns = label("lab_killed_time");
    // Must be measured before keep moves, since it preserves the spacing of the two lines. With
    // keep at height 100, returns at 70 and the tip at 160, the lines end up at 160 and 130.
    const Vec2 lineBelow = returns.position() - keep.position();
    keep.setPosition(label("lab_tip").position());
    returns.setPosition(keep.position() + lineBelow);

    // The hero may be absent from HeroMgr; the screen then shows level 1, no experience of its own
    // and the civilian post.
    const HeroItem* item = sharedMgr<HeroMgr>().GetHeroItemByID(hero);
    const int level = item ? item->lv() : 1;
    // The hero's exp() is added to the table's experience for its level, and the share is taken
    // from that sum. With 501 + 1500 = 2001 and a rate of 0.25, 500.25 is floored to 500, and
    // GetHeroLv(500) gives the level shown.
    const Amount total = (item ? item->exp() : 0) + lookup<HeroLT>().GetHeroExpByLv(level);
    const auto kept = static_cast<Amount>(std::floor(static_cast<double>(total) * keeps_));
    label("lab_lv").setText(i18n("prison_lv", {{"lv", level}}));
    label("lab_belong")
        .setText(i18n("prison_position",
                      {{"name", i18n(postNameKey(item ? item->GetPosition() : City_Position::Civilian))}}));
    label("lab_keep").setVisible(true);
    label("lab_keep").setText(i18n("cemetery_keep_exp_per", {{"percent", convertPercent(keeps_)}}));
    label("lab_killed_time").setText(i18n("cemetery_relive_lv", {{"lv", lookup<HeroLT>().GetHeroLv(kept)}}));

    onClick(button("btn_equip"), [hero] { openScreen(HeroViewRoute{.hero = hero}); });
    onClick(button("btn_kill"), [this] { revive(); });
    listen(gViewEvent(), [](const ViewEventEnum::event_relive_hero_success&) {
        if (UINavigationController* stack = gNavigationController()) stack->popToRootViewControllerAnimated();
    });
}

void DeadHeroInfoController::revive() {
    // Checked before the item window opens, so that no revive item is offered when nothing would
    // be kept.
    if (keeps_ <= 0) {
        openWindow<SimpleTipWindow>({.title = i18n("notice"), .content = i18n("cemetery_not_build_altar")});
        return;
    }
    // The callback gets its own copy of the id and not this, so it does not depend on the screen
    // still being there when the item is used.
    const IdPair hero = hero_;
    openScreen(PropWindowRoute{.objID = SpecialItem::HERO_REVIVE, .useCallback = [hero] {
                                   WaitingView::startWaiting();
                                   sharedMgr<HeroMgr>().ReqReviveHero(hero);
                               }});
}

}  // namespace lantern

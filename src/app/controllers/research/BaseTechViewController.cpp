#include "app/controllers/research/BaseTechViewController.h"

#include "app/constant/SpecialItem.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/item/ItemScreens.h"
#include "app/models/hero/HeroMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/views/research/SkillPointStrip.h"
#include "app/views/research/TechContentView.h"

namespace lantern {
namespace {

void resetSkills(IdPair hero) {
    const auto reset = [hero] { sharedMgr<HeroMgr>().ResetSkillPoint(hero); };
    if (ownedCount(SpecialItem::REGRET_PORTIAL) > 0)
        reset();
    else
        openScreen(PropWindowRoute{.objID = SpecialItem::REGRET_PORTIAL, .useCallback = reset});
}

}  // namespace

BaseTechViewController::BaseTechViewController(const TechTree& tree, std::optional<IdPair> hero)
    : SimpleControllerBase(hero ? "tech_skill_page.json" : "tech_page.json") {
    setTitle(i18n(tree.title));
    Node& holder = widget("panel_tree");
    auto& content = holder.add<TechContentView>(TechContentView::Options{
        .tree = tree, .hero = hero, .size = holder.size(), .progress = TechCell::Progress::plain});
    if (!hero) return;

    widget("panel_skill_point").add<SkillPointStrip>(*hero);
    content.setMoreBtnCallBack([hero] { resetSkills(*hero); }, i18n("btn_title_reset_skill"));
}

}  // namespace lantern

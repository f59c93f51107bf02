/*
 * Builds the screen of one tree, from a layout chosen by whether a hero is given. Both forms hold
 * the tree's content view, sized to its panel. The hero's form goes on to add the strip of skill
 * points and to give the content's button a new caption and the reset as its action.
 */
#include "app/controllers/research/BaseTechViewController.h"

#include "app/controllers/hero/skillReset.h"
#include "app/util/rules/i18n.h"
#include "app/views/research/SkillPointStrip.h"
#include "app/views/research/TechContentView.h"

namespace lantern {

BaseTechViewController::BaseTechViewController(const TechTree& tree, std::optional<IdPair> hero)
    : SimpleControllerBase(hero ? "tech_skill_page.json" : "tech_page.json") {
    setTitle(i18n(tree.title));
    Node& holder = widget("panel_tree");
    auto& content = holder.add<TechContentView>(TechContentView::Options{
        .tree = tree, .hero = hero, .size = holder.size(), .progress = TechCell::Progress::plain});
    if (!hero) return;

    widget("panel_skill_point").add<SkillPointStrip>(*hero);
    const Node* reset = content.find("btn_moreinfo");
    // The hero's id is copied into the callback, while reset points at a node inside the same
    // content view that receives the callback.
    content.setMoreBtnCallBack([hero, reset] { resetSkillPoints(*hero, *reset); },
                               i18n("btn_title_reset_skill"));
}

}  // namespace lantern

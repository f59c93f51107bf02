/*
 * Shows one skill tree at a time under a strip of tabs. The tab bar's listener drives everything:
 * each tag it reports makes showTree drop the old page and build a new one for the same hero. The
 * page also carries the button that starts a reset of the hero's points.
 */
#include "app/controllers/hero/HeroSkillController.h"

#include <algorithm>
#include <array>

#include "app/controllers/hero/skillReset.h"
#include "app/util/rules/i18n.h"
#include "app/views/TabBar/TabBarThreeBtnLayer.h"
#include "app/views/research/SkillPointStrip.h"
#include "app/views/research/TechContentView.h"

namespace lantern {
namespace {

/// By tab tag.
constexpr std::array Trees{TechTrees::commander, TechTrees::aediles, TechTrees::vindicator};

}  // namespace

HeroSkillController::HeroSkillController(IdPair hero, int tab)
    : SimpleControllerBase("hero_skill.json"), hero_(hero), tab_(tab) {
    setTitle(i18n("hero_skill_title"));
}

void HeroSkillController::viewDidLoad() {
    widget("panel_skill_point").add<SkillPointStrip>(hero_);
    auto& tabs = widget("panel_tabs").add<TabBarThreeBtnLayer>();
    tabs.setTitle({.title1 = i18n("hero_skill_type_atk"),
                   .title2 = i18n("hero_skill_type_res"),
                   .title3 = i18n("hero_skill_type_def"),
                   .listener = [this](int tag) { showTree(tag); }});
    // A commander opens on the first tree, a steward on the second, a warden on the third, and anyone else on
    // the first.
    const int tag = tab_ == 1 || tab_ == 2 ? tab_ : 0;
    // The listener must already be set here, because nothing else in this method builds the first
    // tree. A tab of -1 or 3 has become 0 by now.
    tabs.switchTab(tag);
}

void HeroSkillController::showTree(int tag) {
    // The old page leaves the panel first, or the trees would pile up in it. The button found
    // below belongs to the new page and is looked up again for each one.
    if (page_) page_->removeSelf();
    Node& holder = widget("panel_tree");
    const TechTree& tree = Trees.at(static_cast<std::size_t>(std::clamp(tag, 0, 2)));
    page_ = &holder.add<TechContentView>(TechContentView::Options{
        .tree = tree, .hero = hero_, .size = holder.size(), .progress = TechCell::Progress::plain});
    const Node* reset = page_->find("btn_moreinfo");
    page_->setMoreBtnCallBack([this, reset] { resetSkillPoints(hero_, *reset); },
                              i18n("btn_title_reset_skill"));
}

}  // namespace lantern

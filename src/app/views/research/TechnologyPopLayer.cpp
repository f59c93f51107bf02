/*
 * Draws one research at construction and leads on to its cost screen. A single TechEntry feeds the
 * whole popup: it picks one of two panels, and bonuses and readiness are worked out only below the
 * top level. The study button closes the popup and pushes the upgrade screen.
 */
#include "app/views/research/TechnologyPopLayer.h"

#include "app/config/research/TechnologyLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/info/InfoScreens.h"
#include "app/controllers/research/TechnologyUpgradeViewController.h"
#include "app/logic/research/TechnologyLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/views/research/TechEntry.h"
#include "base/Numbers.h"

namespace lantern {
namespace {

std::string percentText(std::optional<double> bonus) {
    // bonusOf() has already multiplied by 100, so a stored 0.05 arrives as 5 and is turned back
    // into 0.05 before formatting.
    return bonus ? convertPercent(*bonus / 100) : "0";
}

}  // namespace

TechnologyPopLayer::TechnologyPopLayer(IdPair research)
    : TechPopBase(research.ObjectID, "layer_tech_pop.json"), research_(research) {
    const TechEntry entry = TechEntry::ofResearch(research.ObjectID);
    showLevel(entry);
    widget("layer_not_max").setVisible(!entry.isAtTop());
    widget("layer_max").setVisible(entry.isAtTop());
    if (!entry.isAtTop()) {
        showBonuses(entry);
        showReadiness(entry);
    }

    // Each panel has its own info button. Both capture the id pair by value, so they do not depend
    // on this popup.
    for (const auto name : {"btn_more_info", "btn_more_info_max"})
        onClick(button(name), [research] { openScreen(TechnologyInfoRoute{research.ObjectID}); });
    onClick(button("btn_study"), [this] { study(); });
}

void TechnologyPopLayer::showBonuses(const TechEntry& entry) {
    const auto& table = lookup<TechnologyLT>();
    // At level 0 nothing has been gained yet, so the bonus is 0 without a look at the table.
    const std::optional<double> current = entry.lv > 0 ? bonusOf(table.find(entry.ObjectID, entry.lv)) : 0.0;
    const std::optional<double> next = bonusOf(table.find(entry.ObjectID, entry.lv + 1));

    label("lab_curr_buff").setText(i18n("tech_curr_buff") + percentText(current));
    label("lab_next_buff").setText(i18n("tech_next_buff") + percentText(next));
    for (const auto name : {"lab_curr_buff", "lab_next_buff"})
        label(name).setVisible(next && entry.MaxLv > 1);
}

void TechnologyPopLayer::showReadiness(const TechEntry& entry) {
    // Readiness governs the lock picture and the guide pointer; the study button itself is left
    // enabled.
    const bool isReady = TechnologyLogic::canStart(entry.ObjectID);
    image("img_lock").setVisible(!isReady);
    if (isReady)
        openScreen(
            GuidePointerRoute{.guide = guideID::op_ResearchTechnology, .widget = weak(button("btn_study"))});
}

void TechnologyPopLayer::study() {
    close();
    pushScreen<TechnologyUpgradeViewController>(research_);
}

}  // namespace lantern

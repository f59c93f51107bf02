/*
 * Adapts the cost screen of buildings to a research. The constructor hands the base a set of
 * terms: captions, a check recast to the building form, the queue to follow and the way to the
 * information page. Technology events then redraw the screen through refreshUpgradeBtn(), which
 * adjusts what the base has shown, and startJob() sends the order and closes the screens.
 */
#include "app/controllers/research/TechnologyUpgradeViewController.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/controllers/info/InfoScreens.h"
#include "app/logic/research/TechnologyLogic.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/research/TechnologyItem.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/views/research/TechEntry.h"

namespace lantern {
namespace {

// Gives false when nothing is running, since the pointer is tested before its id is read.
bool isBeingResearched(int researchID) {
    const TechnologyItem* running = TechnologyLogic::runningResearch();
    return running && running->ObjectID() == researchID;
}

/// In the form that a building's check has.
BuildingLogic::UpgradeCond checkResearch(int researchID) {
    const ResearchCheck check = TechnologyLogic::IsCanResearchTechnology(researchID);
    // The research check holds its instant price as a single value, whereas the building form
    // wants pairs of resource and amount, so the price becomes one entry in gold.
    return {.state = check.state,
            .InstantCraft = {{objectCateID::GOLD, check.InstantCraft}},
            .ResourceCond = check.ResourceCond,
            .Preposition = check.Preposition,
            .OriginalTime = check.ResearchTime,
            .RealTime = check.RealTime,
            .EndTime = check.EndTime,
            .Reward = {}};
}

// Both callbacks copy the id, because they run after this function has returned and its parameter
// is gone.
CostScreenTerms researchTerms(int researchID) {
    return {.captions = {.instant = "instant_research",
                         .normal = "btn_title_research",
                         .replace = "research_now",
                         .explanation = "research_now_explanation",
                         .originalTime = "research_original_time",
                         .realTime = "research_real_time"},
            .check = [researchID] { return checkResearch(researchID); },
            .queue = QueueType::TechProQue,
            .openInformation = [researchID] { openScreen(TechnologyInfoRoute{researchID}); },
            .isResearch = true};
}

}  // namespace

TechnologyUpgradeViewController::TechnologyUpgradeViewController(IdPair research)
    : BuildingUpgradeBaseController(research, researchTerms(research.ObjectID)) {
    setTitle(objectName(research.ObjectID));
}

void TechnologyUpgradeViewController::viewDidLoad() {
    BuildingUpgradeBaseController::viewDidLoad();
    listen(sharedMgr<ResearchInstituteMgr>(), [this](const TechnologyEvent&) { refreshUpgradeBtn(); });
}

void TechnologyUpgradeViewController::refreshUpgradeBtn() {
    // The base refreshes first, so that the labels and the button state set below are the ones
    // that remain.
    BuildingUpgradeBaseController::refreshUpgradeBtn();
    const TechEntry research = TechEntry::ofResearch(subject().ObjectID);
    showSubject(objectIcon(research.ObjectID), research.lv, research.MaxLv);
    // At the top level there is no next level to time, so one time label is hidden and the other
    // says that the maximum is reached.
    label("lab_original_time").setVisible(!research.isAtTop());
    if (research.isAtTop()) label("lab_real_time").setText(i18n("tech_max_level"));

    // The check passes a locked research whose conditions are met, but only the server unlocks it. One that
    // is being researched counts as a full queue, yet not even gold buys the level that it is already on.
    if (!research.UnLock || isBeingResearched(research.ObjectID)) showButtons(OperateState::PrepositionLack);
    // This is tested at each refresh, not just the first, so an event that makes the research
    // startable also brings up the pointer.
    if (TechnologyLogic::canStart(research.ObjectID))
        openScreen(GuidePointerRoute{.guide = guideID::op_ResearchTechnology,
                                     .widget = weak(button("btn_upgrade"))});
}

void TechnologyUpgradeViewController::startJob(ProductionMode mode) {
    // A research that was unlocked after this screen opened has only then got its instance number.
    const TechEntry research = TechEntry::ofResearch(subject().ObjectID);
    // When the manager returns false, both screens stay open and the player can choose again.
    if (!sharedMgr<ResearchInstituteMgr>().ResearchTechnology(research.ObjectID, research.PrivateID, mode))
        return;

    UIViewController* tree = parentViewController();
    // PM_Replace closes this screen alone and leaves the tree open. The other modes close the tree
    // too, if there is a parent.
    if (tree && mode != ProductionMode::PM_Replace) tree->close();
    close();
}

}  // namespace lantern

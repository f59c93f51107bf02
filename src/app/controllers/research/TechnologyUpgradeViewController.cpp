#include "app/controllers/research/TechnologyUpgradeViewController.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/logic/research/TechnologyLogic.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/research/TechnologyItem.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/views/research/TechEntry.h"

namespace lantern {
namespace {

bool isBeingResearched(int researchID) {
    const TechnologyItem* running = TechnologyLogic::runningResearch();
    return running && running->ObjectID() == researchID;
}

}  // namespace

TechnologyUpgradeViewController::TechnologyUpgradeViewController(IdPair research)
    : BuildingUpgradeBaseController(BuildingUpgradeBaseEnum::Technology, research) {
    setTitle(objectName(research.ObjectID));
}

void TechnologyUpgradeViewController::viewDidLoad() {
    BuildingUpgradeBaseController::viewDidLoad();
    listen(sharedMgr<ResearchInstituteMgr>(), [this](const TechnologyEvent&) { refreshUpgradeBtn(); });
}

void TechnologyUpgradeViewController::refreshUpgradeBtn() {
    BuildingUpgradeBaseController::refreshUpgradeBtn();
    const TechEntry research = TechEntry::ofResearch(subject().ObjectID);
    showSubject(objectIcon(research.ObjectID), research.lv, research.MaxLv);
    label("lab_original_time").setVisible(!research.isAtTop());
    if (research.isAtTop()) label("lab_real_time").setText(i18n("tech_max_level"));

    // The check passes a locked research whose conditions are met, but only the server unlocks it. One that
    // is being researched counts as a full queue, yet not even gold buys the level that it is already on.
    if (!research.UnLock || isBeingResearched(research.ObjectID)) showButtons(OperateState::PrepositionLack);
    if (TechnologyLogic::canStart(research.ObjectID))
        openScreen(GuidePointerRoute{.guide = guideID::op_ResearchTechnology,
                                     .widget = weak(button("btn_upgrade"))});
}

void TechnologyUpgradeViewController::startJob(ProductionMode mode) {
    // A research that was unlocked after this screen opened has only then got its instance number.
    const TechEntry research = TechEntry::ofResearch(subject().ObjectID);
    if (!sharedMgr<ResearchInstituteMgr>().ResearchTechnology(research.ObjectID, research.PrivateID, mode))
        return;

    UIViewController* tree = parentViewController();
    if (tree && mode != ProductionMode::PM_Replace) tree->close();
    close();
}

}  // namespace lantern

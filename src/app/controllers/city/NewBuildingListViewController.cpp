/*
 * Drives the picker for an empty plot: the drum settles on a type, offer() stores it in buildID_,
 * and the labels, the buttons and the preview on the plot follow from that. Both ways out read
 * buildID_ and plotTag_: one opens the cost screen, the other builds at once and goes back to the
 * main screen. What viewDidLoad() and onEnter() change around the screen is put back in
 * viewDidDisappear(), so the three must stay in step.
 */
#include "app/controllers/city/NewBuildingListViewController.h"

#include <algorithm>
#include <vector>

#include "app/config/buildingdata/CityPlots.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/Stage.h"
#include "app/controllers/city/CityScreens.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/logic/city/BuildingLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/deviceModel.h"
#include "app/views/city/BuildingDrum.h"
#include "app/views/city/CityViewEvents.h"
#include "app/views/city/cityGuides.h"
#include "app/views/main/MainBottomLayer.h"
#include "app/views/main/MainLayer.h"

namespace lantern {
namespace {

// The plot's tag decides which list is asked for, inner city or not, and the order of that list is
// kept for the drum.
std::vector<int> offeredTypes(int plotTag) {
    std::vector<int> types;
    for (const auto& choice : BuildingLogic::GetCreateBuildingList(CityPlots::isInner(plotTag)))
        types.push_back(choice.BuildID);
    return types;
}

/// On an iPad the bottom bar makes way for the drum.
void putBottomBarAt(double y) {
    const auto mainLayer = stage().mainLayer.lock();
    if (!mainLayer || !isIPad()) return;
    mainLayer->layerBottom().stopAllActions();
    mainLayer->layerBottom().setY(y);
}

/// Beside the drum the city shows alone, with nothing over it that the drum would cut in half.
void showTheCityAlone(bool alone) {
    const auto mainLayer = stage().mainLayer.lock();
    if (!mainLayer) return;
    if (alone)
        mainLayer->hideWhatStandsOverTheCity();
    else
        mainLayer->showWhatStandsOverTheCity();
}

}  // namespace

NewBuildingListViewController::NewBuildingListViewController(int plotTag, std::optional<int> taskBuildID)
    : UIViewController("jian_zhu_lie_biao.json"), plotTag_(plotTag), taskBuildID_(taskBuildID) {
    setTitle(i18n("building_list"));
}

void NewBuildingListViewController::viewDidLoad() {
    putBottomBarAt(MainBottomLayer::hiddenY);
    onClick(button("btn_build"), [this] { gotoBuildViewController(); });
    onClick(button("btn_install"), [this] { instantBuild(); });

    const std::vector<int> offered = offeredTypes(plotTag_);
    const auto guideBuildID =
        addDrumGuide(offered, button("btn_build"), [this] { gotoBuildViewController(); });
    // A task's type that does not fit this plot is missing from the list, and the drum then starts
    // on the guide's choice instead.
    const bool offersTask = taskBuildID_ && std::ranges::count(offered, *taskBuildID_) > 0;

    Node& window = widget("panel_drum");
    drum_ = &window.add<BuildingDrum>(window.size(), offered);
    // Listening comes before turning, so that a settling brought about by turnTo() already reaches
    // offer() and sets buildID_, which is 0 until then.
    listen(drum_->settled, [this](int buildID) { offer(buildID); });
    drum_->turnTo(offersTask ? taskBuildID_ : guideBuildID);
    if (CityPlots::isInner(plotTag_)) greetOwnChoice();
}

/// The player may come back from the build screen with what was missing.
void NewBuildingListViewController::onEnter() {
    showTheCityAlone(true);
    showTerms();
}

void NewBuildingListViewController::viewDidDisappear() {
    showTheCityAlone(false);
    putBottomBarAt(0);
    gViewEvent().dispatch(ViewEventEnum::event_cancel_preview{plotTag_});
}

void NewBuildingListViewController::offer(int buildID) {
    buildID_ = buildID;
    label("lab_name").setText(objectName(buildID));
    label("lab_desc").setText(objectDescription(buildID));
    showTerms();
    playSoundDeffect(Sound::BUILDING_CHANGE);
    gViewEvent().dispatch(ViewEventEnum::event_build_preview{buildID, plotTag_});
}

// Runs on a settling and again on entry, so the terms are read afresh and not kept. The id pair
// carries the type alone, since no building stands on the plot yet.
void NewBuildingListViewController::showTerms() {
    BuildingLogic::UpgradeCond terms = BuildingLogic::IsCanUpgradeBuilding({buildID_});
    // Two states leave the instant button usable. With QueueFull the condition label shows as
    // well; with a state other than these two the label shows and the button is off.
    const bool goldSuffices = terms.state == OperateState::NotCond || terms.state == OperateState::QueueFull;
    label("lab_gold").setText(convertkDecimalStyle(terms.InstantCraft[objectCateID::GOLD]));
    label("lab_build_cond").setVisible(terms.state != OperateState::NotCond);
    button("btn_install").setButtonEnabled(goldSuffices);
    if (terms.state == OperateState::PrepositionLack) drum_->lockCentred();
}

void NewBuildingListViewController::gotoBuildViewController() const {
    openScreen(BuildingBuildRoute{.buildID = buildID_, .plotTag = plotTag_});
}

void NewBuildingListViewController::instantBuild() const {
    sharedMgr<CityMgr>().CreateBuilding(buildID_, plotTag_, ProductionMode::PM_Instant);
    popToMain();
}

}  // namespace lantern

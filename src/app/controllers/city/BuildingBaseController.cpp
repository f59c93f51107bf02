/*
 * Gives a building's screen its header and keeps that in step with the city. The constructor
 * builds the widgets, `viewDidLoad` subscribes to building events and the builders' queue, and
 * `onEnter` makes the first refresh. The building is looked up by its ID pair each time, so a
 * refresh shows the current record. `refreshView` is virtual, which lets the same events update
 * the content of a derived screen too.
 */
#include "app/controllers/city/BuildingBaseController.h"

#include "app/config/general/DescriptionLT.h"
#include "app/constant/Build_Cate.h"
#include "app/controllers/city/BuildingUpgradeViewController.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/models/city/CityMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/views/city/BuildingJobPanel.h"
#include "app/views/city/DestroyOrDeconstructWindow.h"
#include "app/views/city/buildingPortrait.h"
#include "engine/Engine.h"

namespace lantern {

BuildingBaseController::BuildingBaseController(IdPair building, std::string_view layoutFile)
    : UIViewController("common_bk.json"), building_(building) {
    if (!layoutFile.empty()) loadLayout(layoutFile);
    header_ = &add<LayoutView>("junying_dingbu.json");
    header_->setY(screenSize().height - header_->size().height);
    job_ = &header_->widget("panel_upgrading").add<BuildingJobPanel>(building);

    const int type = building.ObjectID;
    setTitle(objectName(type));
    header_->label("lab_upgrade_tip").setText(lookup<DescriptionLT>().GetTip(type));

    onClick(header_->button("btn_deconstruct"), [this] { btnDeconstructCallback(); });
    onClick(header_->button("btn_upgrade"), [this] { btnUpgradeCallback(); });
    header_->button("btn_upgrade").setButtonEnabled(Build_Cate::isUpgradable(type));
    // Permanent types cannot be demolished. The button is set once here, and the refreshes below
    // leave it alone.
    if (Build_Cate::isPermanent(type)) setbtnDeconstructBright();
}

void BuildingBaseController::viewDidLoad() {
    listen(sharedMgr<CityMgr>(), [this](const BuildingEvent& event) { onBuildingEvent(event); });
    // A queue change only switches the header between buttons and job; it does not run the whole
    // `refreshView`.
    keep(followQueue(QueueType::BuildingProQue, [this] { checkTimeQueue(); }));
}

void BuildingBaseController::onEnter() {
    UIViewController::onEnter();
    refreshView();
}

const BuildingItem* BuildingBaseController::building() const {
    return ownedBuilding(building_);
}

int BuildingBaseController::buildingLevel() const {
    const BuildingItem* held = building();
    return held ? held->lv() : 0;
}

// Both halves of the pair must match for the screen to close, so removing another farm leaves this
// farm's screen open. A covered screen skips the refresh, as `onEnter` makes up for it when the
// screen is uncovered.
void BuildingBaseController::onBuildingEvent(const BuildingEvent& event) {
    if (event.type == OperateType::REMOVE && IdPair{event.ObjectID, event.PrivateID} == building_)
        close();
    else if (isOnTop())
        refreshView();
}

void BuildingBaseController::refreshView() {
    showBuildingPortrait(*header_, building_.ObjectID, buildingLevel());
    checkTimeQueue();
}

// An idle building shows the buttons and a busy one its job. Without a record both panels are
// hidden, and `job_` is not touched, since `held` would be null.
void BuildingBaseController::checkTimeQueue() {
    const BuildingItem* held = building();
    const bool isBusy = held && held->isBusy();
    header_->widget("panel_upgrade").setVisible(held && !isBusy);
    header_->widget("panel_upgrading").setVisible(isBusy);
    if (isBusy) job_->showJob(*held);
}

void BuildingBaseController::setbtnDeconstructBright() {
    header_->button("btn_deconstruct").setButtonEnabled(false);
}

void BuildingBaseController::btnDeconstructCallback() {
    // An institute cannot be demolished while the research queue is taken, because the running
    // research depends on it. Other types skip this test.
    if (building_.ObjectID == Build_Cate::Build_Institute && !QueueLogic::CheckQueue(QueueType::TechProQue))
        return ErrHandle::PopupTip({.content = i18n("tip_error_demolish_technology_is_researching")});

    openWindow<DestroyOrDeconstructWindow>(building_, buildingLevel());
}

void BuildingBaseController::btnUpgradeCallback() {
    // The limit comes from the building table. At level 10 of 10 the player gets a tip, while at 9
    // the upgrade screen opens.
    if (buildingLevel() >= lookup<BuildLT>().GetBuildingMaxLevel(building_.ObjectID))
        return ErrHandle::PopupTip({.content = i18n("tip_error_building_is_maxlevel")});

    pushScreen<BuildingUpgradeViewController>(building_);
}

}  // namespace lantern

/*
 * Runs the check that a derived screen supplies and turns its result into times, a gold price,
 * button states and requirement rows. Changes to resources, the bag, buildings or the queue all
 * lead to `refreshUpgradeBtn`, as does coming back to the screen, so the parts are updated
 * together from one result. The buttons differ only in the mode they pass to `startJob`, which the
 * derived class implements.
 */
#include "app/controllers/city/BuildingUpgradeBaseController.h"

#include <utility>

#include "app/constant/cityResources.h"
#include "app/constant/objectCateID.h"
#include "app/models/city/CityMgr.h"
#include "app/models/item/BagMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/views/city/ResourceRewardLayer.h"
#include "app/views/city/buildingPortrait.h"

namespace lantern {
namespace {

std::string durationText(std::string_view key, Amount seconds) {
    return i18n(key, {{"time", getTimeStringBySeconds(double(seconds))}});
}

}  // namespace

// After the move only `terms_` may be read, since the parameter `terms` has been emptied into it.
BuildingUpgradeBaseController::BuildingUpgradeBaseController(IdPair subject, CostScreenTerms terms)
    : UIViewController("upgrade_title_common.json"), terms_(std::move(terms)), subject_(subject) {
    resourceRewardLayer_ = std::make_unique<ResourceRewardLayer>(
        list("scroll_view"), ResourceRewardLayer::Subject{
                                 .description = objectDescription(subject.ObjectID),
                                 .isResearch = terms_.isResearch,
                                 .openMoreInformation = [this] { terms_.openInformation(); },
                             });

    const CostScreenTerms::Captions& captions = terms_.captions;
    label("lab_instant_build").setText(i18n(captions.instant));
    button("btn_upgrade").setButtonLabelString(i18n(captions.normal));
    label("lab_upgrade_now").setText(i18n(captions.replace));
    label("lab_explanation").setText(i18n(captions.explanation));

    // `startJob` is pure virtual here. It is called from the tap, by which time the derived object
    // is complete.
    onClick(button("btn_instant_build"), [this] { startJob(ProductionMode::PM_Instant); });
    onClick(button("btn_upgrade"), [this] { startJob(ProductionMode::PM_Resources); });
    onClick(button("btn_upgrade_now"), [this] { startJob(ProductionMode::PM_Replace); });
}

// Defined here because the header only declares `ResourceRewardLayer`, and the `unique_ptr` needs
// the full type to delete it.
BuildingUpgradeBaseController::~BuildingUpgradeBaseController() = default;

void BuildingUpgradeBaseController::viewDidLoad() {
    followRequirements();
    // Not done in the constructor, where the virtual call would reach this class's version instead
    // of an override.
    refreshUpgradeBtn();
}

void BuildingUpgradeBaseController::followRequirements() {
    // Each resource is followed by itself, so a change to one that the job does not need also
    // repeats the check.
    for (const int resourceID : cityResources) {
        keep(followAmount(resourceID, [this] { refreshUpgradeBtn(); }));
    }
    listen(sharedMgr<BagMgr>(), [this](const BagEvent&) { refreshUpgradeBtn(); });
    listen(sharedMgr<CityMgr>(), [this](const BuildingEvent&) { refreshUpgradeBtn(); });
    keep(followQueue(terms_.queue, [this] { refreshUpgradeBtn(); }));
}

void BuildingUpgradeBaseController::onEnter() {
    UIViewController::onEnter();
    // A screen that a row opened may have sold the player a second builder or a faster one.
    refreshUpgradeBtn();
}

void BuildingUpgradeBaseController::refreshUpgradeBtn() {
    // One result feeds everything below. Calling the check again for the buttons could make them
    // disagree with the rows.
    const BuildingLogic::UpgradeCond check = terms_.check();

    const CostScreenTerms::Captions& captions = terms_.captions;
    label("lab_original_time").setText(durationText(captions.originalTime, check.OriginalTime));
    label("lab_real_time").setText(durationText(captions.realTime, check.RealTime));
    // The same price appears twice, for the instant job in both panels' labels, because
    // `showButtons` changes which panel is visible.
    for (const auto name : {"lab_gold", "lab_gold_now"})
        label(name).setText(convertkDecimalStyle(check.InstantCraft.at(objectCateID::GOLD)));

    showButtons(check.state);
    resourceRewardLayer_->setUpgradeInfo(check);
}

// `NotCond` means that nothing stands in the way: it enables both the instant and the normal
// button. `QueueFull` leaves only the instant one, and `ResourceLack` only the one that replaces
// resources, in a panel that takes the place of the normal one. In other states all three are
// disabled and the normal panel stays.
void BuildingUpgradeBaseController::showButtons(OperateState state) {
    using enum OperateState;
    button("btn_instant_build").setButtonEnabled(state == NotCond || state == QueueFull);
    button("btn_upgrade").setButtonEnabled(state == NotCond);
    button("btn_upgrade_now").setButtonEnabled(state == ResourceLack);
    widget("panel_upgrade").setVisible(state != ResourceLack);
    widget("panel_upgrade_now").setVisible(state == ResourceLack);
}

void BuildingUpgradeBaseController::showSubject(std::string_view picture, int level, int maxLevel) {
    showPortrait(*this, picture, level, maxLevel);
}

}  // namespace lantern

#include "app/controllers/city/BuildingUpgradeBaseController.h"

#include "app/constant/cityResources.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/city/buildingJumps.h"
#include "app/controllers/info/InfoScreens.h"
#include "app/logic/city/BuildingLogic.h"
#include "app/logic/research/TechnologyLogic.h"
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

using BuildingLogic::UpgradeCond;

/// The text keys of one kind of screen.
struct Captions {
    std::string_view instant;
    std::string_view normal;
    std::string_view replace;
    std::string_view explanation;
    std::string_view originalTime;
    std::string_view realTime;
};

constexpr Captions upgradeCaptions{"instant_upgrade",         "building_btn_upgrade",  "upgrade_now",
                                   "upgrade_now_explanation", "upgrade_original_time", "upgrade_real_time"};
constexpr Captions buildCaptions{"instant_build",         "btn_title_build",     "build_now",
                                 "build_now_explanation", "build_original_time", "build_real_time"};
constexpr Captions researchCaptions{"instant_research",       "btn_title_research",
                                    "research_now",           "research_now_explanation",
                                    "research_original_time", "research_real_time"};

const Captions& captionsOf(BuildingUpgradeBaseEnum kind) {
    if (kind == BuildingUpgradeBaseEnum::Technology) return researchCaptions;
    return kind == BuildingUpgradeBaseEnum::Upgrade ? upgradeCaptions : buildCaptions;
}

/// In the form that a building's check has.
UpgradeCond checkResearch(int researchID) {
    const ResearchCheck check = TechnologyLogic::IsCanResearchTechnology(researchID);
    return {.state = check.state,
            .InstantCraft = {{objectCateID::GOLD, check.InstantCraft}},
            .ResourceCond = check.ResourceCond,
            .Preposition = check.Preposition,
            .OriginalTime = check.ResearchTime,
            .RealTime = check.RealTime,
            .EndTime = check.EndTime,
            .Reward = {}};
}

std::string durationText(std::string_view key, Amount seconds) {
    return i18n(key, {{"time", getTimeStringBySeconds(double(seconds))}});
}

}  // namespace

BuildingUpgradeBaseController::BuildingUpgradeBaseController(BuildingUpgradeBaseEnum kind, IdPair subject)
    : UIViewController("upgrade_title_common.json"), base_type_(kind), subject_(subject) {
    resourceRewardLayer_ = std::make_unique<ResourceRewardLayer>(
        list("scroll_view"), ResourceRewardLayer::Subject{
                                 .description = objectDescription(subject.ObjectID),
                                 .isResearch = isResearch(),
                                 .openMoreInformation = [this] { openMoreInformation(); },
                             });

    const Captions& captions = captionsOf(kind);
    label("lab_instant_build").setText(i18n(captions.instant));
    button("btn_upgrade").setButtonLabelString(i18n(captions.normal));
    label("lab_upgrade_now").setText(i18n(captions.replace));
    label("lab_explanation").setText(i18n(captions.explanation));

    onClick(button("btn_instant_build"), [this] { startJob(ProductionMode::PM_Instant); });
    onClick(button("btn_upgrade"), [this] { startJob(ProductionMode::PM_Resources); });
    onClick(button("btn_upgrade_now"), [this] { startJob(ProductionMode::PM_Replace); });
}

BuildingUpgradeBaseController::~BuildingUpgradeBaseController() = default;

void BuildingUpgradeBaseController::viewDidLoad() {
    followRequirements();
    refreshUpgradeBtn();
}

void BuildingUpgradeBaseController::followRequirements() {
    for (const int resourceID : cityResources) {
        keep(followAmount(resourceID, [this] { refreshUpgradeBtn(); }));
    }
    listen(sharedMgr<BagMgr>(), [this](const BagEvent&) { refreshUpgradeBtn(); });
    listen(sharedMgr<CityMgr>(), [this](const BuildingEvent&) { refreshUpgradeBtn(); });
    const QueueType ownQueue = isResearch() ? QueueType::TechProQue : QueueType::BuildingProQue;
    keep(followQueue(ownQueue, [this] { refreshUpgradeBtn(); }));
}

void BuildingUpgradeBaseController::onEnter() {
    UIViewController::onEnter();
    // A screen that a row opened may have sold the player a second builder or a faster one.
    refreshUpgradeBtn();
}

void BuildingUpgradeBaseController::refreshUpgradeBtn() {
    const UpgradeCond check =
        isResearch() ? checkResearch(subject_.ObjectID) : BuildingLogic::IsCanUpgradeBuilding(subject_);

    const Captions& captions = captionsOf(base_type_);
    label("lab_original_time").setText(durationText(captions.originalTime, check.OriginalTime));
    label("lab_real_time").setText(durationText(captions.realTime, check.RealTime));
    for (const auto name : {"lab_gold", "lab_gold_now"})
        label(name).setText(convertkDecimalStyle(check.InstantCraft.at(objectCateID::GOLD)));

    showButtons(check.state);
    resourceRewardLayer_->setUpgradeInfo(check);
}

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

void BuildingUpgradeBaseController::openMoreInformation() const {
    if (isResearch())
        openScreen(TechnologyInfoRoute{subject_.ObjectID});
    else if (base_type_ == BuildingUpgradeBaseEnum::Building)
        openScreen(BuildingInfoRoute{subject_.ObjectID});
    else
        openBuildingInfo(subject_);
}

}  // namespace lantern

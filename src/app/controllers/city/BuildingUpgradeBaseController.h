#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "app/constant/StateDefine.h"
#include "app/constant/WholeDefine.h"
#include "app/controllers/general/UIViewController.h"
#include "app/logic/city/BuildingLogic.h"
#include "protocol/IdPair.h"

namespace lantern {

class ResourceRewardLayer;

/// What one kind of cost screen brings to the base: its words, its check, its queue and its information.
struct CostScreenTerms {
    /// Text keys.
    struct Captions {
        std::string_view instant;
        std::string_view normal;
        std::string_view replace;
        std::string_view explanation;
        std::string_view originalTime;
        std::string_view realTime;
    };

    Captions captions;
    /// Whether the next level can start now, and what it takes.
    std::function<BuildingLogic::UpgradeCond()> check;
    /// The queue whose changes the check follows.
    QueueType queue = QueueType::BuildingProQue;
    std::function<void()> openInformation;
    /// A research names its requirements and rewards as such, and has no builder to hire.
    bool isResearch = false;
};

/// The base of the screens on which the player starts the next level of a building or a research, and picks
/// how to pay for it: its durations and price, three buttons, and the list of what it needs and brings.
///
/// It follows the player's resources, the bag and the queue by itself, also while it is covered. A screen
/// sets its title and supplies `startJob`; the research screen also calls `showSubject`. An override of any
/// hook calls the base's first.
class BuildingUpgradeBaseController : public UIViewController {
public:
    /// The subject is the building or research. A building that is yet to be built has no `PrivateID`. The
    /// terms' functions are called only once the screen is made.
    BuildingUpgradeBaseController(IdPair subject, CostScreenTerms terms);
    ~BuildingUpgradeBaseController() override;

protected:
    IdPair subject() const { return subject_; }

    /// One of the three buttons was tapped: sends the request and leaves the screen.
    virtual void startJob(ProductionMode mode) = 0;
    /// Runs the check again, and shows its durations, price, buttons and rows.
    virtual void refreshUpgradeBtn();
    /// The picture is fitted to its frame.
    void showSubject(std::string_view picture, int level, int maxLevel);
    void showButtons(OperateState state);

    void viewDidLoad() override;
    void onEnter() override;

private:
    void followRequirements();

    CostScreenTerms terms_;
    IdPair subject_;
    std::unique_ptr<ResourceRewardLayer> resourceRewardLayer_;
};

}  // namespace lantern

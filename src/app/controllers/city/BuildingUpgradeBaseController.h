#pragma once

#include <memory>
#include <string_view>

#include "app/constant/StateDefine.h"
#include "app/constant/WholeDefine.h"
#include "app/controllers/general/UIViewController.h"
#include "protocol/IdPair.h"

namespace lantern {

class ResourceRewardLayer;

enum class BuildingUpgradeBaseEnum { Upgrade = 1, Building = 2, Technology = 3 };

/// The base of the screens on which the player starts the next level of a building or a research, and picks
/// how to pay for it: its durations and price, three buttons, and the list of what it needs and brings.
///
/// It follows the player's resources, the bag and the queue by itself, also while it is covered. A screen
/// sets its title and supplies `startJob`; the research screen also calls `showSubject`. An override of any
/// hook calls the base's first.
class BuildingUpgradeBaseController : public UIViewController {
public:
    /// The subject is the building or research. A building that is yet to be built has no `PrivateID`.
    BuildingUpgradeBaseController(BuildingUpgradeBaseEnum kind, IdPair subject);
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
    void openMoreInformation() const;
    bool isResearch() const { return base_type_ == BuildingUpgradeBaseEnum::Technology; }

    BuildingUpgradeBaseEnum base_type_;
    IdPair subject_;
    std::unique_ptr<ResourceRewardLayer> resourceRewardLayer_;
};

}  // namespace lantern

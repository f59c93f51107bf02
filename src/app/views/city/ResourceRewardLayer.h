#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/logic/city/BuildingLogic.h"

namespace lantern {

class ResourceCellLayer;
class UIListView;

/// Fills the list of a cost screen: the description, what the next level needs, and what it brings.
///
/// The amounts change every second, so rows are redrawn in place and made anew only when their number
/// changes: a row never goes from under the player's finger.
class ResourceRewardLayer {
public:
    struct Subject {
        std::string description;
        bool isResearch = false;
        std::function<void()> openMoreInformation;
    };

    ResourceRewardLayer(UIListView& list, Subject subject);

    void setUpgradeInfo(const BuildingLogic::UpgradeCond& check);

private:
    void rebuild(std::size_t requirements, std::size_t rewards);
    void addSection(const std::string& heading, std::size_t rows);

    UIListView& list_;
    Subject subject_;
    /// The requirements, then the rewards.
    std::vector<ResourceCellLayer*> resCellList_;
    std::size_t requirementCount_ = 0;
};

}  // namespace lantern

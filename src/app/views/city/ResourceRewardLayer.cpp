/*
 * Turns the result of an upgrade check into the rows of a list. Each call to setUpgradeInfo first
 * counts the rows it needs, rebuilds the list if the counts differ from what stands there, and
 * then fills the rows from top to bottom. The counting and the filling must agree row for row,
 * because the cursor that hands out rows does not check for the end.
 */
#include "app/views/city/ResourceRewardLayer.h"

#include "app/util/rules/readingOrder.h"

#include <utility>

#include "app/util/rules/i18n.h"
#include "app/views/city/ResourceCellLayer.h"
#include "app/views/general/BtnMoreInfoWidget.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr Size moreInfoSize{612, 76};

}  // namespace

ResourceRewardLayer::ResourceRewardLayer(UIListView& list, Subject subject)
    : list_(list), subject_(std::move(subject)) {}

void ResourceRewardLayer::setUpgradeInfo(const BuildingLogic::UpgradeCond& check) {
    // With an end time and a Count of 1, a building gets two queue rows, the offer and the busy
    // queue. With a Count of 2 it gets only the latter.
    const bool offersQueue = check.EndTime && !subject_.isResearch && check.Count == 1;
    const std::size_t requirements =
        offersQueue + check.EndTime.has_value() + check.Preposition.size() + check.ResourceCond.size();
    // A gain of nothing is no reward.
    Amounts rewardsGiven = check.Reward;
    std::erase_if(rewardsGiven, [](const auto& reward) { return reward.second == 0; });
    const auto resources = inHeaderOrder(check.ResourceCond);
    const std::size_t rewards = rewardsGiven.size();
    // The total alone is not enough: going from 3 requirements and 2 rewards to 2 and 3 keeps it
    // at 5, yet the reward heading has to move.
    if (list_.getItems().empty() || requirements != requirementCount_ ||
        requirements + rewards != resCellList_.size())
        rebuild(requirements, rewards);

    auto nextRow = [row = resCellList_.begin()]() mutable -> ResourceCellLayer& { return **row++; };
    if (offersQueue) nextRow().setBuildQueueGet();
    if (check.EndTime && subject_.isResearch) nextRow().setResearchQueue(*check.EndTime);
    if (check.EndTime && !subject_.isResearch) nextRow().setBuildQueue(*check.EndTime);
    for (const auto& [id, amount] : check.Preposition)
        nextRow().setBuildCondition(id, amount);
    for (const auto& [id, amount] : resources)
        nextRow().setCondition(id, amount);
    for (const auto& [id, amount] : rewardsGiven)
        nextRow().setReward(id, amount);
}

void ResourceRewardLayer::rebuild(std::size_t requirements, std::size_t rewards) {
    const double offset = list_.scrollOffset();
    list_.removeAllItems();
    // These pointers lead to rows of the list, so they must go together with them.
    resCellList_.clear();
    requirementCount_ = requirements;

    list_.addRow<LayoutView>("sheng_ji_jie_mian.json").label("lab_title").setText(subject_.description);
    // Without requirements their heading is left out, while the reward heading stays even above no
    // rows.
    if (requirements > 0)
        addSection(i18n(subject_.isResearch ? "research_condition" : "build_condition"), requirements);
    addSection(i18n(subject_.isResearch ? "research_reward" : "build_reward"), rewards);
    list_.addRow<BtnMoreInfoWidget>(subject_.openMoreInformation, moreInfoSize);
    // The offset can be put back only now that the list has its rows again.
    list_.setScrollOffset(offset);
}

void ResourceRewardLayer::addSection(const std::string& heading, std::size_t rows) {
    list_.addRow<LayoutView>("cost_heading.json").label("lab_info").setText(heading);
    for (std::size_t row = 0; row < rows; ++row)
        resCellList_.push_back(&list_.addRow<ResourceCellLayer>());
}

}  // namespace lantern

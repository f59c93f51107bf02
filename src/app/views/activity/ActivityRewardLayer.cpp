/*
 * Lays out an event's reward tiers as one column of rows under a titled head. The constructor
 * flattens the tiers into a list of rows, a head followed by its rewards, and adds up their
 * heights so that the panel has its full size from the start. addNextRow then walks that list,
 * moving y_ down by the height of each row it places. The heights summed first and those taken off
 * later must agree, or the column would not end at the panel's foot.
 */
#include "app/views/activity/ActivityRewardLayer.h"

#include "app/config/ItemLibClassify.h"
#include "app/constant/objectCateID.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"

namespace lantern {
namespace {

constexpr double RewardIndent = 30;
constexpr double IconWidth = 60;

/// The head of a tier, whose ground reaches down round its rewards.
class ActivityRewardCell : public LayoutView {
public:
    // The ground grows by the height of the reward rows and moves down by half of that, so a
    // ground placed by its centre keeps its top edge. With 3 rewards it grows by 240 and moves
    // down by 120.
    ActivityRewardCell(int rewardIndex, int childNum) : LayoutView("activity_reward_cell.json") {
        label("lab_index").setText(i18n("activity_reward_index", {{"index", rewardIndex}}));
        label("lab_point_title").setText(i18n("activity_reward_point_title"));
        label("lab_state_title").setText(i18n("activity_reward_state_title"));
        Sprite& ground = image("img_bg");
        const double growth = ActivityRewardLayer::RewardHeight * childNum;
        ground.setSize({ground.size().width, ground.size().height + growth});
        ground.setY(ground.position().y - growth / 2);
    }
};

/// Resources and gems show bare, everything else in its quality's frame.
bool isFramed(int objectID) {
    using namespace objectCateID;
    // Gems are told by their category, so each gem ID matches, while the resources below are
    // compared by the object ID itself.
    if (ItemLibClassify::GetCateIDOID(objectID) == GEM) return false;
    for (const int bare : {FOOD, WOOD, STONE, ORE, SILVER, HERO_EXP, GOLD})
        if (objectID == bare) return false;
    return true;
}

/// One reward of a tier.
class ActivityRewardCellCell : public LayoutView {
public:
    ActivityRewardCellCell(bool isClaimed, std::int64_t activation, int rewardID, std::int64_t rewardNum)
        : LayoutView("activity_reward_cell_cell.json") {
        image("img_state").setImage(isClaimed ? "yes.png" : "no.png");
        label("lab_point_value").setText(numberText(static_cast<double>(activation)));
        const bool framed = isFramed(rewardID);
        // The frame and its backing are set both ways, but the quality picture is looked up only
        // for an object that shows one.
        image("img_frame").setVisible(framed);
        image("img_bk").setVisible(framed);
        if (framed) image("img_frame").setImage(ItemLibClassify::getQualityFrame(rewardID));
        const bool large = rewardID == objectCateID::GOLD || rewardID == objectCateID::CHIP_COIN;
        Sprite& icon = image("img_item");
        icon.setImage(objectIcon(rewardID, {.isBig = large}));
        // The size is set after the picture, so that big and small icons both end up 60 by 60.
        icon.setSize({IconWidth, IconWidth});
        label("lab_name").setText(objectName(rewardID) + " x" + numberText(static_cast<double>(rewardNum)));
    }
};

}  // namespace

ActivityRewardLayer::ActivityRewardLayer(soloType kind, int sign)
    : tiers_(sharedMgr<ActivityMgr>().GetRewardList(kind, sign)) {
    // Two tiers with 1 and 2 rewards give 2 * 70 + 3 * 80 = 380. The rows then lie at 310, 230,
    // 160, 80 and 0.
    double rowsHeight = 0;
    for (std::size_t tier = 0; tier < tiers_.size(); ++tier) {
        rows_.push_back({tier, std::nullopt});
        rowsHeight += HeadHeight;
        for (int reward = 0; reward < tiers_[tier].reward_size(); ++reward) {
            rows_.push_back({tier, reward});
            rowsHeight += RewardHeight;
        }
    }
    panel_ = &add<Node>();
    panel_->setSize({612, rowsHeight});
    LayoutView& head = add<LayoutView>("activity_reward.json");
    head.setPosition({0, rowsHeight});
    setSize({head.size().width, head.size().height + rowsHeight});

    const bool personal = kind == soloType::Solo_Player;
    head.label("lab_title").setText(i18n("activity_reward_title"));
    head.label("lab_desc_up")
        .setText(i18n(personal ? "activity_reward_personal_desc_up" : "activity_reward_alliance_desc_up"));
    head.label("lab_desc_down")
        .setText(
            i18n(personal ? "activity_reward_personal_desc_down" : "activity_reward_alliance_desc_down"));
    // Rows are placed from the top down, so the walk starts at the panel's full height.
    y_ = rowsHeight;
    addNextRow();
}

/// One row now, and the next on the following frame.
void ActivityRewardLayer::addNextRow() {
    if (next_ >= rows_.size()) return;
    // The step past this row happens here, before it is built, so the call booked at the end finds
    // the next one.
    const Row row = rows_[next_++];
    const tutorial::ClaimPrizePB& tier = tiers_[row.tier];
    if (!row.reward) {
        y_ -= HeadHeight;
        panel_->add<ActivityRewardCell>(static_cast<int>(row.tier) + 1, tier.reward_size())
            .setPosition({16, y_});
    } else {
        y_ -= RewardHeight;
        const tutorial::SingleDataPB& reward = tier.reward(*row.reward);
        // A row shows its tier's prizeid as the points, and the reward's key and value as the
        // object and its amount.
        panel_->add<ActivityRewardCellCell>(tier.isclaimed(), tier.prizeid(), reward.key(), reward.value())
            .setPosition({16 + RewardIndent, y_});
    }
    after(0, [this] { addNextRow(); });
}

}  // namespace lantern

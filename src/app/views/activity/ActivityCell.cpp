/*
 * Fills one row layout in two ways: with a rank and its prizes, or with a member's name, score and
 * badge. The row's height is set before the prizes, because further prizes are centred on it. The
 * first prize uses the layout's own icon and labels, while later ones add new nodes.
 */
#include "app/views/activity/ActivityCell.h"

#include <algorithm>

#include "app/config/ItemLibClassify.h"
#include "app/constant/AllianceDefine.h"
#include "app/constant/objectCateID.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "base/Numbers.h"

namespace lantern {
namespace {

constexpr int MostPrizesShown = 3;

std::string iconOf(int objectID, bool large) {
    if (objectID == objectCateID::GOLD) return "gold_small_hd.png";
    return objectIcon(objectID, {.isBig = large});
}

}  // namespace

ActivityCell::ActivityCell(const tutorial::RankingRewardPB& prize) : LayoutView("activity_rank_cell.json") {
    setSize({size().width, PrizeHeight});
    label("lab_rank").setText(i18n("activity_personal_rank_label", {{"index", prize.ranking()}}));
    showPrizes(prize);
}

ActivityCell::ActivityCell(const tutorial::RankingEntryPB& member) : LayoutView("activity_rank_cell.json") {
    // The constant's own value gives 1, two more gives 3, and five more gives 6, cut to 4; lower
    // values give 1, so the picture stays within roma_1 to roma_4.
    const int badge = std::clamp(member.pos() - AORG_APOS_MEMBER + 1, 1, 4);
    image("img_icon").setImage("roma_" + std::to_string(badge) + ".png");
    label("lab_reward").setText(member.name());
    label("lab_count").setText(numberText(member.score()));
    setLabRankUnVisible();
}

void ActivityCell::setLabRankUnVisible() {
    label("lab_rank").setVisible(false);
    setSize({size().width, MemberHeight});
}

void ActivityCell::showPrizes(const tutorial::RankingRewardPB& prize) {
    Sprite& icon = image("img_icon");
    if (prize.rewardlist().empty()) {
        icon.setVisible(false);
        return;
    }
    const tutorial::SingleDataPB& first = prize.rewardlist(0);
    icon.setImage(iconOf(first.key(), false));
    label("lab_reward").setText("x" + numberText(first.value()));
    if (prize.rewardlist_size() == 1) {
        label("lab_count").setText("1");
        return;
    }
    label("lab_count").setText("");
    const int shown = std::min(prize.rewardlist_size(), MostPrizesShown);
    // Prize 0 already has the layout's icon. With five prizes, badges go to prizes 1 and 2, at 190
    // and 340 beyond the icon's x.
    for (int at = 1; at < shown; ++at)
        addBadge(prize.rewardlist(at), icon.position().x + 150 * at + 40);
}

/// A further prize: its framed icon, and its count beside it.
void ActivityCell::addBadge(const tutorial::SingleDataPB& reward, double x) {
    // Matters for CHIP_COIN alone, as iconOf returns the gold picture before it looks at the size.
    const bool large = reward.key() == objectCateID::GOLD || reward.key() == objectCateID::CHIP_COIN;
    const double y = size().height / 2;
    Sprite& picture = add<Sprite>(iconOf(reward.key(), large));
    picture.setSize({52, 52});
    picture.align(anchor::center, {x, y});
    Sprite& frame = add<Sprite>(std::string(ItemLibClassify::getQualityFrame(reward.key())));
    frame.setSize({60, 60});
    frame.align(anchor::center, {x, y});
    Label& count = add<Label>("x" + numberText(reward.value()));
    count.setFontSize(20);
    // The frame reaches 30 from its centre, so the count starts 4 beyond it.
    count.align(anchor::left, {x + 34, y});
}

}  // namespace lantern

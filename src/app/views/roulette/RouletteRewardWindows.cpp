/*
 * Shows what a roulette spin won and asks for the reward once per window, whichever way the window
 * ends. The base window does so in closeWindow. In the extra window pick and closeWindow share
 * hasPicked_, and the first of them to run sends the request. After a pick, turnOthers runs with a
 * delay and fills the remaining cards from the reward list.
 */
#include "app/views/roulette/RouletteRewardWindows.h"

#include <fmt/core.h>

#include <utility>

#include "app/models/roulette/RouletteMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/input.h"
#include "app/util/view/sounds.h"
#include "app/views/roulette/ItemIconCellLayer.h"

namespace lantern {
namespace {

std::string rankSound(int rank) {
    return fmt::format("roulette_rank_{}", rank);
}

// Clears the place first, which takes away the cell shown there before; a caller that keeps a
// pointer to that cell must replace it with the returned one. Face down, the count is hidden and
// the card's back is shown.
ItemIconCellLayer& showPrize(Node& place, int key, Amount value, int rank, bool faceDown = false) {
    place.removeAllChildren();
    auto& cell = addCentered(
        place, make<ItemIconCellLayer>(ItemIconCellLayer::Params{
                   .key = key, .count = value, .countVisible = !faceDown, .turnVisible = faceDown}));
    cell.setBkImage(ItemIconCellLayer::rankGround(rank));
    return cell;
}

}  // namespace

RouletteBaseRewardWin::RouletteBaseRewardWin(const Prize& prize)
    : WindowBase({.title = i18n("roulette_reward_title"),
                  .wType = WindowType::MostSmall,
                  .layout = "roulette_reward_base.json"}) {
    playSoundDeffect(rankSound(prize.rank));
    showPrize(widget("panel_item"), prize.key, prize.value, prize.rank);
    HideCloseBtn();
    onClick(button("btn_get"), [this] { closeWindow(); });
}

void RouletteBaseRewardWin::closeWindow() {
    // The exchange returns the old flag, so only the first call sends the request.
    if (!std::exchange(hasClaimed_, true)) sharedMgr<RouletteMgr>().RequestGetReward();
    WindowBase::closeWindow();
}

RouletteExRewardWin::RouletteExRewardWin(const Prize& prize)
    : WindowBase({.title = i18n("roulette_reward_title"),
                  .wType = WindowType::MostSmall,
                  .layout = "roulette_reward_ex.json"}),
      prize_(prize) {
    HideCloseBtn();
    for (std::size_t card = 0; card < cards_.size(); ++card) {
        Node& place = widget(fmt::format("panel_card_{}", card + 1));
        // Each card holds the real prize behind its back, so whichever is picked only has to be
        // uncovered. The panels are numbered from 1, the array from 0.
        cards_[card] = &showPrize(place, prize.reward.key(), prize.reward.value(), prize.rank, true);
        addWidgetTouchEventListener(
            *cards_[card], [this, card] { pick(card); }, TouchPhase::Ended, rankSound(prize.rank));
    }
}

void RouletteExRewardWin::closeWindow() {
    if (!hasPicked_) sharedMgr<RouletteMgr>().RequestGetReward();
    hasPicked_ = true;
    WindowBase::closeWindow();
}

void RouletteExRewardWin::pick(std::size_t card) {
    // A second tap, on this or another card, must neither send another request nor uncover another
    // prize.
    if (hasPicked_) return;
    hasPicked_ = true;
    sharedMgr<RouletteMgr>().RequestGetReward();
    cards_[card]->setTurnVisible(false);
    cards_[card]->setItemCount(prize_.reward.value(), true);
    cards_[card]->setSelected(true);
    after(turnDelay, [this, card] { turnOthers(card); });
}

/// Each other card shows the next entry that differs from the prize. Without one, a card stays face down.
void RouletteExRewardWin::turnOthers(std::size_t picked) {
    std::vector<tutorial::SingleDataPB>& left = prize_.rewardList;
    for (std::size_t card = 0; card < cards_.size(); ++card) {
        if (card == picked) continue;
        // An entry is skipped only if both key and value match the prize. With a prize of 5 x 10
        // and a list of 5 x 10, 7 x 1 and 5 x 20, the other cards get 7 x 1, then 5 x 20, and the
        // last stays covered.
        const auto other = std::ranges::find_if(left, [this](const tutorial::SingleDataPB& entry) {
            return entry.key() != prize_.reward.key() || entry.value() != prize_.reward.value();
        });
        if (other == left.end()) continue;
        Node& place = *cards_[card]->parent();
        cards_[card] = &showPrize(place, other->key(), other->value(), prize_.rank);
        // Erased after its values are used, as the iterator is invalid from then on. This also
        // keeps the next card from taking the same entry.
        left.erase(other);
    }
    ShowCloseBtn();
}

}  // namespace lantern

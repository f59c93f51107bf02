#include "sandbox/prayer/Blessings.h"

#include <algorithm>
#include <numeric>

#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/BlessingGifts.h"
#include "sandbox/item/Goods.h"
#include "sandbox/prayer/MoonBay.pb.h"

namespace lantern::sandbox::blessings {
namespace {

/// Splits an amount into shares of random sizes, each at least 1. `amount` is at least the number of shares.
std::vector<Amount> splitRandomly(Random& random, Amount amount) {
    std::vector<Amount> weights(SharesOfAGift);
    for (Amount& weight : weights)
        weight = random.between(1, 10);
    const Amount sum = std::accumulate(weights.begin(), weights.end(), Amount{0});
    const Amount rest = amount - SharesOfAGift;
    std::vector<Amount> shares;
    for (const Amount weight : weights)
        shares.push_back(1 + rest * weight / sum);
    shares.back() += amount - std::accumulate(shares.begin(), shares.end(), Amount{0});
    return shares;
}

void tellEveryone(World& world) {
    for (const int playerID : world.playerIDs())
        Player(world, playerID).push(STC_NEW_BLESSING_GIFTS);
}

}  // namespace

void share(Player& sharer, int rewardID, Amount amount) {
    share(sharer, rewardID, amount, sharer.world().random());
}

void share(Player& sharer, int rewardID, Amount amount, Random& chance) {
    BlessingGifts& shared = sharer.world().shared<BlessingGifts>();
    shared.set_last_id(shared.last_id() + 1);
    tutorial::BlessingGiftsPB gift;
    gift.set_uniqueid(shared.last_id());
    gift.set_playerid(sharer.id());
    shared.mutable_gifts()->Add(std::move(gift));
    std::rotate(shared.mutable_gifts()->rbegin(), shared.mutable_gifts()->rbegin() + 1,
                shared.mutable_gifts()->rend());

    GiftStock& stock = *shared.add_stock();
    stock.set_unique_id(shared.last_id());
    for (const Amount value : splitRandomly(chance, std::max<Amount>(amount, SharesOfAGift))) {
        tutorial::SingleDataPB& left = *stock.add_left();
        left.set_key(rewardID);
        left.set_value(value);
    }
    tellEveryone(sharer.world());
}

tutorial::BlessingGiftsPB claim(Player& player, std::int64_t uniqueID) {
    BlessingGifts& shared = player.world().shared<BlessingGifts>();
    auto& gifts = *shared.mutable_gifts();
    const auto gift = std::ranges::find(gifts, uniqueID, &tutorial::BlessingGiftsPB::uniqueid);
    require(gift != gifts.end(), Err_Bad_Request);
    const auto& taken = gift->rewardlist();
    require(std::ranges::none_of(taken, [&](const auto& share) { return share.playerid() == player.id(); }),
            Err_Aready_Done);

    auto& stocks = *shared.mutable_stock();
    const auto stock = std::ranges::find(stocks, uniqueID, &GiftStock::unique_id);
    if (stock == stocks.end() || stock->left().empty()) {
        tutorial::BlessingGiftsPB drained = *gift;
        drained.set_err(ERR_BLESSING_GIFTS_REWARD_EMPTY);
        return drained;
    }
    const tutorial::SingleDataPB reward = stock->left(0);
    stock->mutable_left()->erase(stock->mutable_left()->begin());
    tutorial::BlessingSharePB& mine = *gift->add_rewardlist();
    mine.set_playerid(player.id());
    *mine.mutable_reward() = reward;
    goods::give(player, {{reward.key(), reward.value()}});
    return *gift;
}

std::vector<std::int64_t> undrained(World& world) {
    const BlessingGifts& shared = world.shared<BlessingGifts>();
    std::vector<std::int64_t> found;
    for (const tutorial::BlessingGiftsPB& gift : shared.gifts()) {
        const auto stock = std::ranges::find(shared.stock(), gift.uniqueid(), &GiftStock::unique_id);
        if (stock != shared.stock().end() && !stock->left().empty()) found.push_back(gift.uniqueid());
    }
    return found;
}

}  // namespace lantern::sandbox::blessings

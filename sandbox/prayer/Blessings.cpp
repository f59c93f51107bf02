/*
 * Keeps a world's gifts in two lists matched by id: the public gift with who took what, and the
 * stock of shares not yet taken. Sharing puts a new gift at the front, cuts its amount into random
 * shares, prunes both lists and tells everyone. Claiming moves the first share from the stock to
 * the public gift and gives it to the player. Pruning happens only when a gift is shared, so
 * claims and listings test the time themselves.
 */
#include "sandbox/prayer/Blessings.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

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
    // Each share gets its 1 first, and only the rest is split by weight. For an amount of 100 the
    // rest is 90; a weight of 5 out of a sum of 50 then makes 1 + 9 = 10.
    const Amount rest = amount - SharesOfAGift;
    std::vector<Amount> shares;
    for (const Amount weight : weights)
        shares.push_back(1 + rest * weight / sum);
    // The division rounds down, so the last share takes what is left over and the shares add up to
    // the amount. With 15 and ten equal weights each share comes to 1, and the last one grows to
    // 6.
    shares.back() += amount - std::accumulate(shares.begin(), shares.end(), Amount{0});
    return shares;
}

void tellEveryone(World& world) {
    for (const int playerID : world.playerIDs())
        Player(world, playerID).push(STC_NEW_BLESSING_GIFTS);
}

/// A gift saved without its time counts from when it is next pruned.
bool lasts(const GiftStock& stock, std::int64_t now) {
    // The end itself is excluded: a gift shared at 1000 lasts through 260199.
    return !stock.has_shared_at() || now < stock.shared_at() + GiftLifetime;
}

// The pointers lead into `shared`, so the map must not outlive a change to its stock list.
std::map<std::int64_t, const GiftStock*> stockByID(const BlessingGifts& shared) {
    std::map<std::int64_t, const GiftStock*> stocks;
    for (const GiftStock& stock : shared.stock())
        stocks.emplace(stock.unique_id(), &stock);
    return stocks;
}

/// Drops the gifts whose time is over, and the oldest of the rest past the most kept, with their stock. A
/// drained gift stays for its time, so that a late claim still hears who took its shares.
void prune(BlessingGifts& shared, std::int64_t now) {
    std::set<std::int64_t> lasting;
    for (GiftStock& stock : *shared.mutable_stock()) {
        if (!stock.has_shared_at()) stock.set_shared_at(now);
        if (lasts(stock, now)) lasting.insert(stock.unique_id());
    }
    std::set<std::int64_t> kept;
    auto& gifts = *shared.mutable_gifts();
    const auto gone = std::remove_if(gifts.begin(), gifts.end(), [&](const tutorial::BlessingGiftsPB& gift) {
        // The list runs from newest to oldest, so once `kept` is full whatever follows is older
        // and goes. A gift without stock is not in `lasting` and goes too.
        if (!lasting.contains(gift.uniqueid()) || kept.size() == static_cast<std::size_t>(MostGiftsKept))
            return true;
        kept.insert(gift.uniqueid());
        return false;
    });
    gifts.erase(gone, gifts.end());
    auto& stocks = *shared.mutable_stock();
    // Matching against `kept` leaves no stock behind whose gift was dropped.
    const auto spent = std::remove_if(stocks.begin(), stocks.end(), [&](const GiftStock& stock) {
        return !kept.contains(stock.unique_id());
    });
    stocks.erase(spent, stocks.end());
}

tutorial::BlessingGiftsPB goneGift(std::int64_t uniqueID) {
    tutorial::BlessingGiftsPB gone;
    gone.set_uniqueid(uniqueID);
    gone.set_err(ERR_BLESSING_GIFTS_REWARD_EMPTY);
    return gone;
}

}  // namespace

void share(Player& sharer, int rewardID, Amount amount) {
    share(sharer, rewardID, amount, sharer.world().random());
}

void share(Player& sharer, int rewardID, Amount amount, Random& chance) {
    BlessingGifts& shared = sharer.world().shared<BlessingGifts>();
    // Ids only grow, which lets `claim` tell a gift that is gone from one that never was.
    shared.set_last_id(shared.last_id() + 1);
    tutorial::BlessingGiftsPB gift;
    gift.set_uniqueid(shared.last_id());
    gift.set_playerid(sharer.id());
    shared.mutable_gifts()->Add(std::move(gift));
    // Moves the gift just added from the back to the front and keeps the order of the others: 3,
    // 2, 1, 4 becomes 4, 3, 2, 1.
    std::rotate(shared.mutable_gifts()->rbegin(), shared.mutable_gifts()->rbegin() + 1,
                shared.mutable_gifts()->rend());

    GiftStock& stock = *shared.add_stock();
    stock.set_unique_id(shared.last_id());
    stock.set_shared_at(sharer.now());
    // A smaller amount is raised to one per share, as the split requires: 3 becomes ten shares of
    // 1.
    for (const Amount value : splitRandomly(chance, std::max<Amount>(amount, SharesOfAGift))) {
        tutorial::SingleDataPB& left = *stock.add_left();
        left.set_key(rewardID);
        left.set_value(value);
    }
    // Only now, when the new gift has its stock and time; without them pruning would drop it.
    // `stock` must not be used after this, as the erasing can move the entries.
    prune(shared, sharer.now());
    tellEveryone(sharer.world());
}

tutorial::BlessingGiftsPB claim(Player& player, std::int64_t uniqueID) {
    BlessingGifts& shared = player.world().shared<BlessingGifts>();
    require(uniqueID > 0 && uniqueID <= shared.last_id(), Err_Bad_Request);
    auto& gifts = *shared.mutable_gifts();
    const auto gift = std::ranges::find(gifts, uniqueID, &tutorial::BlessingGiftsPB::uniqueid);
    auto& stocks = *shared.mutable_stock();
    const auto stock = std::ranges::find(stocks, uniqueID, &GiftStock::unique_id);
    if (gift == gifts.end() || stock == stocks.end() || !lasts(*stock, player.now()))
        return goneGift(uniqueID);
    const auto& taken = gift->rewardlist();
    // Tested before the stock, so a player who had a share gets this refusal even once the gift is
    // drained.
    require(std::ranges::none_of(taken, [&](const auto& share) { return share.playerid() == player.id(); }),
            Err_Aready_Done);

    if (stock->left().empty()) {
        tutorial::BlessingGiftsPB drained = *gift;
        drained.set_err(ERR_BLESSING_GIFTS_REWARD_EMPTY);
        return drained;
    }
    // A copy, because the entry is erased on the next line and the value is needed twice more.
    const tutorial::SingleDataPB reward = stock->left(0);
    stock->mutable_left()->erase(stock->mutable_left()->begin());
    tutorial::BlessingSharePB& mine = *gift->add_rewardlist();
    mine.set_playerid(player.id());
    *mine.mutable_reward() = reward;
    goods::give(player, {{reward.key(), reward.value()}});
    return *gift;
}

// The pointers lead into the shared state and hold only until a gift is added or pruned.
std::vector<const tutorial::BlessingGiftsPB*> listed(World& world) {
    const BlessingGifts& shared = world.readShared<BlessingGifts>();
    const std::map<std::int64_t, const GiftStock*> stocks = stockByID(shared);
    std::vector<const tutorial::BlessingGiftsPB*> found;
    for (const tutorial::BlessingGiftsPB& gift : shared.gifts()) {
        const auto stock = stocks.find(gift.uniqueid());
        if (stock != stocks.end() && lasts(*stock->second, world.now())) found.push_back(&gift);
    }
    return found;
}

std::vector<std::int64_t> undrained(World& world) {
    const std::map<std::int64_t, const GiftStock*> stocks = stockByID(world.readShared<BlessingGifts>());
    std::vector<std::int64_t> found;
    // `at` finds each id, because `listed` leaves out gifts without stock.
    for (const tutorial::BlessingGiftsPB* gift : listed(world))
        if (!stocks.at(gift->uniqueid())->left().empty()) found.push_back(gift->uniqueid());
    return found;
}

}  // namespace lantern::sandbox::blessings

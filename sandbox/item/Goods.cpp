/*
 * Moves everything a player can own, by object id. The category of an id decides where it lives:
 * with a registered keeper, or else as a plain stack in GoodsState. Giving, setting and taking all
 * become signed changes that pass through applyChanges, which updates the stacks first, then the
 * keepers, and last tells the watchers. Charging a cost builds on taking, with gold standing in
 * for what is short. Keepers have to be registered before goods of their categories move, or those
 * goods are treated as stacks.
 */
#include "sandbox/item/Goods.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "app/config/ItemLibClassify.h"
#include "app/config/general/GeneralLogic.h"
#include "app/config/item/ObjectLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "sandbox/item/GoodsState.pb.h"
#include "sandbox/player/Vip.h"

namespace lantern::sandbox::goods {
namespace {

struct Keepers {
    // Referred to by position, because adding a keeper can move the elements of the vector.
    // Several categories may share one keeper.
    std::vector<Keeper> all;
    /// Category → position in `all`.
    std::map<int, std::size_t> byCate;
    // Called after each applied set of changes, in the order of registration.
    std::vector<Watcher> watchers;
};

// Nothing means that the object is an ordinary stack.
std::optional<std::size_t> keeperOf(Player& player, int objectID) {
    const Keepers& keepers = player.world().service<Keepers>();
    const auto found = keepers.byCate.find(ItemLibClassify::GetCateIDOID(objectID));
    return found == keepers.byCate.end() ? std::nullopt : std::optional(found->second);
}

// The reference holds only until another keeper is registered.
const Keeper& keeperAt(Player& player, std::size_t position) {
    return player.world().service<Keepers>().all[position];
}

void addEntry(tutorial::StoreHouseMsg& message, int objectID, Amount count) {
    tutorial::StoreItemPB& entry = *message.add_item();
    entry.mutable_objectid()->set_objectid(objectID);
    entry.mutable_objectid()->set_privateid(0);
    entry.set_count(count);
}

// The notice carries the differences, not the new totals: going from 10 to 7 sends -3.
void changeStacks(Player& player, const Amounts& changes) {
    if (changes.empty()) return;
    auto& stacks = *player.state<GoodsState>().mutable_stacks();
    tutorial::StoreHouseMsg notice;
    notice.set_err(Err_None);
    for (const auto& [objectID, amount] : changes) {
        stacks[objectID] = checkedSum(stacks[objectID], amount);
        // An empty stack is removed, so an object that is used up looks the same as one never
        // owned.
        if (stacks[objectID] == 0) stacks.erase(objectID);
        addEntry(notice, objectID, amount);
    }
    // One gain is enough to choose the adding command, even when the same changes also contain
    // losses.
    const bool hasGain = std::ranges::any_of(changes, [](const auto& change) { return change.second > 0; });
    player.push(hasGain ? STC_USE_OR_ADD_OBJECT_BACK : STC_USE_UPDATE_OBJECT_BACK, notice);
}

void applyChanges(Player& player, Amounts changes) {
    // Unchanged amounts would otherwise reach keepers and notices. They do occur: charging a cost
    // that needs no gold takes 0 gold.
    std::erase_if(changes, [](const auto& change) { return change.second == 0; });
    Amounts stacked;
    std::map<std::size_t, Amounts> kept;
    const Amounts applied = vip::withLevelUps(player, std::move(changes));
    for (const auto& change : applied) {
        // The sum is thrown away and only the check matters. It runs for every change before the
        // first stack or keeper is touched.
        checkedSum(count(player, change.first), change.second);
        const std::optional<std::size_t> keeper = keeperOf(player, change.first);
        (keeper ? kept[*keeper] : stacked).insert(change);
    }
    changeStacks(player, stacked);
    // Each keeper is called once with its whole share, not once per object.
    for (const auto& [position, share] : kept) {
        const Keeper& keeper = keeperAt(player, position);
        require(keeper.add != nullptr, Err_Bad_Request);
        keeper.add(player, share);
    }
    for (const Watcher& watcher : player.world().service<Keepers>().watchers)
        watcher(player, applied);
}

// A key that names a lot is replaced by what is drawn from it, and a drawn entry may be a lot
// again. A lot must therefore not lead back to itself.
void collect(Player& player, const Yield& yield, Amounts& into) {
    const PrivateObjectRow* lot = player.lookup<ObjectLT>().findLot(yield.key);
    if (!lot) {
        into[yield.key] = checkedSum(into[yield.key], yield.value);
        return;
    }
    // The value of a lot is its number of draws: 3 means three separate draws, which may turn out
    // differently.
    for (Amount draw = 0; draw < yield.value; ++draw)
        collect(player, drawFrom(player, lot->Result), into);
}

void announce(Player& player, const Command<tutorial::StoreHouseMsg>& command,
              const tutorial::StoreItemPB& record) {
    if (!player.isHere()) return;
    tutorial::StoreHouseMsg notice;
    notice.set_cate(ItemLibClassify::GetLibraryOID(record.objectid().objectid()));
    notice.set_err(Err_None);
    *notice.add_item() = record;
    player.push(command, notice);
}

}  // namespace

void setKeeper(World& world, std::initializer_list<int> cateIDs, Keeper keeper) {
    Keepers& keepers = world.service<Keepers>();
    for (const int cateID : cateIDs)
        keepers.byCate[cateID] = keepers.all.size();
    keepers.all.push_back(std::move(keeper));
}

void watch(World& world, Watcher watcher) {
    world.service<Keepers>().watchers.push_back(std::move(watcher));
}

Amount count(Player& player, int objectID) {
    if (const std::optional<std::size_t> position = keeperOf(player, objectID)) {
        const Keeper& keeper = keeperAt(player, *position);
        // A keeper that cannot count reports 0, so its goods never cover a cost.
        return keeper.count ? keeper.count(player, objectID) : 0;
    }
    const auto& stacks = player.read<GoodsState>().stacks();
    const auto found = stacks.find(objectID);
    return found == stacks.end() ? 0 : found->second;
}

bool has(Player& player, const Amounts& cost) {
    return std::ranges::all_of(cost,
                               [&](const auto& line) { return count(player, line.first) >= line.second; });
}

void give(Player& player, const Amounts& gains) {
    // Looks at every amount before any is applied, so that one negative line stops the whole gift.
    for (const auto& [objectID, amount] : gains)
        require(amount >= 0, Err_Bad_Request);
    applyChanges(player, gains);
}

// Works through the difference: from 30 to 50 is a gain of 20, from 30 to 10 a loss of 20, and
// keeping 30 does nothing.
void set(Player& player, int objectID, Amount amount) {
    applyChanges(player, {{objectID, amount - count(player, objectID)}});
}

// Walks along the rates until the random mark is used up. With rates 0.5, 0.3 and 0.2, a mark of
// 0.6 falls to 0.1, then below 0 at the second entry. The last entry also takes whatever the rates
// leave short of 1, and the lot must not be empty.
const Yield& drawFrom(Player& player, const Yields& lot) {
    double mark = player.world().random().fraction();
    for (const Yield& entry : lot) {
        mark -= entry.rate;
        if (mark < 0) return entry;
    }
    return lot.back();
}

Amounts roll(Player& player, const Yields& yields, int times) {
    Amounts gains;
    for (int turn = 0; turn < times; ++turn)
        for (const Yield& yield : yields)
            if (yield.rate >= 1 || player.world().random().fraction() < yield.rate)
                collect(player, yield, gains);
    return gains;
}

void take(Player& player, const Amounts& cost, int codeIfShort) {
    require(has(player, cost), codeIfShort);
    Amounts losses;
    for (const auto& [objectID, amount] : cost) {
        // A negative amount would pass the test of what the player has and turn into a gain once
        // its sign is flipped.
        require(amount >= 0, Err_Bad_Request);
        losses[objectID] = -amount;
    }
    applyChanges(player, std::move(losses));
}

Amounts charge(Player& player, const Amounts& cost, ProductionMode mode, Amount seconds) {
    using enum ProductionMode;
    require(mode == PM_Resources || mode == PM_Instant || mode == PM_Replace, Err_Bad_Request);
    Amounts paid;
    Amounts missing;
    for (const auto& [objectID, needed] : cost) {
        // Splits each line into what the player can pay and what is short: with 60 of 100, 60 is
        // paid and 40 is missing.
        paid[objectID] = std::min(needed, count(player, objectID));
        if (paid[objectID] < needed) missing[objectID] = needed - paid[objectID];
    }

    const GeneralLogic& prices = player.lookup<GeneralLogic>();
    const GoldPrice standIn = prices.ExchangeCoin(missing);
    // Paying in resources allows no gap. The other modes accept one only if everything missing has
    // a price in gold.
    require(missing.empty() || (mode != PM_Resources && standIn.allPriced), Err_Resource);
    // Only the instant mode also buys off the waiting time; replacing pays for the missing goods
    // alone.
    const Amount goldForWait = mode == PM_Instant ? prices.GetMinGlod(static_cast<double>(seconds)) : 0;
    take(player, paid, Err_Resource);
    // Taken after the goods, so if the cost itself includes gold, this must be covered by what is
    // left. The returned amounts do not include this gold.
    take(player, {{objectCateID::GOLD, standIn.gold + goldForWait}}, Err_Gold);
    return paid;
}

void announceAdded(Player& player, const tutorial::StoreItemPB& record) {
    announce(player, STC_USE_OR_ADD_OBJECT_BACK, record);
}

void announceUpdated(Player& player, const tutorial::StoreItemPB& record) {
    announce(player, STC_USE_UPDATE_OBJECT_BACK, record);
}

tutorial::StoreHouseMsg storeHouse(Player& player, int index) {
    tutorial::StoreHouseMsg house;
    house.set_cate(index);
    house.set_err(Err_None);

    const auto& stacks = player.read<GoodsState>().stacks();
    for (const auto& [objectID, amount] : Amounts(stacks.begin(), stacks.end()))
        if (ItemLibClassify::GetLibraryOID(objectID) == index) addEntry(house, objectID, amount);

    // A set, so that a keeper with several categories in the same library lists its goods once.
    std::set<std::size_t> listers;
    for (const auto& [cateID, position] : player.world().service<Keepers>().byCate)
        if (ItemLibClassify::GetLibraryCID(cateID) == index) listers.insert(position);
    for (const std::size_t position : listers)
        if (const Keeper& keeper = keeperAt(player, position); keeper.list) keeper.list(player, house);
    return house;
}

}  // namespace lantern::sandbox::goods

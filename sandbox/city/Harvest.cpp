#include "sandbox/city/Harvest.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/macros.h"
#include "protocol/globalcmd/City.h"
#include "sandbox/Deeds.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/city/Buildings.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"

namespace lantern::sandbox::harvest {
namespace {

/// Where the amount of one resource is saved.
struct Store {
    int resourceID;
    double (HarvestState::*get)() const;
    void (HarvestState::*set)(double);
};

constexpr std::array stores{
    Store{objectCateID::SILVER, &HarvestState::silver, &HarvestState::set_silver},
    Store{objectCateID::FOOD, &HarvestState::food, &HarvestState::set_food},
    Store{objectCateID::WOOD, &HarvestState::wood, &HarvestState::set_wood},
    Store{objectCateID::STONE, &HarvestState::stone, &HarvestState::set_stone},
    Store{objectCateID::ORE, &HarvestState::ore, &HarvestState::set_ore},
};

/// Adding up an hour of seconds leaves a hair too much or too little; it must not cost or win a whole unit.
constexpr double Rounding = 1e-4;

/// A longer step means that the machine has slept. The client takes such a gap at one rate, whatever ended
/// within it.
constexpr Amount LongestEstimatedStep = 60;

double amountOf(Player& player, int resourceID) {
    const auto* store = std::ranges::find(stores, resourceID, &Store::resourceID);
    return store == stores.end() ? 0 : (player.read<HarvestState>().*store->get)();
}

/// Growth stops at the capacity and takes nothing of what is already above it; a loss stops at 0.
double grown(double amount, double perHour, Amount seconds, Amount capacity) {
    const double changed = amount + perHour * static_cast<double>(seconds) / macros::ONE_HOUR_SEC;
    return std::clamp(changed, 0.0, std::max(amount, static_cast<double>(capacity)));
}

/// The property that raises a resource's yield.
int additionID(int resourceID) {
    return BuildToAddition(ResourceToBuild(resourceID)).value();
}

/// What the city's additions give a resource's yield: `addition` raises it, 0.25 for +25 %, and
/// `upkeepReduction` lowers what the troops eat of the food.
struct Raised {
    double addition = 0;
    double upkeepReduction = 0;
};

double perHourOf(Player& player, const CityFigures& figures, Raised raised, int resourceID) {
    const auto& upkeep = city::hooks(player.world()).upkeep;
    auto perHour = static_cast<double>(figures.hourlyOutput(ResourceToBuild(resourceID), raised.addition));
    if (resourceID == objectCateID::FOOD && upkeep) perHour -= upkeep(player, raised.upkeepReduction);
    return perHour;
}

/// What raises each store's yield, in their order, then what lowers the upkeep, all asked at once.
/// `aediles` are the heroes who raise the city's yield.
std::vector<double> additionsOf(Player& player, const std::vector<IdPair>& aediles) {
    std::array<int, stores.size() + 1> propertyIDs{};
    std::ranges::transform(stores, propertyIDs.begin(),
                           [](const Store& store) { return additionID(store.resourceID); });
    propertyIDs.back() = PropertyAdditionID::ReduceUpKeep;
    return additions::sums(player, propertyIDs, aediles);
}

/// True when a store has just filled up. What the fields brought in counts as gained, in whole units: the
/// fractions add up across steps, as the amounts are kept whole.
bool workFields(Player& player, Amount seconds) {
    const CityFigures figures = city::figures(player);
    const std::vector<double> added = additionsOf(player, city::heroesAt(player, City_Position::Aediles));
    auto& state = player.state<HarvestState>();

    bool hasFilled = false;
    Amounts gained;
    for (std::size_t index = 0; index < stores.size(); ++index) {
        const Store& store = stores[index];
        const int buildID = ResourceToBuild(store.resourceID);
        const double perHour = perHourOf(player, figures, {added[index], added.back()}, store.resourceID);

        const Amount capacity = figures.capacity(buildID);
        const double before = (state.*store.get)();
        const double after = grown(before, perHour, seconds, capacity);
        (state.*store.set)(after);
        if (after > before && after == static_cast<double>(capacity)) hasFilled = true;
        gained[store.resourceID] = floorToAmount(after + Rounding) - floorToAmount(before + Rounding);
    }
    tellDeeds(player, TaskClass::COLLECT_GOOD, gained);
    return hasFilled;
}

void pushAmounts(Player& player, tutorial::CityDataListPB push = {}) {
    auto& data = *push.add_citydatalist();
    *data.mutable_cityid() = toMessage(city::id(player));
    *data.mutable_cityresource() = amounts(player);
    player.push(STC_UPDATE_CITY_RESOURCE_DATA, push);
}

void workGoldMine(Player& player, Amount seconds) {
    const Building* mine = buildings::findOfType(player, Build_Cate::Build_Gold);
    if (!mine) return;
    const auto& buildLT = player.lookup<BuildLT>();
    const double perHour = buildLT.hourlyOutput(mine->build_id(), mine->lv());
    const Amount capacity = buildLT.GetCapacity(mine->build_id(), mine->lv());

    const Amount before = mineGold(player);
    auto& state = player.state<HarvestState>();
    state.set_mine_gold(grown(state.mine_gold(), perHour, seconds, capacity));
    // The client keeps no estimate of this one.
    if (mineGold(player) != before) buildings::push(player, *mine, tutorial::BuildingDataPB::CHANGE);
}

void workShrine(Player& player, Amount seconds) {
    constexpr int shrine = Build_Cate::Build_HeroExpAltar;
    const int lv = city::buildingLevel(player, shrine);
    if (lv == 0) return;
    const auto& buildLT = player.lookup<BuildLT>();
    const Amount period = buildLT.GetProductTime(shrine, lv);

    auto& state = player.state<HarvestState>();
    const Amount worked = state.shrine_seconds() + seconds;
    state.set_shrine_seconds(floorMod(worked, period));
    if (worked < period) return;

    Amounts gifts = buildLT.GetProductReward(shrine, lv);
    for (auto& [objectID, amount] : gifts)
        amount *= floorDiv(worked, period);
    goods::give(player, gifts);
}

}  // namespace

void settle(Player& player, std::int64_t moment) {
    auto& state = player.state<HarvestState>();
    const Amount seconds = moment - state.settled_at();
    if (seconds <= 0) return;
    state.set_settled_at(moment);
    // The client's estimate runs past the capacity by its last step, and would offer what is not there.
    const bool hasFilled = workFields(player, seconds);
    if (hasFilled || seconds > LongestEstimatedStep) pushAmounts(player);
    workGoldMine(player, seconds);
    workShrine(player, seconds);
}

double foodPerHour(Player& player) {
    constexpr int food = objectCateID::FOOD;
    const std::array propertyIDs{additionID(food), PropertyAdditionID::ReduceUpKeep};
    const std::vector<double> added =
        additions::sums(player, propertyIDs, city::heroesAt(player, City_Position::Aediles));
    return perHourOf(player, city::figures(player), {added[0], added[1]}, food);
}

Amount count(Player& player, int resourceID) {
    return ceilToAmount(amountOf(player, resourceID) - Rounding);
}

void add(Player& player, const Amounts& changes) {
    auto& state = player.state<HarvestState>();
    tutorial::CityDataListPB push;
    for (const Store& store : stores) {
        const auto change = changes.find(store.resourceID);
        if (change == changes.end()) continue;
        (state.*store.set)(std::max(0.0, (state.*store.get)() + static_cast<double>(change->second)));
        if (change->second <= 0) continue;
        auto& gain = *push.add_addresourcelist();
        gain.set_key(change->first);
        gain.set_value(change->second);
    }
    pushAmounts(player, std::move(push));
}

tutorial::ResourceListPB amounts(Player& player) {
    tutorial::ResourceListPB list;
    for (const Store& store : stores) {
        auto& entry = *list.add_resourcelist();
        entry.set_key(store.resourceID);
        entry.set_value(floorToAmount(amountOf(player, store.resourceID) + Rounding));
    }
    return list;
}

Amount mineGold(Player& player) {
    return floorToAmount(player.read<HarvestState>().mine_gold() + Rounding);
}

void collectGold(Player& player, IdPair mine) {
    require(mine.ObjectID == Build_Cate::Build_Gold, Err_Bad_Request);
    const Building& building = buildings::get(player, mine);
    const Amount gold = mineGold(player);
    require(gold > 0, Err_Not_Finished);

    auto& state = player.state<HarvestState>();
    state.set_mine_gold(std::max(0.0, state.mine_gold() - static_cast<double>(gold)));
    goods::give(player, {{objectCateID::GOLD, gold}});
    tellDeed(player, {.kind = TaskClass::COLLECT_GOOD, .subject = objectCateID::GOLD, .amount = gold});
    buildings::push(player, building, tutorial::BuildingDataPB::CHANGE);
}

}  // namespace lantern::sandbox::harvest

/*
 * Answers the player's requests about armies: listing them, sending them to fight, reinforce, join
 * a rally or trade, hurrying a leg, and calling one back. The sending handlers check the request,
 * raise an army, note whom it is for where that matters, and set it out with armies::march, which
 * also saves it. Hurrying and recalling start from ownArmy and store their changes through the
 * same armies functions. addArmyFamily ties the handlers to their commands, and the timeline's
 * army events to marches::onDue.
 */
#include <cmath>

#include "app/config/buildingdata/BuildLT.h"
#include "app/config/resource/MarketTerms.h"
#include "app/config/world/BattleTerms.h"
#include "app/config/world/MarchTerms.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/SpecialItem.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Army.h"
#include "sandbox/Sandbox.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/march/Marches.h"
#include "sandbox/shop/Shops.h"
#include "sandbox/world/Atlas.h"

namespace lantern::sandbox {
namespace {

using enum BattleQueue_Cate;
using enum MapBlockCate;

// SpeedUpRate is the share of the remaining time that one item removes: 0.5 halves it.
struct SpeedUpRow {
    int itemID = 0;
    double SpeedUpRate = 0;

    LANTERN_COLUMNS(itemID, SpeedUpRate)
};

tutorial::ArmyInfoListPB listArmies(Player& player, const NoBody&) {
    tutorial::ArmyInfoListPB reply;
    for (const armies::Entry& army : armies::of(player.world(), player.id()))
        *reply.add_armylist() = army.record.info();
    return reply;
}

/// The soldiers that reinforce a city, arrived or on their way.
Amount guestsOf(World& world, int hostID) {
    Amount guests = 0;
    // An army's place is its destination while it marches, so those on the way are found too. An
    // attacker bound for the city has the same place, hence the test of errand and target_player.
    for (const armies::Entry& army : world.ledger<Army>().at(placeOf(armies::homeOf(world, hostID))))
        if (army.record.errand() == ERRAND_REINFORCE && army.record.target_player() == hostID)
            guests += armies::soldiers(army.record);
    return guests;
}

/// An attack, a hunt, a gathering or a camp: whatever stands on the tile when the army gets there.
void sendToFight(Player& player, armies::Entry& army, WorldPoint target) {
    World& world = player.world();
    const WorldPoint home = armies::homeOf(world, player.id());
    require(target != home, Err_March_Target);
    // Measured on the raised army, since its hero can change the speed.
    require(
        armies::legSeconds(player, army.record, home, target, BattleQueue_Battle) <= WholeDefine::MaxMoveTime,
        Err_March_Target);
    const Atlas atlas(world);
    // Nothing stands on water or rock, and no army goes there, as no city moves there.
    require(atlas.isLand(target), Err_March_Target);
    const tutorial::BlockDataPB there = atlas.contentOf(target);
    const MapBlockCate cate{there.cate()};
    require(cate != Block_ProtectBlock && cate != Block_Throne && cate != Block_ThroneBarracks,
            Err_March_Target);
    // Another player's city, camp or gathering: the attacker's own shield falls.
    const int holder = there.playerid() != player.id() ? there.playerid() : 0;
    // holder is 0 for the player's own tile or one without a player, and the checks on allies and
    // shields are then skipped.
    const bool isCity = cate == Block_City;
    if (holder > 0) {
        require(!marches::areAllies(world, player.id(), holder), Err_March_Target);
        Player defender(world, holder);
        // The shield counts for the city tile alone; the holder's camp or gathering can be
        // attacked in spite of it.
        require(!isCity || !marches::isShielded(defender), Err_Target_Protected);
        buffs::end(player, PropertyAdditionID::WarFreeBuff);
    }
    armies::march(world, army, home, target, BattleQueue_Battle);
    // Comes after march, when the army has its leg and its time of arrival.
    if (holder > 0 && isCity) marches::warn(world, army, holder, MessageType::MAIL_EARLYWARN);
}

void sendToReinforce(Player& player, armies::Entry& army, const tutorial::ArmyPB& request,
                     WorldPoint target) {
    World& world = player.world();
    const int hostID = request.playerid();
    require(hostID != player.id() && marches::areAllies(world, player.id(), hostID), Err_Alliance_Not_Member);
    // The tile the client named must be the host's home now, not one the city has left.
    require(armies::homeOf(world, hostID) == target, Err_March_Target);
    Player host(world, hostID);
    // The new army is not in the ledger yet, so it is not among the guests. An embassy for 5000
    // with 3200 guests has room for 1800: an army of 1800 passes and one of 1801 does not.
    const Amount room = city::marchSize(host, Build_Cate::Build_Embassy) - guestsOf(world, hostID);
    require(armies::soldiers(army.record) <= room, Err_March_Size);
    // Set before march saves the record; guestsOf and describe know a guest by it.
    army.record.set_target_player(hostID);
    armies::march(world, army, armies::homeOf(world, player.id()), target, BattleQueue_Help);
    marches::warn(world, army, hostID, MessageType::MAIL_ALLIANCE_HELP);
}

// The tile in the request plays no part: the army goes to the one the rally was declared from.
void sendToRally(Player& player, armies::Entry& army, const tutorial::ArmyPB& request) {
    World& world = player.world();
    auto rally = world.ledger<Rally>().find(request.declareid());
    require(rally && !rally->record.departed(), Err_Bad_Request);
    const int declarer = rally->record.declarer();
    require(declarer != player.id() && marches::areAllies(world, player.id(), declarer),
            Err_Alliance_Not_Member);
    // A rally without a slot count of its own gets the base number. With 3 slots, a joiner who
    // finds 2 armies joined passes, and the next is refused.
    const int slots = rally->record.has_slots() ? rally->record.slots() : WholeDefine::BaseHelpSlot;
    require(rally->record.joined_size() < slots, Err_March_Full);
    Player leader(world, declarer);
    // The leader's capacity decides, not the joiner's, and it must hold the rally's soldiers and
    // this army's together.
    require(rallies::soldiers(world, rally->record) + armies::soldiers(army.record) <=
                marches::rallyCapacity(leader),
            Err_March_Size);
    // march copies declare_id into the leg, so it has to be set first.
    army.record.set_declare_id(request.declareid());
    army.record.set_target_player(declarer);
    // Listed at departure, not at arrival, so an army on the road already holds its slot.
    rally->record.add_joined(army.id);
    world.ledger<Rally>().put(*rally);
    armies::march(world, army, armies::homeOf(world, player.id()), worldPoint(rally->record.from()),
                  BattleQueue_AllianceHelp);
}

tutorial::ArmyPB sendArmy(Player& player, const tutorial::ArmyPB& request) {
    const WorldPoint target = Atlas::tileOf(request.targetpos());
    const std::optional<IdPair> hero = marches::heroNamed(request.heroid());
    const Amounts troops = marches::checkedTroops(player, request.troop(), hero);
    const BattleQueue_Cate cate{request.cate()};
    // A cate that is neither kind of help falls to ERRAND_BATTLE, and the check below then lets it
    // through only if it is BattleQueue_Battle.
    const Errand errand = cate == BattleQueue_Help           ? ERRAND_REINFORCE
                          : cate == BattleQueue_AllianceHelp ? ERRAND_RALLY_JOIN
                                                             : ERRAND_BATTLE;
    require(cate == BattleQueue_Battle || cate == BattleQueue_Help || cate == BattleQueue_AllianceHelp,
            Err_Bad_Request);
    // Raised before the errand's own checks, because travel time, room and capacity are measured
    // on the army itself.
    armies::Entry army = armies::raise(player, errand, hero, troops);
    if (errand == ERRAND_REINFORCE)
        sendToReinforce(player, army, request, target);
    else if (errand == ERRAND_RALLY_JOIN)
        sendToRally(player, army, request);
    else
        sendToFight(player, army, target);
    tutorial::ArmyPB reply = request;
    reply.set_err(Err_None);
    return reply;
}

tutorial::ArmyPB sendGoods(Player& player, const tutorial::ArmyPB& request) {
    World& world = player.world();
    const WorldPoint target = Atlas::tileOf(request.targetpos());
    const int partnerID = request.playerid();
    require(partnerID != player.id() && marches::areAllies(world, player.id(), partnerID),
            Err_Alliance_Not_Member);
    require(armies::homeOf(world, partnerID) == target, Err_March_Target);
    const std::optional<MarketTerms> market =
        MarketTerms::of(player.lookup<BuildLT>(), city::buildingLevel(player, Build_Cate::Build_Market));
    require(market.has_value(), Err_COND_NOT_ENOUGH);
    // The send screen names all five resources, those it sends none of with 0.
    Amounts cargo = toAmounts(request.resource());
    // A negative amount would lower the total and hide an excess: 900 and -400 sum to 500.
    require(std::ranges::all_of(cargo, [](const auto& entry) { return entry.second >= 0; }), Err_Bad_Request);
    std::erase_if(cargo, [](const auto& entry) { return entry.second == 0; });
    Amount total = 0;
    for (const auto& [resource, amount] : cargo)
        total += amount;
    // The limit applies to what is sent, before the tax. A cargo of zeros is refused here, as its
    // total is 0.
    require(total > 0 && total <= market->sendLimit(), Err_Bad_Request);
    goods::take(player, cargo, Err_Not_Enough);
    // No hero and no troops: this army consists of its load, and its speed comes without a hero's
    // part.
    armies::Entry army = armies::raise(player, ERRAND_TRADE, std::nullopt, {});
    // The tax stays with the market; the march carries what arrives.
    *army.record.mutable_info()->mutable_resourcedata() = toPairs(market->delivered(cargo));
    army.record.set_target_player(partnerID);
    armies::march(world, army, armies::homeOf(world, player.id()), target, BattleQueue_Business);
    tutorial::ArmyPB reply = request;
    reply.set_err(Err_None);
    return reply;
}

// The caller's changes count once the entry is saved again. An unknown id and another player's
// army give the same error.
armies::Entry ownArmy(Player& player, int armyID) {
    auto army = player.world().ledger<Army>().find(armyID);
    require(army && army->owner == player.id(), Err_Bad_Request);
    return std::move(*army);
}

/// By the item, or by buying it first.
double speedUpRate(Player& player, const tutorial::SpeedUpBattleQueuePB& request) {
    const auto& rows = player.world().tables().rows<SpeedUpRow>("L_SpeedUpBattleQueue");
    // Looked up before anything is paid, so an item without a row is refused at no cost.
    const auto row = std::ranges::find(rows, request.itemid(), &SpeedUpRow::itemID);
    require(row != rows.end(), Err_Bad_Request);
    if (request.buy()) {
        const shops::Sale sale = shops::sell(player, request.shopid(), 1);
        // What is bought must contain the item named. One of it is used up at once and the rest
        // goes to the player: of 5 bought, 4 are given.
        require(valueOf(sale.contents, request.itemid()) > 0, Err_Bad_Request);
        goods::give(player, minus(sale.contents, {{request.itemid(), 1}}));
    } else {
        goods::take(player, {{request.itemid(), 1}}, Err_Not_Enough);
    }
    return row->SpeedUpRate;
}

tutorial::SpeedUpBattleQueuePB speedUp(Player& player, const tutorial::SpeedUpBattleQueuePB& request) {
    World& world = player.world();
    armies::Entry army = ownArmy(player, request.armyid());
    // The queue id ties the request to the current leg, so one meant for an earlier leg is refused
    // before an item is spent.
    require(army.record.phase() == PHASE_MARCHING && army.record.march().queueid() == request.queueid(),
            Err_Bad_Request);
    const double rate = speedUpRate(player, request);
    const std::int64_t left = std::max<std::int64_t>(0, army.record.ends() - world.now());
    // Only the time left shrinks, rounded up: 101 seconds at a rate of 0.5 become 51.
    const auto shorter = static_cast<std::int64_t>(std::ceil(static_cast<double>(left) * (1 - rate)));
    // The beginning stays, so the army also jumps ahead on the map. A leg from 0 to 200, halved at
    // 100, now ends at 150, and whereNow moves from 1/2 to 2/3 of the way.
    army.record.set_ends(world.now() + shorter);
    // save does not schedule, so the new end needs an event of its own.
    armies::schedule(world, army, army.record.ends());
    armies::save(world, army,
                 {worldPoint(army.record.march().out()), worldPoint(army.record.march().target())});

    tutorial::SpeedUpBattleQueuePB reply = request;
    reply.set_err(Err_None);
    *reply.mutable_armydata() = armies::marchRecord(world, army.record);
    return reply;
}

/// From the road by the town portal; from a tile, an embassy or a rally's gathering for nothing.
tutorial::BackCityArmyPB recall(Player& player, const tutorial::BackCityArmyPB& request) {
    World& world = player.world();
    armies::Entry army = ownArmy(player, request.armyid());
    tutorial::BackCityArmyPB reply = request;
    reply.set_err(Err_None);
    reply.set_queueid(0);
    switch (army.record.phase()) {
        case PHASE_MARCHING: {
            const BattleQueue_Cate cate{army.record.march().cate()};
            // Checked before the portal is taken, so a refusal costs nothing. An army already
            // bound for home has no need to turn.
            require(cate != BattleQueue_BackCity && cate != BattleQueue_AllianceBattle, Err_Bad_Request);
            goods::take(player, {{SpecialItem::TOWN_PORTIAL, 1}}, Err_Not_Enough);
            // Read, like the position below, before turnHome: march gives the army a new queue id,
            // new ends and new times.
            reply.set_queueid(army.record.march().queueid());
            const WorldPoint here = armies::whereNow(world, army.record);
            if (army.record.errand() == ERRAND_RALLY_JOIN) rallies::leave(world, army);
            armies::turnHome(world, army, here);
            break;
        }
        case PHASE_GATHERING:
        case PHASE_STATIONED: armies::leaveTile(world, army); break;
        // The place is still the host's home, set when the leg there began.
        case PHASE_REINFORCING: armies::turnHome(world, army, pointOf(army.place)); break;
        case PHASE_WAITING: {
            // Of the waiting armies, just those that joined a rally can be called back; others are
            // refused.
            require(army.record.errand() == ERRAND_RALLY_JOIN, Err_Bad_Request);
            rallies::leave(world, army);
            armies::turnHome(world, army, pointOf(army.place));
            break;
        }
        default: require(false, Err_Bad_Request);
    }
    return reply;
}

/// The city's record lists its armies away, and the embassy its guests.
void describe(Player& player, tutorial::CityDataPB& city) {
    World& world = player.world();
    for (const armies::Entry& army : armies::of(world, player.id()))
        *city.add_armylist() = army.record.info();
    for (const armies::Entry& guest : world.ledger<Army>().at(placeOf(armies::homeOf(world, player.id())))) {
        // The same test as in guestsOf, so the embassy lists the armies that fill its room, those
        // on the road included.
        if (guest.record.errand() != ERRAND_REINFORCE || guest.record.target_player() != player.id())
            continue;
        tutorial::EmbassyDetailPB& detail = *city.mutable_embassydata()->add_embassydetaillist();
        detail.set_playerid(static_cast<int>(guest.owner));
        detail.set_isarrived(guest.record.phase() == PHASE_REINFORCING);
        *detail.mutable_trooplist() = toPairs(armies::fitTroops(guest.record));
    }
}

}  // namespace

void addArmyFamily(Sandbox& sandbox) {
    World& world = sandbox.world();
    // The callback holds a reference to sandbox, which must therefore live as long as the world
    // may call it.
    world.service<marches::CatchUp>().bringUp = [&sandbox](Player player) { sandbox.bringUpToDate(player); };
    // One function hangs on both hooks. It adds to the lists without clearing them, so a record
    // passed through it twice would name each army twice.
    city::hooks(world).describe.push_back(describe);
    city::hooks(world).describeArmies.push_back(describe);

    sandbox.on(CTS_REQUEST_ARMYLIST, STC_REQUEST_ARMYLIST_BACK, listArmies);
    sandbox.on(CTS_REQUEST_ARMY_EXPEDITION, STC_REQUEST_ARMY_EXPEDITION_BACK, sendArmy);
    sandbox.on(CTS_REQUSET_ARMY_BUSINESS, STC_REQUSET_ARMY_BUSINESS_BACK, sendGoods);
    sandbox.on(CTS_SPEED_UP_BATTLEQUEUE, STC_SPEED_UP_BATTLEQUEUE_BACK, speedUp);
    sandbox.on(CTS_BACK_BATTLEQUEUE, STC_BACK_BATTLEQUEUE_BACK, recall);
    // Receives the events that armies::schedule puts in the timeline, such as the end of a leg.
    sandbox.onEvent<ArmyDue>(marches::onDue);
}

}  // namespace lantern::sandbox

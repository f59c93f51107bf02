/*
 * Writes what a scout finds when it reaches its target. The tile is read at arrival, the report
 * goes to the scout's owner in every case, and invdata marks the reports that hold details. If the
 * tile belongs to somebody else, that player gets a notice and the scout's owner goes on their
 * enemy list. The scout's army itself is not changed here.
 */
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "protocol/proto/StoreHouse.pb.h"
#include "sandbox/buff/Additions.h"
#include "sandbox/city/City.h"
#include "sandbox/hero/HeroRoster.pb.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/item/Goods.h"
#include "sandbox/march/Marches.h"
#include "sandbox/march/Reports.h"
#include "sandbox/troop/Troops.h"
#include "sandbox/world/Atlas.h"

namespace lantern::sandbox::scouting {
namespace {

using enum MapBlockCate;

// The stores appear in the report in this order.
constexpr std::array Resources{objectCateID::FOOD, objectCateID::WOOD,   objectCateID::STONE,
                               objectCateID::ORE,  objectCateID::SILVER, objectCateID::GOLD};

// The report holds one entry for each army, so a player with two guest armies in a city is listed
// twice.
void addArmy(tutorial::InvestigatePB& report, int playerID, const Amounts& troops) {
    tutorial::ScoutedArmyPB& army = *report.add_armydata();
    army.set_playerid(playerID);
    *army.mutable_troop() = toPairs(troops);
}

/// What the scouts saw of a city: its troops and traps, its guests, its stores and its heroes.
void lookAtCity(World& world, tutorial::InvestigatePB& report, Player& target) {
    // The owner's own troops come first, and the guests follow them.
    addArmy(report, target.id(), troops::idle(target));
    // The ledger gives the armies tied to this tile, which may include some on other errands or
    // still marching. Only those that reinforce this very player count as guests.
    for (const armies::Entry& guest : world.ledger<Army>().at(placeOf(worldPoint(city::point(target)))))
        if (guest.record.phase() == PHASE_REINFORCING && guest.record.target_player() == target.id())
            addArmy(report, static_cast<int>(guest.owner), armies::fitTroops(guest.record));
    // A resource the city has none of is still listed, with the count that goods gives for it.
    for (const int resourceID : Resources) {
        tutorial::SingleDataPB& stock = *report.add_resource();
        stock.set_key(resourceID);
        stock.set_value(goods::count(target, resourceID));
    }
    for (const SavedHero& hero : target.read<HeroRoster>().heroes()) {
        tutorial::ScoutedHeroPB& seen = *report.add_herodata();
        *seen.mutable_heroid() = hero.data().object();
        *seen.mutable_heroproperty() = hero.data().baseproperty();
    }
}

}  // namespace

// A shield or a protecting buff hides the details but does not stop the report: the scout's owner
// still learns whose city it is, and the target is still told of the visit.
void onArrival(World& world, armies::Entry& scout) {
    const WorldPoint point = worldPoint(scout.record.march().target());
    const tutorial::BlockDataPB there = Atlas(world).contentOf(point);
    Player owner(world, static_cast<int>(scout.owner));
    tutorial::Mail mail;
    tutorial::InvestigatePB& report = *mail.mutable_investigate();
    *report.mutable_point() = toPointPB(point);
    report.mutable_blockdata()->set_blockcate(there.cate());

    // Stays 0 on a tile that is neither a city nor a camp, for example when the city has moved
    // away during the march.
    int targetID = 0;
    if (MapBlockCate{there.cate()} == Block_City) {
        targetID = there.playerid();
        Player target(world, targetID);
        *report.mutable_blockdata()->mutable_city() = toMessage(city::id(target));
        // Either protection is enough to leave invdata unset and skip the look at troops, stores
        // and heroes.
        if (!marches::isShielded(target) &&
            additions::sum(target, PropertyAdditionID::StopInvestigateBuff) <= 0) {
            report.set_invdata(true);
            lookAtCity(world, report, target);
        }
    } else if (MapBlockCate{there.cate()} == Block_BeStationed) {
        targetID = there.playerid();
        // The tile names its camp by army id. If that army is no longer in the ledger, the report
        // gives the owner without troops.
        if (const auto camp = world.ledger<Army>().find(there.armyinfo().armyid())) {
            report.set_invdata(true);
            addArmy(report, targetID, armies::fitTroops(camp->record));
        }
    }
    report.set_invplayerid(targetID);
    reports::send(owner, MessageType::MAIL_INVESTIGATE, std::move(mail));
    // Without an owner there is nobody to notify, and nobody is warned of their own scouts.
    if (targetID <= 0 || targetID == owner.id()) return;

    Player target(world, targetID);
    tutorial::Mail notice;
    notice.mutable_investigate()->set_playerid(owner.id());
    *notice.mutable_investigate()->mutable_city() = toMessage(city::id(owner));
    // The notice carries the scout owner's id and city but none of what was seen.
    reports::send(target, MessageType::MAIL_INVESTIGATE_EARLYWAPEN, std::move(notice));
    reports::addEnemy(target, owner.id());
}

}  // namespace lantern::sandbox::scouting

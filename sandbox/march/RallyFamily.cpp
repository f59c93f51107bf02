/*
 * Serves the orders to declare and to cancel a rally, and the event that ends its gathering.
 * declare checks the order, raises the leader's army, stores the rally and puts its departure on
 * the timeline; from then on the functions in rallies move it along. The army and the rally name
 * each other by id, and both links must be in place before the rally departs. cancel works only
 * until that departure, and both orders tell the alliance by mail.
 */
#include "app/config/world/MarchTerms.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/Army.h"
#include "protocol/globalcmd/WorldMap.h"
#include "sandbox/Sandbox.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/city/City.h"
#include "sandbox/march/Marches.h"
#include "sandbox/march/Reports.h"
#include "sandbox/world/Atlas.h"

namespace lantern::sandbox {
namespace {

using enum MapBlockCate;

/// The longest that a rally may gather: the longest choice of the rally window.
constexpr std::int64_t LongestGathering = 8 * 3600;

// defenderID is a player's id for a city and a block id for a monster, just as checkedTarget
// returns it. A mail is built anew for each member because send takes it over.
void tellAlliance(Player& declarer, MessageType kind, const Rally& rally, int defenderID) {
    World& world = declarer.world();
    const std::optional<int> alliance = world.allianceOf(declarer.id());
    if (!alliance) return;
    for (const int memberID : world.membersOf(*alliance)) {
        tutorial::Mail mail;
        tutorial::WarDeclarationPB& declaration = *mail.mutable_alliancedec();
        declaration.set_atkplayerid(declarer.id());
        *declaration.mutable_atkpos() = rally.from();
        declaration.set_defplayerid(defenderID);
        *declaration.mutable_defpos() = rally.target();
        Player member(world, memberID);
        reports::send(member, kind, std::move(mail));
    }
}

/// A rally may go against a monster, or a city of another alliance that has no shield up.
int checkedTarget(Player& player, WorldPoint target) {
    // The result is the block id of a monster or the player id of a city's owner, so callers get
    // both kinds in one int. The shield is checked last, so its own error is given only for a city
    // that could otherwise be attacked.
    World& world = player.world();
    const tutorial::BlockDataPB there = Atlas(world).contentOf(target);
    if (MapBlockCate{there.cate()} == Block_Monster) return there.blockid();
    require(MapBlockCate{there.cate()} == Block_City && there.playerid() != player.id(), Err_March_Target);
    require(!marches::areAllies(world, player.id(), there.playerid()), Err_March_Target);
    Player defender(world, there.playerid());
    require(!marches::isShielded(defender), Err_Target_Protected);
    return there.playerid();
}

// The checks written here come before the buff is ended and the army raised, so an order that they
// refuse has changed neither.
tutorial::DeclareBattlePB declare(Player& player, const tutorial::DeclareBattlePB& request) {
    World& world = player.world();
    require(world.allianceOf(player.id()).has_value(), Err_Alliance_Not_Member);
    require(city::buildingLevel(player, Build_Cate::Build_WarHalls) > 0, Err_COND_NOT_ENOUGH);
    // The time is in seconds, from 1 up to 8 * 3600 = 28800 inclusive.
    require(request.time() > 0 && request.time() <= LongestGathering, Err_Bad_Request);
    const WorldPoint home = armies::homeOf(world, player.id());
    const WorldPoint target = Atlas::tileOf(request.defpos());
    const int defenderID = checkedTarget(player, target);
    const std::optional<IdPair> hero = marches::heroNamed(request.heroid());
    const Amounts troops = marches::checkedTroops(player, request.troop(), hero);
    // The declarer's own soldiers must already fit the capacity of the rally, before anyone joins.
    require(soldiersIn(troops) <= marches::rallyCapacity(player), Err_March_Size);
    if (defenderID > 1'000'000) buffs::end(player, PropertyAdditionID::WarFreeBuff);

    // The army is raised first because the rally has to store its id; the army learns the rally's
    // id further down and is then saved with it.
    armies::Entry army = armies::raise(player, ERRAND_RALLY, hero, troops);
    Ledger<Rally> ledger = world.ledger<Rally>();
    const std::int64_t declareID = ledger.newID();
    Rally rally;
    rally.set_declarer(player.id());
    rally.set_army_id(army.id);
    *rally.mutable_from() = toPointPB(home);
    *rally.mutable_target() = toPointPB(target);
    rally.set_begins(world.now());
    // With now at 10000 and a gathering of 3600 seconds, the rally departs at 13600. The event
    // scheduled below uses this same value.
    rally.set_departs(world.now() + request.time());
    ledger.put({declareID, player.id(), placeOf(target), rally});
    // rallies::onArrival and rallies::leave find the rally through this id. Without it the leader
    // would arrive alone and the record would stay behind.
    army.record.set_declare_id(static_cast<int>(declareID));
    *army.record.mutable_march()->mutable_out() = rally.from();
    *army.record.mutable_march()->mutable_target() = rally.target();
    army.record.mutable_march()->set_declareid(static_cast<int>(declareID));
    armies::save(world, army, {home, target});

    RallyDeparts departure;
    // The event carries only the id, so depart reads the rally as it stands then, with everyone
    // who has joined or left in the meantime.
    departure.set_declare_id(declareID);
    world.schedule(rally.departs(), departure);
    tellAlliance(player, MessageType::MAIL_ALLIANCE_DECLARE, rally, defenderID);

    tutorial::DeclareBattlePB reply = request;
    reply.set_err(Err_None);
    return reply;
}

// Only the declarer may call the rally off, and only while it gathers; once it has departed the
// request is refused.
tutorial::QuestBattlePB cancel(Player& player, const tutorial::QuestBattlePB& request) {
    World& world = player.world();
    const auto rally = world.ledger<Rally>().find(request.declarebattleid());
    require(rally.has_value(), Err_Bad_Request);
    require(rally->record.declarer() == player.id(), Err_Alliance_Right);
    require(!rally->record.departed(), Err_Bad_Request);
    // The tile is read as it is now, so the mail names whoever stands there at the moment of
    // cancelling. An owner's id is used if there is one, otherwise the block id.
    const tutorial::BlockDataPB there = Atlas(world).contentOf(worldPoint(rally->record.target()));
    // dissolve removes the rally from the ledger, but the entry found above still holds the record
    // for the mail that follows.
    rallies::dissolve(world, rally->id);
    tellAlliance(player, MessageType::MAIL_CANCEL_ALLIANCE_DECLARE, rally->record,
                 there.playerid() > 0 ? there.playerid() : there.blockid());
    tutorial::QuestBattlePB reply = request;
    reply.set_err(Err_None);
    return reply;
}

}  // namespace

// Both orders answer with a message of their own, while the departure comes from the timeline and
// has no reply. Without the event handler a gathering would not end by itself.
void addRallyFamily(Sandbox& sandbox) {
    sandbox.on(CTS_ALLIANCE_DECLARE_BATTLE, STC_ALLIANCE_DECLARD_BATTLE_BACK, declare);
    sandbox.on(CTS_CANCEL_ALLIANCE_DECLARE_BATTLE, STC_CANCEL_ALLIANCE_DECLARE_BATTLE_BACK, cancel);
    sandbox.onEvent<RallyDeparts>(
        [](World& world, const RallyDeparts& departure) { rallies::depart(world, departure.declare_id()); });
}

}  // namespace lantern::sandbox

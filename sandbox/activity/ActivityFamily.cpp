/*
 * Wires the events and the one-time offer for rating the game into the sandbox. Client requests go
 * to the small handlers here, while batches of deeds and the ends of runs go straight to the
 * events code. The event handlers only wrap records which that code builds; the offer keeps its
 * own paid flag in the player's state. Registration also brackets the furnishing of a new player,
 * so that deeds counted meanwhile earn no points.
 */
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/Event.h"
#include "protocol/globalcmd/GameTask.h"
#include "sandbox/Sandbox.h"
#include "sandbox/activity/ActivityState.pb.h"
#include "sandbox/activity/EventRuns.h"
#include "sandbox/item/Goods.h"

namespace lantern::sandbox {
namespace {

/// The id by which both requests of the offer for rating the game name it.
constexpr int RatingActivityID = 30;

/// What rating the game pays, once per account.
Amounts ratingReward() {
    return {{objectCateID::GOLD, 200}, {46003, 2}};
}

tutorial::ActivityEventListPB personalEvents(Player& player, const NoBody&) {
    tutorial::ActivityEventListPB list;
    list.set_err(Err_None);
    *list.add_activityeventlist() = events::personalRecord(player);
    return list;
}

/// A player without an alliance takes part in none.
tutorial::ActivityEventListPB allianceEvents(Player& player, const NoBody&) {
    tutorial::ActivityEventListPB list;
    list.set_err(Err_None);
    if (const std::optional<tutorial::ActivityEventPB> record = events::allianceRecord(player))
        *list.add_activityeventlist() = *record;
    return list;
}

tutorial::EventExistPB ratingOffer(Player& player, const tutorial::EventExistPB& request) {
    require(request.opid() == RatingActivityID, Err_Bad_Request);
    // The offer only looks at the flag. payRating checks it again, since a client may claim the
    // reward without asking for the offer first.
    require(!player.state<RatingOffer>().paid(), Err_Activity);
    tutorial::EventExistPB reply;
    reply.set_opid(RatingActivityID);
    reply.set_err(Err_None);
    *reply.mutable_reward() = toPairs(ratingReward());
    return reply;
}

void payRating(Player& player, const tutorial::EventExistPB& request) {
    require(request.opid() == RatingActivityID, Err_Bad_Request);
    RatingOffer& offer = player.state<RatingOffer>();
    require(!offer.paid(), Err_Activity);
    // The flag goes up in the same request as the payment, so a second claim stops at the check
    // above.
    offer.set_paid(true);
    goods::give(player, ratingReward());
}

}  // namespace

void addActivityFamily(Sandbox& sandbox) {
    World& world = sandbox.world();
    world.service<Deeds>().batchListeners.push_back(events::count);
    sandbox.onStarted([&sandbox] { sandbox.run([&sandbox] { events::startClock(sandbox.world()); }); });
    sandbox.onEvent<EventRunEnds>(events::endRun);
    // events::count returns at once while this flag is set. It goes up at Stage::Player and comes
    // down at Stage::Last, so both registrations are needed: without the second the player would
    // go on earning nothing.
    sandbox.onNewPlayer(Stage::Player,
                        [](Player& player, Start) { player.state<EventScore>().set_furnishing(true); });
    sandbox.onNewPlayer(Stage::Last,
                        [](Player& player, Start) { player.state<EventScore>().set_furnishing(false); });
    sandbox.on(CTS_TASK_GET_SOLO_LIST, STC_TASK_GET_SOLO_LIST_BACK, personalEvents);
    sandbox.on(CTS_REQUEST_ALLIANCE_EVENT_LIST, STC_REQUEST_ALLIANCE_EVENT_LIST_BACK, allianceEvents);
    sandbox.on(CTS_REQUEST_COMMENT_STAR_DATA, STC_REQUEST_COMMENT_STAR_DATA_BACK, ratingOffer);
    sandbox.on(CTS_REQUEST_COMMENT_STAR_REWARD, payRating);
}

}  // namespace lantern::sandbox

/*
 * Serves the order to scout a tile. It checks the scouting research and the target, takes silver
 * for the distance, and sends out an army that has neither hero nor troops. The reply only
 * confirms the departure; what the scouts see is gathered in scouting::onArrival once the march
 * ends.
 */
#include "app/config/world/MarchTerms.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/globalcmd/WorldMap.h"
#include "sandbox/Sandbox.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/march/Marches.h"
#include "sandbox/research/Research.h"
#include "sandbox/world/Atlas.h"

namespace lantern::sandbox {
namespace {

using enum MapBlockCate;

/// Scouts go to a city or a camp of another player and come back with what they saw.
tutorial::InvestigatePB scout(Player& player, const tutorial::InvestigatePB& request) {
    World& world = player.world();
    require(research::level(player, WholeDefine::InvestigateTec) > 0, Err_COND_NOT_ENOUGH);
    const WorldPoint target = Atlas::tileOf(request.point());
    const tutorial::BlockDataPB there = Atlas(world).contentOf(target);
    const MapBlockCate cate{there.cate()};
    // Monsters, empty tiles and the player's own places are refused before silver is taken.
    require((cate == Block_City || cate == Block_BeStationed) && there.playerid() != player.id(),
            Err_March_Target);
    const WorldPoint home = armies::homeOf(world, player.id());
    // The price follows from the tiles between home and target, and too little silver ends the
    // order before an army is raised.
    goods::take(player, {{objectCateID::SILVER, scoutingSilver(tilesBetween(home, target))}}, Err_Not_Enough);

    armies::Entry scouts = armies::raise(player, ERRAND_SCOUT, std::nullopt, {});
    // This records the owner at the time of sending. The report is still built from whatever
    // stands on the tile at arrival.
    scouts.record.set_target_player(there.playerid());
    armies::march(world, scouts, home, target, BattleQueue_Cate::BattleQueue_Battle);

    tutorial::InvestigatePB reply;
    reply.set_err(Err_None);
    *reply.mutable_point() = toPointPB(target);
    *reply.mutable_city() = request.city();
    return reply;
}

}  // namespace

void addScoutFamily(Sandbox& sandbox) {
    sandbox.on(CTS_INVESTIGATE_POINT, STC_INVESTIGATE_POINT_BACK, scout);
}

}  // namespace lantern::sandbox

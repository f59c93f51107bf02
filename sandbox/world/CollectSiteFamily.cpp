/*
 * Keeps a player's favourite places and list of enemies, both in the player's `SitesState`. Each
 * change is checked in full before anything is altered, and is answered with the whole list as it
 * then stands, built by the same function that answers a plain request for it.
 */
#include <algorithm>

#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/CollectSite.h"
#include "sandbox/Sandbox.h"
#include "sandbox/world/Atlas.h"
#include "sandbox/world/MapState.pb.h"

namespace lantern::sandbox {
namespace {

constexpr int MaxFavourites = 30;
constexpr std::size_t MaxRemarkBytes = 200;

using Favourites = google::protobuf::RepeatedPtrField<FavouriteSite>;

// A reference into the player's stored state, not a copy: adding or erasing through it is the
// whole change.
Favourites& favouritesOf(Player& player) {
    return *player.state<SitesState>().mutable_favourites();
}

// Only x and y are stored. The kingdom can be put back because `Atlas::tileOf` lets no other
// through.
WorldPoint pointOf(const FavouriteSite& site) {
    return {KingdomID, site.x(), site.y()};
}

tutorial::CollectSitePB listSites(Player& player, const NoBody& = {}) {
    tutorial::CollectSitePB reply;
    for (const FavouriteSite& favourite : favouritesOf(player)) {
        tutorial::SitePB& site = *reply.add_sitelist();
        *site.mutable_pos() = toPointPB(pointOf(favourite));
        site.set_remark(favourite.remark());
    }
    return reply;
}

tutorial::CollectSitePB addSite(Player& player, const tutorial::SitePB& request) {
    const WorldPoint point = Atlas::tileOf(request.pos());
    Favourites& favourites = favouritesOf(player);
    // Counts bytes, not characters, so a remark in a multi-byte script reaches the limit sooner.
    require(request.remark().size() <= MaxRemarkBytes, Err_Bad_Request);
    // Comes before the limit, so a repeated place gets its own error even when the list is full.
    require(std::ranges::find(favourites, point, pointOf) == favourites.end(), Err_Site_Exsit);
    require(favourites.size() < MaxFavourites, Err_SiteNum);

    FavouriteSite& site = *favourites.Add();
    site.set_x(point.x);
    site.set_y(point.y);
    site.set_remark(request.remark());
    return listSites(player);
}

tutorial::CollectSitePB removeSite(Player& player, const tutorial::SitePB& request) {
    Favourites& favourites = favouritesOf(player);
    // Matches by place alone; the request's remark plays no part.
    const auto site = std::ranges::find(favourites, Atlas::tileOf(request.pos()), pointOf);
    require(site != favourites.end(), Err_Bad_Request);
    favourites.erase(site);
    return listSites(player);
}

tutorial::PersonListPB listEnemies(Player& player, const NoBody& = {}) {
    tutorial::PersonListPB reply;
    *reply.mutable_playerlistid() = player.state<SitesState>().enemies();
    return reply;
}

tutorial::PersonListPB removeEnemy(Player& player, const tutorial::PersonInfoPB& request) {
    auto& enemies = *player.state<SitesState>().mutable_enemies();
    const auto enemy = std::find(enemies.begin(), enemies.end(), request.playerid());
    // Removing someone who is not listed is refused, not ignored.
    require(enemy != enemies.end(), Err_Bad_Request);
    enemies.erase(enemy);
    return listEnemies(player);
}

}  // namespace

void addCollectSiteFamily(Sandbox& sandbox) {
    sandbox.on(CTS_SET_COLLECT_SITE_LIST, STC_SET_COLLECT_SITE_LIST_BACK, listSites);
    sandbox.on(CTS_SET_COLLECT_SITE, STC_SET_COLLECT_SITE_BACK, addSite);
    sandbox.on(CTS_REMOVE_COLLECT_SITE, STC_REMOVE_COLLECT_SITE_BACK, removeSite);
    sandbox.on(CTS_GET_ENEMYLIST, STC_GET_ENEMYLIST_BACK, listEnemies);
    sandbox.on(CTS_DEL_ENEMY, STC_DEL_ENEMY_BACK, removeEnemy);
}

}  // namespace lantern::sandbox

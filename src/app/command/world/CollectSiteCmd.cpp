/*
 * Sends the requests that add, list and remove favourite sites, and those that list and remove
 * enemies. A site is identified by its map point, an enemy by the player's id.
 */
#include "app/command/world/CollectSiteCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/CollectSite.h"

namespace lantern::CollectSiteCmd {

void registerallpbfiles() {
    registerpbformodule("CollectSite");
}

void sendCollectSite(WorldPoint pos, const std::string& remark) {
    tutorial::SitePB request;
    *request.mutable_pos() = toPointPB(pos);
    request.set_remark(remark);
    send(CTS_SET_COLLECT_SITE, request);
}

void sendCollectSiteList() {
    send(CTS_SET_COLLECT_SITE_LIST);
}

// Only the position is filled in; the remark stays unset, since the point alone says which site to
// drop.
void removeCollectSite(WorldPoint pos) {
    tutorial::SitePB request;
    *request.mutable_pos() = toPointPB(pos);
    send(CTS_REMOVE_COLLECT_SITE, request);
}

void sendEnemyList() {
    send(CTS_GET_ENEMYLIST);
}

void sendRemoveEnemySite(int playerID) {
    tutorial::PersonInfoPB request;
    request.set_playerid(playerID);
    send(CTS_DEL_ENEMY, request);
}

}  // namespace lantern::CollectSiteCmd

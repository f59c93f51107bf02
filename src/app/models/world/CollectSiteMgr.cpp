/*
 * Sends requests about favourite sites and enemies, and replaces the local lists from the replies.
 * Each request leaves the lists untouched; only an accepted reply changes them. The reply handlers
 * share one step per list that stores the content or shows the refusal, and then announce their
 * own event, so a screen can tell a list that arrived from a removal.
 */
#include "app/models/world/CollectSiteMgr.h"

#include "app/command/world/CollectSiteCmd.h"
#include "app/constant/ErrDefine.h"
#include "app/logic/ErrHandle.h"
#include "app/models/PopInfo.h"
#include "app/util/rules/i18n.h"
#include "protocol/globalcmd/CollectSite.h"

namespace lantern {
namespace {

void showRefusal(int code) {
    // These two codes get a titled popup of their own; the rest go to the general handler.
    if (code != Err_Site_Exsit && code != Err_SiteNum) return ErrHandle::Handle(code);
    ErrHandle::PopupTip(
        {.title = i18n("collect_title"),
         .content = code == Err_SiteNum ? i18n("collect_fullnum") : i18n("collect_site_exsit")});
}

}  // namespace

CollectSiteMgr::CollectSiteMgr() {
    onReply(STC_SET_COLLECT_SITE_BACK, &CollectSiteMgr::onSiteSaved);
    onReply(STC_SET_COLLECT_SITE_LIST_BACK, &CollectSiteMgr::onSiteList);
    onReply(STC_REMOVE_COLLECT_SITE_BACK, &CollectSiteMgr::onSiteRemoved);
    onReply(STC_GET_ENEMYLIST_BACK, &CollectSiteMgr::onEnemyList);
    onReply(STC_DEL_ENEMY_BACK, &CollectSiteMgr::onEnemyRemoved);
    CollectSiteCmd::registerallpbfiles();
}

void CollectSiteMgr::Refresh() {
    collectList_.clear();
    enemyList_.clear();
    // onSiteSaved copes with the empty queue that this leaves.
    savedRemarks_.clear();
}

void CollectSiteMgr::getCollectSiteList() {
    CollectSiteCmd::sendCollectSiteList();
}

void CollectSiteMgr::getEnemySiteList() {
    CollectSiteCmd::sendEnemyList();
}

void CollectSiteMgr::sendCollectSite(WorldPoint pos, const std::string& remark) {
    // Every save adds an entry, even an empty remark, because replies are matched to saves by
    // order alone.
    savedRemarks_.push_back(remark);
    CollectSiteCmd::sendCollectSite(pos, remark);
}

void CollectSiteMgr::removeCollectSite(WorldPoint pos) {
    CollectSiteCmd::removeCollectSite(pos);
}

void CollectSiteMgr::removeEnemySite(int playerID) {
    CollectSiteCmd::sendRemoveEnemySite(playerID);
}

void CollectSiteMgr::onSites(const tutorial::CollectSitePB& reply) {
    // A refusal leaves the old list in place.
    if (reply.err() != Err_None) return showRefusal(reply.err());

    collectList_.clear();
    for (const tutorial::SitePB& site : reply.sitelist())
        collectList_.push_back({worldPoint(site.pos()), site.remark()});
}

void CollectSiteMgr::onSiteList(const tutorial::CollectSitePB& reply) {
    onSites(reply);
    // onSites returns nothing, so the error is tested again here to keep a refusal from being
    // announced as a new list.
    if (reply.err() == Err_None) gViewEvent().dispatch(ViewEventEnum::event_collect_list_arrived{});
}

/// The notice waits for the server, which may refuse the save.
void CollectSiteMgr::onSiteSaved(const tutorial::CollectSitePB& reply) {
    std::string remark;
    // The oldest remark is taken before the error is looked at, so a refused save uses up its own.
    // After saves "A" and "B", a refusal of the first leaves "B" for the next reply.
    if (!savedRemarks_.empty()) {
        remark = std::move(savedRemarks_.front());
        savedRemarks_.erase(savedRemarks_.begin());
    }
    onSites(reply);
    if (reply.err() == Err_None) presenter().setPopInfo({.type = InfoType::Favorites, .name = remark});
}

void CollectSiteMgr::onSiteRemoved(const tutorial::CollectSitePB& reply) {
    // Stopped before the result is examined, so a refused removal frees the screen too.
    presenter().stopWaiting();
    onSites(reply);
    if (reply.err() == Err_None) gViewEvent().dispatch(ViewEventEnum::event_refresh_collect_list{});
}

void CollectSiteMgr::onEnemies(const tutorial::PersonListPB& reply) {
    if (reply.err() != Err_None) return ErrHandle::Handle(reply.err());
    // The reply carries the whole list, so nothing is merged.
    enemyList_.assign(reply.playerlistid().begin(), reply.playerlistid().end());
}

void CollectSiteMgr::onEnemyList(const tutorial::PersonListPB& reply) {
    onEnemies(reply);
    if (reply.err() == Err_None) gViewEvent().dispatch(ViewEventEnum::event_enemy_list_arrived{});
}

void CollectSiteMgr::onEnemyRemoved(const tutorial::PersonListPB& reply) {
    presenter().stopWaiting();
    onEnemies(reply);
    if (reply.err() == Err_None) gViewEvent().dispatch(ViewEventEnum::event_refresh_enemy_list{});
}

}  // namespace lantern

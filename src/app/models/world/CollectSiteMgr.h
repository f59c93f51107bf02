#pragma once

#include <string>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/world/WorldEvents.h"

namespace tutorial {
class CollectSitePB;
class PersonListPB;
}  // namespace tutorial

namespace lantern {

/// A tile that the player has marked, and its label.
struct Site {
    WorldPoint pos;
    std::string remark;
};

/// Mirrors the favourite sites and the enemy list, each in the server's order. A list that arrives, a removal
/// and an accepted save are announced; screens that redraw on a list do not ask for it again.
class CollectSiteMgr : public Manager {
public:
    CollectSiteMgr();
    void Refresh() override;

    const std::vector<Site>& getCollectList() const { return collectList_; }
    /// Player ids.
    const std::vector<int>& getEnemyList() const { return enemyList_; }

    // These two ask the server.
    void getCollectSiteList();
    void getEnemySiteList();

    void sendCollectSite(WorldPoint pos, const std::string& remark = "");
    // The reply to either removal stops the busy blocker.
    void removeCollectSite(WorldPoint pos);
    void removeEnemySite(int playerID);

private:
    void onSites(const tutorial::CollectSitePB& reply);
    void onSiteList(const tutorial::CollectSitePB& reply);
    void onSiteSaved(const tutorial::CollectSitePB& reply);
    void onSiteRemoved(const tutorial::CollectSitePB& reply);
    void onEnemies(const tutorial::PersonListPB& reply);
    void onEnemyList(const tutorial::PersonListPB& reply);
    void onEnemyRemoved(const tutorial::PersonListPB& reply);

    std::vector<Site> collectList_;
    std::vector<int> enemyList_;
    /// The remarks of the saves that await their answers, oldest first.
    std::vector<std::string> savedRemarks_;
};

}  // namespace lantern

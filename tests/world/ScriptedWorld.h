#pragma once

#include "app/models/march/ArmyMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "protocol/globalcmd/Army.h"
#include "protocol/globalcmd/WorldMap.h"
#include "tests/city/ScriptedCity.h"

namespace lantern {

/// A player with a city at `Home`, on a map whose tiles the test writes. All of them lie in Home's row.
class ScriptedWorld : public ScriptedCity {
protected:
    static constexpr int Me = 11;
    static constexpr int Rival = 22;
    static constexpr WorldPoint Home{3, 100, 100};
    static inline const std::string atHome = "mapBlock { posInfo { kingdom: 3 x: 100 y: 100 } } ";

    ScriptedWorld() {
        sharedMgr<OtherMgr>();
        sharedMgr<PlayerMgr>().SetPayerid(Me);
        sharedMgr<PlayerMgr>().SetKingdom(Home.kingdom);
        arrive(atHome);
    }

    static constexpr WorldPoint at(int x) { return {Home.kingdom, x, Home.y}; }

    /// A resource tile or a monster is of the first kind of its table unless `more` names another.
    static std::string tile(int x, MapBlockCate cate, const std::string& more = "") {
        std::string kind;
        if (more.find("blockID") == std::string::npos) {
            if (cate == MapBlockCate::Block_Resources) kind = "blockID: 30306 ";
            if (cate == MapBlockCate::Block_Monster) kind = "blockID: 30500 ";
        }
        return fmt::format("blockData {{ cate: {} point {{ kingdom: 3 x: {} y: 100 }} {}{} }} ",
                           static_cast<int>(cate), x, kind, more);
    }

    static std::string army(int armyID, int playerID = Me) {
        return fmt::format("armyInfo {{ armyID: {} playerID: {} }} ", armyID, playerID);
    }

    void pushTiles(const std::string& tiles) { receiveText(STC_UPDATE_MAPDATA, tiles); }

    WorldMapMgr& map = sharedMgr<WorldMapMgr>();
    ArmyMgr& armies = sharedMgr<ArmyMgr>();
};

}  // namespace lantern

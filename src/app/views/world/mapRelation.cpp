/*
 * Answers how a player stands to the current one, from the records held at the moment of the call,
 * and gathers small lookups shared by the map's windows.
 */
#include "app/views/world/mapRelation.h"

#include <algorithm>

#include "app/config/buildingdata/BuildLT.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/player/PlayerScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/descriptions.h"

namespace lantern {

// An own id of 0 matches nobody; otherwise a tile with player id 0 would pass for the player's
// own.
bool isOwn(int playerID) {
    const int own = sharedMgr<PlayerMgr>().GetPlayerid();
    return own > 0 && playerID == own;
}

Relation relationTo(int playerID) {
    if (isOwn(playerID)) return Relation::own;
    const std::optional<int> alliance = sharedMgr<AllianceBaseMgr>().GetAllianceID();
    const auto* record = playerID > 0 ? sharedMgr<OtherMgr>().GetPlayerData(playerID) : nullptr;
    // A player whose record is not held counts as other, even if an ally, until a later call finds
    // the record. Alliance id 0 means none, so two players without an alliance are not allied.
    if (alliance && *alliance != 0 && record && record->aid() == *alliance) return Relation::allied;
    return Relation::other;
}

std::string iconOf(int objectID) {
    return objectIcon(objectID, {.exttype = IconOptions::Ending::noext});
}

std::optional<std::string> cityModel(int level) {
    constexpr int worldCity = 30000;
    // Levels below 1 are looked up as level 1.
    return lookup<BuildLT>().GetModelID(worldCity, std::max(level, 1));
}

void showPlayer(int playerID) {
    openScreen(PlayerInfoRoute{playerID});
    sharedMgr<HeroMgr>().ReqOtherHeroList(playerID);
}

}  // namespace lantern

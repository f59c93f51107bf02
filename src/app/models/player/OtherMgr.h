#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/component/IDEvent.h"
#include "app/models/Manager.h"
#include "app/models/player/PlayerEvents.h"
#include "protocol/IdPair.h"
#include "protocol/proto/NotityDataPB.pb.h"

namespace lantern {

/// The public records of players and their cities, the player's own among them, as the server pushes them.
/// A screen that finds none asks for it and redraws on the event. A player id left out is the player's own.
class OtherMgr : public Manager, public IDEvent<OtherCityEvent> {
public:
    using PlayerRecord = tutorial::NotityPlayerPB;
    using CityRecord = tutorial::NotityCityPB;

    struct CityPoint {
        tutorial::PointPB point;
        std::string cityName;
    };

    OtherMgr();
    void Refresh() override;

    /// Null, and a request goes out, for a player who is not cached.
    const PlayerRecord* GetPlayerData(std::optional<int> playerID = std::nullopt);
    /// The same without the request.
    const PlayerRecord* GetPlayerDataEx(int playerID) const;
    const CityRecord* GetCityData(int playerID, IdPair cityID) const;
    /// Absent, and a request goes out, for a player of whom no city is cached.
    std::optional<CityPoint> getCityPoint(int playerID);
    /// The last city push.
    const std::optional<tutorial::NotityCityListPB>& getTempData() const { return lastCities_; }

    void reqPlayerByID(int playerID);

    // These change only what is cached.
    void updatePlayerName(const std::string& name, std::optional<int> playerID = std::nullopt);
    /// The fields that are set replace the record's.
    void updatePlayerData(PlayerRecord fields, std::optional<int> playerID = std::nullopt);
    void updateCityName(int playerID, IdPair cityID, const std::string& name);

private:
    void onPlayers(const tutorial::NotityPlayerListPB& push);
    void onCities(const tutorial::NotityCityListPB& push);

    std::map<int, PlayerRecord> playerData_;
    std::map<int, std::map<IdPair, CityRecord>> cityData_;
    std::optional<tutorial::NotityCityListPB> lastCities_;
    /// When each missing record was last asked for, until it or an answer comes.
    std::map<int, double> asked_;
};

}  // namespace lantern

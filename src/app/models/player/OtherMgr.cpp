/*
 * Keeps a cache of player and city records that server pushes fill and that reads by id are
 * answered from. A read through GetPlayerData or getCityPoint that misses sends a request and
 * returns nothing; the record arrives later through onPlayers or onCities, which store it and then
 * announce it. Emoji are filtered from names on the way in, so readers get them ready to show.
 * Refresh empties the records and the times of past requests together.
 */
#include "app/models/player/OtherMgr.h"

#include "app/command/player/OtherCmd.h"
#include "app/models/Presenter.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/filterEmoji.h"
#include "base/Runtime.h"
#include "protocol/globalcmd/GameInit.h"
#include "protocol/globalcmd/Notity.h"

namespace lantern {
namespace {

/// A record that was asked for and has not come is asked for again only after this long.
constexpr double askAgainAfter = 15;

int orOwn(std::optional<int> playerID) {
    return playerID ? *playerID : sharedMgr<PlayerMgr>().GetPlayerid();
}

// Only names that are set are filtered. Setting an absent one would mark it as present, and the
// merge in updatePlayerData would then overwrite a good name with an empty one.
OtherMgr::PlayerRecord withoutEmoji(OtherMgr::PlayerRecord record) {
    if (record.has_playername()) record.set_playername(filterEmoji(record.playername()));
    if (record.has_alliancename()) record.set_alliancename(filterEmoji(record.alliancename()));
    if (record.has_alliancetay()) record.set_alliancetay(filterEmoji(record.alliancetay()));
    return record;
}

void onPlayerFound(const tutorial::PersonInfoPB& reply) {
    presenter().stopWaiting();
    gViewEvent().dispatch(ViewEventEnum::event_search_playerinfo_success{reply.err(), reply.playerid()});
}

}  // namespace

OtherMgr::OtherMgr() {
    onReply(STC_NOTITY_PLAYERDATA, &OtherMgr::onPlayers);
    onReply(STC_NOTITY_CITYDATA, &OtherMgr::onCities);
    onReply(STC_GET_PLAYER_BYID_BACK, [this](const tutorial::PersonInfoPB& reply) {
        // Any answer ends the wait, even one that carries an error, so the next read may ask again
        // at once.
        asked_.erase(reply.playerid());
        onPlayerFound(reply);
    });
    OtherCmd::registerallpbfiles();
}

void OtherMgr::Refresh() {
    playerData_.clear();
    cityData_.clear();
    asked_.clear();
}

const OtherMgr::PlayerRecord* OtherMgr::GetPlayerData(std::optional<int> playerID) {
    const int id = orOwn(playerID);
    const PlayerRecord* record = GetPlayerDataEx(id);
    if (record) return record;
    // Every tile that is read asks for its players; one question at a time is enough.
    const double now = runtime().clock.now();
    // With a request sent at 100, a read at 110 returns null quietly, and one at 115 or later
    // sends another.
    if (const auto asked = asked_.find(id); asked != asked_.end() && now - asked->second < askAgainAfter)
        return nullptr;
    asked_[id] = now;
    reqPlayerByID(id);
    return nullptr;
}

const OtherMgr::PlayerRecord* OtherMgr::GetPlayerDataEx(int playerID) const {
    const auto found = playerData_.find(playerID);
    return found == playerData_.end() ? nullptr : &found->second;
}

const OtherMgr::CityRecord* OtherMgr::GetCityData(int playerID, IdPair cityID) const {
    const auto cities = cityData_.find(playerID);
    if (cities == cityData_.end()) return nullptr;
    const auto found = cities->second.find(cityID);
    return found == cities->second.end() ? nullptr : &found->second;
}

std::optional<OtherMgr::CityPoint> OtherMgr::getCityPoint(int playerID) {
    const auto cities = cityData_.find(playerID);
    if (cities == cityData_.end()) {
        reqPlayerByID(playerID);
        return std::nullopt;
    }
    // An entry in cityData_ holds at least one city, because entries are made only when a city is
    // stored. That is why begin() can be read without a check.
    const CityRecord& city = cities->second.begin()->second;
    return CityPoint{city.point(), city.cityname()};
}

void OtherMgr::reqPlayerByID(int playerID) {
    OtherCmd::sendGetPlayerByID(playerID);
}

void OtherMgr::updatePlayerName(const std::string& name, std::optional<int> playerID) {
    PlayerRecord fields;
    fields.set_playername(name);
    updatePlayerData(fields, playerID);
}

void OtherMgr::updatePlayerData(PlayerRecord fields, std::optional<int> playerID) {
    const auto found = playerData_.find(orOwn(playerID));
    // A player who is not cached is skipped: a partial record here would pass for a full one and
    // stop GetPlayerData from asking.
    if (found == playerData_.end()) return;
    found->second.MergeFrom(withoutEmoji(std::move(fields)));
    dispatch(OtherPlayerEvent{OperateType::CHANGE, found->first});
}

void OtherMgr::updateCityName(int playerID, IdPair cityID, const std::string& name) {
    // The lookup comes first because operator[] would create an empty city for an unknown id. No
    // event goes out for this change.
    if (GetCityData(playerID, cityID)) cityData_[playerID][cityID].set_cityname(filterEmoji(name));
}

void OtherMgr::onPlayers(const tutorial::NotityPlayerListPB& push) {
    for (const PlayerRecord& record : push.listdata()) {
        // A pushed record replaces the old one whole, unlike the merge in updatePlayerData.
        playerData_[record.playerid()] = withoutEmoji(record);
        asked_.erase(record.playerid());
        dispatch(OtherPlayerEvent{OperateType::CHANGE, record.playerid()});
    }
}

void OtherMgr::onCities(const tutorial::NotityCityListPB& push) {
    // The push is const, so the names are filtered in this copy. The cache is filled from it, and
    // getTempData shows the same names.
    lastCities_ = push;
    for (CityRecord& city : *lastCities_->mutable_listdata()) {
        city.set_cityname(filterEmoji(city.cityname()));
        const IdPair cityID = idPair(city.cityid());
        cityData_[city.playerid()][cityID] = city;
        dispatchObjectIDEvent({cityID.ObjectID, cityID.PrivateID});
    }
    // Sent once after the loop, when every city of the push can be read; the object events above
    // go out while later cities are still to be stored.
    gViewEvent().dispatch(ViewEventEnum::event_other_city_data_receive{});
}

}  // namespace lantern

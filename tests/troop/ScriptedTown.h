/*
 * Lets a test describe a city, its buildings and its buffs as server messages, and read back the
 * queue events that follow. cityNotice builds the message on its own, so that fixtures with
 * another base can use it too, while ScriptedTown sends it and holds the managers that receive it.
 * Queue events are recorded from construction on, and takeQueueChanges hands them out in batches.
 */
#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Buff.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {

/// `buildings` is type and level; their instance numbers count from 1.
inline tutorial::StoreHouseMsg cityNotice(const Amounts& stock,
                                          const std::vector<std::pair<int, int>>& buildings,
                                          IdPair id = {30000, 1}) {
    tutorial::StoreHouseMsg notice;
    tutorial::StoreItemPB& entry = *notice.add_item();
    *entry.mutable_objectid() = toMessage(id);
    // Filling the resource list through the mutable accessors creates the resource part even for
    // an empty stock, so the message then carries an empty list rather than no resources at all.
    tutorial::CityDataPB& city = *entry.mutable_citydata();
    *city.mutable_cityresource()->mutable_resourcelist() = toPairs(stock);
    for (const auto& [type, level] : buildings) {
        tutorial::BuildingDataPB& building = *city.add_buildinglist();
        *building.mutable_buildingid() = toMessage({type, city.buildinglist_size()});
        // The instance number above is read after the entry was added, so the first building gets
        // 1. It runs on across types: a barrack followed by a wall become 1 and 2.
        building.mutable_mapblock()->set_lv(level);
    }
    return notice;
}

/// A client with barracks and academy, whose city the test describes.
class ScriptedTown : public ScriptedTest {
protected:
    static constexpr IdPair town{30000, 1};

    /// The city that arrives last is the current one.
    void receiveCity(const Amounts& stock, const std::vector<std::pair<int, int>>& buildings = {},
                     IdPair id = town) {
        receive(STC_USE_OR_ADD_OBJECT_BACK, cityNotice(stock, buildings, id));
    }

    /// It replaces every other buff.
    void receiveBuff(int propertyID, double value) {
        // The property number doubles as the timeID.
        receiveText(STC_REQUEST_BUFF_PROPERTY_LIST_BACK,
                    fmt::format("buffList {{ timeInfo {{ timeID: {0} remaining: 9999 }}"
                                "  addProperty {{ addPropertyID: {0} value: {1} }} }}",
                                propertyID, value));
    }

    using QueueChange = std::tuple<OperateType, QueueType, int>;

    /// The queue events since the last call.
    std::vector<QueueChange> takeQueueChanges() {
        std::vector<QueueChange> changes;
        // seen_ is a member, so the next call starts where this one stopped. An event without a
        // timeID has no place here, since value() needs one.
        for (; seen_ < queueEvents_.size(); ++seen_) {
            const QueueEvent& event = queueEvents_[seen_];
            changes.emplace_back(event.type, event.queueType, event.timeID.value());
        }
        return changes;
    }

    // Fetching the managers here makes sure they exist before the constructor of a derived fixture
    // sends its first message.
    CityMgr& cities = sharedMgr<CityMgr>();
    BarracksMgr& barracks = sharedMgr<BarracksMgr>();
    ResearchInstituteMgr& academy = sharedMgr<ResearchInstituteMgr>();

private:
    // A reference to the recorder's growing list, not a copy, so events that arrive later show up
    // in it.
    const std::vector<QueueEvent>& queueEvents_ = record<QueueEvent>(sharedMgr<TimeQueueMgr>());
    std::size_t seen_ = 0;
};

}  // namespace lantern

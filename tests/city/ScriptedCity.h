/*
 * Writes the records of one fixed city as protobuf text and hands them to the client through
 * receiveText, as messages from the server. The static helpers return fragments that end in a
 * space, so a test can join them and pass them to arrive or pushBuildings. city() dereferences the
 * current city item without a check, so a current city must exist by then.
 */
#pragma once

#include <fmt/core.h>

#include <string>

#include "app/constant/Build_Cate.h"
#include "app/models/buff/BuffMgr.h"
#include "app/models/city/CityMgr.h"
#include "protocol/globalcmd/Buff.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {

/// A city whose records the test writes in protobuf's text form.
class ScriptedCity : public ScriptedTest {
protected:
    // The same pair is written again in ownCity and in the text of arrive, so all three must
    // change together.
    static constexpr IdPair CityID{30000, 7};
    static inline const std::string ownCity = "cityID { ObjectID: 30000 PrivateID: 7 } ";

    static std::string building(int buildID, int instance, int lv, const std::string& more = "") {
        return fmt::format(
            "BuildingList {{ buildingID {{ ObjectID: {} PrivateID: {} }} mapBlock {{ lv: {} }} {} }} ",
            buildID, instance, lv, more);
    }

    static std::string job(int timeID, int remaining, const std::string& endTime = "") {
        return fmt::format("timeInfo {{ timeID: {} queueCate: 1 remaining: {} endTime: '{}' }} ", timeID,
                           remaining, endTime);
    }

    // Empty amounts still give a cityResource, with no entries in it.
    static std::string resources(const Amounts& amounts) {
        std::string list;
        for (const auto& [key, value] : amounts)
            list += fmt::format("resourceList {{ key: {} value: {} }} ", key, value);
        return "cityResource { " + list + "} ";
    }

    /// The city arrives from the store house.
    void arrive(const std::string& cityData) {
        receiveText(STC_USE_OR_ADD_OBJECT_BACK,
                    "item { objectid { ObjectID: 30000 PrivateID: 7 } itemCate: 2601 Count: 1 cityData { " +
                        cityData + "} }");
    }

    void pushBuildings(const std::string& buildings) {
        receiveText(STC_UPDATE_BUILDING_DATA, ownCity + buildings);
    }

    // {0} fills both timeID and addPropertyID, so buffs on two properties carry different timer
    // IDs, and a second call for one property reuses its ID.
    void holdBuff(int propertyID, double value) {
        receiveText(STC_REQUEST_BUFF_PROPERTY_LIST_BACK,
                    fmt::format("buffList {{ timeInfo {{ timeID: {0} remaining: 9000 }} "
                                "addProperty {{ addPropertyID: {0} value: {1} }} }}",
                                propertyID, value));
    }

    CityItem& city() { return *cityMgr.GetCurrentCityItem(); }

    CityMgr& cityMgr = sharedMgr<CityMgr>();
};

}  // namespace lantern

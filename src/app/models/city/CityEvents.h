#pragma once

#include <string>

#include "app/constant/WholeDefine.h"
#include "app/models/city/Prison.h"

namespace lantern {

/// From CityMgr: a city has arrived from the store house and is now the current one.
struct CITYMGR_INITDATA_SUCCESS_EVENT {};

/// From CityMgr, once for each building of a push, after the city has taken the whole push.
struct BuildingEvent {
    OperateType type = OperateType::CHANGE;
    int ObjectID = 0;
    int PrivateID = 0;
};

/// From CityMgr: the city has been renamed.
struct CityNameEvent {
    OperateType type = OperateType::CHANGE;
    std::string newName;
};

/// An object event of CityMgr: the city's state has changed, or its whole record, every building included.
struct CityDataEvent {
    int ObjectID = 0;
    int PrivateID = 0;
};

namespace ViewEventEnum {

/// A prison push has reached the current city.
struct event_refresh_prison_data {};

/// A prisoner's countdowns have been started on new records.
struct event_prion_refresh_time {
    Prisoner data;
};

/// So has that of the execution bonus.
struct enven_refresh_execute_time {};

}  // namespace ViewEventEnum

}  // namespace lantern

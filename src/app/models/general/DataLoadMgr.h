#pragma once

#include <set>
#include <string>

#include "app/models/Manager.h"

namespace lantern {

/// The gate before the main scene. Once the store houses are in, it sends the first request of each manager
/// that no screen can do without, and announces, once for each game start, that all of them have reported.
class DataLoadMgr : public Manager {
public:
    struct GAMEDATAREADY {};

    DataLoadMgr();
    void Refresh() override;

private:
    static void ItemCenterCallBack();
    void MgrCallBack(const std::string& moduleName);

    std::set<std::string> awaited_;
};

}  // namespace lantern

#pragma once

#include <map>
#include <set>

#include "app/models/Manager.h"
#include "app/models/item/ItemEvents.h"

namespace tutorial {
class StoreHouseMsg;
class StoreItemPB;
class UsePB;
}  // namespace tutorial

namespace lantern {

/// A manager that keeps a kind of store-house object itself: heroes, cities, equipment, research or troops.
class StoreOwner {
public:
    /// From a store reply or an add notice.
    virtual void AddData(const tutorial::StoreItemPB& entry) = 0;
    /// From an update notice. Those of troops and traps never get here.
    virtual void UpdateData(const tutorial::StoreItemPB& /*entry*/) {}

protected:
    ~StoreOwner() = default;
};

/// Loads the nine store houses after login and applies the server's notices to them. A store reply carries
/// totals; a notice carries changes.
class ItemCenter : public Manager {
public:
    ItemCenter();
    void Refresh() override;

    /// An owner signs up when it is made, so it must be made before the store houses are requested.
    void addOwner(int cateID, StoreOwner& owner) { owners_[cateID] = &owner; }

    void ReqInitGameData();
    bool isDataReady() const { return libdataready_; }
    /// Screens use items through BagMgr.
    void UseItem(int objectID, int count);

private:
    void LibraryBack(const tutorial::StoreHouseMsg& reply);
    void UseOrAddNotify(const tutorial::StoreHouseMsg& notice);
    void UpdateNotify(const tutorial::StoreHouseMsg& notice);
    void UseItemBack(const tutorial::UsePB& reply);
    StoreOwner* ownerOf(const tutorial::StoreItemPB& entry) const;

    std::map<int, StoreOwner*> owners_;
    std::set<int> awaited_;
    bool libdataready_ = false;
};

}  // namespace lantern

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/item/ItemEvents.h"
#include "base/Numbers.h"
#include "protocol/IdPair.h"

namespace lantern {

/// One row of a list of owned things. For the gems and wearer of a piece of equipment, ask its manager.
struct BagRow {
    IdPair GoodID;
    Amount Count = 1;
    /// Of materials.
    std::optional<Colors> Color;
    /// Of gems and equipment.
    std::optional<int> LV;
};

/// The read side of the bag: the rows that screens list, grouped and sorted alike everywhere, and the one way
/// to use an item. It keeps nothing, so no answer is stale.
class BagMgr : public Manager {
public:
    using Rows = std::vector<BagRow>;

    void Refresh() override {}

    /// The equipment's manager signs up with one row for each piece.
    void setEquipmentSource(std::function<Rows()> source) { equipment_ = std::move(source); }

    /// Every bag category, and equipment.
    std::map<int, Rows> GetBagInfo() const;
    /// Absent for a category that is not in the bag.
    std::optional<Rows> GetCateBagInfo(int cateID) const;
    /// Materials by quality and gems by level, the best first; the rest by id.
    Rows GetCateInfo(int cateID) const;
    /// The highest level first.
    Rows GetEquipListInfo() const;

    // The tabs of the bag screen.
    std::map<DetailTabs, Rows> GetSortShopBagInfo() const;
    std::map<DetailTabs, std::map<int, BagRow>> GetShopBagInfo() const;

    /// Pieces for equipment; a resource keeps its fraction.
    double GetCountByOID(int objectID) const;

    /// Whether an item is a pack of a resource whose storage is full. Tells the player when it is so.
    static bool yieldsOnlyWhatIsFull(int objectID);
    /// Sends nothing, and lifts the busy blocker, for a pack of a resource whose storage is full.
    void UseGood(int objectID, int num = 1);

    void dispatchIDEvent(IdPair id);

private:
    std::function<Rows()> equipment_;
};

}  // namespace lantern

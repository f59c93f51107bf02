#pragma once

#include <map>
#include <optional>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/item/ItemLibrary.h"

namespace lantern {

/// Food, wood, stone, ore and silver, as the current city has them.
class ResourceStock {
public:
    /// With its fraction; absent without a city, or when the city lacks the resource.
    virtual std::optional<double> resourceCount(int resourceID) const = 0;
    /// True, after telling the player so, when the object is a resource whose storage is full.
    virtual bool checkResourceCapacity(int objectID) const = 0;

protected:
    ~ResourceStock() = default;
};

/// The mirror of the stackable things that the player owns. The five resources are never answered from here,
/// not even silver, which store 0 does hold: they are the current city's.
class ItemMgr : public Manager {
public:
    ItemMgr();
    void Refresh() override;

    void setResourceStock(const ResourceStock& stock) { stock_ = &stock; }
    const ResourceStock* resourceStock() const { return stock_; }

    /// The owned amount, absent when there is none. Private id 0 stands for all instances.
    std::optional<double> GetItem(IdPair id) const;
    std::optional<double> GetItem(int objectID) const { return GetItem(IdPair{objectID}); }
    std::vector<ItemHolder> GetItemsByCateID(int cateID) const;

    /// Empties one store house.
    void resetLibrary(int index);

    // What no store house holds, and a loss of what is not held, are logged and dropped.
    void SetItem(IdPair id, Amount count);
    void AddItem(IdPair id, Amount change);
    void SubItem(IdPair id, Amount count) { AddItem(id, -count); }

private:
    ItemCate* cateToChange(IdPair id);

    std::map<int, ItemLibrary> library_;
    const ResourceStock* stock_ = nullptr;
};

}  // namespace lantern

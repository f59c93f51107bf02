#pragma once

#include <map>

#include "app/models/item/ItemCate.h"

namespace lantern {

/// One of the nine store houses, with a shelf for each category it holds.
class ItemLibrary {
public:
    explicit ItemLibrary(int index);

    /// Null for a category of another store house.
    const ItemCate* cate(int cateID) const;
    ItemCate* cate(int cateID);

private:
    std::map<int, ItemCate> cate_;
};

}  // namespace lantern

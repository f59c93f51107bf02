/*
 * Keeps the counts of one category in a map sorted by id. Changes pass through SetItem, which
 * erases an entry at 0, so a stored count is never 0.
 */
#include "app/models/item/ItemCate.h"

namespace lantern {

std::optional<Amount> ItemCate::GetItem(IdPair id) const {
    std::optional<Amount> total;
    // The scan needs ids ordered by object first: with private id 0 it starts at that object's
    // first instance and ends at the next object.
    for (auto held = itemholders_.lower_bound(id); held != itemholders_.end(); ++held) {
        const bool isAsked = id.PrivateID == 0 ? held->first.ObjectID == id.ObjectID : held->first == id;
        if (!isAsked) break;
        total = clampedSum(total.value_or(0), held->second);
    }
    return total;
}

std::vector<ItemHolder> ItemCate::GetAllItems() const {
    std::vector<ItemHolder> items;
    for (const auto& [id, count] : itemholders_)
        items.push_back({id, count});
    return items;
}

ItemCate::State ItemCate::GetState() const {
    Amount itemcount = 0;
    for (const auto& [id, count] : itemholders_)
        itemcount = clampedSum(itemcount, count);
    return {maxstackable_ == Unlimited ? 1 : floorDiv(itemcount, maxstackable_), itemcount};
}

void ItemCate::SetItem(IdPair id, Amount count) {
    if (count == 0)
        itemholders_.erase(id);
    else
        itemholders_[id] = count;
}

bool ItemCate::AddItem(IdPair id, Amount change) {
    const auto held = itemholders_.find(id);
    // A gain of something not held creates it, while a held count may fall below 0 and stays.
    if (held == itemholders_.end() && change < 0) return false;
    SetItem(id, held == itemholders_.end() ? change : clampedSum(held->second, change));
    return true;
}

}  // namespace lantern

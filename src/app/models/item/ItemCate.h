#pragma once

#include <map>
#include <optional>
#include <vector>

#include "base/Numbers.h"
#include "protocol/IdPair.h"

namespace lantern {

/// One owned instance of an object.
struct ItemHolder {
    IdPair objectid;
    Amount count = 0;
};

/// The owned objects of one category. An instance whose count reaches exactly 0 is gone.
class ItemCate {
public:
    /// The pile size that stands for "any number in one slot".
    static constexpr int Unlimited = 9999;

    struct State {
        Amount slotsnum = 0;
        Amount itemcount = 0;
    };

    explicit ItemCate(int maxstackable) : maxstackable_(maxstackable) {}

    /// With private id 0, the sum of all instances.
    std::optional<Amount> GetItem(IdPair id) const;
    /// By ascending id.
    std::vector<ItemHolder> GetAllItems() const;
    State GetState() const;

    void SetItem(IdPair id, Amount count);
    /// False, with nothing changed, for a loss of something that is not held.
    bool AddItem(IdPair id, Amount change);

private:
    int maxstackable_;
    std::map<IdPair, Amount> itemholders_;
};

}  // namespace lantern

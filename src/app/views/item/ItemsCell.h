#pragma once

#include <optional>

#include "app/views/item/ItemRow.h"

namespace lantern {

/// The row of the shop and of the bag. It buys into the bag and uses from it, each by its own button.
///
/// Using is not always spending: some items lead to the screen where they are of use, and one that would
/// replace a running buff asks first. The row hears no events, so its owner binds it again after a change.
class ItemsCell : public ItemRow {
public:
    struct Data {
        /// A good of the general shop when there is a price, and else an item in the bag.
        int objID = 0;
        std::optional<Amount> price{};
        bool asksBeforeReplacing = true;
    };

    void setData(const Data& data);

private:
    void showGood();
    void showBagItem();

    void btnBuyCheck() override;
    void btnUseCheck() override;
    std::optional<int> checkBuffCover() const;
    /// False for an item that has no way of its own.
    bool useSpecialItem() const;
    void useByConditions() const;

    Data data_;
    /// What the use button acts on.
    int itemID_ = 0;
};

}  // namespace lantern

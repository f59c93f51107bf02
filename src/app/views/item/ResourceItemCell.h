#pragma once

#include <optional>

#include "app/constant/objectCateID.h"
#include "app/views/item/ItemRow.h"
#include "protocol/IdPair.h"

namespace lantern {

/// A row with one button, which uses the item while some are owned and else buys it and uses it at once.
class ResourceItemCell : public ItemRow {
public:
    struct Data {
        /// A good of that shop when there is a price, and else an item in the bag.
        int objID = 0;
        std::optional<Amount> price{};
        int managerID = objectCateID::SHOP_ITEM;
        /// The hero who takes the experience of such items.
        std::optional<IdPair> heroid{};
    };

    void setData(const Data& data);

private:
    void btnUseCheck() override;
    void btnBuyCheck() override;
    void useOnHero(IdPair hero) const;
    void buyForHero(IdPair hero) const;

    Data data_;
    int itemID_ = 0;
};

}  // namespace lantern

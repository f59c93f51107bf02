#pragma once

#include "app/constant/WholeDefine.h"
#include "app/views/item/ItemRow.h"

namespace lantern {

struct SpeedUpOffer {
    /// A good of the general shop, or with `isNotSale` an item in the bag.
    int index = 0;
    bool isNotSale = false;
};

/// One kind of speed-up for a job: it uses those that are owned, and else buys and uses them.
/// A march takes one at a time; for other jobs the player picks a count.
class UseItemCell : public ItemRow {
public:
    UseItemCell(QueueType queueType, int timeID) : queueType_(queueType), timeID_(timeID) {}

    void setData(const SpeedUpOffer& offer);

private:
    void btnUseCheck() override;
    void btnBuyCheck() override;
    Amount owned() const;
    Amount price() const;

    QueueType queueType_;
    int timeID_;
    int shopID_ = 0;
    int itemID_ = 0;
};

}  // namespace lantern

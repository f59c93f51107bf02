#pragma once

#include <map>
#include <vector>

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/models/shop/ShopItem.h"

namespace lantern {

struct ShopEvent;

/// The goblin's exchange: a bundle for gold or a barter for anything else, one of a good per tap. After a
/// purchase only the rows whose price the purchase touched are drawn again, each from its own good's new
/// record.
class ExchangeShopController : public SimpleControllerBase {
public:
    explicit ExchangeShopController(int allshopid);

private:
    void viewDidLoad() override;
    void onShopEvent(const ShopEvent& event);

    void refreshData();
    void refreshListView();
    void refreshCellView(int shopid);
    void updateTime();

    int allshopid_;
    ShopGoods goods_;
    std::map<int, std::size_t> positions_;
};

}  // namespace lantern

#pragma once

#include "app/controllers/general/SimpleControllerBase.h"
#include "app/views/goblin/RevengeShopGoldCellView.h"
#include "framework/ui/RecycledRows.h"

namespace lantern {

struct ShopEvent;

/// One revenge shop, open for a while after a setback. Its goods come only from the server. The screen stays
/// when the window runs out, until the shop's next answer reloads the list.
class RevengeShopController : public SimpleControllerBase {
public:
    explicit RevengeShopController(int allshopid);

    /// The title of a shop's screen.
    static std::string titleKey(int managerID);

private:
    void viewDidLoad() override;
    void onShopEvent(const ShopEvent& event);
    std::vector<RevengeShopGoldCellView::Data> refreshData() const;
    void updateTime();

    int allshopid_;
    RecycledRows<RevengeShopGoldCellView, RevengeShopGoldCellView::Data> rows_;
};

}  // namespace lantern

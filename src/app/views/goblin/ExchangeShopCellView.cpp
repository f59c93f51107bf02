/*
 * Shows one barter and sends its purchase. refreshView keeps a copy of the good, draws its first
 * price and first result, and enables the button if both exist, purchases are left and the player
 * can pay. exchange buys the stored good, so a row filled again buys what it shows now.
 */
#include "app/views/goblin/ExchangeShopCellView.h"

#include "app/constant/objectCateID.h"
#include "app/controllers/general/WaitingView.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/fitting.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "app/util/view/palette.h"
#include "app/views/general/ObjectIconView.h"

namespace lantern {
namespace {

constexpr double iconScale = 0.7;

}  // namespace

ExchangeShopCellView::ExchangeShopCellView() : LayoutView("exchange_shop_cell.json") {
    onClick(button("btn_exchange"), [this] { exchange(); });
}

void ExchangeShopCellView::refreshView(const ShopGood& good) {
    good_ = good;
    setName(fmt::format("good_{}", good.shopid()));
    // Null stands for a missing price or result. Both pointers lead into the caller's good and are
    // used just during this call.
    const tutorial::SingleDataPB* price = good.cond().empty() ? nullptr : &good.cond(0);
    const tutorial::SingleDataPB* result = good.result().empty() ? nullptr : &good.result(0);
    showObject(widget("panel_obj_cond"), price);
    showObject(widget("panel_obj_result"), result);

    // Owning exactly the price is enough. Without a price this is false, which also keeps the
    // button disabled.
    const bool canPay = price && ownedAmount(price->key()) >= price->value();
    Label& cost = label("lab_num_cond");
    cost.setText(price ? "x" + convertkDecimalStyle(price->value()) : "");
    cost.setColor(canPay ? palette::text : palette::red);
    label("lab_num_result").setText(result ? "x" + convertkDecimalStyle(result->value()) : "");

    const int left = purchasesLeft(good);
    label("lab_exchange_count").setText(i18n("exchange_count", {{"count", left}}));
    button("btn_exchange").setButtonEnabled(result && left > 0 && canPay);
}

// Empties the panel first, so that a row filled again does not pile up icons; a null object leaves
// it empty.
void ExchangeShopCellView::showObject(Node& panel, const tutorial::SingleDataPB* object) {
    panel.removeAllChildren();
    if (!object) return;
    auto& icon = addCentered(panel, make<ObjectIconView>(object->key()));
    icon.setScale(iconScale);
}

void ExchangeShopCellView::exchange() {
    // Before the first refreshView the stored good has no id, so there is nothing to buy.
    if (!good_.has_shopid()) return;
    WaitingView::startWaiting(button("btn_exchange"));
    sharedMgr<ShopMgr>().BuyInShop(objectCateID::GOBLIN_SHOP_ITEM, good_.shopid(), 1);
}

}  // namespace lantern

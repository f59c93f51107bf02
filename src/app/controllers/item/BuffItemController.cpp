/*
 * Fills a screen with the shop goods for one kind of buff, a row per good, and starts the buff
 * from the row that is tapped. A row decides when it is built whether it uses an owned item or
 * buys one. Both ways run through startBuff, which may ask first, then sends the request and
 * closes the screen.
 */
#include "app/controllers/item/BuffItemController.h"

#include <functional>
#include <memory>

#include "app/config/shop/ShopLT.h"
#include "app/models/item/BagMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/view/holdings.h"
#include "app/views/item/ItemRow.h"
#include "app/views/item/buffPrompts.h"
#include "framework/ui/UIListView.h"

namespace lantern {

namespace {

/// One item of the buff shop, to use if it is owned and else to buy and use.
class BuffItemCell : public ItemRow {
public:
    BuffItemCell(const ShopRow& good, UIViewController& screen)
        : shopID_(good.Index),
          itemID_(good.Result.at(0).key),
          propertyID_(good.DetailTab),
          screen_(weak(screen)) {
        const Amount owned = ownedCount(itemID_);
        showObject(itemID_);
        showOwned(owned);
        if (owned > 0)
            offerUse();
        else
            offerBuyAndUse(valueOf(good.Cond, objectCateID::GOLD));
    }

private:
    void btnUseCheck() override {
        startBuff([itemID = itemID_] { sharedMgr<BagMgr>().UseGood(itemID); });
    }

    void btnBuyCheck() override {
        // The ids are copied into the request, so it does not need the row any more when a prompt
        // runs it later.
        startBuff([shopID = shopID_] {
            sharedMgr<ShopMgr>().BuyInShop(objectCateID::BUFF_SHOP_ITEM, shopID, 1, true);
        });
    }

    // The screen is held weakly because the answer to a prompt may come after it has gone. The
    // request is then still sent and just the closing is skipped.
    void startBuff(const std::function<void()>& request) const {
        const auto requestAndClose = [request, screen = screen_] {
            request();
            if (const auto open = screen.lock()) open->close();
        };
        // WarFrenzy starts without the question, even when isBuffCover holds.
        if (propertyID_ != PropertyAdditionID::WarFrenzy && isBuffCover(propertyID_))
            askToReplaceBuff(propertyID_, itemID_, requestAndClose);
        else
            requestAndClose();
    }

    int shopID_;
    int itemID_;
    int propertyID_;
    std::weak_ptr<UIViewController> screen_;
};

}  // namespace

void BuffItemController::viewDidLoad() {
    setTitle(buffName(kind_.propertyID));
    image("img_icon").setImage(kind_.icon);
    label("lab_desc").setText(buffDescription(kind_.propertyID));
    for (const ShopRow* good : lookup<ShopLT>().GetBuffShopItemList(kind_.propertyID))
        list("list_items").addRow<BuffItemCell>(*good, *this);
}

}  // namespace lantern

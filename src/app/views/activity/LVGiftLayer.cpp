/*
 * Fills a list with the castle level gifts that can still be bought, a few moments apart so that
 * the rows are not all built at once. setUp listens to the shop and the city and starts the first
 * fill. fill takes a snapshot of the goods and their locks into pending_, and a repeating timer
 * hands them one by one to addNextGift. A new fill drops the old snapshot, the rows and the timer
 * together, so two fills never mix.
 */
#include "app/views/activity/LVGiftLayer.h"

#include "app/config/ItemLibClassify.h"
#include "app/config/shop/ShopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/general/WaitingView.h"
#include "app/models/city/BuildingItem.h"
#include "app/models/city/CityEvents.h"
#include "app/models/city/CityMgr.h"
#include "app/models/shop/ShopMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/util/view/input.h"
#include "app/views/general/SingleCell.h"
#include "base/Numbers.h"
#include "framework/ui/LayoutView.h"
#include "framework/ui/UIListView.h"

namespace lantern {
namespace {

constexpr int GiftShop = objectCateID::CITY_LV_REWARD_SHOP_ITEM;
constexpr double FillInterval = 0.05;

/// A gift: its picture, words and the button that takes it.
class LVGiftCell : public LayoutView {
public:
    LVGiftCell(bool isLock, int objID) : LayoutView("lv_gift_huadong.json") {
        label("lab_name").setText(objectName(objID));
        label("lab_desc").setText(objectDescription(objID));
        image("img_frame").setImage(ItemLibClassify::getQualityFrame(objID));
        image("img_icon").setImage(objectIcon(objID));
        image("img_lock").setVisible(isLock);
        UIPushButton& take = button("btn_get");
        take.setButtonEnabled(!isLock);
        take.setButtonLabelString(isLock ? "" : i18n("bonus_get_reward"));
        // Taking a gift is a purchase of one piece in the gifts' shop, made behind the busy
        // blocker.
        onClick(take, [&take, objID] {
            WaitingView::startWaiting(take);
            sharedMgr<ShopMgr>().BuyInShop(GiftShop, objID, 1);
        });
    }
};

// A good without a condition, or whose condition names no castle, needs level 0 and so is not
// locked.
Amount levelNeeded(int goodID) {
    const std::optional<Amounts> cond = lookup<ShopLT>().GetCond(GiftShop, goodID);
    if (!cond) return 0;
    const auto castle = cond->find(Build_Cate::Build_Castle);
    return castle == cond->end() ? 0 : castle->second;
}

}  // namespace

LVGiftLayer::LVGiftLayer(IdPair castle, Size size) : castle_(castle) {
    setSize(size);
    list_ = &add<UIListView>(Rect{{0, 0}, size});
    list_->setItemGap(6);
}

void LVGiftLayer::setUp() {
    listen(sharedMgr<ShopMgr>(), [this](const ShopEvent& event) {
        if (event.managerID == GiftShop) fill();
    });
    listen(sharedMgr<CityMgr>(), [this](const BuildingEvent& event) {
        // Events of other buildings, and those of this castle that leave its level as it was, do
        // not rebuild the list.
        if (IdPair{event.ObjectID, event.PrivateID} == castle_ && castleLevel() != filledLevel_) fill();
    });
    fill();
}

int LVGiftLayer::castleLevel() const {
    const BuildingItem* castle = ownedBuilding(castle_);
    // A castle that is not found counts as level 0, which locks each gift that asks for a higher
    // level.
    return castle ? castle->lv() : 0;
}

/// The castle's level as it stands now; a castle that rises while the gifts are shown unlocks its gift then.
void LVGiftLayer::fill() {
    const int level = castleLevel();
    filledLevel_ = level;
    pending_.clear();
    // At castle level 5 a gift that needs 5 is open and one that needs 6 is locked.
    for (const ShopGood& good : sharedMgr<ShopMgr>().goodsOn(GiftShop))
        if (purchasesLeft(good) > 0) pending_.emplace_back(good.shopid(), level < levelNeeded(good.shopid()));
    list_->removeAllItems();
    next_ = 0;
    // The running timer is stopped before a new one starts, and next_ is back at 0, so the new
    // snapshot is read from its beginning.
    fillTimer_.cancel();
    fillTimer_ = every(FillInterval, [this] { addNextGift(); });
}

void LVGiftLayer::addNextGift() {
    // The timer ends on the tick after the last gift; with no gifts it ends on its first.
    if (next_ >= pending_.size()) return fillTimer_.cancel();
    const auto [goodID, isLock] = pending_[next_++];
    addGift(goodID, isLock);
}

/// A gift of several things lists them below it, every second one on a darker ground.
void LVGiftLayer::addGift(int goodID, bool isLock) {
    list_->addRow<LVGiftCell>(isLock, goodID);
    const Yields contents = lookup<ShopLT>().GetResult(GiftShop, goodID).value_or(Yields{});
    // A gift of a single thing is already described by its own row.
    if (contents.size() <= 1) return;
    for (std::size_t at = 0; at < contents.size(); ++at) {
        const Yield& entry = contents[at];
        // Only entries with a rate of exactly 1 are listed.
        if (entry.rate != 1) continue;
        list_->addRow<SingleCell>(SingleCell::Data{.objID = entry.key,
                                                   .desc = objectName(entry.key),
                                                   .num = numberText(static_cast<double>(entry.value)),
                                                   .isBK = (at + 1) % 2 == 0});
    }
}

}  // namespace lantern

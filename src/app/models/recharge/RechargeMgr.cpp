#include "app/models/recharge/RechargeMgr.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

#include "app/command/recharge/RechargeCmd.h"
#include "app/config/shop/ShopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ModuleMgr.h"
#include "app/models/Presenter.h"
#include "app/models/city/CityMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/native/sdkmodule.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/rules/platform.h"
#include "base/Runtime.h"
#include "base/Split.h"
#include "platform/Device.h"
#include "platform/StandInStore.h"
#include "protocol/globalcmd/MoreMoney.h"
#include "protocol/globalcmd/Shop.h"

namespace lantern {
namespace {

/// Phones offer the ways of paying outside their own store only from this castle level on.
constexpr int OutsidePaymentLevel = 7;

/// The id under which this build's channel sells a product.
std::string resetPriceID(const std::string& productID) {
    // The two lists run in parallel: the third base product is sold under the channel's third id.
    // The channel's list must therefore be at least as long. A product outside the base list keeps
    // its own id.
    const auto* base = std::ranges::find(BaseProducts, productID);
    if (base == BaseProducts.end()) return productID;
    return device().channelUrl.rechargePrice.at(base - BaseProducts.begin());
}

/// The store of iOS answers later, and to `sdkmodule`, which has to be there to hear it.
void askStoreForPrices() {
    sharedMgr<sdkmodule>();
    device().native.getPriceList(device().channelUrl.rechargePrice);
}

double inYuan(double dollars) {
    constexpr double Cents = 100;
    constexpr double YuanPerDollar = 6;
    // Rounded to whole cents before the conversion, so 4.99 dollars held slightly off still come
    // to 29.94 yuan.
    return std::round(dollars * Cents) / Cents * YuanPerDollar;
}

/// Timed offers before standing ones; then what ends sooner, what is scarcer and what is cheaper.
auto placeInList(const RechargeOffer& offer) {
    const tutorial::RechargeDataPB& data = offer.data;
    // Compared from the left, with false before true. Standing offers all get 0 for their time, so
    // whatever their time record holds cannot affect their order.
    return std::tuple(data.fixed(), data.fixed() ? 0 : data.timeinfo().remaining(),
                      data.limitdata().maxcount(), offer.order_amount);
}

bool canBePaidHere(const RechargeOffer& offer) {
    const NativeLayer& phone = device().native;
    if (phone.platform() == DevicePlatform::Desktop) return true;

    const bool isAndroid = phone.platform() == DevicePlatform::Android;
    const bool isSettled =
        sharedMgr<CityMgr>().buildingLevel(Build_Cate::Build_Castle) >= OutsidePaymentLevel;
    switch (platform::familyOf(offer.data.id())) {
        // On a phone at castle level 6, this family and the next are both hidden. At level 7 web
        // payment appears, while store billing also needs Android and a phone layer that reports
        // hasDoPay.
        case platform::OfferFamily::WebPayment: return isSettled;
        case platform::OfferFamily::StoreBilling: return isAndroid && isSettled && phone.hasDoPay();
        case platform::OfferFamily::Baidu: return isAndroid && device().channel == "baidu_android";
        case platform::OfferFamily::Other: break;
    }
    return true;
}

}  // namespace

RechargeMgr::RechargeMgr() {
    RechargeCmd::registerallpbfiles();
    onReplyOrPush(STC_RECHARGE_LIST_BACK, &RechargeMgr::ReqRechargeListRsp);
    onReplyOrPush(STC_MOREMONEY_RECHARGE_BACK, &RechargeMgr::RechargeRsp);
    activityTimer_.addStopEventListener([this] {
        // Ended offers leave at once, without waiting for the reply to the request that follows.
        dropEndedOffers();
        ReqRechargeList();
    });

    if (device().native.platform() == DevicePlatform::IOS) askStoreForPrices();
}

void RechargeMgr::Refresh() {
    rechargeList_.clear();
    places_.clear();
    firstRecharge_.reset();
    first_ = false;
    lv_ = 1;
    exp_ = 0;
    priceList_.clear();
    ends_.clear();
    activityRemaining_ = 0;
    // Cancels in silence. Calling stop here would run the callback and send a request in the
    // middle of the reset.
    activityTimer_.removeTime();
}

void RechargeMgr::ReqRechargeList() {
    RechargeCmd::sendGetRechargeList();
}

void RechargeMgr::Recharge(const RechargeOffer& offer) {
    platform::Offer order{
        .id = offer.data.id(), .priceStr = offer.priceStr, .order_amount = numberText(offer.order_amount)};
    if (!offer.data.productid().empty()) order.productID = offer.data.productid();
    if (!platform::recharge(order)) askBeforeSandboxPayment(offer);
}

/// The desktop has no store of its own: it buys at the sandbox's stand-in store, where no money moves, as the
/// player is told. The direct request then pays with the receipt that the store keeps for the player.
void RechargeMgr::askBeforeSandboxPayment(const RechargeOffer& offer) {
    const TextArgs terms{{"gold", convertkDecimalStyle(offer.data.toamount())}, {"price", offer.priceStr}};
    // The callback keeps only the id, because the offer is a reference that may no longer hold
    // when the player answers.
    presenter().sureTip({.title = i18n("recharge_sandbox_title"),
                         .content = i18n("recharge_sandbox_ask", terms),
                         .lBtnCallback = [this, id = offer.data.id()] { buyAtStandInStore(id); }});
}

void RechargeMgr::buyAtStandInStore(int offerID) {
    const StandInStore store(device().http, runtime().deployment);
    keep(store.buy(
        gModuleMgr().gametop().GetUserAccount(), offerID, [offerID](std::optional<std::string> receipt) {
            // The receipt only decides whether to go on; the request carries just the offer id.
            // How the payment ended is then told by RechargeRsp.
            if (receipt)
                RechargeCmd::sendRecharge(offerID);
            else
                ErrHandle::PopupTip(
                    {.title = i18n("tip_error_title"), .content = i18n("tip_error_recharge_fail")});
        }));
}

std::optional<RechargeOffer> RechargeMgr::GetRechargeInfo(int offerID) const {
    const auto place = places_.find(offerID);
    // The index fits the list only because placeOffers runs after each change to it. The result is
    // a copy and outlives the next reply.
    return place == places_.end() ? std::nullopt : std::optional(rechargeList_[place->second]);
}

Amount RechargeMgr::GetUpgradeLastExp() const {
    return lookup<ShopLT>().GetEXP(lv_) - exp_;
}

void RechargeMgr::ReqRechargeListRsp(const tutorial::RechargeListPB& reply) {
    first_ = reply.first();
    lv_ = reply.lv();
    exp_ = reply.exp();
    // End times and prices come before the offers are built, since hasEnded reads the one and
    // priced the other.
    countDownTimedOffers(reply);
    readStorePrices();

    rechargeList_.clear();
    for (const tutorial::RechargeDataPB& data : reply.rechargedata())
        rechargeList_.push_back(priced(data));
    // Sorted after pricing, which fills in the limit and the amount that the order compares.
    // Offers that tie keep the server's order.
    std::ranges::stable_sort(rechargeList_, {}, placeInList);
    // Taken out ahead of both filters, so neither applies to the first-pay offer: it is kept even
    // where canBePaidHere would say no.
    takeOutFirstPayOffer();
    std::erase_if(rechargeList_, std::not_fn(canBePaidHere));
    std::erase_if(rechargeList_, [this](const RechargeOffer& offer) { return hasEnded(offer); });
    placeOffers();
    dispatch(RechargeEvent{});
}

Amount RechargeMgr::GetOfferTime(int offerID) const {
    const auto end = ends_.find(offerID);
    return end == ends_.end() ? 0 : std::max<Amount>(0, end->second - runtime().clock.seconds());
}

// Only shows the outcome. Offers, level and points stay as they are until a list reply brings new
// ones.
void RechargeMgr::RechargeRsp(const RechargeResult& reply) {
    if (reply.result == RechargeResult::Credited)
        ErrHandle::PopupTip({.content = i18n("recharge_success")});
    else
        ErrHandle::Handle(reply.err, i18n("tip_error_recharge_fail"));
}

void RechargeMgr::readStorePrices() {
    if (device().native.platform() != DevicePlatform::Android) {
        for (const StorePrice& price : sharedMgr<sdkmodule>().getPriceStr())
            setPriceData(price);
        return;
    }
    // Entries are parted by @@ and their fields by __. From "a__1.99__$@@b__5__€", product a gets
    // "$1.99" and b gets "5€". An entry without exactly three fields is skipped.
    for (const std::string& entry : split(device().native.getPriceList(), "@@"))
        if (const std::vector<std::string> fields = split(entry, "__"); fields.size() == 3)
            setPriceData({.productID = fields[0], .price = fields[1], .symbol = fields[2]});
}

void RechargeMgr::setPriceData(const StorePrice& price) {
    priceList_[price.productID] =
        price.symbol == "€" ? price.price + price.symbol : price.symbol + price.price;
}

RechargeOffer RechargeMgr::priced(tutorial::RechargeDataPB data) const {
    // Replaced first, since the price look-up below goes by the channel's id.
    data.set_productid(resetPriceID(data.productid()));
    // A limit of 0 stands for none. Left at 0, isSoldOut would hold from the start, as 0 >= 0, and
    // the offer would sort ahead of the scarce ones.
    if (data.limitdata().maxcount() == 0) data.mutable_limitdata()->set_maxcount(RechargeOffer::Unlimited);

    const double yuan = inYuan(data.originalamount());
    const auto inStore = priceList_.find(data.productid());
    // The shown price is the store's if it has reported one, but the amount stays in yuan either
    // way.
    return {.data = data,
            .priceStr = inStore == priceList_.end() ? "¥" + numberText(yuan) : inStore->second,
            .order_amount = yuan};
}

/// Each timed offer ends at its own moment, one that this device will not list as well.
void RechargeMgr::countDownTimedOffers(const tutorial::RechargeListPB& reply) {
    ends_.clear();
    // Remaining seconds become fixed moments: 300 left at clock 1000 gives an end at 1300,
    // whatever the timer does later.
    const Amount now = runtime().clock.seconds();
    for (const tutorial::RechargeDataPB& data : reply.rechargedata())
        if (!data.fixed()) ends_[data.id()] = now + data.timeinfo().remaining();
    countDownToNextEnd();
}

/// To the nearest end still to come, at which the offer leaves the list and the list is asked again.
void RechargeMgr::countDownToNextEnd() {
    activityRemaining_ = 0;
    // Ends already past count as 0 and are passed over: with 0, 90 and 40 seconds left, the timer
    // is set to 40. If none is left, the result stays 0 and no timer runs.
    for (const auto& [offerID, end] : ends_) {
        const Amount left = GetOfferTime(offerID);
        if (left > 0 && (activityRemaining_ == 0 || left < activityRemaining_)) activityRemaining_ = left;
    }
    // Must not be stop: this also runs inside the stop callback, by way of dropEndedOffers, and
    // stop would call that callback again without end.
    activityTimer_.removeTime();
    if (activityRemaining_ > 0)
        activityTimer_.start(activityRemaining_, [this](Amount left) { activityRemaining_ = left; });
}

bool RechargeMgr::hasEnded(const RechargeOffer& offer) const {
    return !offer.data.fixed() && GetOfferTime(offer.data.id()) <= 0;
}

void RechargeMgr::dropEndedOffers() {
    std::erase_if(rechargeList_, [this](const RechargeOffer& offer) { return hasEnded(offer); });
    placeOffers();
    countDownToNextEnd();
    dispatch(RechargeEvent{});
}

/// The first offer of each id counts, as it would in a search from the top.
void RechargeMgr::placeOffers() {
    places_.clear();
    // An id that already has a place keeps it, since emplace does not overwrite.
    for (std::size_t place = 0; place < rechargeList_.size(); ++place)
        places_.emplace(rechargeList_[place].data.id(), place);
}

void RechargeMgr::takeOutFirstPayOffer() {
    const auto isFirstPay = [](const RechargeOffer& offer) { return offer.data.rechargecount() == 0; };
    firstRecharge_.reset();
    // If several offers qualify, the last in sorted order is kept, yet all of them leave the list.
    for (const RechargeOffer& offer : rechargeList_)
        if (isFirstPay(offer)) firstRecharge_ = offer;
    std::erase_if(rechargeList_, isFirstPay);
}

}  // namespace lantern

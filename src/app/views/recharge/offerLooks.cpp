/*
 * Holds the rules and drawing steps that the recharge views share, so that they agree on what an
 * offer is and how it looks. Theme and event are judged against the manager's current activity id,
 * and the time left and patron level are asked of the manager at each call. Nothing is stored
 * here.
 */
#include "app/views/recharge/offerLooks.h"

#include <algorithm>

#include "app/config/ItemLibClassify.h"
#include "app/config/shop/ShopLT.h"
#include "app/constant/objectCateID.h"
#include "app/logic/ErrHandle.h"
#include "app/models/ModuleMgr.h"
#include "app/models/recharge/RechargeMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/groupedText.h"
#include "app/util/rules/i18n.h"
#include "engine/TextNode.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

std::optional<RechargeOffer> findOffer(int offerID) {
    const RechargeMgr& recharge = sharedMgr<RechargeMgr>();
    if (auto listed = recharge.GetRechargeInfo(offerID)) return listed;
    // The first-pay offer is tried second and must match the id, as it is there whichever offer
    // was asked for.
    if (const auto& first = recharge.firstRecharge(); first && first->data.id() == offerID) return first;
    return std::nullopt;
}

bool buyOffer(const RechargeOffer& offer) {
    if (offer.isSoldOut()) {
        ErrHandle::PopupTip({.title = i18n("tip_error_title"), .content = i18n("tip_pay_error")});
        return false;
    }
    // The answer true means that the purchase was handed to the manager, not that it has been
    // completed.
    sharedMgr<RechargeMgr>().Recharge(offer);
    return true;
}

bool isEventOffer(const RechargeOffer& offer) {
    const auto& time = offer.data.timeinfo();
    // The presence check comes first because an unset id reads as a default value, which could
    // pass for an event's.
    return time.has_activityid() && time.activityid() != RechargeMgr::GetActivityID();
}

bool isTimedOffer(const RechargeOffer& offer) {
    return !offer.data.fixed();
}

int themeOf(const RechargeOffer& offer) {
    return isEventOffer(offer) ? offer.data.timeinfo().activityid() : RechargeMgr::GetActivityID();
}

void setDigits(LayoutView& view, std::string_view name, const std::string& text) {
    // The cast yields null both for a missing widget and for one of another type, and both then go
    // through `label`.
    if (auto* digits = dynamic_cast<TextNode*>(view.findWidget(name)))
        digits->setText(text);
    else
        view.label(name).setText(text);
}

void showBonus(LayoutView& view, const RechargeOffer& offer) {
    const int bonus = offer.data.scales();
    view.image("img_red").setVisible(bonus != 0);
    // A bonus of 20 is written as "20%", and a space overwrites the number that a recycled row
    // showed before.
    setDigits(view, "bmf_percent", bonus != 0 ? std::to_string(bonus) + "%" : " ");
}

void showRewardIcon(LayoutView& view, const std::string& icon, const std::string& frame, int objectID) {
    const bool isGold = objectID == objectCateID::GOLD;
    view.image(icon).setImage(objectIcon(objectID, {.isBig = isGold}));
    if (!isGold) view.image(frame).setImage(std::string(ItemLibClassify::getQualityFrame(objectID)));
}

PatronProgress patronProgress() {
    const RechargeMgr& recharge = sharedMgr<RechargeMgr>();
    const Amount missing = recharge.GetUpgradeLastExp();
    // Nothing missing means the top level. Returning here keeps the threshold lookup and the
    // division below for levels that have a next one.
    if (missing <= 0)
        return {.missing = i18n("recharge_maxlv"), .points = i18n("recharge_max"), .percent = 100};

    const Amount exp = recharge.GetRechargeExp();
    const Amount threshold = lookup<ShopLT>().GetEXP(recharge.GetRechargeLv());
    // With 1500 of 2000 points the share is 0.75 and the bar stands at 75. Points beyond the
    // threshold are capped at 100.
    const double share = std::min(1.0, static_cast<double>(exp) / static_cast<double>(threshold));
    return {
        .missing = i18n("recharge_needGold", {{"count", missing}}),
        .points = groupedText(static_cast<double>(exp)) + "/" + groupedText(static_cast<double>(threshold)),
        .percent = share * 100};
}

std::optional<std::string> offerCountdown(const RechargeOffer& offer, bool withCaption) {
    // Asked by id and not read from the offer, so a timer holding an old copy still gets the
    // current time. At 0 or below the result is empty, on which the callers stop their timers.
    const Amount left = sharedMgr<RechargeMgr>().GetOfferTime(offer.data.id());
    if (left <= 0) return std::nullopt;
    const std::string time = getTimeStringBySeconds(static_cast<double>(left));
    return withCaption ? i18n("recharge_endtime") + time : time;
}

}  // namespace lantern

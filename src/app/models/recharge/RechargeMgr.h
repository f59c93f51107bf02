#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/queue/TimerItem.h"
#include "app/models/recharge/RechargeOffer.h"

namespace lantern {

struct RechargeResult;
struct StorePrice;

/// Mirrors the gold that is sold for money: the offers that this device can pay for, at its store's prices,
/// and the recharge level. Every reply replaces the list, so a screen copies the offer that it shows.
class RechargeMgr : public Manager {
public:
    RechargeMgr();
    void Refresh() override;

    void ReqRechargeList();
    /// Starts a payment. Nothing waits for it: a tip tells how it ended.
    void Recharge(const RechargeOffer& offer);

    /// Timed offers first. The first-pay offer is not among them.
    const std::vector<RechargeOffer>& GetRechargeList() const { return rechargeList_; }
    std::optional<RechargeOffer> GetRechargeInfo(int offerID) const;
    /// The first-pay offer of the last list, and the same only while the server flags a first recharge.
    const std::optional<RechargeOffer>& firstRecharge() const { return firstRecharge_; }
    std::optional<RechargeOffer> GetFirstRecharge() const { return first_ ? firstRecharge_ : std::nullopt; }

    int GetRechargeLv() const { return lv_; }
    Amount GetRechargeExp() const { return exp_; }
    /// What the next level still takes; 0 or less at the top.
    Amount GetUpgradeLastExp() const;

    /// The seconds until the first of the timed offers ends; 0 without any.
    Amount GetActivityTime() const { return activityRemaining_; }
    /// The seconds until this timed offer ends; 0 for one that is not timed or no longer listed.
    Amount GetOfferTime(int offerID) const;
    /// The description whose name and text head the standing offers.
    static constexpr int GetActivityID() { return 200; }

private:
    void ReqRechargeListRsp(const tutorial::RechargeListPB& reply);
    void RechargeRsp(const RechargeResult& reply);
    void askBeforeSandboxPayment(const RechargeOffer& offer);
    void buyAtStandInStore(int offerID);
    void readStorePrices();
    void setPriceData(const StorePrice& price);
    RechargeOffer priced(tutorial::RechargeDataPB data) const;
    void countDownTimedOffers(const tutorial::RechargeListPB& reply);
    void countDownToNextEnd();
    bool hasEnded(const RechargeOffer& offer) const;
    void dropEndedOffers();
    void takeOutFirstPayOffer();
    void placeOffers();

    std::vector<RechargeOffer> rechargeList_;
    /// Where each offer stands in the list, by id: a row of a long list finds its offer without a search.
    std::map<int, std::size_t> places_;
    std::optional<RechargeOffer> firstRecharge_;
    bool first_ = false;
    int lv_ = 1;
    Amount exp_ = 0;
    /// The price text of each product that the store has reported.
    std::map<std::string, std::string> priceList_;
    /// When each timed offer of the list ends, on the clock.
    std::map<int, Amount> ends_;
    Amount activityRemaining_ = 0;
    TimerItem activityTimer_;
};

}  // namespace lantern

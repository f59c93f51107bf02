/*
 * Answers questions about the alliance's shops, loyalty and rallies by joining two sources: the
 * AllianceLT tables for what is fixed, and AllianceExtMgr for what the alliance currently holds.
 * Nothing is stored here, so each call reflects the managers' present state.
 */
#include "app/logic/alliance/AllianceExtLogic.h"

#include <algorithm>

#include "app/models/alliance/AllianceExtMgr.h"

namespace lantern::AllianceExtLogic {
namespace {

const AllianceExtMgr& services() {
    return sharedMgr<AllianceExtMgr>();
}

}  // namespace

const AllianceLT::GoodsByTab& GetAllianceFundShopItemList() {
    return lookup<AllianceLT>().AllianceFundShopIDList();
}

// The pointer leads into the manager's own map, so use it at once rather than keep it across
// updates.
const tutorial::FavesMarkPB* GetfavesMarkInfo(int shopID) {
    const auto& marks = services().favesMarkList();
    const auto found = marks.find(shopID);
    return found == marks.end() ? nullptr : &found->second;
}

LoyaltyGoods GetAllianceShopItemList() {
    LoyaltyGoods goods{.stock = services().AllianceShopItemList()};
    const AllianceLT::GoodsByTab& catalogue = lookup<AllianceLT>().AllianceShopIDList();
    if (const auto basic = catalogue.find(AllianceDetailTabs::Normal_AS); basic != catalogue.end())
        for (const int shopID : basic->second)
            goods.basic.emplace_back().set_key(shopID);
    return goods;
}

std::optional<Amount> GetShopItemCount(int shopID) {
    const auto& stock = services().AllianceShopItemList();
    const auto found = std::ranges::find(stock, shopID, &tutorial::SingleDataPB::key);
    // A good listed with 0 left returns 0, which differs from the absent result for a good not
    // listed.
    return found == stock.end() ? std::nullopt : std::optional<Amount>(found->value());
}

Amount GetAllianceLoyalty(std::optional<int> pid) {
    const tutorial::AllianceMemberPB* member = sharedMgr<AllianceBaseMgr>().GetPlayerInfo(pid);
    return member ? member->allianceloyalty() : 0;
}

Amount priceOf(int goodID, int currency) {
    const std::optional<Amounts> prices = lookup<AllianceLT>().GetShopCond(goodID);
    if (!prices) return 0;
    const auto found = prices->find(currency);
    return found == prices->end() ? 0 : found->second;
}

int stockedGoodOf(int goodID) {
    const std::optional<Yields> contents = lookup<AllianceLT>().GetShopResult(goodID);
    // Only the first entry counts: if good 7 contains key 42 first, the result is 42; with no
    // contents it is 7.
    return contents && !contents->empty() ? contents->front().key : goodID;
}

const std::vector<DeclareBattleRecord>& GetDeclareList() {
    return services().declareList();
}

const std::vector<DeclareBattleRecord>& GetBeDeclareList() {
    return services().beDeclareList();
}

// Counted from the list on each call, so it cannot drift from GetDeclareList.
int GetDeclareSize() {
    return static_cast<int>(GetDeclareList().size());
}

int GetBeDeclareSize() {
    return static_cast<int>(GetBeDeclareList().size());
}

}  // namespace lantern::AllianceExtLogic

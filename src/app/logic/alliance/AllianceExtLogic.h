#pragma once

#include <optional>
#include <vector>

#include "app/config/alliance/AllianceLT.h"
#include "app/config/alliance/AllianceRules.h"
#include "app/models/alliance/DeclareBattleRecord.h"
#include "base/Numbers.h"
#include "protocol/proto/AllianceShopPB.pb.h"

/// Views of the alliance's shops and rallies. The price of a rally's slot is in AllianceRules.h.
namespace lantern::AllianceExtLogic {

/// The two groups of the loyalty shop.
struct LoyaltyGoods {
    /// Always on sale, so they have no count.
    std::vector<tutorial::SingleDataPB> basic;
    /// Bought in with the alliance's fund: good and count.
    std::vector<tutorial::SingleDataPB> stock;
};

const AllianceLT::GoodsByTab& GetAllianceFundShopItemList();
/// Null when nobody has marked the good.
const tutorial::FavesMarkPB* GetfavesMarkInfo(int shopID);
LoyaltyGoods GetAllianceShopItemList();
/// Absent when the good is not in the stock list.
std::optional<Amount> GetShopItemCount(int shopID);
/// Of the own player if none is given. 0 while the member record is not held, which is then asked for.
Amount GetAllianceLoyalty(std::optional<int> pid = std::nullopt);
/// A good's price in one currency; 0 when it is not sold for that, or not at all.
Amount priceOf(int goodID, int currency);
/// The good that a fund good puts in stock, or the good itself.
int stockedGoodOf(int goodID);

const std::vector<DeclareBattleRecord>& GetDeclareList();
const std::vector<DeclareBattleRecord>& GetBeDeclareList();
int GetDeclareSize();
int GetBeDeclareSize();

}  // namespace lantern::AllianceExtLogic

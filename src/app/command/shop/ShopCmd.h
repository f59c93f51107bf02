#pragma once

#include "app/config/Amounts.h"

/// Builds the requests of the shops. A purchase names no shop: the server finds it by the good.
namespace lantern::ShopCmd {

void registerallpbfiles();

void sendReqShopData(int managerID);
void sendReqShopBuy(int shopID, int count, bool use);
void sendGetAndUseSpeedItem(int shopID, int count, int timeID);
void sendReqAddItem(const Amounts& reward);

}  // namespace lantern::ShopCmd

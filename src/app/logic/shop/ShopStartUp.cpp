/*
 * Queues the shop's initialisation in start-up group 1, 0.1 s after sending begins.
 */
#include "app/logic/startUpRequests.h"
#include "app/models/shop/ShopMgr.h"

namespace lantern {

void addShopStartUp(StartUpRequests& requests) {
    requests.add(1, [] { sharedMgr<ShopMgr>().InitShop(); });
}

}  // namespace lantern

/*
 * Offers one function for each alliance request, grouped by badge and gifts, message board, store,
 * help, battles and support. Each call sends at once and returns nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"

namespace tutorial {
// Declared only, which spares includers the protocol header. A caller that fills the vector for
// sendAcceptHelp must include the full type itself.
class AllianceHelpPB;
}

/// Builds the requests for the alliance's services.
namespace lantern::AllianceLogicCmd {

void registerallpbfiles();

void sendSetAllianceBadge(int playerid, int topUrl, int bottomUrl);
void sendReqAllianceGiftList();
void sendReqGetAllianceGift(int playerid, int index);
void sendUseAllianceLoyalty();

// The page size is fixed in the implementation; begin is where the page starts.
void sendGetMessageBoard(int aid, int begin);
void sendAllianceMessage(int playerid, int aid, const std::string& content);
void sendRemoveAllianceMessage(int playerid, int messageid);

void sendGetAllianceStore(int playerid);
void sendMarkFavorite(int playerid, int key);
void sendCancleMarkFavorite(int playerid, int key);
// The count is an Amount, while the IDs are plain ints.
void sendBuyShopItem(int playerid, int itemkey, Amount count);

void sendRequestHelp(int playerid, int timeid, QueueType type);
void sendAcceptHelp(const std::vector<tutorial::AllianceHelpPB>& list);
void sendGetHelpList();
void sendGetRequestHelpList();

void sendGetAllianceBattleDeclare(int aid);
void sendOpenHelpSlot();
void sendRequestAllianceBattleInfo(int aid);

void sendGetSupportList();
void sendGetResList();
void sendPlayerRequestResList(int playerid, const std::vector<int>& reslist);
void sendGetNeighbor();

}  // namespace lantern::AllianceLogicCmd

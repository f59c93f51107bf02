/*
 * Fills one protocol message per request and passes it to the shared message layer. Requests that
 * need no details go out with a default body. Nothing is checked or remembered here, and no
 * function returns an answer, so callers must pass valid IDs and handle replies elsewhere.
 */
#include "app/command/alliance/AllianceLogicCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/GameAlliance.h"

namespace lantern::AllianceLogicCmd {
namespace {

// Fixed for each message board request; callers choose only where the page begins.
constexpr int BoardPageSize = 10;

// Names one good for one player. Marking, unmarking and buying all start from this body, so a
// change here reaches all three.
tutorial::AllianceShopPB aboutGood(int playerid, int key) {
    tutorial::AllianceShopPB request;
    request.set_playerid(playerid);
    request.mutable_item()->set_key(key);
    return request;
}

}  // namespace

void registerallpbfiles() {
    registerpbformodule("AllianceLogic");
}

void sendSetAllianceBadge(int playerid, int topUrl, int bottomUrl) {
    tutorial::AllianceBasePB request;
    // The player's ID goes into the cid field, and the alliance's own ID is not sent.
    request.set_cid(playerid);
    request.set_topurl(topUrl);
    request.set_bottomurl(bottomUrl);
    send(CTS_SET_ALLIANCE_BADGE, request);
}

void sendReqAllianceGiftList() {
    send(CTS_ALLIANCE_GIFT_DATA);
}

void sendReqGetAllianceGift(int playerid, int index) {
    tutorial::AllianceGiftPB request;
    request.set_playerid(playerid);
    request.set_index(index);
    send(CTS_GET_ALLIANCE_GIFT, request);
}

void sendUseAllianceLoyalty() {
    send(CTS_USE_ALLIANCE_LOYALTY);
}

void sendGetMessageBoard(int aid, int begin) {
    tutorial::AllianceMessageBoardPB request;
    request.set_allianceid(aid);
    // With begin at 20, the request carries begin 20 and size 10.
    request.set_begin(begin);
    request.set_size(BoardPageSize);
    send(CTS_LOAD_ALLIANCE_MESSAGE_BOARD, request);
}

void sendAllianceMessage(int playerid, int aid, const std::string& content) {
    tutorial::AllianceMessageBoardPB request;
    request.set_playerid(playerid);
    request.set_allianceid(aid);
    request.set_content(content);
    send(CTS_LEAVE_A_ALLIANCE_MESSAGE, request);
}

void sendRemoveAllianceMessage(int playerid, int messageid) {
    tutorial::AllianceMessageBoardPB request;
    request.set_playerid(playerid);
    // The message to delete travels as the single entry of a message list, with only its ID filled
    // in.
    request.add_messagelist()->set_messageid(messageid);
    send(CTS_DEL_ALLIANCE_MESSAGE, request);
}

void sendGetAllianceStore(int playerid) {
    tutorial::AllianceShopPB request;
    request.set_playerid(playerid);
    send(CTS_REQUEST_ALLIANCE_SHOP, request);
}

void sendMarkFavorite(int playerid, int key) {
    send(CTS_MARK_FEAVES_SHOP_ITEM, aboutGood(playerid, key));
}

void sendCancleMarkFavorite(int playerid, int key) {
    send(CTS_CANCEL_FEAVES_SHOP_ITEM_MARKER, aboutGood(playerid, key));
}

void sendBuyShopItem(int playerid, int itemkey, Amount count) {
    tutorial::AllianceShopPB request = aboutGood(playerid, itemkey);
    // This is the same item that aboutGood created, so key and count travel together: buying 5 of
    // good 12 sends key 12 and value 5.
    request.mutable_item()->set_value(count);
    send(CTS_GET_ALLIANCE_SHOP_ITEM, request);
}

void sendRequestHelp(int playerid, int timeid, QueueType type) {
    tutorial::AllianceRequestHelpPB request;
    request.set_playerid(playerid);
    request.set_timeid(timeid);
    // The queue type is sent as its numeric value, so renumbering the enum would change what the
    // server receives.
    request.set_type(static_cast<int>(type));
    send(CTS_GET_ALLIANCE_REQUEST_HELP, request);
}

void sendAcceptHelp(const std::vector<tutorial::AllianceHelpPB>& list) {
    tutorial::AllianceHelpListPB request;
    // The entries are copied into the request and the caller keeps its list. An empty list still
    // sends a request, with no entries in it.
    request.mutable_helplist()->Add(list.begin(), list.end());
    send(CTS_GET_ALLIANCE_ACCEPT_HELP, request);
}

void sendGetHelpList() {
    send(CTS_GET_ALLIANCE_HELP_LIST);
}

void sendGetRequestHelpList() {
    send(CTS_ALLIANCE_REQUEST_HELP_LIST);
}

void sendGetAllianceBattleDeclare(int aid) {
    tutorial::DeclareBattleListDB request;
    // The alliance goes into the aid field here, but into allianceid in the battle info request
    // below.
    request.set_aid(aid);
    send(CTS_ALLIANCE_DECLARE_BATTLE_DATA, request);
}

void sendOpenHelpSlot() {
    send(CTS_OPEN_ALLIANCE_HELP);
}

void sendRequestAllianceBattleInfo(int aid) {
    tutorial::AllianceBattleInfoPB request;
    request.set_allianceid(aid);
    send(CTS_REQUEST_ALLIANCE_BATTLEINFO, request);
}

void sendGetSupportList() {
    send(CTS_GET_ALLIANCE_SUPPORT_LIST);
}

void sendGetResList() {
    send(CTS_GET_RESOURCEHELP_LIST);
}

void sendPlayerRequestResList(int playerid, const std::vector<int>& reslist) {
    tutorial::ResourceHelpPB request;
    request.set_playerid(playerid);
    // The resource IDs are copied in the caller's order, with duplicates kept.
    request.mutable_resourceidlist()->Add(reslist.begin(), reslist.end());
    send(CTS_ADD_RESOURCEHELP, request);
}

void sendGetNeighbor() {
    send(CTS_GET_NEIGHBOR);
}

}  // namespace lantern::AllianceLogicCmd

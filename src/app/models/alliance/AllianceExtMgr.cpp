/*
 * Holds the client's copy of the alliance's help jobs, gifts, message boards, shops, rallies and
 * player lists. A request method sends a command and does not wait; the reply reaches a handler
 * registered in the constructor, which updates `state_` first and then tells the screens by an
 * event. Loyalty, the badge and the gift level belong to the alliance's own record and are passed
 * on to AllianceBaseMgr. The countdowns of gifts and rallies live in two deques beside `state_`
 * and have to be emptied together with the data they belong to.
 */
#include "app/models/alliance/AllianceExtMgr.h"

#include "app/command/alliance/AllianceLogicCmd.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/objectCateID.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ViewEvents.h"
#include "app/models/dataAnalysis/DataAnalysisMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/queue/TimeQueueMgr.h"
#include "app/models/world/WorldMapMgr.h"
#include "app/util/rules/i18n.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/GameAlliance.h"

namespace lantern {
namespace {

using namespace ViewEventEnum;

int playerid() {
    return sharedMgr<PlayerMgr>().GetPlayerid();
}

// Without an alliance this is 0, so a request or lookup that leaves the alliance out then works
// with id 0.
int ownAlliance() {
    return sharedMgr<AllianceBaseMgr>().GetAllianceID().value_or(0);
}

template <class List>
std::vector<typename List::value_type> toVector(const List& list) {
    return {list.begin(), list.end()};
}

/// True, after telling the player why, for a refusal.
bool isRefused(int code) {
    if (code != Err_None) ErrHandle::Handle(code);
    return code != Err_None;
}

// Serves both the loyalty notice and the reply to spending loyalty. Data under any other key than
// the loyalty points is dropped without an event.
void AddAllianceLoyaltyRsp(const tutorial::LoyaltyDataPB& push) {
    if (isRefused(push.err()) || push.loyaltydata().key() != objectCateID::LOYAL_POINT) return;
    AllianceBaseMgr& alliances = sharedMgr<AllianceBaseMgr>();
    alliances.UpdateLocalLoyalty(push.loyaltydata().value());
    // Sent after the update, so that a listener which reads the loyalty back gets the new value.
    alliances.dispatchObjectIDEvent({.ObjectID = objectCateID::LOYAL_POINT});
}

void SetAllianceBadgeRsp(const tutorial::AllianceBasePB& reply) {
    if (isRefused(reply.result())) {
        gViewEvent().dispatch(event_set_alliancebadge_refused{});
        return;
    }
    // Only the two badge fields are filled in, and they come from the reply, since
    // SetAllianceBadge keeps nothing of what it asked for.
    tutorial::AllianceInfoPB badge;
    badge.set_topurl(reply.topurl());
    badge.set_bottomurl(reply.bottomurl());
    sharedMgr<AllianceBaseMgr>().UpdateLocalAllianceInfo(badge);
    gViewEvent().dispatch(event_set_alliancebadge_success{});
    ErrHandle::PopupTip({.content = i18n("tip_change_success")});
}

/// The notice says the allies were asked only once the server has taken the call; a refusal says why.
void GetAllianceRequestHelpRsp(const tutorial::AllianceRequestHelpPB& reply) {
    // Comes before the check for a refusal, so that the blocker is lifted either way.
    presenter().stopWaiting();
    if (isRefused(reply.err())) return;
    presenter().setPopInfo({.type = InfoType::AllianceHelp, .itemID = reply.type()});
}

// The message is not added to the held board here; it gets in with the next loaded page that
// contains it.
void LeaveAllianceMessageRsp(const tutorial::AllianceMessageBoardPB& reply) {
    if (!isRefused(reply.err())) gViewEvent().dispatch(event_leave_message_board_success{});
}

}  // namespace

AllianceExtMgr::AllianceExtMgr() {
    listenToHelpAndGifts();
    listenToBoardAndShops();
    listenToLists();
    AllianceLogicCmd::registerallpbfiles();

    // A job may be offered for help only while the player is in an alliance and its time id has
    // not been named by a help reply yet. The callback captures `this`, so the manager must live
    // as long as TimeQueueMgr may call it.
    sharedMgr<TimeQueueMgr>().setHelpCheck([this](int timeID) {
        return AllianceLogic::CheckCurrPlayerInAlliance() && !TimeInfoInRequestHelpList(timeID);
    });
}

void AllianceExtMgr::listenToHelpAndGifts() {
    // Reads nothing from the reply: opening a gift changes `giftList` only when the gift data
    // arrive in a message of their own.
    const auto stopWaiting = [](const auto&) { presenter().stopWaiting(); };
    onReplyOrPush(STC_ALLIANCE_REQUEST_HELP_LIST_BACK, &AllianceExtMgr::AllianceRequestHelpListRsp);
    onReply(STC_GET_ALLIANCE_REQUEST_HELP_BACK, GetAllianceRequestHelpRsp);
    onReplyOrPush(STC_GET_ALLIANCE_HELP_LIST_BACK, &AllianceExtMgr::GetAllianceHelpListRsp);
    onReplyOrPush(STC_ALLIANCE_GIFT_DATA_BACK, &AllianceExtMgr::ReqAllianceGiftListRsp);
    onReply(STC_GET_ALLIANCE_GIFT_BACK, stopWaiting);
    onReplyOrPush(STC_ADD_ALLIANCE_LOYALTY_BACK, AddAllianceLoyaltyRsp);
    onReply(STC_USE_ALLIANCE_LOYALTY_BACK, AddAllianceLoyaltyRsp);
    onReply(STC_SET_ALLIANCE_BADGE_BACK, SetAllianceBadgeRsp);
    // The fund comes with the alliance's record, which the alliance notice has reloaded.
    onReplyOrPush(STC_ADD_ALLIANCE_FUND_BACK, [](const tutorial::FundDataPB&) {});
}

void AllianceExtMgr::listenToBoardAndShops() {
    onReply(STC_LOAD_ALLIANCE_MESSAGE_BOARD_BACK, &AllianceExtMgr::LoadAllianceMessageBoardRsp);
    onReply(STC_LEAVE_A_ALLIANCE_MESSAGE_BACK, LeaveAllianceMessageRsp);
    onReply(STC_DEL_ALLIANCE_MESSAGE_BACK, &AllianceExtMgr::DelAllianceMessageRsp);
    // The board is loaded only when its screen asks.
    onReply(STC_NOTICE_NEW_ALLIANCE_MESSAGE, [](const tutorial::AllianceMessageBoardPB&) {});

    // Loading, marking and unmarking share one handler, because each reply carries both the marks
    // and the stock. The type bound here lets listeners tell a load (CHANGE) from a changed mark
    // (REFRESHLIST).
    const auto shopState = [this](OperateType type) {
        return [this, type](const tutorial::AllianceShopPB& reply) { UpdateAllianceShopData(reply, type); };
    };
    onReply(STC_REQUEST_ALIIANCE_SHOP_BACK, shopState(OperateType::CHANGE));
    onReply(STC_MARK_FEAVES_SHOP_ITEM_BACK, shopState(OperateType::REFRESHLIST));
    onReply(STC_CANCEL_FEAVES_SHOP_ITEM_MARKER_BACK, shopState(OperateType::REFRESHLIST));
    onReply(STC_GET_ALLIANCE_SHOP_ITEM_BACK, &AllianceExtMgr::GetAllianceShopItemRsp);
}

void AllianceExtMgr::listenToLists() {
    onReply(STC_ALLIANCE_DECLARE_BATTLE_DATA_BACK, &AllianceExtMgr::AllianceDeclareBattleDataRsp);
    // The new slot comes with the next load of the rallies.
    onReply(STC_OPEN_ALLIANCE_HELP_BACK, [](const tutorial::OpenAllianceHelpPB&) {});
    onReply(STC_GET_NEIGHBOR_BACK, &AllianceExtMgr::GetNeighborRsp);
    onReply(STC_GET_ALLIANCE_SUPPORT_LIST_BACK, &AllianceExtMgr::AllianceSupportListRsp);
    onReply(STC_GET_RESOURCEHELP_LIST_BACK, &AllianceExtMgr::AllianceResListRsp);
    onReply(STC_ADD_RESOURCEHELP_BACK, &AllianceExtMgr::AlliancePlayerRequestResListRsp);
    onReply(STC_REQUEST_ALLIANCE_BATTLEINFO_BACK, &AllianceExtMgr::RequestAllianceBattleInfoRsp);
}

void AllianceExtMgr::Refresh() {
    // The timers are not part of `state_`. If they were left running, a gift from before the reset
    // could still expire and ask for the list again.
    giftTimers_.clear();
    decTimeList_.clear();
    state_ = {};
}

// Help.

void AllianceExtMgr::GetAllianceRequestHelpList() {
    AllianceLogicCmd::sendGetRequestHelpList();
}

void AllianceExtMgr::GetAllianceRequestHelp(int timeID, QueueType type) {
    AllianceLogicCmd::sendRequestHelp(playerid(), timeID, type);
}

void AllianceExtMgr::GetAllianceHelpList() {
    AllianceLogicCmd::sendGetHelpList();
}

void AllianceExtMgr::GetAllianceAcceptHelp(int playerID, int timeID) {
    // A job is identified by its owner and time id together. It goes out as a list of one, through
    // the same command as accepting all, and stays in `helplist` until the next list replaces it.
    tutorial::AllianceHelpPB job;
    job.set_playerid(playerID);
    job.set_timeid(timeID);
    AllianceLogicCmd::sendAcceptHelp({job});
    sharedMgr<DataAnalysisMgr>().AllianceHelp(1);
}

void AllianceExtMgr::AcceptAllAllianceHelp() {
    // Accepts the jobs as they were last received, not as they may stand on the server by now. The
    // statistics get the number sent: 3 for three held jobs, 0 for an empty list.
    AllianceLogicCmd::sendAcceptHelp(state_.helplist);
    sharedMgr<DataAnalysisMgr>().AllianceHelp(std::ssize(state_.helplist));
}

void AllianceExtMgr::AllianceRequestHelpListRsp(const tutorial::AllianceHelpListPB& reply) {
    for (const tutorial::AllianceHelpPB& job : reply.helplist()) {
        // Inserted before the queue event goes out, so that a listener asking
        // TimeInfoInRequestHelpList already gets true. The set only grows here, and a repeated id
        // changes nothing.
        state_.requesthelplist.insert(job.timeid());
        sharedMgr<TimeQueueMgr>().dispatchQueueEvent(OperateType::CHANGE, QueueType{job.type()},
                                                     job.timeid());
    }
    // Sent once per reply, even for an empty list, because it reports that the answer is in.
    gViewEvent().dispatch(event_initnotice{"AllianceExtMgr"});
}

void AllianceExtMgr::GetAllianceHelpListRsp(const tutorial::AllianceHelpListPB& reply) {
    state_.helplist = toVector(reply.helplist());
    gViewEvent().dispatch(event_refresh_alliance_helplist{});
    presenter().stopWaiting();
}

// Gifts and the badge.

void AllianceExtMgr::ReqAllianceGiftList() {
    AllianceLogicCmd::sendReqAllianceGiftList();
}

void AllianceExtMgr::ReqGetAllianceGift(int index) {
    AllianceLogicCmd::sendReqGetAllianceGift(playerid(), index);
}

AllianceBaseMgr::result AllianceExtMgr::SetAllianceBadge(int topUrl, int bottomUrl) {
    // Checked locally first: without the right nothing is sent. Otherwise the result only says
    // that an answer is due, and the outcome arrives as one of the two badge events.
    if (!sharedMgr<AllianceBaseMgr>().CheckPositionAuthority(AllianceLogic::Operation::SetBadge))
        return AllianceBaseMgr::result::PlayerOperationLimited;
    AllianceLogicCmd::sendSetAllianceBadge(playerid(), topUrl, bottomUrl);
    return AllianceBaseMgr::result::PlayerOperationNeedServerResponse;
}

void AllianceExtMgr::ReqAllianceGiftListRsp(const tutorial::AllianceGiftListPB& reply) {
    // The old timers go with the old gifts, or a gift no longer listed would still trigger a
    // request when its time ran out.
    giftTimers_.clear();
    state_.giftList.clear();
    for (const tutorial::AllianceGiftEntryPB& gift : reply.giftlist()) {
        state_.giftList.push_back({gift.index(), toVector(gift.reward()), makeTimeInfo(gift.timeinfo())});
        TimerItem& expiry = giftTimers_.emplace_back();
        expiry.start(state_.giftList.back().timeInfo);
        // An expired gift is not removed locally. The whole list is asked for again, and the reply
        // rebuilds both the gifts and their timers.
        expiry.addStopEventListener([this] { ReqAllianceGiftList(); });
    }

    // The level and experience come along with the gifts but belong to the alliance's record, so a
    // record holding just these two fields is passed on.
    tutorial::AllianceInfoPB progress;
    progress.set_giftlevel(reply.lv());
    progress.set_giftexp(reply.exp());
    sharedMgr<AllianceBaseMgr>().UpdateLocalAllianceInfo(progress);
    gViewEvent().dispatch(event_refresh_alliance_giftlist{});
}

// The board.

void AllianceExtMgr::LoadAllianceMessageBoard(int begin, std::optional<int> aid) {
    // The handler learns from this queue, not from the reply, which page it has got. That relies
    // on replies coming in the order of the requests, and on every request adding exactly one
    // entry, whichever alliance it is for.
    state_.boardPagesAsked.push_back(begin);
    AllianceLogicCmd::sendGetMessageBoard(aid.value_or(ownAlliance()), begin);
}

void AllianceExtMgr::LeaveAllianceMessage(const std::string& content, std::optional<int> aid) {
    AllianceLogicCmd::sendAllianceMessage(playerid(), aid.value_or(ownAlliance()), content);
}

// Falls back to a shared empty board, so the reference can be used without a check. It refers to
// the held board itself, which later pages and deletions change.
const MessageBoard& AllianceExtMgr::board(std::optional<int> aid) const {
    const auto found = state_.messageList.find(aid.value_or(ownAlliance()));
    return found == state_.messageList.end() ? emptyBoard_ : found->second;
}

std::vector<int> AllianceExtMgr::AllianceMessageList(std::optional<int> aid) const {
    return board(aid).msgList();
}

/// A newest page that holds none of the messages already held means that more than a page has been
/// written since: the held ones go, or the paging that follows would skip those in between.
void AllianceExtMgr::LoadAllianceMessageBoardRsp(const tutorial::AllianceMessageBoardPB& reply) {
    // Has to be read before the entry is removed. After asking for 0 and then 20 the queue is {0,
    // 20}: the first reply counts as the newest page, the second does not. With nothing queued, as
    // after Refresh, a reply counts as an older page.
    const bool isNewest = !state_.boardPagesAsked.empty() && state_.boardPagesAsked.front() == 0;
    // Removed for a refusal as well, or every later reply would be matched with the wrong page.
    if (!state_.boardPagesAsked.empty()) state_.boardPagesAsked.pop_front();
    if (!isRefused(reply.err())) {
        MessageBoard& board = state_.messageList[reply.allianceid()];
        // With 50 to 41 held, a newest page of 55 to 46 overlaps and is merged, while one of 75 to
        // 66 shares nothing and starts the board afresh. An empty newest page also clears the
        // board.
        if (isNewest && !board.holdsAnyOf(reply.messagelist())) board = MessageBoard{};
        board.addMsgList(reply.messagelist());
    }
    // Sent after a refusal too, so that a screen waiting for the page learns that it has been
    // answered.
    gViewEvent().dispatch(event_refresh_message_board{});
}

void AllianceExtMgr::DelAllianceMessageRsp(const tutorial::AllianceMessageBoardPB& reply) {
    if (isRefused(reply.err())) return;
    std::vector<int> deleted;
    for (const tutorial::BoardMessagePB& message : reply.messagelist()) {
        // The reply's messages are taken to be from the own alliance's board. An id that is not
        // held is ignored by the board but still reported in the event.
        state_.messageList[ownAlliance()].removeMsgList(message.messageid());
        deleted.push_back(message.messageid());
    }
    // The list is present even when it is empty, which sets a deletion apart from an answered
    // page.
    gViewEvent().dispatch(event_refresh_message_board{deleted});
}

// The shops.

void AllianceExtMgr::RequestAllianceShop() {
    AllianceLogicCmd::sendGetAllianceStore(playerid());
}

void AllianceExtMgr::MarkFeavesShopItem(int key) {
    AllianceLogicCmd::sendMarkFavorite(playerid(), key);
}

void AllianceExtMgr::CancleMarkFeavesShopItem(int key) {
    AllianceLogicCmd::sendCancleMarkFavorite(playerid(), key);
}

void AllianceExtMgr::GetAllianceShopItem(int itemkey, Amount count) {
    AllianceLogicCmd::sendBuyShopItem(playerid(), itemkey, count);
}

void AllianceExtMgr::UpdateAllianceShopData(const tutorial::AllianceShopPB& reply, OperateType type) {
    if (isRefused(reply.err())) return;
    // The reply lists all marks, so rebuilding the map is what makes an unmarked item disappear.
    state_.favesMarkList.clear();
    for (const tutorial::FavesMarkPB& mark : reply.favesmarklist())
        state_.favesMarkList[mark.shopid()] = mark;
    // The marks are complete at this point, but the stock is still the former one. It is replaced
    // next, and a second event announces it.
    dispatch(AllianceShopEvent{type, objectCateID::ALLIANCE_FUND_SHOP_ITME});
    storeStock(reply);
}

// A purchase renews only the stock; the marks stay as they are. The blocker is lifted for a
// refusal too.
void AllianceExtMgr::GetAllianceShopItemRsp(const tutorial::AllianceShopPB& reply) {
    presenter().stopWaiting();
    if (!isRefused(reply.err())) storeStock(reply);
}

void AllianceExtMgr::storeStock(const tutorial::AllianceShopPB& reply) {
    state_.shopItemList = toVector(reply.shopitemlist());
    dispatch(AllianceShopEvent{OperateType::CHANGE, objectCateID::ALLIANCE_LOYALTY_SHOP_ITEM});
}

// Rallies.

void AllianceExtMgr::AllianceDeclareBattleData() {
    AllianceLogicCmd::sendGetAllianceBattleDeclare(ownAlliance());
}

void AllianceExtMgr::OpenHelpSlot() {
    AllianceLogicCmd::sendOpenHelpSlot();
}

void AllianceExtMgr::AllianceDeclareBattleDataRsp(const tutorial::DeclareBattleListDB& reply) {
    // Dropped before the new rallies are read, because startRally and startArmies add their
    // countdowns to this same deque.
    decTimeList_.clear();
    state_.declareList.clear();
    state_.beDeclareList.clear();
    // `emplace_back` returns the stored record, so startArmies fills in the arrivals and the troop
    // total in the list itself and not in a copy.
    for (const tutorial::RallyPB& rally : reply.declarelist())
        startArmies(state_.declareList.emplace_back(startRally(rally)));
    // startArmies is left out here, so these rallies keep a `curTroopCount` of 0 and each army's
    // `arrive` stays false.
    for (const tutorial::RallyPB& rally : reply.bedeclarelist())
        state_.beDeclareList.push_back(startRally(rally));

    // Waits until both lists are complete, so that a listener may read either of them. Only the
    // alliance's own rallies are announced one by one.
    for (const DeclareBattleRecord& rally : state_.declareList)
        gViewEvent().dispatch(event_declaredata_change{rally});
    // Skipped when there is no current city point.
    if (const auto home = WorldMapMgr::GetCurrentCityPoint()) sharedMgr<WorldMapMgr>().ReqMapData(*home);
    // Comes last and once per reply, even if there are no rallies, to mark the end of the load.
    gViewEvent().dispatch(event_declaredata_back{});
}

// Besides converting the reply, this starts the rally's countdown, so it must run just once per
// rally and load.
DeclareBattleRecord AllianceExtMgr::startRally(const tutorial::RallyPB& rally) {
    DeclareBattleRecord record{.declareID = rally.declareid(),
                               .atkData = rally.atkdata(),
                               .defData = rally.defdata(),
                               .timeInfo = makeTimeInfo(rally.timeinfo()),
                               .maxCapacity = rally.maxcapacity(),
                               .maxArmyCount = rally.maxarmycount()};
    for (const tutorial::DeclareArmyPB& army : rally.armylist())
        record.armyList.push_back({army.playerid(), army.troopcount(), makeTimeInfo(army.timeinfo())});
    // A rally with 90 left gets a timer and is not in battle; one with 0 left gets no timer and
    // counts as in battle.
    record.inBattle = !countDown(record.timeInfo);
    return record;
}

// Adds to `curTroopCount`, which starts at 0, so a second call on the same record would count the
// troops twice. Armies of 300 and 200 give 500, even if the 200 are still marching.
void AllianceExtMgr::startArmies(DeclareBattleRecord& rally) {
    for (DeclareBattleRecord::Army& army : rally.armyList) {
        army.arrive = !countDown(army.timeInfo);
        rally.curTroopCount = clampedSum(rally.curTroopCount, army.troopCount);
    }
}

// Zero or negative time starts nothing, which the callers read as begun or arrived.
bool AllianceExtMgr::countDown(const TimeInfo& timeInfo) {
    if (timeInfo->remaining() <= 0) return false;
    // No stop listener is added, so unlike an expired gift, a rally that runs out does not cause a
    // reload.
    decTimeList_.emplace_back().start(timeInfo);
    return true;
}

// Lists of players.

void AllianceExtMgr::ReqNeighborList() {
    AllianceLogicCmd::sendGetNeighbor();
}

void AllianceExtMgr::AllianceSupportList() {
    AllianceLogicCmd::sendGetSupportList();
}

void AllianceExtMgr::AllianceResList() {
    AllianceLogicCmd::sendGetResList();
}

void AllianceExtMgr::AlliancePlayerRequestResList(int playerID, const std::vector<int>& reslist) {
    AllianceLogicCmd::sendPlayerRequestResList(playerID, reslist);
}

void AllianceExtMgr::GetNeighborRsp(const tutorial::PersonListPB& reply) {
    if (isRefused(reply.err())) return;
    // An empty reply still sets the list, so "no neighbours" differs from "not yet arrived". A
    // refusal leaves the former list and sends no event.
    state_.neighborList = toVector(reply.playerlistid());
    gViewEvent().dispatch(event_refresh_neighbor_list{});
}

void AllianceExtMgr::AllianceSupportListRsp(const tutorial::AllianceSupportListPB& reply) {
    state_.cityList = toVector(reply.list());
    dispatch(MemberCityListEvent{});
}

void AllianceExtMgr::AllianceResListRsp(const tutorial::ResourceHelpListPB& reply) {
    // The list is asked for after every application and after leaving, so this refusal is routine.
    if (reply.err() == Err_Alliance_Not_Member) return;
    // A screen that waits for the list goes on without needs when it is refused; the list held stays.
    if (reply.err() != Err_None) {
        ErrHandle::PopupCodeText(reply.err());
        return gViewEvent().dispatch(event_alliance_res_need_receive{.refused = true});
    }
    state_.resList = toVector(reply.resourcehelplist());
    gViewEvent().dispatch(event_alliance_res_need_receive{});
}

void AllianceExtMgr::AlliancePlayerRequestResListRsp(const tutorial::ResourceHelpListPB& reply) {
    if (reply.err() != Err_None) return ErrHandle::PopupCodeText(reply.err());
    // The reply carries the whole list, so it replaces the held one just as AllianceResListRsp
    // does. Here, however, a refusal for not being a member is shown to the player too, and no
    // refusal sends an event.
    state_.resList = toVector(reply.resourcehelplist());
    gViewEvent().dispatch(event_player_res_need_receive{});
}

// Statistics.

void AllianceExtMgr::RequestAllianceBattleInfo(std::optional<int> aid) {
    AllianceLogicCmd::sendRequestAllianceBattleInfo(aid.value_or(ownAlliance()));
}

// The pointer leads into the map: a later reply for the same alliance overwrites what it points
// to, and Refresh makes it invalid.
const tutorial::AllianceBattleInfoPB* AllianceExtMgr::GetBattleInfoList(std::optional<int> aid) const {
    const auto found = state_.battleInfoList.find(aid.value_or(ownAlliance()));
    return found == state_.battleInfoList.end() ? nullptr : &found->second;
}

void AllianceExtMgr::RequestAllianceBattleInfoRsp(const tutorial::AllianceBattleInfoPB& reply) {
    // Filed under the id in the reply, so the statistics of several alliances are held side by
    // side. The event names the id for screens that show just one.
    state_.battleInfoList[reply.allianceid()] = reply;
    gViewEvent().dispatch(event_refresh_alliance_battle_info{reply.allianceid()});
}

}  // namespace lantern

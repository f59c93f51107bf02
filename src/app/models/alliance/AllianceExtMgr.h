#pragma once

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/DeclareBattleRecord.h"
#include "app/models/alliance/MessageBoard.h"
#include "app/models/queue/TimerItem.h"
#include "protocol/proto/AllianceHelp.pb.h"
#include "protocol/proto/AllianceLogic.pb.h"
#include "protocol/proto/AllianceShopPB.pb.h"
#include "protocol/proto/BadgePB.pb.h"

namespace tutorial {
class PersonListPB;
}

namespace lantern {

/// A gift that waits to be opened. Its time record counts down to its expiry.
struct AllianceGift {
    int index = 0;
    std::vector<tutorial::SingleDataPB> reward;
    TimeInfo timeInfo;
};

/// Mirrors what the alliance does for the player: help, gifts, the board, the shops, rallies and the lists of
/// the members' cities and needs. Only replies change it; joining or leaving clears nothing here, since
/// AllianceBaseMgr asks for the lists again.
///
/// An alliance that is left out is the own one.
class AllianceExtMgr : public Manager {
public:
    AllianceExtMgr();
    void Refresh() override;

    // Help.

    /// Asks which own jobs have been offered for help; the reply is the start-up notice.
    void GetAllianceRequestHelpList();
    bool TimeInfoInRequestHelpList(int timeID) const { return state_.requesthelplist.contains(timeID); }
    /// Asks the alliance to help with a job. The reply stops the busy blocker and tells how it went.
    void GetAllianceRequestHelp(int timeID, QueueType type);
    /// Asks for the members' jobs. The reply stops the busy blocker.
    void GetAllianceHelpList();
    const std::vector<tutorial::AllianceHelpPB>& AllianceHelpList() const { return state_.helplist; }
    void GetAllianceAcceptHelp(int playerID, int timeID);
    void AcceptAllAllianceHelp();

    // Gifts and the badge.

    void ReqAllianceGiftList();
    const std::vector<AllianceGift>& GetAllianceGiftList() const { return state_.giftList; }
    /// Opens a gift. The reply stops the busy blocker.
    void ReqGetAllianceGift(int index);
    AllianceBaseMgr::result SetAllianceBadge(int topUrl, int bottomUrl);

    // The board.

    /// Asks for one page, skipping the `begin` newest messages.
    void LoadAllianceMessageBoard(int begin, std::optional<int> aid = std::nullopt);
    void LeaveAllianceMessage(const std::string& content, std::optional<int> aid = std::nullopt);
    /// Empty until a page has arrived.
    const MessageBoard& board(std::optional<int> aid = std::nullopt) const;
    std::vector<int> AllianceMessageList(std::optional<int> aid = std::nullopt) const;

    // The shops.

    void RequestAllianceShop();
    /// The loyalty shop's stock: good and count.
    const std::vector<tutorial::SingleDataPB>& AllianceShopItemList() const { return state_.shopItemList; }
    const std::map<int, tutorial::FavesMarkPB>& favesMarkList() const { return state_.favesMarkList; }
    void MarkFeavesShopItem(int key);
    void CancleMarkFeavesShopItem(int key);
    /// Buys from either shop. The reply stops the busy blocker.
    void GetAllianceShopItem(int itemkey, Amount count);

    // Rallies.

    void AllianceDeclareBattleData();
    const std::vector<DeclareBattleRecord>& declareList() const { return state_.declareList; }
    const std::vector<DeclareBattleRecord>& beDeclareList() const { return state_.beDeclareList; }
    /// Buys one more slot for the player's own rally.
    void OpenHelpSlot();

    // Lists of players.

    void ReqNeighborList();
    /// Absent until it has arrived.
    const std::optional<std::vector<int>>& GetNeighborList() const { return state_.neighborList; }
    void AllianceSupportList();
    const std::vector<tutorial::MemberCityPB>& GetAllMemberCityList() const { return state_.cityList; }
    void AllianceResList();
    void AlliancePlayerRequestResList(int playerID, const std::vector<int>& reslist);
    const std::vector<tutorial::ResourceHelpPB>& GetAllMemberResList() const { return state_.resList; }

    // Statistics.

    void RequestAllianceBattleInfo(std::optional<int> aid = std::nullopt);
    /// Null until they have arrived.
    const tutorial::AllianceBattleInfoPB* GetBattleInfoList(std::optional<int> aid = std::nullopt) const;

private:
    struct State {
        std::vector<tutorial::AllianceHelpPB> helplist;
        /// Time ids. One that has been named stays for the rest of the game.
        std::set<int> requesthelplist;
        std::vector<AllianceGift> giftList;
        std::map<int, MessageBoard> messageList;
        /// The first index of each page asked for and not yet answered, oldest first.
        std::deque<int> boardPagesAsked;
        std::vector<tutorial::SingleDataPB> shopItemList;
        std::map<int, tutorial::FavesMarkPB> favesMarkList;
        std::vector<DeclareBattleRecord> declareList;
        std::vector<DeclareBattleRecord> beDeclareList;
        std::optional<std::vector<int>> neighborList;
        std::vector<tutorial::MemberCityPB> cityList;
        std::vector<tutorial::ResourceHelpPB> resList;
        std::map<int, tutorial::AllianceBattleInfoPB> battleInfoList;
    };

    void listenToHelpAndGifts();
    void listenToBoardAndShops();
    void listenToLists();

    void AllianceRequestHelpListRsp(const tutorial::AllianceHelpListPB& reply);
    void GetAllianceHelpListRsp(const tutorial::AllianceHelpListPB& reply);
    void ReqAllianceGiftListRsp(const tutorial::AllianceGiftListPB& reply);
    void LoadAllianceMessageBoardRsp(const tutorial::AllianceMessageBoardPB& reply);
    void DelAllianceMessageRsp(const tutorial::AllianceMessageBoardPB& reply);
    void UpdateAllianceShopData(const tutorial::AllianceShopPB& reply, OperateType type);
    void GetAllianceShopItemRsp(const tutorial::AllianceShopPB& reply);
    void AllianceDeclareBattleDataRsp(const tutorial::DeclareBattleListDB& reply);
    void GetNeighborRsp(const tutorial::PersonListPB& reply);
    void AllianceSupportListRsp(const tutorial::AllianceSupportListPB& reply);
    void AllianceResListRsp(const tutorial::ResourceHelpListPB& reply);
    void AlliancePlayerRequestResListRsp(const tutorial::ResourceHelpListPB& reply);
    void RequestAllianceBattleInfoRsp(const tutorial::AllianceBattleInfoPB& reply);

    void storeStock(const tutorial::AllianceShopPB& reply);
    DeclareBattleRecord startRally(const tutorial::RallyPB& rally);
    void startArmies(DeclareBattleRecord& rally);
    /// False if no time is left.
    bool countDown(const TimeInfo& timeInfo);

    State state_;
    std::deque<TimerItem> giftTimers_;
    std::deque<TimerItem> decTimeList_;
    const MessageBoard emptyBoard_{};
};

}  // namespace lantern

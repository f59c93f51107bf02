#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/command/alliance/AllianceBaseCmd.h"
#include "app/component/IDEvent.h"
#include "app/config/alliance/AllianceRules.h"
#include "app/models/Manager.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceRecord.h"
#include "app/models/player/PlayerEvents.h"
#include "base/Numbers.h"

namespace tutorial {
class NotifyPB;
}

namespace lantern {

/// Mirrors who belongs to which alliance. Every call answers at once: a getter that misses asks the server
/// and returns null, and a management call checks the player's rights before it sends. What came of a request
/// is told by events alone. Its object events are those of `ALLIANCE_FUND` and `LOYAL_POINT`.
///
/// A player or an alliance that is left out is the own one.
class AllianceBaseMgr : public Manager, public IDEvent<GoodsEvent> {
public:
    using Operation = AllianceLogic::Operation;

    enum class result {
        /// The request has been sent.
        PlayerOperationNeedServerResponse,
        /// It is not known yet where the player stands.
        PlayerAllianceStatusUndefined,
        PlayerAlreadyInAlliance,
        PlayerOperationLimited,
        PresidentCannotQuit,
    };

    AllianceBaseMgr();
    /// Pending requests are dropped.
    void Refresh() override;
    /// Asks for the own member record, whose reply is the start-up notice, and for the own two lists.
    void Init();

    /// 0 for no alliance; absent while that is not known.
    std::optional<int> GetAllianceID() const { return aid_; }
    std::optional<int> GetAllianceID(int pid) const;
    /// Never asks the server.
    const AllianceRecord* cachedAlliance(int aid) const;
    /// The ids of the alliances applied to, or null. Never asks the server.
    const std::vector<int>* cachedApplyList() const { return applylist_ ? &*applylist_ : nullptr; }
    bool CheckPositionAuthority(Operation operation, std::optional<int> target = std::nullopt) const;

    // What these return is good until the next message arrives.

    /// For a player who is known to have no alliance, null with no request.
    const AllianceRecord* GetAllianceInfo(std::optional<int> pid = std::nullopt);
    const AllianceRecord* GetAllianceInfoByAID(std::optional<int> aid = std::nullopt);
    const tutorial::AllianceMemberPB* GetPlayerInfo(std::optional<int> pid = std::nullopt);
    /// The ids of the alliances applied to.
    const std::vector<int>* GetPlayerApplyList();
    /// The ids of the alliances that invite the player.
    const std::vector<int>* GetPlayerInviteList();

    // These ask whatever is cached.

    void ReqAllianceInfo(std::optional<int> pid = std::nullopt);
    void ReqAllianceAllInfo() { ReqAllianceInfo(); }
    void ReqAllianceMemberList(std::optional<int> pid = std::nullopt);
    void ReqAllianceInfoByAID(std::optional<int> aid = std::nullopt);
    void ReqAllianceInfoByAName(const std::string& name);
    void ReqAllianceInfoByASign(const std::string& sign);
    void ReqPlayerInfo(int pid);
    void ReqPlayerApplyList();
    void ReqPlayerInviteList();
    /// The alliance's applications, invitations and block list.
    void requestalliancextinfo(std::optional<int> pid = std::nullopt);
    void RsqAllianceBlockList(std::optional<int> aid = std::nullopt);

    // Joining and leaving.

    result CreateAlliance(const std::string& name, const std::string& sign, int topUrl, int bottomUrl,
                          std::optional<int> language);
    result AgreeInvite(int aid);
    result RejectInvite(int aid);
    result ApplyAlliance(int aid);
    result CancelApplyAlliance(int aid);
    result Quit();

    // Managing the own alliance. To call one of these outside an alliance, or about a player who is no fellow
    // member, is reported as an error.

    result Dismiss();
    result setAllianceLanguage(int language);
    result EditNameAndSign(const std::string& name, const std::string& sign);
    result EditIntroduction(const std::string& introduction);
    result SetAutoJoin(bool isAutoJoin);
    result Demise(int pid);
    result AppointVice(int pid);
    result AppointElite(int pid);
    result AppointMember(int pid);
    result RemoveMember(int pid);

    // Dealing with outsiders. The replies to all but AddToBlackList stop the busy blocker.

    result InvitePlayer(int pid);
    /// Unchecked: the caller has asked CheckPositionAuthority.
    result InviteSomeOne(int pid);
    result CancelInvitePlayer(int pid);
    result AgreeApply(int pid);
    result RejectApply(int pid);
    result AddToBlackList(int pid);
    result RemoveFromBlackList(int pid);

    /// Overwrites those of the given fields that the own alliance's record holds, and announces the change.
    void UpdateLocalAllianceInfo(tutorial::AllianceInfoPB fields);
    /// The caller announces it.
    void UpdateLocalLoyalty(Amount points);

private:
    using Reply = tutorial::AllianceBasePB;
    using Request = AllianceRequest;
    using Granted = void (AllianceBaseMgr::*)(const Reply&, const Request&);
    using Refused = std::function<void(int code)>;

    static int playerid();
    bool isInAlliance() const { return aid_.value_or(0) != 0; }
    int ownPosition() const;
    std::optional<int> positionOf(int pid) const;
    AllianceRecord* allianceOf(int pid);

    /// Sends it as it is, and keeps it for its reply.
    void submit(const Request& request);
    /// Fills in the own id as `cid` if there is none.
    result request(Request request);
    result requestIfAllowed(Operation operation, const Request& asked);
    result requestAsMember(std::string_view call, Operation operation, const Request& asked);
    result requestAboutMember(std::string_view call, Operation operation, const Request& asked);
    result requestAsOutsider(const Request& asked);
    std::optional<Request> takeRequest(CommandCode reply);

    // The rest is the receiving half, in AllianceBaseMgrReplies.cpp.

    void listenToLookups();
    void listenToMembership();
    void listenToManagement();
    /// Pairs each reply with the oldest pending request of its action.
    void onAnswer(const Command<Reply>& command, Granted granted, Refused refused = nullptr);

    void GetAllianceInfoRsp(const Reply& reply, const Request& request);
    void GetAllianceInfoByAIDRsp(const Reply& reply, const Request&);
    void GetAllianceInfoByANameRsp(const Reply& reply, const Request&);
    void GetAllianceInfoByASignRsp(const Reply& reply, const Request&);
    void GetPlayerInfoRsp(const Reply& reply, const Request& request);
    void GetPlayerListRsp(const Reply& reply, const Request& request);
    void GetApplyListRsp(const Reply& reply, const Request& request);
    void GetInviteListRsp(const Reply& reply, const Request& request);
    void GetBlackListRsp(const Reply& reply, const Request&);
    void GetPlayerApplyListRsp(const Reply& reply, const Request&);
    void GetPlayerInviteListRsp(const Reply& reply, const Request&);
    void CreateAllianceRsp(const Reply& reply, const Request&);
    void AgreeInviteRsp(const Reply&, const Request&);
    void ApplyAllianceRsp(const Reply& reply, const Request& request);
    void QuitRsp(const Reply&, const Request&);
    void DismissRsp(const Reply&, const Request&);
    void EditNameAndSignRsp(const Reply& reply, const Request&);
    void EditIntroductionRsp(const Reply& reply, const Request&);
    void setAllianceLanguageRsp(const Reply& reply, const Request&);
    void SetAutoJoinRsp(const Reply&, const Request& request);
    void MemberChangedRsp(const Reply&, const Request&);
    void InvitePlayerRsp(const Reply&, const Request&);
    void CancelInvitePlayerRsp(const Reply&, const Request&);
    void AgreeApplyRsp(const Reply&, const Request&);
    void RejectApplyRsp(const Reply&, const Request&);
    void AddToBlackListRsp(const Reply&, const Request&);
    void RemoveFromBlackListRsp(const Reply&, const Request&);

    void AllianceNotify(const tutorial::NotifyPB& notice);
    void onMemberLeft(int pid);
    void onDismissed();

    void mergeAlliance(int aid, const tutorial::AllianceInfoPB& info);
    void storeMember(int pid, std::shared_ptr<tutorial::AllianceMemberPB> member);
    void setAllianceOf(int pid, int aid);
    void takeAllianceOf(int pid, const tutorial::AllianceInfoPB& info);
    void leaveAlliance();
    void reloadAlliance();
    void reloadMembers();
    void reloadAfterJoining();

    std::map<int, AllianceRecord> aidtoalliance_;
    std::map<int, int> pidtoaid_;
    std::map<int, std::shared_ptr<tutorial::AllianceMemberPB>> pidtopinfo_;
    /// Oldest first. One that is never answered stays until the next game start.
    std::deque<Request> requests_;
    std::optional<int> aid_;
    std::optional<int> apos_;
    std::optional<std::vector<int>> applylist_;
    std::optional<std::vector<int>> invitelist_;
};

}  // namespace lantern

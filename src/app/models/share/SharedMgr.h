#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/models/Manager.h"
#include "app/models/share/ShareEvents.h"

namespace lantern {

/// Talks to the reward web service, which pays for inviting players, for binding an account and for gift
/// codes. A claim's answer stops the busy blocker and shows a tip, but changes nothing here: the data is as
/// old as its last request.
class SharedMgr : public Manager {
public:
    void Refresh() override { data_ = {}; }

    /// `answered` hears whether the answer brought the data: without it nothing is stored and nothing is
    /// announced.
    void requestRewardList(std::function<void(bool stored)> answered = {});
    /// Enters another player's code.
    void sendCode(std::string_view code);
    /// `answered` hears the claim's status, or nothing when no answer could be read.
    void getInviteReward(std::string_view tierName,
                         std::function<void(std::optional<int> status)> answered = {});
    void requestBundingEmailRewardList();
    void getBundingEmailReward();
    /// Redeems a gift code. The latest `callback` runs when the player confirms an answer's tip; `answered`
    /// hears every outcome, with nothing when no answer could be read.
    void getInvitationCodeReward(std::string_view code, std::function<void()> callback,
                                 std::function<void(std::optional<int> status)> answered = {});

    bool isFillOutCode() const { return data_.isFillOutCode; }
    const std::string& getInviteCode() const { return data_.inviteCode; }
    Amount getInviteCount() const { return data_.inviteCount; }
    /// Kept: the invitation's rewards as the server sent them; the screens show the table's.
    const RewardPairs& getCodeRewardList() const { return data_.codeRewardList; }
    const std::vector<InviteTier>& getInviteRewardList() const { return data_.inviteRewardList; }
    BindingStatus getBundingEmailStatus() const { return data_.bundingEmailStatus; }
    /// Whether the service has told the binding status since the game started.
    bool knowsBundingEmailStatus() const { return data_.bundingEmailStatusKnown; }
    const RewardPairs& getBundingEmailRewardList() const { return data_.bundingEmailRewardList; }

    /// A line such as "500 x Gold" for each reward that has a name.
    static std::vector<std::string> transRewardStrList(const RewardPairs& rewards);
    std::vector<std::string> getCodeRewardStrList() const { return transRewardStrList(data_.codeRewardList); }

private:
    struct Data {
        bool isFillOutCode = true;
        std::string inviteCode;
        Amount inviteCount = 0;
        RewardPairs codeRewardList;
        std::vector<InviteTier> inviteRewardList;
        BindingStatus bundingEmailStatus = BindingStatus::NotBound;
        bool bundingEmailStatusKnown = false;
        RewardPairs bundingEmailRewardList;
        std::function<void()> onRedeemed;
    };

    using Address = std::string(std::string_view data);

    /// A request that fails is answered with an empty body.
    void post(Address* address, const std::string& plaintext, std::function<void(std::string_view)> onAnswer);
    void claim(Address* address, const std::string& plaintext, std::function<void(int status)> tell,
               std::function<void(std::optional<int> status)> answered = {});
    bool storeShareData(std::string_view body);
    void storeBinding(std::string_view body);
    void tellRedemption(int status) const;

    Data data_;
};

}  // namespace lantern

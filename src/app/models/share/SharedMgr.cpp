/*
 * Builds the encrypted requests to the reward service and turns its answers into stored data or
 * tips. Every request goes out through post. The two data requests pass their answer to
 * storeShareData or storeBinding, which fill data_ and then dispatch an event. The claims go
 * through claim, which lifts the busy blocker, reads a status number and shows the tip that
 * belongs to it. Fields are joined by position, with '_' or with '@', so a typed code that holds
 * the separator is turned down before anything is sent.
 */
#include "app/models/share/SharedMgr.h"

#include <fmt/core.h>

#include "app/constant/Build_Cate.h"
#include "app/logic/ErrHandle.h"
#include "app/models/city/CityMgr.h"
#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/gNetAddress.h"
#include "app/util/rules/i18n.h"
#include "app/util/rules/platform.h"
#include "base/Runtime.h"
#include "platform/Device.h"
#include "protocol/FileList.h"

namespace lantern {
namespace {

using gNetAddress::REQUEST_BUNDING_EMAIL;
using gNetAddress::REQUEST_INVITATION_CODE;
using gNetAddress::REQUEST_SHARE_REWARD_LIST;

// The statuses for a code that does not exist.
constexpr int NoSuchInviteCode = 0;
constexpr int NoSuchGiftCode = 2;

// Sent in a gift code request when the platform reports no device.
constexpr int DefaultDevice = 1;

// An id of 0 becomes empty text but its separator stays: player 42 on server 3 is "3_42" in who(),
// and "_42" when the id is 0. The number of fields therefore never changes.
std::string serverID() {
    const int id = sharedMgr<ServerMgr>().GetCurrentServerID();
    return id == 0 ? "" : std::to_string(id);
}

/// Server and player, as most requests name them.
std::string who() {
    return fmt::format("{}_{}", serverID(), sharedMgr<PlayerMgr>().GetPlayerid());
}

// Closes the plaintext of the invite code, tier and binding claims; gift codes go without it.
std::string claimWord() {
    return runtime().deployment.get("reward_claim_word");
}

void tip(std::string title, std::string content) {
    ErrHandle::PopupTip({.title = std::move(title), .content = std::move(content)});
}

// The status tables are not interchangeable: 1 is a used code here, an unknown error in
// tellClaimOutcome and a success in redemptionText. A status without a case shows no tip.
void tellCodeOutcome(int status) {
    switch (status) {
        case 0: return tip(i18n("tip_invite_code_error"), i18n("tip_fill_out_code_error"));
        case 1: return tip(i18n("tip_invite_code_error"), i18n("tip_code_has_been_used"));
        case 2: return tip(i18n("tip_get_success"), i18n("tip_send_invite_code_success"));
        case 3: return tip(i18n("tip_condition_insufficient"), i18n("tip_use_code_condition"));
        case 99: return tip(i18n("tip_unknow_error"), i18n("tip_unknow_error_use_code"));
    }
}

void tellClaimOutcome(int status) {
    switch (status) {
        case 0: return tip(i18n("tip_condition_insufficient"), i18n("tip_get_invite_reward_condition"));
        case 2: return tip(i18n("tip_get_success"), i18n("tip_send_invite_code_success"));
        case 3: return tip(i18n("tip_repeat_get"), i18n("tip_repeat_get_invite_reward"));
        case 1:
        case 99: return tip(i18n("tip_unknow_error"), i18n("tip_unknow_error_use_code"));
    }
}

// Nothing for an unlisted status, in which case tellRedemption shows no tip and the redemption
// callback does not run.
std::optional<std::string> redemptionText(int status) {
    switch (status) {
        case 0: return i18n("invitation_code_system_err");
        case 1: return i18n("invitation_code_success");
        case 2: return i18n("invitation_code_no_exist");
        case 3:
        case 4: return i18n("invitation_code_cannot_use");
        case 5:
        case 6: return i18n("invitation_code_incorrect_version");
        case 7: return i18n("invitation_code_time_out");
        case 8: return i18n("invitation_code_used");
        case 9: return i18n("invitation_code_used_all");
        default: return std::nullopt;
    }
}

}  // namespace

// Storing comes first, so `answered` can already read the new data through the getters. The event
// has been dispatched by then too.
void SharedMgr::requestRewardList(std::function<void(bool stored)> answered) {
    post(REQUEST_SHARE_REWARD_LIST, "get_" + who(),
         [this, answered = std::move(answered)](std::string_view body) {
             const bool stored = storeShareData(body);
             if (answered) answered(stored);
         });
}

void SharedMgr::sendCode(std::string_view code) {
    if (code.empty()) return presenter().stopWaiting();
    // With the separator, a typed code could stand in for the fields that follow it.
    if (code.find('_') != std::string_view::npos) {
        presenter().stopWaiting();
        return tellCodeOutcome(NoSuchInviteCode);
    }
    // The castle's level goes before the code. Server 3, player 42, level 7 and code ABC give
    // "send_3_42_7_ABC_" followed by the claim word.
    const int castleLevel = sharedMgr<CityMgr>().buildingLevel(Build_Cate::Build_Castle);
    claim(REQUEST_SHARE_REWARD_LIST, fmt::format("send_{}_{}_{}_{}", who(), castleLevel, code, claimWord()),
          tellCodeOutcome);
}

// An empty name sends nothing, yet still lifts the blocker and calls `answered`, so a caller that
// waits for either is not left hanging.
void SharedMgr::getInviteReward(std::string_view tierName, std::function<void(std::optional<int>)> answered) {
    if (tierName.empty()) {
        presenter().stopWaiting();
        if (answered) answered(std::nullopt);
        return;
    }
    claim(REQUEST_SHARE_REWARD_LIST, fmt::format("receive_{}_{}_{}", who(), tierName, claimWord()),
          tellClaimOutcome, std::move(answered));
}

void SharedMgr::requestBundingEmailRewardList() {
    post(REQUEST_BUNDING_EMAIL, "1_get_" + who(), [this](std::string_view body) { storeBinding(body); });
}

void SharedMgr::getBundingEmailReward() {
    claim(REQUEST_BUNDING_EMAIL, fmt::format("1_receive_{}_{}", who(), claimWord()), tellClaimOutcome);
}

void SharedMgr::getInvitationCodeReward(std::string_view code, std::function<void()> callback,
                                        std::function<void(std::optional<int>)> answered) {
    // Stored before the check below, because the tip for a rejected code uses it as well. It also
    // replaces the callback of a redemption still waiting for its answer.
    data_.onRedeemed = std::move(callback);
    // With the separator, a typed code could name another server and player.
    if (code.find('@') != std::string_view::npos) {
        tellRedemption(NoSuchGiftCode);
        if (answered) answered(NoSuchGiftCode);
        return;
    }

    // Seven fields in fixed order: code, server, player, language, device, channel and version. An
    // unset server leaves its field empty and does not shift the rest.
    const std::string plaintext =
        fmt::format("{}@{}@{}@{}@{}@{}@{}", code, serverID(), sharedMgr<PlayerMgr>().GetPlayerid(),
                    getGoogleChatLanguageSubfix(gModuleMgr().services().language).languageCode,
                    platform::getDevice().value_or(DefaultDevice), device().channel, newBaseVersion);
    claim(
        REQUEST_INVITATION_CODE, plaintext, [this](int status) { tellRedemption(status); },
        std::move(answered));
}

// Keeps the order of the rewards but drops those without a name, so the lines can be fewer than
// the rewards and their indexes need not match.
std::vector<std::string> SharedMgr::transRewardStrList(const RewardPairs& rewards) {
    std::vector<std::string> lines;
    for (const auto& [objectID, count] : rewards) {
        const std::string name = objectName(objectID);
        if (!name.empty()) lines.push_back(fmt::format("{} x {}", count, name));
    }
    return lines;
}

// The encrypted plaintext becomes part of the URL, while the session proof travels as a separate
// form field. `onAnswer` gets a view meant for the duration of the call, so it must copy what it
// wants to keep.
void SharedMgr::post(Address* address, const std::string& plaintext,
                     std::function<void(std::string_view)> onAnswer) {
    const HttpRequest request{.url = address(device().cipher.Encrypt(plaintext)),
                              .post = true,
                              .fields = {{"session", global().sessionProof}}};
    keep(device().http.start(request, [onAnswer = std::move(onAnswer)](const HttpAnswer& answer) {
        onAnswer(answer.ok() ? answer.body : "");
    }));
}

// The blocker is lifted before the body is read, so a failed request releases the screen too. The
// tip follows, then `answered`. An unreadable body shows no tip and reaches `answered` as nothing.
void SharedMgr::claim(Address* address, const std::string& plaintext, std::function<void(int status)> tell,
                      std::function<void(std::optional<int>)> answered) {
    post(address, plaintext, [tell = std::move(tell), answered = std::move(answered)](std::string_view body) {
        presenter().stopWaiting();
        const std::optional<int> status = ShareAnswers::readStatus(body);
        if (status) tell(*status);
        if (answered) answered(status);
    });
}

// Code, count and tiers keep their old value when the answer leaves them out: a stored count of 5
// stays 5. The fill-out flag and the code rewards are replaced by each readable answer. All is
// stored before the event, so listeners that use the getters see the new state.
bool SharedMgr::storeShareData(std::string_view body) {
    const std::optional<ShareAnswers::ShareData> answer = ShareAnswers::readShareData(body);
    if (!answer) return false;
    data_.isFillOutCode = answer->isFillOutCode;
    data_.inviteCode = answer->code.value_or(data_.inviteCode);
    data_.inviteCount = answer->inviteCount.value_or(data_.inviteCount);
    data_.codeRewardList = answer->codeRewards;
    data_.inviteRewardList = answer->tiers.value_or(data_.inviteRewardList);
    gViewEvent().dispatch(ViewEventEnum::event_request_shared_data_success{
        answer->codeRewards, answer->tiers.value_or(std::vector<InviteTier>{})});
    return true;
}

void SharedMgr::storeBinding(std::string_view body) {
    const std::optional<ShareAnswers::Binding> answer = ShareAnswers::readBinding(body);
    if (!answer) return;
    data_.bundingEmailStatus = answer->status.value_or(data_.bundingEmailStatus);
    // Once set, this stays set through answers without a status, and only Refresh clears it. It
    // tells a real NotBound from the default one.
    data_.bundingEmailStatusKnown = data_.bundingEmailStatusKnown || answer->status.has_value();
    data_.bundingEmailRewardList = answer->rewards;
    gViewEvent().dispatch(ViewEventEnum::event_request_bunding_email_data_success{answer->status});
}

// Takes the callback that is stored when the tip is shown, not the one given when the code was
// sent.
void SharedMgr::tellRedemption(int status) const {
    if (const std::optional<std::string> text = redemptionText(status))
        ErrHandle::PopupTip({.content = text, .callback = data_.onRedeemed});
}

}  // namespace lantern

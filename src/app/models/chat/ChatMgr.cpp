/*
 * Collects arriving chat lines in one list and derives the world and alliance channels from it on
 * demand. Both single deliveries and the cached lines of a reply pass through AddChat, which
 * converts, stores and announces them. Sending is one-way: the request methods change nothing
 * here, and the reply handlers update the lines and the block list. The alliance channel depends
 * on the alliance record held at the time of the call, so its contents can change without a new
 * line.
 */
#include "app/models/chat/ChatMgr.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "app/command/chat/ChatCmd.h"
#include "app/constant/objectCateID.h"
#include "app/logic/vip/VipLogic.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"

namespace lantern {
namespace {

/// Lines of the same second keep the order in which they arrived.
template <class Predicate>
ChatMessages channel(const ChatMessages& all, Predicate belongs) {
    // Only the shared pointers are copied. Lines that arrive with times 10, 12 and 10 come out as
    // first, third, second; an unstable sort could swap the two tens.
    ChatMessages lines;
    std::ranges::copy_if(all, std::back_inserter(lines), [&](const auto& line) { return belongs(*line); });
    std::ranges::stable_sort(lines, {}, &ChatMessage::beginTimestamp);
    return lines;
}

/// The last line that `channel` would give, without copying or sorting any.
template <class Predicate>
const ChatMessage* newest(const ChatMessages& all, Predicate belongs) {
    const ChatMessage* found = nullptr;
    for (const auto& line : all) {
        // With >= the later arrival wins a tie, which matches the last place the stable sort would
        // give it. The time is compared first, so the predicate is not run on lines that are
        // already too old.
        const bool later = !found || line->beginTimestamp >= found->beginTimestamp;
        if (later && belongs(*line)) found = line.get();
    }
    // The manager's list keeps the line alive, so the pointer should not be stored beyond a
    // Refresh, which clears that list.
    return found;
}

bool isWorldLine(const ChatMessage& line) {
    return line.type() == ChatType::COUNTRY_CHAT || line.isSystem();
}

/// Null while the alliance's record is not held.
std::optional<std::function<bool(const ChatMessage&)>> allianceLines() {
    const AllianceRecord* alliance = sharedMgr<AllianceBaseMgr>().GetAllianceInfo();
    if (!alliance) return std::nullopt;
    // The id is copied into the predicate, so it does not lean on the record afterwards. Lines of
    // another alliance stay in the list but do not match.
    return [aid = alliance->info.aid()](const ChatMessage& line) {
        return line.type() == ChatType::UNION_CHAT && line.allianceID == aid;
    };
}

std::string ownName() {
    const OtherMgr::PlayerRecord* record = sharedMgr<OtherMgr>().GetPlayerData();
    return record ? record->playername() : sharedMgr<PlayerMgr>().GetName();
}

/// A record that is missing is asked for, and this line goes out without it.
void markAlliance(ChatMarks& marks) {
    AllianceBaseMgr& alliances = sharedMgr<AllianceBaseMgr>();
    if (const AllianceRecord* alliance = alliances.GetAllianceInfo()) {
        marks.allianceID = alliance->info.aid();
        marks.allianceName = alliance->info.name();
    }
    const tutorial::AllianceMemberPB* member = alliances.GetPlayerInfo();
    // A member record with alliance id 0 belongs to no alliance, so the post is left unset.
    if (member && member->aid() != 0) marks.alliancePost = member->post();
}

}  // namespace

ChatMgr::ChatMgr() {
    onReplyOrPush(STC_USER_CHAT_BACK, &ChatMgr::SendChatMsgRsp);
    onReply(STC_USER_CHATBAN, &ChatMgr::ChatBanRsp);
    onReply(STC_CHAT_CACHE_BACK, &ChatMgr::GetChatCacheRsp);
    onReply(STC_SHIELD_ONE_CHAT_BACK, &ChatMgr::ShieldSomebodyRsp);
    onReply(STC_LOAD_SHIELD_LIST_BACK, &ChatMgr::GetShieldListRsp);
    onReply(STC_RELIEVE_SHIELD_CHAT_BACK, &ChatMgr::RelivevShieldRsp);
}

void ChatMgr::Refresh() {
    chatList_.clear();
    shieldList_.clear();
    statu_ = false;
}

ChatMessages ChatMgr::GetWorldChat() const {
    return channel(chatList_, isWorldLine);
}

ChatMessages ChatMgr::GetAllianceChat() const {
    const auto belongs = allianceLines();
    return belongs ? channel(chatList_, *belongs) : ChatMessages{};
}

const ChatMessage* ChatMgr::NewestLine(ChatType channel,
                                       const std::function<bool(const ChatMessage&)>& wanted) const {
    // Calling an empty std::function throws, so a missing filter has to be tested for and counts
    // as accepting.
    const auto accepts = [&](const ChatMessage& line) { return !wanted || wanted(line); };
    // Any channel other than UNION_CHAT is answered from the world lines.
    if (channel != ChatType::UNION_CHAT)
        return newest(chatList_, [&](const ChatMessage& line) { return isWorldLine(line) && accepts(line); });
    const auto belongs = allianceLines();
    if (!belongs) return nullptr;
    return newest(chatList_, [&](const ChatMessage& line) { return (*belongs)(line) && accepts(line); });
}

void ChatMgr::SendChatMsg(ChatType chatType, const std::string& text) {
    const PlayerMgr& player = sharedMgr<PlayerMgr>();
    ChatRequest line;
    line.chatType = static_cast<std::uint8_t>(chatType);
    line.name = ownName();
    line.content = text;
    line.vipLevel = static_cast<std::uint8_t>(player.GetGoodsCount(objectCateID::VIP_LV));
    line.vipActivation = VipLogic::IsVipActive();
    line.icon = player.GetIcon();
    markAlliance(line);
    ChatCmd::sendChatInfo(line);
}

void ChatMgr::GetChatCache() {
    ChatCmd::sendChatCache();
}

void ChatMgr::ShieldSomebody(int playerID, const std::string& name) {
    ChatCmd::sendShieldSomebody(playerID, name);
}

void ChatMgr::GetShieldList() {
    ChatCmd::sendShieldList();
}

void ChatMgr::RelivevShield(int playerID) {
    ChatCmd::sendRelieveShield(playerID);
}

void ChatMgr::SendChatMsgRsp(const ChatDelivery& reply) {
    if (reply.succeeded()) AddChat(reply.line);
}

void ChatMgr::ChatBanRsp(const ChatBanNotice& notice) {
    // A notice with any other result is dropped, and the ban held before stays. The new one is
    // stored before the event, so a listener that reads it gets the current notice.
    if (notice.result != ACTION_BACK_FAILED) return;
    chatBan_ = notice;
    gViewEvent().dispatch(ViewEventEnum::event_chat_ban{});
}

void ChatMgr::GetChatCacheRsp(const ChatCache& reply) {
    if (reply.succeeded()) {
        for (const ChatLine& line : reply.cacheList)
            AddChat(line);
    }
    // Even a refusal ends the chat strip's wait.
    statu_ = true;
    // This event has a null msg, which listeners must expect. A successful reply with 3 lines
    // causes four events: three from AddChat and this one.
    dispatch(ChatEvent{});
}

void ChatMgr::ShieldSomebodyRsp(const ShieldAdded& reply) {
    if (reply.succeeded()) shieldList_.push_back(reply.entry);
}

void ChatMgr::GetShieldListRsp(const ShieldList& reply) {
    // Replaces the whole block list, while the two neighbouring handlers add or remove a single
    // entry.
    if (reply.succeeded()) shieldList_ = reply.shieldList;
}

void ChatMgr::RelivevShieldRsp(const ShieldLifted& reply) {
    if (!reply.succeeded()) return;
    const auto found = std::ranges::find(shieldList_, reply.playerID, &ShieldEntry::playerID);
    // Erasing end() is undefined, so a player who is not on the list has to be passed over.
    if (found != shieldList_.end()) shieldList_.erase(found);
}

void ChatMgr::AddChat(const ChatLine& line) {
    chatList_.push_back(std::make_shared<const ChatMessage>(line));
    // Set before the event, so that a listener asking statu() already gets true.
    statu_ = true;
    dispatch(ChatEvent{chatList_.back()});
}

}  // namespace lantern

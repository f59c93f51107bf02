#include <algorithm>
#include <array>
#include <set>

#include "app/config/TextRules.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/globalcmd/Chat.h"
#include "sandbox/Courier.h"
#include "sandbox/Sandbox.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/chat/ChatLog.pb.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Profile.h"
#include "sandbox/player/ProfileState.pb.h"
#include "sandbox/player/Vip.h"

// The kingdom's channel and each alliance's. A line is kept for those who come later, and goes at once to
// everyone who is here, or to the alliance's members; a player's own line comes back to it the same way. The
// sender's name, rank and marks are the server's, whatever the request says.
namespace lantern::sandbox {
namespace {

/// The lines that each channel keeps.
constexpr int KeptLines = 200;
/// In bytes.
constexpr std::size_t LongestLine = 500;
/// The same line this many times within the window is a flood, and so are as many lines that each came too
/// soon after the one before. A flood silences its sender for a while.
constexpr int FloodRepeats = 3;
constexpr std::int64_t FloodWindow = 60;
constexpr std::int64_t BanSeconds = 10 * 60;

Ledger<AllianceChat> allianceChats(World& world) {
    return world.ledger<AllianceChat>();
}

SaidLine saved(const ChatLine& line, std::int64_t time) {
    SaidLine said;
    said.set_chattype(line.chatType);
    said.set_playerid(line.playerID);
    said.set_name(line.name);
    said.set_content(line.content);
    said.set_time(time);
    said.set_viplevel(line.vipLevel);
    said.set_vipactivation(line.vipActivation);
    said.set_alliancename(line.allianceName);
    said.set_alliancepost(line.alliancePost);
    said.set_allianceid(line.allianceID);
    said.set_icon(line.icon);
    said.set_messageid(line.messageId);
    return said;
}

ChatLine lineOf(const SaidLine& said) {
    ChatLine line;
    line.chatType = static_cast<std::uint8_t>(said.chattype());
    line.playerID = said.playerid();
    line.name = said.name();
    line.content = said.content();
    line.sendTime = dateTimeText(said.time());
    line.vipLevel = static_cast<std::uint8_t>(said.viplevel());
    line.vipActivation = said.vipactivation();
    line.allianceName = said.alliancename();
    line.alliancePost = said.alliancepost();
    line.allianceID = said.allianceid();
    line.icon = said.icon();
    line.messageId = said.messageid();
    return line;
}

void keep(google::protobuf::RepeatedPtrField<SaidLine>& lines, SaidLine said) {
    *lines.Add() = std::move(said);
    if (lines.size() > KeptLines) lines.DeleteSubrange(0, lines.size() - KeptLines);
}

Ledger<ChatShield> shieldLedger(World& world) {
    return world.ledger<ChatShield>();
}

std::optional<Ledger<ChatShield>::Entry> shieldOf(World& world, int reader, int sender) {
    for (auto& shield : shieldLedger(world).at(sender))
        if (shield.owner == reader) return shield;
    return std::nullopt;
}

/// Those who have shielded the sender.
std::vector<int> shieldersOf(World& world, int sender) {
    std::vector<int> readers;
    for (const auto& shield : shieldLedger(world).at(sender))
        readers.push_back(static_cast<int>(shield.owner));
    return readers;
}

/// A system line or one of the kingdom's goes to everyone who is here, an alliance's to its members, save
/// those who have shielded the sender.
void say(World& world, ChatLine line) {
    const SaidLine said = saved(line, world.now());
    line.sendTime = dateTimeText(world.now());
    const CommandMessage message = makeMessage(STC_USER_CHAT_BACK, ChatDelivery{{}, line});
    std::vector<int> shielders = shieldersOf(world, line.playerID);
    if (ChatType{line.chatType} != ChatType::UNION_CHAT) {
        keep(*world.shared<ChatLog>().mutable_said(), said);
        return world.postToKingdom(message, std::move(shielders));
    }
    require(line.allianceID > 0, Err_Alliance_Not_Member);
    Ledger<AllianceChat> chats = allianceChats(world);
    auto chat = chats.find(line.allianceID).value_or(Ledger<AllianceChat>::Entry{.id = line.allianceID});
    keep(*chat.record.mutable_said(), said);
    chats.put(chat);
    for (const int member : world.membersOf(line.allianceID))
        if (std::ranges::count(shielders, member) == 0) world.post(member, message);
}

void tellBan(Player& player) {
    const Chatter& chatter = player.state<Chatter>();
    ChatBanNotice notice;
    notice.result = ACTION_BACK_FAILED;
    notice.playerID = player.id();
    notice.name = profile::name(player);
    notice.beginTime = dateTimeText(chatter.ban_begin());
    notice.endTime = dateTimeText(chatter.ban_end());
    player.push(STC_USER_CHATBAN, notice);
}

void ban(Player& player) {
    Chatter& chatter = player.state<Chatter>();
    chatter.clear_recent();
    chatter.clear_hasty();
    chatter.set_ban_begin(player.now());
    chatter.set_ban_end(player.now() + BanSeconds);
    tellBan(player);
}

void forgetBefore(Chatter& chatter, std::int64_t time) {
    auto& recent = *chatter.mutable_recent();
    const auto stale =
        std::ranges::find_if(recent, [&](const Chatter::Said& said) { return said.time() > time; });
    recent.erase(recent.begin(), stale);
    auto& hasty = *chatter.mutable_hasty();
    hasty.erase(hasty.begin(), std::ranges::find_if(hasty, [&](std::int64_t at) { return at > time; }));
}

/// What becomes of a line: it is said, refused for coming before the cool-down of the sender's last has
/// passed, as the game's input bar would refuse it, or silenced, by a ban that runs or by a flood that this
/// line makes and that starts one. A flood is the same line too often, or too many lines too soon. Either
/// way a silenced player is told until when.
enum class Hearing { Said, TooSoon, Silenced };

Hearing hear(Player& player, const std::string& content) {
    Chatter& chatter = player.state<Chatter>();
    const std::int64_t now = player.now();
    if (now < chatter.ban_end()) {
        tellBan(player);
        return Hearing::Silenced;
    }
    forgetBefore(chatter, now - FloodWindow);
    if (chatter.has_last_line() && now < chatter.last_line() + ChatSpacing) {
        chatter.add_hasty(now);
        if (chatter.hasty_size() < FloodRepeats) return Hearing::TooSoon;
        ban(player);
        return Hearing::Silenced;
    }
    const auto repeats = std::ranges::count_if(
        chatter.recent(), [&](const Chatter::Said& said) { return said.content() == content; });
    if (repeats + 1 >= FloodRepeats) {
        ban(player);
        return Hearing::Silenced;
    }
    Chatter::Said& said = *chatter.add_recent();
    said.set_content(content);
    said.set_time(now);
    chatter.set_last_line(now);
    return Hearing::Said;
}

/// Not by a refusal, which would forget that the line came.
void refuseLine(Player& player) {
    ChatDelivery refusal;
    refusal.result = ACTION_BACK_FAILED;
    player.push(STC_USER_CHAT_BACK, refusal);
}

void speak(Player& player, const ChatRequest& request) {
    using namespace objectCateID;
    const ChatType channel{request.chatType};
    require(channel == ChatType::COUNTRY_CHAT || channel == ChatType::UNION_CHAT, Err_Bad_Request);
    require(!request.content.empty() && request.content.size() <= LongestLine, Err_Bad_Request);
    require(isSoundMessage(request.content), Err_Bad_Request);
    ChatLine line;
    line.chatType = request.chatType;
    line.playerID = player.id();
    line.name = profile::name(player);
    line.content = request.content;
    line.vipLevel = static_cast<std::uint8_t>(goods::count(player, VIP_LV));
    line.vipActivation = vip::isActive(player);
    line.icon = static_cast<int>(goods::count(player, ICON));
    World& world = player.world();
    if (const auto member = alliance::membershipOf(world, player.id())) {
        line.allianceID = member->aid;
        line.alliancePost = member->post;
        line.allianceName = alliance::get(world, member->aid).record.name();
    }
    require(channel != ChatType::UNION_CHAT || line.allianceID > 0, Err_Alliance_Not_Member);
    const Hearing hearing = hear(player, line.content);
    if (hearing == Hearing::TooSoon) return refuseLine(player);
    if (hearing == Hearing::Silenced) return;
    const Courier& courier = world.service<Courier>();
    if (courier.heard) courier.heard(world, line);
    courier.say(world, std::move(line));
}

void addSystemLine(World& world, ChatCate cate, const std::string& name, const std::string& fields) {
    ChatLog::SystemLine& line = *world.shared<ChatLog>().add_lines();
    line.set_cate(static_cast<int>(cate));
    line.set_name(name);
    line.set_fields(fields);
    line.set_time(world.now());
}

/// Who the first news tells of: the kingdom's first two lords, named in its language, or two strangers where
/// no lord lives.
std::array<std::string, 2> firstNewsNames(World& world) {
    std::array<std::string, 2> names{"Bramble", "Elowen"};
    std::size_t named = 0;
    for (const int id : world.playerIDs()) {
        if (named == names.size()) break;
        if (isLord(id)) names[named++] = world.read<ProfileState>(id).name();
    }
    return names;
}

/// The first player does not come into a silent kingdom; the lords, who come first, find it still. System
/// lines read well in every language.
void spreadFirstNews(Player& player, Start) {
    constexpr int FineRuby = 76002;
    World& world = player.world();
    if (isLord(player.id()) || !world.shared<ChatLog>().lines().empty()) return;
    const auto [finder, achiever] = firstNewsNames(world);
    addSystemLine(world, ChatCate::OpenGem, finder, "0," + std::to_string(FineRuby));
    addSystemLine(world, ChatCate::CompleteQuest, achiever, "0");
}

/// The system lines, the kingdom's and the own alliance's, each channel the oldest first.
ChatCache chatCache(Player& player, const NoBody&) {
    World& world = player.world();
    ChatCache cache;
    for (const ChatLog::SystemLine& saved : world.shared<ChatLog>().lines()) {
        ChatLine& line = cache.cacheList.emplace_back();
        line.chatType = static_cast<std::uint8_t>(ChatType::SYSTEM_MESSAGE_CHAT);
        line.messageId = saved.cate();
        line.name = saved.name();
        line.content = saved.fields();
        line.sendTime = dateTimeText(saved.time());
    }
    std::set<int> shielded;
    for (const auto& shield : shieldLedger(world).ownedBy(player.id()))
        shielded.insert(static_cast<int>(shield.place));
    const auto add = [&](const auto& lines) {
        for (const SaidLine& said : lines)
            if (!shielded.contains(said.playerid())) cache.cacheList.push_back(lineOf(said));
    };
    add(world.shared<ChatLog>().said());
    if (const auto member = alliance::membershipOf(world, player.id()))
        if (const auto chat = allianceChats(world).find(member->aid)) add(chat->record.said());
    return cache;
}

ShieldAdded shield(Player& player, const ShieldEntry& request) {
    World& world = player.world();
    require(request.playerID != player.id() && !world.accountName(request.playerID).empty(),
            Err_Player_Not_Found);
    Player shielded(world, request.playerID);
    ShieldAdded reply;
    reply.entry = {request.playerID, profile::name(shielded)};
    if (shieldOf(world, player.id(), request.playerID)) return reply;
    Ledger<ChatShield> ledger = shieldLedger(world);
    ChatShield shield;
    shield.set_name(reply.entry.name);
    ledger.put({ledger.newID(), player.id(), request.playerID, shield});
    return reply;
}

ShieldList shieldList(Player& player, const NoBody&) {
    ShieldList reply;
    for (const auto& shield : shieldLedger(player.world()).ownedBy(player.id()))
        reply.shieldList.push_back({static_cast<int>(shield.place), shield.record.name()});
    return reply;
}

ShieldLifted liftShield(Player& player, const LiftShieldRequest& request) {
    const auto shield = shieldOf(player.world(), player.id(), request.playerID);
    require(shield.has_value(), Err_Bad_Request);
    shieldLedger(player.world()).erase(shield->id);
    ShieldLifted reply;
    reply.playerID = request.playerID;
    return reply;
}

}  // namespace

void addChatFamily(Sandbox& sandbox) {
    sandbox.world().service<Courier>().chat = say;
    sandbox.onNewPlayer(Stage::Last, spreadFirstNews);
    sandbox.on(CTS_USER_CHAT, STC_USER_CHAT_BACK, speak);
    sandbox.on(CTS_CHAT_CACHE, STC_CHAT_CACHE_BACK, chatCache);
    sandbox.on(CTS_SHIELD_ONE_CHAT, STC_SHIELD_ONE_CHAT_BACK, shield);
    sandbox.on(CTS_LOAD_SHIELD_LIST, STC_LOAD_SHIELD_LIST_BACK, shieldList);
    sandbox.on(CTS_RELIEVE_SHIELD_CHAT, STC_RELIEVE_SHIELD_CHAT_BACK, liftShield);
}

}  // namespace lantern::sandbox

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <optional>

#include "app/constant/Build_Cate.h"
#include "app/constant/objectCateID.h"
#include "base/Log.h"
#include "base/Split.h"
#include "sandbox/Sandbox.h"
#include "sandbox/city/City.h"
#include "sandbox/item/Goods.h"
#include "sandbox/share/ShareState.pb.h"

// The reward web service: invitation codes and their tiers, the reward for binding an account, and gift
// codes. Every request carries one enciphered `data`, which must name this kingdom and one of its players,
// and the proof of that player's session, without which it is refused: the cipher's key is in every game's
// settings, so the cipher proves nothing of who asks.
namespace lantern::sandbox {
namespace {

using nlohmann::json;

constexpr int Forbidden = 403;
/// A code may be entered only while the castle is young.
constexpr int HighestCastleForCode = 10;
/// How long after an account is made a lord enters its code.
constexpr std::int64_t LordInviteDelay = 20 * 60;

// The outcomes of entering a code.
constexpr int NoSuchCode = 0;
constexpr int CodeAlreadyEntered = 1;
constexpr int CodeEntered = 2;
constexpr int CastleTooHigh = 3;
constexpr int OwnCode = 99;

// The outcomes of a claim.
constexpr int NotEarned = 0;
constexpr int Claimed = 2;
constexpr int AlreadyClaimed = 3;

// Gift codes that do not exist, and good ones redeemed a second time.
constexpr int NoSuchGiftCode = 2;
constexpr int GiftCodeUsed = 8;
constexpr int GiftCodeRedeemed = 1;

struct Tier {
    const char* name;
    int num;
    Amounts reward;
};

const std::vector<Tier>& tiers() {
    static const std::vector<Tier> all{
        {"invite1", 1, {{objectCateID::GOLD, 100}, {46003, 1}}},
        {"invite3", 3, {{objectCateID::GOLD, 300}, {46003, 3}}},
        {"invite5", 5, {{objectCateID::GOLD, 500}, {46200, 2}}},
        {"invite10", 10, {{objectCateID::GOLD, 1000}, {46200, 5}}},
    };
    return all;
}

/// What entering a friend's code pays.
const Amounts& codeReward() {
    static const Amounts reward{{objectCateID::GOLD, 50}, {46001, 5}};
    return reward;
}

const Amounts& bindingReward() {
    static const Amounts reward{{objectCateID::GOLD, 500}};
    return reward;
}

const Amounts& giftCodeReward() {
    static const Amounts reward{{objectCateID::GOLD, 200}, {46003, 2}};
    return reward;
}

/// A code that lasts: the id in base 36, behind the game's initials.
std::string codeOf(int playerID) {
    constexpr std::string_view Digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string digits;
    for (auto rest = static_cast<unsigned>(playerID); rest > 0; rest /= 36)
        digits.insert(digits.begin(), Digits[rest % 36]);
    return "LM" + digits;
}

std::optional<int> playerOfCode(World& world, std::string_view code) {
    for (const int id : world.playerIDs())
        if (codeOf(id) == code) return id;
    return std::nullopt;
}

/// The player that the fields name after the action, when they name this kingdom, and unless the action only
/// asks, when the request shows the proof of that player's session.
std::optional<Player> playerNamed(const Sandbox& sandbox, World& world, const WebRequest& request,
                                  std::string_view action, std::string_view server, std::string_view player) {
    if (server != std::to_string(KingdomID)) return std::nullopt;
    const std::optional<Amount> id = parseDigits(player);
    if (!id || !std::in_range<int>(*id) || std::ranges::count(world.playerIDs(), *id) == 0)
        return std::nullopt;
    if (action != "get" && !sandbox.provesSession(static_cast<int>(*id), request.field("session"))) {
        logInfo("sandbox: a reward request for player {} without the proof of its session is refused", *id);
        return std::nullopt;
    }
    return Player(world, static_cast<int>(*id));
}

std::vector<std::string> pairTexts(const Amounts& reward) {
    std::vector<std::string> texts;
    for (const auto& [objectID, count] : reward)
        texts.push_back(std::to_string(objectID) + "," + std::to_string(count));
    return texts;
}

WebAnswer statusAnswer(int status) {
    return {.body = json{{"status", status}}.dump()};
}

int tierStatus(const ShareState& state, const Tier& tier) {
    if (std::ranges::count(state.claimed_tiers(), tier.name) > 0) return 2;
    return state.entered_by_size() >= tier.num ? 1 : 0;
}

WebAnswer shareData(Player& player) {
    const ShareState& state = player.read<ShareState>();
    json list = json::array();
    for (const Tier& tier : tiers())
        list.push_back({{"num", tier.num},
                        {"name", tier.name},
                        {"status", tierStatus(state, tier)},
                        {"reward", pairTexts(tier.reward)}});
    const json answer{{"result", "success"},
                      {"status", state.entered() == 0 ? 1 : 0},
                      {"code", codeOf(player.id())},
                      {"invitecount", state.entered_by_size()},
                      {"InviteLevel", pairTexts(codeReward())},
                      {"list", list}};
    return {.body = answer.dump()};
}

/// Records that `entrant` entered the code of `owner`, and pays the entrant.
void enterCode(Player& entrant, Player& owner) {
    entrant.state<ShareState>().set_entered(owner.id());
    owner.state<ShareState>().add_entered_by(entrant.id());
    goods::give(entrant, codeReward());
}

int sendCode(Player& player, std::string_view castleText, std::string_view code) {
    const std::optional<int> owner = playerOfCode(player.world(), code);
    if (!owner) return NoSuchCode;
    if (*owner == player.id()) return OwnCode;
    if (player.read<ShareState>().entered() != 0) return CodeAlreadyEntered;
    const int castle = city::buildingLevel(player, Build_Cate::Build_Castle);
    if (castle > HighestCastleForCode || parseDigits(castleText).value_or(0) > HighestCastleForCode)
        return CastleTooHigh;
    Player other(player.world(), *owner);
    enterCode(player, other);
    return CodeEntered;
}

int claimTier(Player& player, std::string_view name) {
    ShareState& state = player.state<ShareState>();
    const auto tier = std::ranges::find_if(tiers(), [&](const Tier& each) { return each.name == name; });
    if (tier == tiers().end()) return NotEarned;
    const int status = tierStatus(state, *tier);
    if (status == 2) return AlreadyClaimed;
    if (status == 0) return NotEarned;
    state.add_claimed_tiers(tier->name);
    goods::give(player, tier->reward);
    return Claimed;
}

/// Guests have bound no account; the others have.
int bindingStatus(Player& player) {
    if (player.read<ShareState>().binding_claimed()) return 3;
    return player.world().accountName(player.id()).starts_with("guest") ? 0 : 1;
}

int claimBinding(Player& player) {
    const int status = bindingStatus(player);
    if (status == 3) return AlreadyClaimed;
    if (status == 0) return NotEarned;
    player.state<ShareState>().set_binding_claimed(true);
    goods::give(player, bindingReward());
    return Claimed;
}

/// "get_S_P", "send_S_P_castle_code_word" and "receive_S_P_tier_word".
WebAnswer inviting(const Sandbox& sandbox, World& world, const WebRequest& request) {
    const std::vector<std::string> parts =
        split(world.cipher().Decrypt(request.field("data")).value_or(""), "_");
    if (parts.size() < 3) return {.status = Forbidden};
    std::optional<Player> player = playerNamed(sandbox, world, request, parts[0], parts[1], parts[2]);
    if (!player) return {.status = Forbidden};
    if (parts[0] == "get" && parts.size() == 3) return shareData(*player);
    if (parts[0] == "send" && parts.size() == 6) return statusAnswer(sendCode(*player, parts[3], parts[4]));
    if (parts[0] == "receive" && parts.size() == 5) return statusAnswer(claimTier(*player, parts[3]));
    return {.status = Forbidden};
}

/// "1_get_S_P" and "1_receive_S_P_word".
WebAnswer binding(const Sandbox& sandbox, World& world, const WebRequest& request) {
    const std::vector<std::string> parts =
        split(world.cipher().Decrypt(request.field("data")).value_or(""), "_");
    if (parts.size() < 4 || parts[0] != "1") return {.status = Forbidden};
    std::optional<Player> player = playerNamed(sandbox, world, request, parts[1], parts[2], parts[3]);
    if (!player) return {.status = Forbidden};
    if (parts[1] == "get" && parts.size() == 4) {
        const json answer{{"status", bindingStatus(*player)},
                          {"reward", fmt::format("{}", fmt::join(pairTexts(bindingReward()), ","))}};
        return {.body = answer.dump()};
    }
    if (parts[1] == "receive" && parts.size() == 5) return statusAnswer(claimBinding(*player));
    return {.status = Forbidden};
}

/// The gift codes of the setting "gift_codes", "CODE=status" joined by commas. A code of status 1 pays once
/// to each player.
std::optional<int> giftCodeStatus(World& world, std::string_view code) {
    for (const std::string& entry : split(world.deployment().get("gift_codes"), ",")) {
        const std::vector<std::string> pair = split(entry, "=");
        if (pair.size() == 2 && pair[0] == code) return static_cast<int>(parseInteger(pair[1]).value_or(0));
    }
    return std::nullopt;
}

/// "code@S@P@language@device@channel@version".
WebAnswer redemption(const Sandbox& sandbox, World& world, const WebRequest& request) {
    const std::vector<std::string> parts =
        split(world.cipher().Decrypt(request.field("data")).value_or(""), "@");
    if (parts.size() != 7) return {.status = Forbidden};
    std::optional<Player> player = playerNamed(sandbox, world, request, "redeem", parts[1], parts[2]);
    if (!player) return {.status = Forbidden};
    const std::optional<int> status = giftCodeStatus(world, parts[0]);
    if (!status) return statusAnswer(NoSuchGiftCode);
    if (*status != GiftCodeRedeemed) return statusAnswer(*status);
    ShareState& state = player->state<ShareState>();
    if (std::ranges::count(state.redeemed(), parts[0]) > 0) return statusAnswer(GiftCodeUsed);
    state.add_redeemed(parts[0]);
    goods::give(*player, giftCodeReward());
    return statusAnswer(GiftCodeRedeemed);
}

/// The first lord who has entered no code enters the new account's.
void lordInvites(World& world, const LordInvites& event) {
    for (const int id : world.playerIDs()) {
        if (!isLord(id)) continue;
        Player lord(world, id);
        if (lord.read<ShareState>().entered() != 0) continue;
        Player invited(world, event.player_id());
        enterCode(lord, invited);
        return;
    }
}

}  // namespace

void addShareFamily(Sandbox& sandbox) {
    const auto serve = [&sandbox](const char* path,
                                  WebAnswer (*service)(const Sandbox&, World&, const WebRequest&)) {
        sandbox.serve(path, std::bind_front(service, std::cref(sandbox), std::ref(sandbox.world())));
    };
    serve("/webapi/getcode.php", inviting);
    serve("/webapi/getbind.php", binding);
    serve("/webapi/awardkey.php", redemption);
    sandbox.onEvent<LordInvites>(lordInvites);
    sandbox.onNewPlayer(Stage::Last, [](Player& player, Start) {
        if (isLord(player.id())) return;
        LordInvites event;
        event.set_player_id(player.id());
        player.world().schedule(player.now() + LordInviteDelay, event);
    });
}

}  // namespace lantern::sandbox

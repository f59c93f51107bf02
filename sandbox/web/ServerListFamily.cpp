/*
 * Answers "/ServerList" in two ways, chosen by the request's "action" field: "0x03" stores which
 * kingdom the account plays, and any other value returns the list of servers. What the first
 * stores in the player's `ServerChoice` is what the second reads back to mark a server as the last
 * used.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "app/constant/global.h"
#include "sandbox/Sandbox.h"
#include "sandbox/web/WebState.pb.h"

namespace lantern::sandbox {
namespace {

constexpr int UsedLast = 2;
constexpr int Forbidden = 403;

/// The one kingdom, and a second that is always closed.
WebAnswer listServers(Sandbox& sandbox, const std::string& account) {
    const auto playerID = sandbox.world().findAccount(account);
    // An account with no player still gets the list; 0 then stands for no server, so no entry is
    // marked.
    const int lastPlayed = playerID ? sandbox.world().state<ServerChoice>(*playerID).server() : 0;
    const auto server = [&](int id, const char* name, svStatus status) {
        return nlohmann::json{
            {"ID", id},
            {"Name", name},
            {"Status", static_cast<int>(status)},
            {"IP", "127.0.0.1"},
            {"Port", sandbox.gamePort()},
            {"DN", fmt::format("127.0.0.1:{}", sandbox.webPort())},
            {"LoginHistory", id == lastPlayed ? UsedLast : 0},
        };
    };
    const auto list = nlohmann::json::array({
        server(KingdomID, "S1 Mossvale", svStatus::new_default),
        server(KingdomID + 1, "S2 Emberfen", svStatus::maintain),
    });
    return {.body = list.dump()};
}

WebAnswer recordChoice(World& world, const WebRequest& request) {
    const std::string account = request.field("openID");
    const auto playerID = world.findAccount(account);
    // A proof that cannot be decrypted becomes empty text, which cannot start with the expected
    // words, so it ends in 403 like a wrong one.
    const std::string proof = world.cipher().Decrypt(request.field("nss")).value_or("");
    const bool proven = proof.starts_with(fmt::format("{}{}{}", NortaAppID, account, KingdomID));
    if (!playerID || !proven) return {.status = Forbidden};

    world.state<ServerChoice>(*playerID).set_server(KingdomID);
    return {.body = "{}"};
}

}  // namespace

void addServerListFamily(Sandbox& sandbox) {
    sandbox.serve("/ServerList", [&sandbox](const WebRequest& request) {
        if (request.field("action") == "0x03") return recordChoice(sandbox.world(), request);
        return listServers(sandbox, request.field("openID"));
    });
}

}  // namespace lantern::sandbox

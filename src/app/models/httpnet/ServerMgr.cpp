/*
 * Fetches the server list, orders it by status and remembers which server to enter. The answer
 * runs from ReqServerList() through parseAnswer() to ReqServerListRsp(), which replaces the stored
 * list only after the text has been read. Success goes out as a view event, failure as this
 * manager's own ListFailed. SetCurrentServerID() has to come before WriteDefaultServer(), which
 * looks the chosen id up in the stored list.
 */
#include "app/models/httpnet/ServerMgr.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/util/rules/gNetAddress.h"
#include "base/Log.h"
#include "base/Runtime.h"
#include "platform/Device.h"

namespace lantern {
namespace {

constexpr int UsedLast = 2;
// This is a filter as well as an order: a server whose status is not named here never enters the
// list.
constexpr std::array BestFirst{svStatus::new_default, svStatus::new_, svStatus::normal,
                               svStatus::limit,       svStatus::full, svStatus::maintain};

struct Answer {
    std::vector<ServerInfo> servers;
    std::optional<ServerInfo> usedLast;
};

// A missing field takes its default, but a field of the wrong type throws and rejects the whole
// list.
std::optional<Answer> parseAnswer(const std::string& text) try {
    const auto json = nlohmann::json::parse(text);
    // An object in place of the array counts as an empty list, not as a failure, so the stored
    // servers are cleared.
    if (json.is_object()) return Answer{};
    if (!json.is_array()) return std::nullopt;

    Answer answer;
    for (const auto& record : json) {
        answer.servers.push_back({
            .ID = record.value("ID", 0),
            .Name = record.value("Name", ""),
            .Status = static_cast<svStatus>(record.value("Status", 0)),
            .IP = record.value("IP", ""),
            .Port = record.value("Port", 0),
            .DN = record.value("DN", ""),
        });
        // If several records carry the mark, the last one wins.
        if (record.value("LoginHistory", 0) == UsedLast) answer.usedLast = answer.servers.back();
    }
    return answer;
} catch (const nlohmann::json::exception&) {
    return std::nullopt;
}

}  // namespace

void ServerMgr::ReqServerList(const std::string& accountID) {
    const std::string url = gNetAddress::REQUEST_SERVERLIST(accountID, device().channel);
    keep(device().http.start({.url = url, .post = true}, [this, url](const HttpAnswer& answer) {
        if (answer.ok()) return ReqServerListRsp(answer.body);

        logWarning("no server list came from {} (status {})", url, answer.status);
        dispatch(ListFailed{});
    }));
}

void ServerMgr::ReqServerListRsp(const std::string& json) {
    const auto answer = parseAnswer(json);
    if (!answer) {
        logWarning("the server list cannot be read");
        dispatch(ListFailed{});
        return;
    }

    // Without a marked record the server remembered earlier stays.
    if (answer->usedLast) lastlogin_ = answer->usedLast;
    serverlist_.clear();
    // One pass for each status keeps the service's order among equals. A full, B normal and C new_
    // come out as C, B, A.
    for (const svStatus status : BestFirst)
        for (const ServerInfo& server : answer->servers)
            if (server.Status == status) serverlist_.push_back(server);
    gViewEvent().dispatch(ViewEventEnum::event_request_serverlist_success{});
}

std::optional<ServerInfo> ServerMgr::GetDefaultServer() const {
    return lastlogin_ ? lastlogin_ : GetRecommendServer();
}

std::optional<ServerInfo> ServerMgr::GetRecommendServer() const {
    return serverlist_.empty() ? std::nullopt : std::optional(serverlist_.front());
}

ServerInfo ServerMgr::GetServerInfoByID(int id) const {
    const auto found = std::ranges::find(serverlist_, id, &ServerInfo::ID);
    return found == serverlist_.end() ? ServerInfo{} : *found;
}

void ServerMgr::WriteDefaultServer() {
    const ServerInfo current = GetServerInfoByID(currID_);
    global().DN = current.DN;
    // ID 0 marks the empty record of an unlisted id. The web host is set before this check, so it
    // changes even without an account.
    if (current.ID == 0 || !global().openid) return;

    // A reconnect enters the default server, which must be the one that was being played.
    lastlogin_ = current;
    const std::string& account = *global().openid;
    const std::string proof =
        fmt::format("{}{}{}{}", NortaAppID, account, currID_, runtime().clock.seconds());
    // No answer is awaited, so lastlogin_ keeps the new server even if this request fails.
    device().http.startAndForget(
        {.url = gNetAddress::DEFAULTSERVER(account, currID_, device().cipher.Encrypt(proof)), .post = true});
}

std::string ServerMgr::GetServerStatusImage(svStatus status) {
    switch (status) {
        case svStatus::new_:
        case svStatus::new_default: return "icon_recommend.png";
        case svStatus::normal: return "icon_normal.png";
        case svStatus::full: return "icon_full.png";
        case svStatus::maintain: return "icon_repair.png";
        case svStatus::limit: return "icon_crowd.png";
    }
    // Reached by a status outside the enumeration, which is possible because the number is cast
    // unchecked from the answer.
    return {};
}

}  // namespace lantern

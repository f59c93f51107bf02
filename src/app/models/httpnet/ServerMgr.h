#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/models/Manager.h"

namespace lantern {

/// One entry of the server list. The members are named as the service names them.
struct ServerInfo {
    /// Also the kingdom of its players.
    int ID = 0;
    std::string Name;
    svStatus Status{};
    std::string IP;
    int Port = 0;
    /// Its web host.
    std::string DN;
};

namespace ViewEventEnum {
struct event_request_serverlist_success {};
struct event_select_server {
    ServerInfo server;
};
}  // namespace ViewEventEnum

/// The servers that the account can play on, best first, and the one chosen for this run.
/// It keeps all this through every new game start.
class ServerMgr : public Manager {
public:
    /// No list came, or none that can be read. The one before stays.
    struct ListFailed {};

    void Refresh() override {}

    void ReqServerList(const std::string& accountID);
    const std::vector<ServerInfo>& GetServerList() const { return serverlist_; }
    /// The server that was played last, or else the recommended one.
    std::optional<ServerInfo> GetDefaultServer() const;
    std::optional<ServerInfo> GetRecommendServer() const;
    /// An empty record for an id that is not listed.
    ServerInfo GetServerInfoByID(int id) const;

    int GetCurrentServerID() const { return currID_; }
    void SetCurrentServerID(int id) { currID_ = id; }
    /// Tells the service where the account plays now, and takes that server's web host.
    void WriteDefaultServer();

    /// Applies the service's answer.
    void ReqServerListRsp(const std::string& json);

    /// A caption, and so in the game's language. Empty for a status that has none.
    static std::string GetServerStatusImage(svStatus status);

private:
    std::vector<ServerInfo> serverlist_;
    std::optional<ServerInfo> lastlogin_;
    int currID_ = 0;
};

}  // namespace lantern

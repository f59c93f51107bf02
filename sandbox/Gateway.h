#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/globalcmd/Login.h"

namespace lantern::sandbox {

class Sandbox;

/// Knows who is on which link. A link reaches the game only after its login and its gateway check, and then
/// always acts as that player, whatever id its messages carry. A second entry kicks the first one off.
class Gateway {
public:
    explicit Gateway(Sandbox& sandbox) : sandbox_(sandbox) {}

    void onMessage(int link, CommandMessage& message);
    void onClosed(int link) {
        sessions_.erase(link);
        foundingsByLink_.erase(link);
    }

    std::vector<int> playersHere() const;
    bool isHere(int playerID) const;
    void deliver(int playerID, CommandMessage message);
    void kick(int playerID);
    /// Whether the proof is that of a session of the player's that has passed its gateway check.
    bool provesSession(int playerID, std::string_view proof) const;

private:
    struct Session {
        int playerID = 0;
        int key = 0;
        /// Given with the login, and good for the web services once the link has entered.
        std::string webProof;
        bool entered = false;
    };

    void logIn(int link, const NCLogin::LoginPB& request);
    /// The account's player, founded if it is new. None for a name that is too long, or for a new one when
    /// its link, its peer's address or the whole sandbox has founded too many of late.
    std::optional<int> admit(int link, const std::string& account);
    bool mayFound(int link);
    /// An account's first login is given a secret, which every later one must show. Only its digest is kept.
    /// Nothing if the login may go on.
    std::optional<int> prove(int playerID, const std::string& proof, NCLogin::LoginPB& reply);
    void check(int link, const GatewayCheck& request);

    Sandbox& sandbox_;
    std::map<int, Session> sessions_;
    /// When new accounts were founded, within the last window: by each link, from each address, and in all.
    std::map<int, std::vector<std::int64_t>> foundingsByLink_;
    std::map<std::string, std::vector<std::int64_t>> foundingsByAddress_;
    std::vector<std::int64_t> foundings_;
};

}  // namespace lantern::sandbox

/*
 * Ties each network link to a player and stands between the link and the game. A login finds or
 * founds the account, proves it and leaves a session holding a fresh key; the gateway check must
 * then bring that key back before other messages from the link reach the sandbox. Sessions are
 * keyed by link, and the methods that deliver, kick or answer who is here look only at those that
 * have entered. Founding times are kept beside them to limit new accounts.
 */
#include "sandbox/Gateway.h"

#include <algorithm>
#include <random>

#include "app/constant/ErrDefine.h"
#include "base/Log.h"
#include "protocol/Signing.h"
#include "sandbox/AccountProof.pb.h"
#include "sandbox/Network.h"
#include "sandbox/Sandbox.h"

namespace lantern::sandbox {
namespace {

constexpr int LoginRefused = 1;
/// In bytes. The game's own names of accounts are a few dozen.
constexpr std::size_t LongestAccount = 64;
/// New accounts founded in a window of so many seconds: by one link, from one address, and by everyone.
/// Many links, or many addresses, found no more than one address or the whole server may.
constexpr std::int64_t FoundingWindow = 60;
constexpr std::size_t FoundingsByLink = 3;
constexpr std::size_t FoundingsByAddress = 10;
constexpr std::size_t Foundings = 30;

// A time exactly one window old is dropped: at 160 a founding at 100 is forgotten and one at 101
// still counts.
void forgetPassed(std::vector<std::int64_t>& founded, std::int64_t now) {
    std::erase_if(founded, [now](std::int64_t at) { return at <= now - FoundingWindow; });
}

/// Not from the game's generator, whose seed is no secret.
int newKey() {
    return static_cast<int>(std::random_device()());
}

}  // namespace

// A body that cannot be read is logged and dropped, and the link stays open. Looking up a link
// without a session makes an empty one, which has not entered and so goes no further.
void Gateway::onMessage(int link, CommandMessage& message) {
    const CommandCode code = codeOf(message);
    try {
        if (code == CTS_ACTION_LOGIN.code)
            logIn(link, readBody<NCLogin::LoginPB>(message));
        else if (code == CTS_ACTION_PLAYER_CHECK_REQUEST.code)
            check(link, readBody<GatewayCheck>(message));
        else if (const Session& session = sessions_[link]; session.entered)
            sandbox_.handle(session.playerID, message);
        else
            logInfo("sandbox: cmd={:x}, action={:x} came before the gateway check", code.cmd, code.action);
    } catch (const MalformedMessage& error) {
        logWarning("sandbox: cmd={:x}, action={:x} is dropped: {}", code.cmd, code.action, error.what());
    }
}

void Gateway::logIn(int link, const NCLogin::LoginPB& request) {
    // Even a login that is then refused or left unanswered ends the link's earlier session.
    sessions_.erase(link);
    const auto fault = sandbox_.takeFault(CTS_ACTION_LOGIN.name);
    // A fault without a code leaves the login unanswered; one with a code refuses it with that
    // code, and no account is looked up or founded.
    if (fault && !fault->code) return;

    const auto playerID = fault ? std::nullopt : admit(link, request.accountid());
    NCLogin::LoginPB reply;
    const std::optional<int> refusal =
        fault ? fault->code : (playerID ? prove(*playerID, request.proof(), reply) : LoginRefused);
    if (!refusal) {
        // The session has not entered yet. The client must send the role's id and key back in its
        // gateway check.
        const Session& session =
            sessions_[link] = {.playerID = *playerID, .key = newKey(), .webProof = newSecret()};
        reply.set_errorcode(0);
        reply.set_session_proof(session.webProof);
        reply.set_thissvrzoneid(KingdomID);
        NCLogin::RolePB& role = *reply.add_rsprolelist();
        role.set_roleid(session.playerID);
        role.set_validatekey(session.key);
    } else {
        reply.set_errorcode(*refusal);
    }
    sandbox_.network_->send(link, makeMessage(STC_ACTION_LOGIN_BACK, reply));
}

std::optional<int> Gateway::admit(int link, const std::string& account) {
    if (account.size() > LongestAccount) {
        logInfo("sandbox: a login with an account name of {} bytes is refused", account.size());
        return std::nullopt;
    }
    // The order matters: mayFound records a founding when it agrees, so it must run only for a
    // name that is not known yet.
    if (!sandbox_.world().findAccount(account) && !mayFound(link)) {
        logInfo(
            "sandbox: accounts are founded too fast on link {}, from its address or in all; a new one is "
            "refused",
            link);
        return std::nullopt;
    }
    return sandbox_.admit(account, sandbox_.options().start);
}

// Both asks and records. A refused attempt is not recorded, so trying again does not lengthen the
// wait: after three foundings on one link at 100, a fourth is refused until 160.
bool Gateway::mayFound(int link) {
    const std::int64_t now = sandbox_.world().now();
    for (auto& [address, founded] : foundingsByAddress_)
        forgetPassed(founded, now);
    // Addresses with nothing left in the window go, so the map does not grow with each address
    // ever seen. This comes before the reference into the map is taken below.
    std::erase_if(foundingsByAddress_, [](const auto& entry) { return entry.second.empty(); });
    forgetPassed(foundings_, now);
    std::vector<std::int64_t>& byLink = foundingsByLink_[link];
    forgetPassed(byLink, now);

    std::vector<std::int64_t>& byAddress = foundingsByAddress_[sandbox_.network_->peerOf(link)];
    if (byLink.size() >= FoundingsByLink || byAddress.size() >= FoundingsByAddress ||
        foundings_.size() >= Foundings)
        return false;
    for (std::vector<std::int64_t>* founded : {&byLink, &byAddress, &foundings_})
        founded->push_back(now);
    return true;
}

std::optional<int> Gateway::prove(int playerID, const std::string& proof, NCLogin::LoginPB& reply) {
    const auto refusal = sandbox_.transact([&] {
        AccountProof& kept = sandbox_.world().state<AccountProof>(playerID);
        if (!kept.has_digest()) {
            reply.set_proof(newSecret());
            kept.set_digest(sha256(reply.proof()));
        }
        // The reply holds a proof only when it was made just above, so a first login passes
        // whatever proof it sent.
        require(sameSecret(sha256(proof), kept.digest()) || reply.has_proof(), Err_Login_Refused);
    });
    if (refusal) logInfo("sandbox: a login to player {} without its proof is refused", playerID);
    return refusal;
}

void Gateway::check(int link, const GatewayCheck& request) {
    const auto fault = sandbox_.takeFault(CTS_ACTION_PLAYER_CHECK_REQUEST.name);
    if (fault && !fault->code) return;

    // A key is good for one try.
    Session session = std::exchange(sessions_[link], {});
    // The session taken out is empty after a failed or repeated check, with id 0 and key 0;
    // without the test for 0 a request of zeros would match it.
    session.entered = !fault && session.playerID != 0 && request.roleid == session.playerID &&
                      request.validatekey == session.key;
    if (session.entered) {
        // Before this session is stored, as kick clears every entered session of the player and
        // would close this link too.
        kick(session.playerID);
        sandbox_.catchUp(session.playerID);
        sessions_[link] = session;
        sandbox_.network_->admit(link);
    }
    sandbox_.network_->send(link, makeMessage(STC_ACTION_PLAYER_CHECK_BACK, {session.entered}));
}

// No id comes twice, since a check kicks the player's earlier session before it enters a new one.
std::vector<int> Gateway::playersHere() const {
    std::vector<int> ids;
    for (const auto& [link, session] : sessions_)
        if (session.entered) ids.push_back(session.playerID);
    return ids;
}

// A web proof stops working as soon as its session is kicked or its link is closed.
bool Gateway::provesSession(int playerID, std::string_view proof) const {
    return std::ranges::any_of(sessions_, [&](const auto& entry) {
        const Session& session = entry.second;
        return session.entered && session.playerID == playerID && sameSecret(proof, session.webProof);
    });
}

bool Gateway::isHere(int playerID) const {
    return std::ranges::any_of(sessions_, [&](const auto& entry) {
        return entry.second.entered && entry.second.playerID == playerID;
    });
}

void Gateway::deliver(int playerID, CommandMessage message) {
    message.SetTargetID(playerID);
    for (const auto& [link, session] : sessions_)
        if (session.entered && session.playerID == playerID) sandbox_.network_->send(link, message);
}

void Gateway::kick(int playerID) {
    // Sent before the links are closed, because the network drops what is sent to a closing link.
    deliver(playerID, makeMessage(STC_KICKED_OFF));
    for (auto& [link, session] : sessions_) {
        if (!session.entered || session.playerID != playerID) continue;
        // Emptied and not erased, which keeps the loop valid; the entry goes in onClosed.
        session = {};
        sandbox_.network_->close(link);
    }
}

}  // namespace lantern::sandbox

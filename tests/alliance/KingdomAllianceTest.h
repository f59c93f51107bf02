#pragma once

#include "app/models/alliance/AllianceBaseMgr.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "sandbox/alliance/Alliances.h"
#include "tests/support/SandboxTest.h"

namespace lantern {

/// The player's client against the sandbox, with lords who act through the same requests.
class KingdomAlliance : public SandboxTest {
protected:
    KingdomAlliance() { enterGame(); }

    int lord(const std::string& name) { return server->addAccount(name, sandbox::Start::New).value(); }

    /// What refused the request, if anything did.
    template <class Body>
    std::optional<int> act(int who, const Command<Body>& command,
                           const std::type_identity_t<Body>& body = {}) {
        const std::optional<int> code = server->act(who, makeMessage(command, body));
        settle();
        return code;
    }

    static tutorial::AllianceBasePB founding(const std::string& name, const std::string& sign) {
        tutorial::AllianceBasePB request;
        request.set_name(name);
        request.set_sign(sign);
        request.set_topurl(2000);
        request.set_bottomurl(1000);
        request.set_language(1);
        return request;
    }

    static tutorial::AllianceBasePB naming(int pid = 0, int aid = 0) {
        tutorial::AllianceBasePB request;
        if (pid != 0) request.set_pid(pid);
        if (aid != 0) request.set_aid(aid);
        return request;
    }

    /// The alliance that `who` founds, open to all if asked.
    int found(int who, const std::string& name, const std::string& sign, bool open = false) {
        EXPECT_EQ(act(who, CTS_ALLIANCE_CREATE, founding(name, sign)), std::nullopt);
        const int aid = alliance(who).value();
        tutorial::AllianceBasePB recruiting;
        recruiting.set_isautojoin(open ? 1 : 0);
        EXPECT_EQ(act(who, CTS_ALLIANCE_SET_AUTO_JOIN, recruiting), std::nullopt);
        return aid;
    }

    std::optional<int> alliance(int pid) { return server->world().allianceOf(pid); }
    int post(int pid) { return sandbox::alliance::postOf(server->world(), pid); }

    /// Saves what a test changed of the sandbox's state directly.
    void save() { server->world().commit(); }

    AllianceBaseMgr& base() { return sharedMgr<AllianceBaseMgr>(); }
};

}  // namespace lantern

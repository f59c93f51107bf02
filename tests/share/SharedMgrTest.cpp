/*
 * Tests what the share manager sends and how it reads the answers, with the test itself standing
 * in for the web service. The handlers note the decrypted data of each request and return whatever
 * answer is set at that moment. A test therefore makes its request first and then calls
 * answerWith, which sets the answer and settles so that the request is served. Server 12 and
 * player 345 are fixed at the start and come back in the expected request texts.
 */
#include <fmt/core.h>

#include <functional>

#include "app/models/httpnet/ServerMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/share/SharedMgr.h"
#include "app/util/rules/gNetAddress.h"
#include "app/util/rules/i18n.h"
#include "base/Runtime.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;

/// The test plays the web service, over real HTTP.
class SharedMgrTest : public SandboxTest {
protected:
    SharedMgrTest() {
        enterGame();
        sharedMgr<ServerMgr>().SetCurrentServerID(12);
        sharedMgr<PlayerMgr>().SetPayerid(345);
        // The three pages share one handler body. Each handler copies its page name, since the
        // loop variable is gone when a request comes in, and puts it before the decrypted data, as
        // in "getcode get_12_345".
        for (const std::string page : {"getcode", "getbind", "awardkey"}) {
            server->serve("/webapi/" + page + ".php", [this, page](const sandbox::WebRequest& request) {
                asked.push_back(page + " " + server->world().cipher().Decrypt(request.field("data")).value());
                return answer_;
            });
        }
    }

    static SharedMgr& shared() { return sharedMgr<SharedMgr>(); }

    /// Nothing answers on the service's port while `work` runs.
    static void serviceAway(const std::function<void()>& work) {
        // Gift codes go to a host of their own, so both settings are pointed at port 1 and both
        // are put back when the work is done. The work has to make its requests itself, because
        // the addresses are read from these settings.
        Deployment& settings = runtime().deployment;
        const std::string domain = settings.get("Domain");
        const std::string invitations = settings.get("invitation_host");
        settings.set("Domain", "127.0.0.1:1");
        settings.set("invitation_host", "127.0.0.1:1");
        work();
        settings.set("Domain", domain);
        settings.set("invitation_host", invitations);
    }

    // Requests made before this call get this answer, because it is set before the settle that
    // serves them.
    void answerWith(std::string body, int status = 200) {
        answer_ = {status, std::move(body)};
        settle();
    }

    std::vector<std::string> asked;

private:
    // Stays in force until the next answerWith, so several requests served by one settle get the
    // same answer.
    sandbox::WebAnswer answer_;
};

TEST_F(SharedMgrTest, OnlyThisMachineIsAskedWithoutTls) {
    using Address = std::string(std::string_view);
    // Each address is tried with each host, nine cases in all. A loopback host gives http with or
    // without a port, and the outside host gives https. The setting named in the pair is the one
    // that its address reads.
    const std::pair<const char*, Address*> addresses[] = {
        {"Domain", gNetAddress::REQUEST_SHARE_REWARD_LIST},
        {"Domain", gNetAddress::REQUEST_BUNDING_EMAIL},
        {"invitation_host", gNetAddress::REQUEST_INVITATION_CODE},
    };
    for (const auto& [setting, address] : addresses) {
        for (const auto& [host, scheme] :
             {std::pair{"127.0.0.1:12080", "http"}, std::pair{"localhost", "http"},
              std::pair{"rewards.example.org", "https"}}) {
            runtime().deployment.set(setting, host);
            EXPECT_THAT(address("x"), testing::StartsWith(fmt::format("{}://{}/webapi/", scheme, host)));
        }
    }
}

TEST_F(SharedMgrTest, RequestsNameTheServerAndThePlayer) {
    shared().requestRewardList();
    shared().sendCode("MOSS1");
    shared().getInviteReward("t3");
    shared().requestBundingEmailRewardList();
    shared().getBundingEmailReward();
    shared().getInvitationCodeReward("", nullptr);
    // One settle serves all six requests. They may arrive in a different order than they were
    // made, so the expected texts are compared without order.
    answerWith("");
    EXPECT_THAT(asked, testing::UnorderedElementsAre("getcode get_12_345", "getcode send_12_345_1_MOSS1_qiv",
                                                     "getcode receive_12_345_t3_qiv", "getbind 1_get_12_345",
                                                     "getbind 1_receive_12_345_qiv",
                                                     MatchesRegex("awardkey @12@345@en@1@[^@]+@7")));
}

TEST_F(SharedMgrTest, ACodeThatHoldsTheSeparatorIsRefused) {
    // The blocker is raised by hand. As no request goes out, no answer can lower it, and the
    // refusal has to do so itself. Sent on, "a_b" would give send_12_345_1_a_b_qiv, with one field
    // too many.
    screen.waiting = true;
    shared().sendCode("a_b");
    shared().getInvitationCodeReward("a@1@2", nullptr);
    shared().sendCode("");
    answerWith("");
    EXPECT_THAT(asked, IsEmpty());
    EXPECT_THAT(screen.tips, SizeIs(2));
    EXPECT_FALSE(screen.waiting);
}

TEST_F(SharedMgrTest, ShareDataIsReadLenientlyAndWhatIsAbsentStays) {
    const auto& arrivals = record<ViewEventEnum::event_request_shared_data_success>(gViewEvent());
    shared().requestRewardList();
    // Numbers may come as text and text as numbers, and the tiers may be an object instead of an
    // array. Of the four InviteLevel entries just "342,500" yields a reward. The tiers come out
    // sorted by num, 3 before 10; "reword" wins over "reward", a missing status reads as
    // NotReached, and entry c, which is no object, is dropped.
    answerWith(R"({"result": "success", "status": "0", "code": "MOSS1", "invitecount": 4,
        "InviteLevel": ["342,500", "x,1", "7,1", {}],
        "list": {"a": {"num": 10, "name": "t10", "reward": ["342,9"], "reword": ["342,8"]},
                 "b": {"num": 3, "name": 3, "status": "1", "reward": ["342,1"]}, "c": 5}})");
    using enum InviteTier::Status;
    EXPECT_FALSE(shared().isFillOutCode());
    EXPECT_THAT(shared().getCodeRewardStrList(), ElementsAre("500 x Gold"));
    EXPECT_THAT(shared().getInviteRewardList(),
                ElementsAre(FieldsAre(3, "3", Claimable, RewardPairs{{342, 1}}),
                            FieldsAre(10, "t10", NotReached, RewardPairs{{342, 8}})));

    // A good answer with nothing but a status, a failed one with an empty list, and one that is
    // not valid JSON. The status is taken over, while the code, the count and both tiers stay as
    // they were.
    for (const char* body :
         {R"({"result": "success", "status": 1})", R"({"result": "no", "list": []})", "[1"}) {
        shared().requestRewardList();
        answerWith(body);
    }
    EXPECT_TRUE(shared().isFillOutCode());
    EXPECT_EQ(shared().getInviteCode(), "MOSS1");
    EXPECT_EQ(shared().getInviteCount(), 4);
    EXPECT_THAT(shared().getInviteRewardList(), SizeIs(2));
    // Four answers raise two events. The second event carries an empty list although the manager
    // still holds two tiers, so an event tells what its answer brought and not what is held.
    ASSERT_THAT(arrivals, SizeIs(2));
    EXPECT_THAT(arrivals[1].inviteList, IsEmpty());
}

TEST_F(SharedMgrTest, TheBindingRewardIsAFlatList) {
    shared().requestBundingEmailRewardList();
    // Object and amount alternate in one text: 342,500,102001,1 is read as 500 of 342 and 1 of
    // 102001.
    answerWith(R"({"status": "1", "reward": "342,500,102001,1"})");
    EXPECT_EQ(shared().getBundingEmailStatus(), BindingStatus::Claimable);
    EXPECT_EQ(shared().getBundingEmailRewardList(), (RewardPairs{{342, 500}, {102001, 1}}));
}

TEST_F(SharedMgrTest, EveryAnswerToAClaimFreesTheBlockerAndOnlyAGoodOneShowsATip) {
    int confirmed = 0;
    const std::pair<std::function<void()>, const char*> claims[] = {
        {[] { shared().sendCode("MOSS1"); }, "tip_use_code_condition"},
        {[] { shared().getInviteReward("t3"); }, "tip_repeat_get_invite_reward"},
        {[] { shared().getBundingEmailReward(); }, "tip_repeat_get_invite_reward"},
        {[&] { shared().getInvitationCodeReward("GIFT", [&] { ++confirmed; }); },
         "invitation_code_cannot_use"},
    };
    for (const auto& [claim, textKey] : claims) {
        // Cleared for each claim, so that the count below covers its three outcomes: an HTTP
        // error, a good answer, and no service at all. The blocker must come down after each of
        // them, and one tip in total must remain.
        screen.tips.clear();
        // The body is the same for both codes, so the HTTP status alone keeps the first answer
        // from showing a tip.
        for (const int status : {500, 200}) {
            screen.waiting = true;
            claim();
            answerWith(R"({"status": 3})", status);
            EXPECT_FALSE(screen.waiting) << textKey;
        }
        serviceAway([&] {
            screen.waiting = true;
            claim();
            settle();
            EXPECT_FALSE(screen.waiting) << textKey;
        });
        ASSERT_THAT(screen.tips, SizeIs(1));
        EXPECT_EQ(screen.tips[0].content, i18n(textKey));
    }
    // The tips were last cleared for the gift code, so this is its tip. Its callback runs the
    // function that was passed with the claim, and no outcome before this has run it.
    screen.tips[0].callback();
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace lantern

/*
 * Sends an established game replies that it never requested and checks that the player sees
 * nothing of them. Each reply goes out with an empty body and, where its message allows, with a
 * refusal as well. The fixture lets the game settle before the first reply and after each one, so
 * effects are put down to the reply that caused them.
 */
#include <google/protobuf/descriptor.h>

#include <set>

#include "app/constant/ErrDefine.h"
#include "app/constant/SpecialItem.h"
#include "app/logic/RequestMainSceneData.h"
#include "app/models/general/GameTop.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "app/models/world/CollectSiteMgr.h"
#include "protocol/globalcmd/GameInit.h"
#include "tests/fuzz/targets/serverCommands.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

/// A success with nothing in it, and for a message with an error field a refusal.
std::vector<std::string> bodiesOf(const ServerCommand& command) {
    // An empty body is a valid protobuf message in which each field has its default, so err reads
    // as 0.
    std::vector<std::string> bodies{""};
    if (!command.prototype) return bodies;
    std::unique_ptr<google::protobuf::Message> refusal(command.prototype->New());
    const google::protobuf::FieldDescriptor* err = refusal->GetDescriptor()->FindFieldByName("err");
    // SetInt32 may be called only on a field of this type, so a message whose err has another type
    // gets no refusal.
    if (!err || err->cpp_type() != google::protobuf::FieldDescriptor::CPPTYPE_INT32) return bodies;
    refusal->GetReflection()->SetInt32(refusal.get(), err, Err_Bad_Request);
    bodies.push_back(refusal->SerializeAsString());
    return bodies;
}

class UnaskedRepliesTest : public SandboxTest {
protected:
    UnaskedRepliesTest() {
        enterGame(sandbox::Start::Established);
        RequestMainSceneData();
        sharedMgr<RankingMgr>();
        sharedMgr<CollectSiteMgr>();
        settle();
    }

    /// Whether the client showed anything when the server sent this, asked by nobody.
    bool shows(CommandCode code, const std::string& body) {
        // What earlier replies or the start left on the screen must not count for this one.
        screen.tips.clear();
        screen.questions.clear();
        screen.notices.clear();
        server->send(code, body);
        settle();
        return !screen.tips.empty() || !screen.questions.empty() || !screen.notices.empty();
    }
};

TEST_F(UnaskedRepliesTest, AReplyThatNobodyAskedForShowsNothing) {
    std::set<std::string_view> shown;
    // A set, so a command dropped with both of its bodies counts once.
    std::set<std::string_view> dropped;
    for (const ServerCommand& command : serverCommands()) {
        if (!command.name.ends_with("_BACK")) continue;
        for (const std::string& body : bodiesOf(command)) {
            const LogCapture lines;
            if (shows(command.code, body)) shown.insert(command.name);
            if (lines.count("answers no request") > 0) dropped.insert(command.name);
        }
    }
    EXPECT_THAT(shown, testing::IsEmpty());
    // Most answer only a request; the few that the server pushes as well are taken as pushes, which refuse
    // nothing.
    EXPECT_GT(dropped.size(), 140U);
    EXPECT_TRUE(gModuleMgr().gametop().CheckLNState());
}

TEST_F(UnaskedRepliesTest, ARenameThatNobodyAskedForChangesNoName) {
    const std::string name = sharedMgr<PlayerMgr>().GetName();
    screen.notices.clear();
    tutorial::NamePB renamed;
    renamed.set_err(Err_None);
    renamed.set_namestr("Intruder");
    server->send(STC_PLAYER_NAME_CHANGE_BACK.code, renamed.SerializeAsString());
    settle();
    EXPECT_EQ(sharedMgr<PlayerMgr>().GetName(), name);
    EXPECT_THAT(screen.notices, testing::IsEmpty());

    // The same change, now asked for, has to work; otherwise the checks above would also pass in a
    // game where names never change.
    setOwned(SpecialItem::PLAYER_CHANGE_NAME, 1);
    sharedMgr<PlayerMgr>().ChangeName("Rowan");
    settle();
    EXPECT_EQ(sharedMgr<PlayerMgr>().GetName(), "Rowan");
}

}  // namespace
}  // namespace lantern

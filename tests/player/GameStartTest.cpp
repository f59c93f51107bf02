#include "app/models/ViewEvents.h"
#include "app/models/general/DataLoadMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/player/PlayerMgr.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class GameStartTest : public SandboxTest, public testing::WithParamInterface<sandbox::Start> {
protected:
    void startAgain() {
        global().gameStatus = gameStatusEnum::EnterLogin;
        gModuleMgr().gametop().ShutDown();
        settle();
        logIn();
    }
};

TEST_P(GameStartTest, TheDataIsAnnouncedOnceForEachStartAndOnlyWhenAllOfItIsIn) {
    enterGame(GetParam());
    EXPECT_EQ(sharedMgr<PlayerMgr>().GetKingdom(), sandbox::KingdomID);
    const auto& announcements = record<DataLoadMgr::GAMEDATAREADY>(sharedMgr<DataLoadMgr>());

    server->muteNext("CTS_REQUEST_BUFF_PROPERTY_LIST");
    startAgain();
    EXPECT_THAT(announcements, IsEmpty());

    startAgain();
    gViewEvent().dispatch(ViewEventEnum::event_initnotice{"BuffMgr"});
    EXPECT_THAT(announcements, SizeIs(1));

    startAgain();
    EXPECT_THAT(announcements, SizeIs(2));
    EXPECT_EQ(log.count("is ignored"), 0);
}

INSTANTIATE_TEST_SUITE_P(BothStates, GameStartTest,
                         testing::Values(sandbox::Start::New, sandbox::Start::Established));

}  // namespace
}  // namespace lantern

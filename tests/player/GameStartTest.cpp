/*
 * Starts the game several times over against the sandbox, for a new and for an established
 * account. The tests check that the data manager announces readiness once for each complete start,
 * and that neither the start nor the main scene leaves an answer without a listener.
 */
#include "app/logic/RequestMainSceneData.h"
#include "app/logic/startUpRequests.h"
#include "app/models/ViewEvents.h"
#include "app/models/general/DataLoadMgr.h"
#include "app/models/general/GameTop.h"
#include "app/models/item/ItemCenter.h"
#include "app/models/player/PlayerMgr.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class GameStartTest : public SandboxTest, public testing::WithParamInterface<sandbox::Start> {
protected:
    void startAgain() {
        // The status goes back to the login stage before the shutdown, and the shutdown settles
        // before the new login begins.
        global().gameStatus = gameStatusEnum::EnterLogin;
        gModuleMgr().gametop().ShutDown();
        settle();
        logIn();
    }

    /// What the main scene asks for when it opens, and in its twelve ticks after.
    void openMainScene() {
        RequestMainSceneData();
        sendStartUpRequests(sharedMgr<ItemCenter>());
        pass(2);
    }
};

TEST_P(GameStartTest, TheDataIsAnnouncedOnceForEachStartAndOnlyWhenAllOfItIsIn) {
    enterGame(GetParam());
    EXPECT_EQ(sharedMgr<PlayerMgr>().GetKingdom(), sandbox::KingdomID);
    const auto& announcements = record<DataLoadMgr::GAMEDATAREADY>(sharedMgr<DataLoadMgr>());

    // One answer is held back, so this start never has all its data and must announce nothing.
    server->muteNext("CTS_REQUEST_BUFF_PROPERTY_LIST");
    startAgain();
    EXPECT_THAT(announcements, IsEmpty());

    startAgain();
    // A repeated notice from one manager after a complete start must not bring a second
    // announcement.
    gViewEvent().dispatch(ViewEventEnum::event_initnotice{"BuffMgr"});
    EXPECT_THAT(announcements, SizeIs(1));

    startAgain();
    EXPECT_THAT(announcements, SizeIs(2));
    EXPECT_EQ(log.count("is ignored"), 0);
}

TEST_P(GameStartTest, TheServerAnswersWhatTheMainScreenAsksAndEveryAnswerIsHeard) {
    enterGame(GetParam());
    openMainScene();
    // The second round shows that the listeners are still in place, and not doubled into
    // complaints, after a restart.
    startAgain();
    openMainScene();
    // The sandbox would have logged a request it does not know as a problem.
    EXPECT_EQ(log.count("is ignored"), 0);
    EXPECT_THAT(screen.tips, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(BothStates, GameStartTest,
                         testing::Values(sandbox::Start::New, sandbox::Start::Established));

}  // namespace
}  // namespace lantern

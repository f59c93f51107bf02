/*
 * Feeds GuideMgr scripted server messages and checks that its guide states follow those messages
 * alone, and which pointer guides may start.
 */
#include "app/models/ViewEvents.h"
#include "app/models/guide/GuideMgr.h"
#include "protocol/globalcmd/Guide.h"
#include "tests/guide/guideNotice.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using enum guideID;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::SizeIs;

class GuideMgrTest : public ScriptedTest {
protected:
    void receiveState(guideID guide, bool isFinished) { receive(guideNotice(guide, isFinished)); }

    GuideMgr& guides = sharedMgr<GuideMgr>();
};

TEST_F(GuideMgrTest, OnlyTheServerFinishesAGuideAndThatIsAnnouncedOnce) {
    const auto& finishes = record<GuideFinishEvent>(guides);
    const auto& notices = record<ViewEventEnum::event_initnotice>(gViewEvent());
    guides.FinishGuideStep(op_Gather);
    // The client merely reports the step; op_Gather stays open until the server's own message
    // comes.
    EXPECT_EQ(sent(CTS_GUILD_FINISH_STEP).at(0).ShortDebugString(), "stepstate { step: 120 state: false }");
    EXPECT_FALSE(guides.GuideIsFinish(op_Gather));

    receiveState(op_Gather, true);
    receiveState(op_Gather, true);
    receiveState(op_BuildFarm, false);
    EXPECT_TRUE(guides.GuideIsFinish(op_Gather));
    receiveState(op_Gather, false);
    EXPECT_FALSE(guides.GuideIsFinish(op_Gather));
    EXPECT_THAT(finishes, ElementsAre(FieldsAre(op_Gather)));
    // All four messages raise a notice, the repeat included, while a finish is announced just for
    // op_Gather's turn from open to finished.
    EXPECT_THAT(notices, SizeIs(4));
}

TEST_F(GuideMgrTest, PointerGuidesTakeTurns) {
    EXPECT_TRUE(guides.CanStartGuide(op_BuildThirdIn));
    EXPECT_FALSE(guides.CanStartGuide(op_ProductTroop));
    receiveState(op_BuildThirdIn, true);
    EXPECT_TRUE(guides.CanStartGuide(op_ProductTroop));
    // At this point op_BuildThirdIn alone is finished, which opens op_ProductTroop and neither of
    // these two.
    EXPECT_FALSE(guides.CanStartGuide(op_ResearchTechnology));
    EXPECT_FALSE(guides.CanStartGuide(op_JoinAlliance));
}

}  // namespace
}  // namespace lantern

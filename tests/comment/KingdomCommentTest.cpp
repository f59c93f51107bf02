#include "app/constant/ErrDefine.h"
#include "app/models/comment/CommentMgr.h"
#include "protocol/globalcmd/Comments.h"
#include "sandbox/player/Profile.h"
#include "tests/alliance/KingdomAllianceTest.h"

namespace lantern {
namespace {

using tutorial::AllianceMessageBoardPB;

class KingdomCommentTest : public KingdomAlliance {
protected:
    std::optional<int> comment(int writer, int owner, const std::string& text) {
        AllianceMessageBoardPB request;
        request.set_playerid(owner);
        request.set_content(text);
        return act(writer, CTS_COMMENT, request);
    }

    CommentMgr& comments() { return sharedMgr<CommentMgr>(); }
};

TEST_F(KingdomCommentTest, ABoardIsLoadedNewestFirstAcrossPagesWithEachPostersName) {
    comments();
    const int writer = lord("Aldric");
    for (int n = 1; n <= 25; ++n)
        ASSERT_EQ(comment(writer, player().id(), "Greetings " + std::to_string(n)), std::nullopt);
    EXPECT_EQ(comments().getNewComment(), 25);
    comments().RequestOtherComments(player().id());
    settle();
    const CommentMgr::Board* board = comments().GetComments(player().id());
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->size(), 25);
    EXPECT_EQ(board->at(0).content(), "Greetings 25");
    EXPECT_EQ(board->at(24).content(), "Greetings 1");
    sandbox::Player poster(server->world(), writer);
    EXPECT_EQ(board->at(0).playername(), sandbox::profile::name(poster));
    EXPECT_EQ(board->at(0).playerid(), writer);
    EXPECT_EQ(comments().getNewComment(), 0);
}

TEST_F(KingdomCommentTest, APostIsRefusedForAnUnknownOwnerOrAnEmptyOrLongText) {
    const int writer = lord("Aldric");
    EXPECT_EQ(comment(writer, 42, "Hello"), Err_Player_Not_Found);
    EXPECT_EQ(comment(writer, player().id(), ""), Err_Bad_Request);
    EXPECT_EQ(comment(writer, player().id(), std::string(161, 'a')), Err_Bad_Request);
    EXPECT_EQ(comment(writer, player().id(), std::string(160, 'a')), std::nullopt);
}

TEST_F(KingdomCommentTest, BlockingAnswersTheWholeListAndRefusesUnknownOrOwnIds) {
    const int first = lord("Aldric");
    const int second = lord("Corwin");
    comments().AddBlackList(first);
    comments().AddBlackList(second);
    comments().AddBlackList(first);
    settle();
    EXPECT_EQ(comments().getBlackList(), (std::vector{first, second}));

    comments().RemoveBlockList(first);
    settle();
    EXPECT_EQ(comments().getBlackList(), std::vector{second});
    EXPECT_FALSE(comments().CheckInBlackList(first));

    for (const int refused : {first, 42}) {
        AllianceMessageBoardPB request;
        request.set_playerid(refused);
        EXPECT_NE(act(first, CTS_ADD_COMMENTS_BLACKLIST, request), std::nullopt) << refused;
    }
}

}  // namespace
}  // namespace lantern

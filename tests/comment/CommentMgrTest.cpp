/*
 * Feeds CommentMgr scripted server replies and checks what it requests, announces and keeps. In
 * the loading cases a full page of 20 leads to a request for the next page, while a shorter one
 * ends the load, makes the board readable and fires the refresh event. Replies carry no mark of
 * the load they answer, so the order of the receive calls decides which load a page counts for.
 * The black list cases follow, the last of them against the sandbox server instead of scripted
 * replies.
 */
#include "app/models/comment/CommentMgr.h"

#include "app/constant/ErrDefine.h"
#include "app/models/player/PlayerMgr.h"
#include "protocol/globalcmd/Comments.h"
#include "sandbox/comment/CommentState.pb.h"
#include "tests/support/SandboxTest.h"
#include "tests/support/ScriptedTest.h"

namespace lantern {
namespace {

using namespace ViewEventEnum;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class CommentMgrTest : public ScriptedTest {
protected:
    // Makes 7 the own player, so a refresh event for 7 stands for the own board. This body runs
    // after the members below are initialised.
    CommentMgrTest() { sharedMgr<PlayerMgr>().SetPayerid(7); }

    // Builds a reply of count equal messages. Owner 0 goes with STC_LOAD_COMMENTS_BACK, whose
    // board is still announced under the own id, 7.
    static CommentMgr::Reply page(int ownerID, int count) {
        CommentMgr::Reply board;
        board.set_playerid(ownerID);
        while (board.messagelist_size() < count)
            board.add_messagelist()->set_content("Hail");
        return board;
    }

    const std::string refusal = fmt::format("err: {}", int{Err_Player_Not_Found});
    CommentMgr& comments = sharedMgr<CommentMgr>();
    // A reference to a list that grows as events fire, so a check sees the events up to that
    // point.
    const std::vector<event_refresh_comment_list>& loaded = record<event_refresh_comment_list>(gViewEvent());
};

TEST_F(CommentMgrTest, ABoardIsAnnouncedOnceWholeAndReloadedAfterAPost) {
    comments.RequestOtherComments(8);
    receive(STC_REQUEST_OTHER_COMMENTS_BACK, page(8, 20));
    // After 20 + 20 comments the next request begins at 40 and nothing is announced yet. The page
    // of 5 is short, so it completes the board at 45.
    receive(STC_REQUEST_OTHER_COMMENTS_BACK, page(8, 20));
    EXPECT_THAT(loaded, IsEmpty());
    EXPECT_EQ(sent(CTS_REQUEST_OTHER_COMMENTS).back().ShortDebugString(), "playerID: 8 begin: 40 size: 20");
    receive(STC_REQUEST_OTHER_COMMENTS_BACK, page(8, 5));
    EXPECT_THAT(loaded, ElementsAre(FieldsAre(8)));

    // A confirmed post makes the manager load that board again from 0.
    receiveText(STC_COMMENT_BACK, "playerID: 8");
    EXPECT_EQ(sent(CTS_REQUEST_OTHER_COMMENTS).back().begin(), 0);
    // A refused reload gives a tip and leaves the 45 comments readable. The page of 1 that comes
    // later replaces them instead of being appended.
    receiveText(STC_REQUEST_OTHER_COMMENTS_BACK, "playerID: 8 " + refusal);
    EXPECT_EQ(screen.tips.size(), 1);
    EXPECT_EQ(comments.GetComments(8)->size(), 45);
    receive(STC_REQUEST_OTHER_COMMENTS_BACK, page(8, 1));
    EXPECT_EQ(comments.GetComments(8)->size(), 1);
}

TEST_F(CommentMgrTest, NewCommentsAreCountedUntilTheOwnBoardIsRead) {
    const auto& changes = record<event_new_comment>(gViewEvent());
    receive(STC_NOTIFY_NEW_COMMENT);
    receive(STC_NOTIFY_NEW_COMMENT);
    EXPECT_EQ(sent(CTS_LOAD_COMMENTS).size(), 2);
    // The first load's answer is older than the second load, and is dropped.
    receive(STC_LOAD_COMMENTS_BACK, page(0, 1));
    EXPECT_THAT(loaded, IsEmpty());
    receive(STC_LOAD_COMMENTS_BACK, page(0, 2));
    EXPECT_THAT(loaded, ElementsAre(FieldsAre(7)));

    // A board that was not loaded gives null, and asking for it leaves the count at 2. Reading the
    // own board resets the count, which is the third change event after the two pushes.
    EXPECT_EQ(comments.GetComments(8), nullptr);
    EXPECT_EQ(comments.getNewComment(), 2);
    EXPECT_EQ(comments.GetComments()->size(), 2);
    EXPECT_EQ(comments.getNewComment(), 0);
    EXPECT_EQ(changes.size(), 3);
}

TEST_F(CommentMgrTest, APushWhilePagingDropsTheOlderLoadsPagesAndDoublesNothing) {
    comments.LoadComments();
    receive(STC_LOAD_COMMENTS_BACK, page(0, 20));
    EXPECT_EQ(sent(CTS_LOAD_COMMENTS).back().begin(), 20);
    receive(STC_NOTIFY_NEW_COMMENT);
    EXPECT_EQ(sent(CTS_LOAD_COMMENTS).back().begin(), 0);

    // The second page of the older load comes first, then the newer load's pages.
    receive(STC_LOAD_COMMENTS_BACK, page(0, 20));
    // The requests so far began at 0, 20 and 0. The full page just received belongs to the older
    // load, so it brings no fourth request.
    EXPECT_EQ(sent(CTS_LOAD_COMMENTS).size(), 3);
    receive(STC_LOAD_COMMENTS_BACK, page(0, 20));
    receive(STC_LOAD_COMMENTS_BACK, page(0, 1));
    EXPECT_THAT(loaded, ElementsAre(FieldsAre(7)));
    EXPECT_EQ(comments.GetComments()->size(), 21);
}

TEST_F(CommentMgrTest, AReplyTheServerNeverSentDoesNotSwallowTheNextLoads) {
    comments.RequestOtherComments(8);
    // The first load stays unanswered through this wait. If the manager still expected its reply,
    // the first page below would be taken for it and the load would go unannounced.
    pass(20);
    for (int load = 0; load < 2; ++load) {
        comments.RequestOtherComments(8);
        receive(STC_REQUEST_OTHER_COMMENTS_BACK, page(8, 3));
        EXPECT_EQ(loaded.size(), load + 1);
    }
}

TEST_F(CommentMgrTest, OnAndroidEveryPageOfABoardLosesItsEmoji) {
    // Starts the game again as an Android device. The player id is set again and the manager
    // fetched again, because the fixture's members were bound before this call.
    startGame(net, Language::English, DevicePlatform::Android);
    sharedMgr<PlayerMgr>().SetPayerid(7);
    const auto withEmoji = [](int count) {
        CommentMgr::Reply board = page(8, count);
        for (tutorial::BoardMessagePB& comment : *board.mutable_messagelist()) {
            comment.set_content("Hail😀");
            comment.set_playername("Moss😀");
        }
        return board;
    };
    CommentMgr& onPhone = sharedMgr<CommentMgr>();
    onPhone.RequestOtherComments(8);
    receive(STC_REQUEST_OTHER_COMMENTS_BACK, withEmoji(20));
    // A second, short page checks that appended comments are stripped like those of the first
    // page: 20 + 3 = 23.
    receive(STC_REQUEST_OTHER_COMMENTS_BACK, withEmoji(3));

    const CommentMgr::Board* board = onPhone.GetComments(8);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->size(), 23);
    for (int index = 0; index < board->size(); ++index) {
        EXPECT_EQ(board->at(index).content(), "Hail") << index;
        EXPECT_EQ(board->at(index).playername(), "Moss") << index;
    }
}

TEST_F(CommentMgrTest, TheBlackListIsTheServersAndOutlivesARefusal) {
    const auto& removals = record<event_blacklist_remove>(gViewEvent());
    // The ids arrive as 9, 8 and are read back below as 8, 9.
    receiveText(STC_ADD_COMMENTS_BLACKLIST_BACK, "Blacklist: [9, 8]");
    // This sends a request and changes nothing locally: 8 stays on the list until a reply without
    // it arrives.
    comments.RemoveBlockList(8);
    EXPECT_EQ(sent(CTS_REMOVE_COMMENTS_BLACKLIST).at(0).ShortDebugString(), "Blacklist: 8");

    screen.waiting = true;
    for (const auto& reply : {STC_REQUEST_COMMENTS_BLACKLIST_BACK, STC_ADD_COMMENTS_BLACKLIST_BACK,
                              STC_REMOVE_COMMENTS_BLACKLIST_BACK})
        receiveText(reply, refusal);
    EXPECT_THAT(comments.getBlackList(), ElementsAre(8, 9));
    EXPECT_FALSE(screen.waiting);
    // Three refusals lead to two tips, so one of the three replies is refused without telling the
    // player.
    EXPECT_EQ(screen.tips.size(), 2);

    // The reply carries the list that remains, here 9, and the event names the id that left it.
    receiveText(STC_REMOVE_COMMENTS_BLACKLIST_BACK, "Blacklist: 9");
    EXPECT_THAT(removals, ElementsAre(FieldsAre(8)));
    EXPECT_FALSE(comments.CheckInBlackList(8));
}

using CommentSandboxTest = SandboxTest;

TEST_F(CommentSandboxTest, TheSavedBlackListIsServed) {
    enterGame();
    // Puts the blocked id straight into the server's state, so the client can learn of it only
    // through the request below.
    server->withPlayers([](sandbox::Player& owner) { owner.state<sandbox::CommentState>().add_blocked(8); });
    sharedMgr<CommentMgr>().ReqBlackList();
    settle();
    EXPECT_TRUE(sharedMgr<CommentMgr>().CheckInBlackList(8));
}

}  // namespace
}  // namespace lantern

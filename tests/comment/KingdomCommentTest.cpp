/*
 * Runs comments through the sandbox server with several lords, checking both what the server
 * answers and what CommentMgr shows afterwards. Posts sent with the comment helper return the
 * server's code at once, while calls on CommentMgr need settle() before their effect can be read.
 * The clock moves only when a test advances it, so the limits on posting are exact.
 */
#include <fmt/format.h>

#include "app/config/TextRules.h"
#include "app/constant/ErrDefine.h"
#include "app/models/comment/CommentMgr.h"
#include "protocol/globalcmd/Comments.h"
#include "sandbox/comment/CommentState.pb.h"
#include "sandbox/player/Profile.h"
#include "tests/alliance/KingdomAllianceTest.h"

namespace lantern {
namespace {

using tutorial::AllianceMessageBoardPB;

class KingdomCommentTest : public KingdomAlliance {
protected:
    // Posts as any lord without going through CommentMgr. The result is nullopt when the post is
    // accepted and the error code when it is refused.
    std::optional<int> comment(int writer, int owner, const std::string& text) {
        AllianceMessageBoardPB request;
        request.set_playerid(owner);
        request.set_content(text);
        return act(writer, CTS_COMMENT, request);
    }

    CommentMgr& comments() { return sharedMgr<CommentMgr>(); }
};

TEST_F(KingdomCommentTest, ABoardIsLoadedNewestFirstAcrossPagesWithEachPostersName) {
    // The result is dropped on purpose: the call has the manager in place before the first post,
    // so that it can count all 25 notices.
    comments();
    const int writer = lord("Aldric");
    for (int n = 1; n <= 25; ++n) {
        ASSERT_EQ(comment(writer, player().id(), "Greetings " + std::to_string(n)), std::nullopt);
        // Without this step the second post would come too soon after the first and be refused.
        clock.advance(ChatSpacing);
    }
    EXPECT_EQ(comments().getNewComment(), 25);
    // The board is fetched by the player's own id through the call for other boards. With 25
    // comments and pages of 20, it takes two pages.
    comments().RequestOtherComments(player().id());
    settle();
    const CommentMgr::Board* board = comments().GetComments(player().id());
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->size(), 25);
    EXPECT_EQ(board->at(0).content(), "Greetings 25");
    EXPECT_EQ(board->at(24).content(), "Greetings 1");
    // The expected name is read from the server's profile of the poster, not assumed to be the
    // text given to lord.
    sandbox::Player poster(server->world(), writer);
    EXPECT_EQ(board->at(0).playername(), sandbox::profile::name(poster));
    EXPECT_EQ(board->at(0).playerid(), writer);
    // Reading the own board by its explicit id resets the count, just as reading it without an id
    // does.
    EXPECT_EQ(comments().getNewComment(), 0);
}

TEST_F(KingdomCommentTest, APostIsRefusedForAnUnknownOwnerOrAnEmptyOrLongText) {
    const int writer = lord("Aldric");
    EXPECT_EQ(comment(writer, 42, "Hello"), Err_Player_Not_Found);
    EXPECT_EQ(comment(writer, player().id(), ""), Err_Bad_Request);
    EXPECT_EQ(comment(writer, player().id(), std::string(161, 'a')), Err_Bad_Request);
    // 160 characters are the most that fit. The clock has not moved since the refusals above, so a
    // refused post does not start the waiting time.
    EXPECT_EQ(comment(writer, player().id(), std::string(160, 'a')), std::nullopt);
}

TEST_F(KingdomCommentTest, BlockingAnswersTheWholeListAndRefusesUnknownOrOwnIds) {
    const int first = lord("Aldric");
    const int second = lord("Corwin");
    comments().AddBlackList(first);
    comments().AddBlackList(second);
    // Blocking the same lord twice is harmless: the list below holds the id once.
    comments().AddBlackList(first);
    settle();
    EXPECT_EQ(comments().getBlackList(), (std::vector{first, second}));

    comments().RemoveBlockList(first);
    settle();
    EXPECT_EQ(comments().getBlackList(), std::vector{second});
    EXPECT_FALSE(comments().CheckInBlackList(first));

    // The lord first asks to block himself, then the unknown id 42. The test asks for a refusal
    // but does not fix its code.
    for (const int refused : {first, 42}) {
        AllianceMessageBoardPB request;
        request.set_playerid(refused);
        EXPECT_NE(act(first, CTS_ADD_COMMENTS_BLACKLIST, request), std::nullopt) << refused;
    }
}

/// A raw client posts a comment a second: it gets one out each five seconds and thirty in an hour. Many
/// posters fill a board past its room: it keeps its newest, and its saved record stays as large as they are.
TEST_F(KingdomCommentTest, ACommentFloodIsRefusedAndABoardKeepsItsNewest) {
    const int me = player().id();
    const int flooder = lord("Mordred");
    int posted = 0;
    // One try a second for 400 seconds. The spacing alone would let 80 through, at 0, 5, 10 and so
    // on, but the thirtieth post at second 145 uses up the hour's allowance and the rest are
    // refused.
    for (int count = 0; count < 400; ++count) {
        const auto code = comment(flooder, me, "Spam " + std::to_string(count));
        EXPECT_THAT(code, testing::AnyOf(std::nullopt, Err_Too_Often));
        posted += code ? 0 : 1;
        clock.advance(1);
    }
    EXPECT_EQ(posted, 30);
    // The limit belongs to the writer, so changing to another lord's board does not get round it.
    EXPECT_EQ(comment(flooder, lord("Aldric"), "Elsewhere"), Err_Too_Often);

    std::vector<int> posters;
    for (int count = 0; count < 10; ++count)
        posters.push_back(lord("Poster " + std::to_string(count)));
    // Ten posters with 30 comments each stay within their own hourly limit and bring 300 more to
    // the 30 already posted, well past the room of 200. The spacing is counted per poster, so one
    // step of the clock per round is enough.
    for (int round = 0; round < 30; ++round) {
        for (const int poster : posters)
            ASSERT_EQ(comment(poster, me, fmt::format("{} of {}", round, poster)), std::nullopt);
        clock.advance(ChatSpacing);
    }
    sandbox::Player owner(server->world(), me);
    const auto& board = owner.read<sandbox::CommentState>().board();
    ASSERT_EQ(board.size(), 200);
    // The saved board runs from oldest to newest, the reverse of the order in which the client
    // lists it.
    EXPECT_EQ(board[board.size() - 1].content(), fmt::format("29 of {}", posters.back()));
    // Allows 100 bytes a comment on average, 20,000 in all, so dropped comments must not leave
    // data behind in the record.
    EXPECT_LT(owner.read<sandbox::CommentState>().ByteSizeLong(), 200U * 100U);

    // 200 comments are exactly ten full pages, so the load has to end properly without a partly
    // filled last page.
    comments().LoadComments();
    settle();
    ASSERT_NE(comments().GetComments(me), nullptr);
    EXPECT_EQ(comments().GetComments(me)->size(), 200);
}

TEST_F(KingdomCommentTest, ACommentTooSoonIsRefusedWithATip) {
    const int owner = lord("Aldric");
    comments().Comment(owner, "Well met");
    // Sent at the same clock time as the first comment, hence too soon.
    comments().Comment(owner, "Again");
    settle();
    ASSERT_FALSE(screen.tips.empty());
    EXPECT_EQ(screen.tips.back().errcode, Err_Too_Often);
    // The server's own record is read as well, to show that the refused comment was not stored.
    sandbox::Player board(server->world(), owner);
    EXPECT_EQ(board.read<sandbox::CommentState>().board_size(), 1);
}

TEST_F(KingdomCommentTest, ACommentOfRawBytesIsRefusedAndTheBoardStaysAsItWas) {
    using namespace std::string_literals;
    const int writer = lord("Mordred");
    // The s suffix keeps the zero byte inside the first string; a plain literal would end before
    // it. The others are a control character, a UTF-8 sequence missing its last byte, an encoded
    // surrogate, which UTF-8 forbids, a right-to-left override, a zero-width space and a line
    // break.
    for (const std::string& text : {"nul\0"s, "esc\x1b[2J"s, "cut \xE9\xBE"s, "surrogate \xED\xA0\x80"s,
                                    "turned \u202Etxet"s, "zero\u200Bwidth"s, "two\nlines"s})
        EXPECT_EQ(comment(writer, player().id(), text), Err_Bad_Request) << text;
    sandbox::Player owner(server->world(), player().id());
    EXPECT_EQ(owner.read<sandbox::CommentState>().board_size(), 0);
    // An ordinary text from the same writer passes at once, so the seven refusals came from the
    // texts and used up none of his allowance.
    EXPECT_EQ(comment(writer, player().id(), "Well met"), std::nullopt);
}

}  // namespace
}  // namespace lantern

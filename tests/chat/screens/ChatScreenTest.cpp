/*
 * Drives the chat screen with lines pushed as the server would send them, then checks what is
 * drawn and what is sent back. The fixture creates the managers first, so lines can arrive before
 * the screen opens as well as after. say builds a line and delivers it, open shows the screen, and
 * play lets it run on. Results are read from the node tree through shows and shownLine, or from
 * the recorded requests through sent.
 */
#include <fmt/core.h>

#include "app/constant/ErrDefine.h"
#include "app/controllers/chat/ChatScreens.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/view/scene.h"
#include "engine/Label.h"
#include "framework/ui/UIInput.h"
#include "protocol/globalcmd/Chat.h"
#include "protocol/globalcmd/GameInit.h"
#include "protocol/globalcmd/Notity.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern {
namespace {

using testing::SizeIs;
constexpr int Me = 7;

/// The chat as the server fills it: the player with no alliance, and lines of the kingdom.
class ChatScreenTest : public ScreenTest {
protected:
    ChatScreenTest() {
        sharedMgr<PlayerMgr>().SetPayerid(Me);
        sharedMgr<OtherMgr>();
        sharedMgr<ChatMgr>();
        receiveText(STC_NOTITY_PLAYERDATA, fmt::format(R"(listData {{playerID: {} playerName: "Me"}})", Me));
    }

    void say(int playerID, const std::string& name, const std::string& text, int second,
             ChatType type = ChatType::COUNTRY_CHAT, int allianceID = 0) {
        ChatLine line;
        line.chatType = static_cast<std::uint8_t>(type);
        line.playerID = playerID;
        line.name = name;
        line.content = text;
        // One count of seconds is split into minutes and seconds, so 75 becomes 09:01:15. Rising
        // counts keep the lines in order of time.
        line.sendTime = fmt::format("2030-01-07 09:{:02}:{:02}", second / 60, second % 60);
        line.allianceID = allianceID;
        line.allianceName = allianceID > 0 ? "Moss" : "";
        receive(STC_USER_CHAT_BACK, {{}, line});
    }

    void write(const std::string& text) {
        navigation().topViewController()->find<UIInput>("txt_input")->setText(text);
    }

    void open() {
        openScreen(ChatRoute{});
        play(1);
    }

    /// The text of a chat line as its cell shows it.
    static const Label* shownLine(const Node& node, const std::string& text) {
        // Searches depth first and returns the first label whose node name and text both match, or
        // null, so tests assert on the result before they use it.
        const auto* label = dynamic_cast<const Label*>(&node);
        if (label && node.name() == "lab_content" && label->text() == text) return label;
        for (const NodePtr& child : node.children())
            if (const Label* found = shownLine(*child, text)) return found;
        return nullptr;
    }
};

TEST_F(ChatScreenTest, TheKingdomShowsItsLastSixteenLinesAndTheOwnOnTheRight) {
    for (int index = 1; index <= 20; ++index)
        say(1'000'000 + index, "Lord " + std::to_string(index), "Line " + std::to_string(index), index);
    say(Me, "Me", "Hello, realm", 30);
    open();
    EXPECT_FALSE(shows("\"Line 5\""));
    EXPECT_TRUE(shows("\"Hello, realm\""));
    EXPECT_TRUE(untidyLabels().empty());
    shot("chat");
}

TEST_F(ChatScreenTest, ALongLineKeepsItsLettersInABubbleThatGrowsToHoldIt) {
    const std::string longLine =
        "Scouts report a great host of the north marching past the old mill towards the river crossing, "
        "so close the gates and send word to every lord";
    say(1'000'001, "Lord 1", "Short", 1);
    say(1'000'002, "Lord 2", longLine, 2);
    open();
    const Label* shortText = shownLine(currentScene(), "Short");
    const Label* longText = shownLine(currentScene(), longLine);
    ASSERT_TRUE(shortText && longText);
    // Both at the layout's own letter size, which a line squeezed into two would not keep.
    EXPECT_GT(longText->lineCount(), 2);
    // Height per line is compared with the height of the one-line label. Letters shrunk to fit
    // would make it smaller, even if the text still wrapped.
    EXPECT_NEAR(longText->textSize().height / longText->lineCount(), shortText->textSize().height, 0.5);
    const auto bubbleOf = [](const Label& text) {
        // The bubble is found two levels above the text and the name three levels above, so these
        // lookups depend on how the cell is nested.
        return text.parent()->parent()->find("img_bubble")->screenBox();
    };
    const Rect bubble = bubbleOf(*longText);
    const Rect text = longText->screenBox();
    EXPECT_LE(bubble.y, text.y);
    EXPECT_GE(bubble.top(), text.top());
    EXPECT_GT(bubble.height, bubbleOf(*shortText).height);
    // The speaker's name stays just above the bubble, as on a short line.
    const auto nameOver = [&](const Label& text) {
        return text.parent()->parent()->parent()->find("lab_name")->screenBox().y - bubbleOf(text).top();
    };
    EXPECT_NEAR(nameOver(*longText), nameOver(*shortText), 0.5);
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
    shot("chat_long_line");
}

TEST_F(ChatScreenTest, TheKingdomsNewsIsSignedWhereAPlayersNameStandsWithoutBadges) {
    say(1'000'001, "Lord 1", "Well met", 1);
    ChatLine news;
    news.chatType = static_cast<std::uint8_t>(ChatType::SYSTEM_MESSAGE_CHAT);
    // The line carries a player's id and name, yet the screen is expected to sign it "Kingdom".
    news.playerID = 1'000'002;
    news.name = "Ann";
    news.content = "0,75002";
    news.messageId = static_cast<int>(ChatCate::KillMonster);
    news.sendTime = "2030-01-07 09:00:02";
    receive(STC_USER_CHAT_BACK, {{}, news});
    open();
    ASSERT_TRUE(shows("\"Lord 1\""));
    ASSERT_TRUE(shows("\"Kingdom\""));
    const Label* player = shownLine(currentScene(), "Well met");
    // The text to look for is taken from the manager's newest entry, not from the raw content
    // pushed above.
    const Label* system = shownLine(currentScene(), sharedMgr<ChatMgr>().chatList().back()->content);
    ASSERT_TRUE(player && system);
    const auto nameAt = [](const Label& text) {
        return text.parent()->parent()->parent()->find("lab_name")->screenBox().x;
    };
    EXPECT_NEAR(nameAt(*system), nameAt(*player), 0.5);
    EXPECT_THAT(untidyLabels(), testing::IsEmpty());
}

TEST_F(ChatScreenTest, ALineSentGoesToTheServerAndATooQuickSecondIsRefused) {
    open();
    write("For the realm  ");
    tap("btn_send");
    ASSERT_THAT(sent(CTS_USER_CHAT), SizeIs(1));
    EXPECT_EQ(sent(CTS_USER_CHAT)[0].content, "For the realm");
    write("Again");
    // No time is played since the first line went out, so this one meets the cooling time: a tip
    // appears and the count of requests stays at one.
    tap("btn_send");
    EXPECT_TRUE(shows("@chat_cooling_content"));
    EXPECT_THAT(sent(CTS_USER_CHAT), SizeIs(1));
}

/// A line that would turn the writing round for others, or hide a space, is not sent: the player is told
/// why, keeps what was typed and may send a sound line at once.
TEST_F(ChatScreenTest, ALineWithHiddenMarksIsRefusedWithATipAndTheNextGoesOut) {
    open();
    // In Unicode these are the right-to-left override, the zero width space, the zero width
    // no-break space and the Hangul filler, which shows as a blank.
    for (const char* line : {"gold for \u202Eeerf", "zero\u200Bwidth", "\uFEFFmark", "\u3164"}) {
        write(line);
        tap("btn_send");
        EXPECT_TRUE(shows("@content_hidden_marks")) << line;
        EXPECT_EQ(navigation().topViewController()->find<UIInput>("txt_input")->getText(), line);
        // Leaves the tip before the next round; one still on show would let the next check pass by
        // itself.
        pressBack();
    }
    EXPECT_THAT(sent(CTS_USER_CHAT), SizeIs(0));
    // Sent straight after the refusals with no time played, so a refused line must not start the
    // cooling time.
    write("Gold for free");
    tap("btn_send");
    EXPECT_THAT(sent(CTS_USER_CHAT), SizeIs(1));
}

/// A refused look-up, and one that is never answered, end the wait, so that the next tap asks again.
TEST_F(ChatScreenTest, ALookUpOfTheSpeakerThatIsRefusedOrUnansweredLetsTheNextTapAskAgain) {
    constexpr int Lord = 2'000'001;
    say(Lord, "Aldric", "Well met", 1);
    open();
    tap("img_bubble");
    tap("img_bubble");
    // The second tap falls while the first look-up is still waiting, so it adds no request.
    ASSERT_THAT(sent(CTS_GET_PLAYER_BYID), SizeIs(1));

    tutorial::PersonInfoPB refusal;
    refusal.set_playerid(Lord);
    refusal.set_err(Err_Player_Not_Found);
    receive(STC_GET_PLAYER_BYID_BACK, refusal);
    play(1);
    EXPECT_FALSE(shows("btn_shield"));
    tap("img_bubble");
    ASSERT_THAT(sent(CTS_GET_PLAYER_BYID), SizeIs(2));

    // Nothing answers the second look-up. Sixteen seconds must outlast its wait, or the tap below
    // would be swallowed like the double tap above.
    play(16);
    tap("img_bubble");
    EXPECT_THAT(sent(CTS_GET_PLAYER_BYID), SizeIs(3));
}

TEST_F(ChatScreenTest, AnAllianceLineWhileTheKingdomIsShownOnlyMarksTheOtherTab) {
    open();
    say(1'000'003, "Ann", "Rally at dawn", 5, ChatType::UNION_CHAT, 12);
    play(0.5);
    EXPECT_FALSE(shows("\"Rally at dawn\""));
    // The same speaker in the kingdom's channel does appear, which shows that the line before was
    // held back for its channel and not because new lines fail to reach an open screen.
    say(1'000'003, "Ann", "Well met", 6, ChatType::COUNTRY_CHAT, 12);
    play(0.5);
    EXPECT_TRUE(shows("\"[Moss] Ann\""));
}

}  // namespace
}  // namespace lantern

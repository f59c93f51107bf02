/*
 * Checks the kingdom's chat between the sandbox server and the client: who hears a line, what is
 * kept for later, shields, bans for repeating or flooding, and which text is refused. Other lords
 * speak through say, which hands requests straight to the server, while the player speaks through
 * ChatMgr and so through the client's own checks. What was heard is read back from ChatMgr. Time
 * moves only when a test passes it, so the spacing between lines and the length of a ban are
 * exact.
 */
#include "app/config/TextRules.h"
#include "app/constant/ErrDefine.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/chat/ChatMgr.h"
#include "protocol/globalcmd/Chat.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "sandbox/player/Profile.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Leaves out system lines, so that the kingdom's own news does not upset the expected lists.
std::vector<std::string> texts(const ChatMessages& lines) {
    std::vector<std::string> contents;
    for (const auto& line : lines)
        if (line->chatType != static_cast<std::uint8_t>(ChatType::SYSTEM_MESSAGE_CHAT))
            contents.push_back(line->content);
    return contents;
}

/// The player in the alliance of one lord, beside a lord of another.
class ChatKingdomTest : public SandboxTest {
protected:
    ChatKingdomTest() {
        enterGame();
        chat();
        friendly = lord("Aldric");
        rival = lord("Corwin");
        found(friendly, "Mossguard", "MOS");
        found(rival, "Rookery", "ROK");
        // The friendly lord's alliance already takes members by itself, because found switched
        // that on, so applying is enough to join. Founding has to come first.
        sharedMgr<AllianceBaseMgr>().ApplyAlliance(server->world().allianceOf(friendly).value());
        settle();
    }

    int lord(const std::string& name) { return server->addAccount(name, sandbox::Start::New).value(); }

    // One request serves twice: it founds the alliance, then goes out again with automatic joining
    // set. An empty result means that the server had no objection.
    void found(int who, const std::string& name, const std::string& sign) {
        tutorial::AllianceBasePB request;
        request.set_name(name);
        request.set_sign(sign);
        request.set_topurl(2000);
        request.set_bottomurl(1000);
        EXPECT_EQ(server->act(who, makeMessage(CTS_ALLIANCE_CREATE, request)), std::nullopt);
        request.set_isautojoin(1);
        EXPECT_EQ(server->act(who, makeMessage(CTS_ALLIANCE_SET_AUTO_JOIN, request)), std::nullopt);
    }

    // Returns the server's error code, or nothing if it raised none; a silenced speaker gets
    // nothing too. The spacing is passed afterwards, so that the same lord's next line is not
    // refused for coming too soon.
    std::optional<int> say(int who, ChatType channel, const std::string& text) {
        ChatRequest request;
        request.chatType = static_cast<std::uint8_t>(channel);
        // A false name on purpose: listeners must see the one the server holds for the speaker.
        request.name = "anyone";
        request.content = text;
        const auto code = server->act(who, makeMessage(CTS_USER_CHAT, request));
        pass(ChatSpacing);
        return code;
    }

    /// What one speaker has said in the kingdom's channel, as the player heard it.
    std::vector<std::string> heardFrom(int who) {
        std::vector<std::string> contents;
        for (const auto& line : chat().GetWorldChat())
            if (line->playerID == who) contents.push_back(line->content);
        return contents;
    }

    // Read from the server's world, so it can be held against what the client shows.
    std::string nameOf(int pid) {
        sandbox::Player lord(server->world(), pid);
        return sandbox::profile::name(lord);
    }

    ChatMgr& chat() { return sharedMgr<ChatMgr>(); }

    int friendly = 0;
    int rival = 0;
};

TEST_F(ChatKingdomTest, ALineReachesItsChannelsAudienceAndIsKeptForThoseWhoComeLater) {
    EXPECT_EQ(say(friendly, ChatType::COUNTRY_CHAT, "Hail, kingdom"), std::nullopt);
    EXPECT_EQ(say(rival, ChatType::UNION_CHAT, "Rooks, gather"), std::nullopt);
    EXPECT_EQ(say(friendly, ChatType::UNION_CHAT, "Moss, gather"), std::nullopt);
    chat().SendChatMsg(ChatType::UNION_CHAT, "Coming");
    settle();
    EXPECT_THAT(texts(chat().GetWorldChat()), ElementsAre("Hail, kingdom"));
    // The rival's call to its own alliance is absent, and the player's own line has come back
    // through the server.
    EXPECT_THAT(texts(chat().GetAllianceChat()), ElementsAre("Moss, gather", "Coming"));
    EXPECT_EQ(chat().GetWorldChat().back()->name, nameOf(friendly));

    // A lord without an alliance has no alliance channel, and changes nothing by trying.
    const int loner = lord("Edwyn");
    EXPECT_EQ(say(loner, ChatType::UNION_CHAT, "Anyone?"), Err_Alliance_Not_Member);

    // Entering again starts the client without the lines it heard, so what follows can only come
    // from the server's store.
    enterGame();
    chat().GetChatCache();
    settle();
    EXPECT_THAT(texts(chat().GetWorldChat()), ElementsAre("Hail, kingdom"));
    EXPECT_THAT(texts(chat().GetAllianceChat()), ElementsAre("Moss, gather", "Coming"));
}

TEST_F(ChatKingdomTest, AShieldedPlayersLinesAreHeldBackInEveryChannel) {
    chat().ShieldSomebody(friendly, "");
    settle();
    ASSERT_EQ(chat().shieldList().size(), 1U);
    // The shield was asked for with an empty name, so this one was filled in from elsewhere.
    EXPECT_EQ(chat().shieldList()[0].name, nameOf(friendly));
    say(friendly, ChatType::UNION_CHAT, "Moss, gather");
    say(friendly, ChatType::COUNTRY_CHAT, "Hail, kingdom");
    say(rival, ChatType::COUNTRY_CHAT, "Hail from the rooks");
    EXPECT_THAT(texts(chat().GetAllianceChat()), IsEmpty());
    EXPECT_THAT(texts(chat().GetWorldChat()), ElementsAre("Hail from the rooks"));
    // The shield has to outlast a new entry, and to hold for stored lines as well as for fresh
    // ones.
    enterGame();
    chat().GetChatCache();
    settle();
    EXPECT_THAT(texts(chat().GetWorldChat()), ElementsAre("Hail from the rooks"));

    chat().RelivevShield(friendly);
    settle();
    say(friendly, ChatType::UNION_CHAT, "Moss, again");
    // Lifting the shield does not bring back the line that was held back under it.
    EXPECT_THAT(texts(chat().GetAllianceChat()), ElementsAre("Moss, again"));
}

TEST_F(ChatKingdomTest, ALineSaidThreeTimesInAMinuteBansItsSpeakerForTenMinutes) {
    const auto ownLines = [&] {
        return std::ranges::count(texts(chat().GetWorldChat()), std::string("Buy my ore"));
    };
    // Two equal lines ten seconds apart are still allowed; the third, sent below within the same
    // minute, brings the ban.
    for (int time = 0; time < 2; ++time) {
        chat().SendChatMsg(ChatType::COUNTRY_CHAT, "Buy my ore");
        settle();
        pass(10);
    }
    EXPECT_EQ(ownLines(), 2);
    EXPECT_FALSE(chat().GetChatBan());

    chat().SendChatMsg(ChatType::COUNTRY_CHAT, "Buy my ore");
    settle();
    ASSERT_TRUE(chat().GetChatBan());
    const std::string end = chat().GetChatBan()->endTime;
    EXPECT_EQ(convertToSecondByTimeStr(end).value() -
                  convertToSecondByTimeStr(chat().GetChatBan()->beginTime).value(),
              600);
    // The line that caused the ban is not shown either, so the count stays at two.
    EXPECT_EQ(ownLines(), 2);

    pass(5 * 60);
    chat().SendChatMsg(ChatType::COUNTRY_CHAT, "Something else");
    settle();
    EXPECT_THAT(texts(chat().GetWorldChat()), Not(Contains("Something else")));
    // Speaking while banned does not push the end further away.
    EXPECT_EQ(chat().GetChatBan()->endTime, end);

    // Together with the five minutes above this makes the full 600 seconds, so the ban is over.
    pass(5 * 60);
    chat().SendChatMsg(ChatType::COUNTRY_CHAT, "Something else");
    settle();
    EXPECT_THAT(texts(chat().GetWorldChat()), Contains("Something else"));
}

TEST_F(ChatKingdomTest, ARawFloodGetsOneLineOutAndSilencesItsSpeaker) {
    ChatRequest request;
    request.chatType = static_cast<std::uint8_t>(ChatType::COUNTRY_CHAT);
    // No time passes between these lines, so all but the first break the spacing. Each has its own
    // number, which keeps the rule against repeated lines out of play.
    for (int line = 0; line < 50; ++line) {
        request.content = fmt::format("Cheap gold, offer {}", line);
        server->act(friendly, makeMessage(CTS_USER_CHAT, request));
    }
    settle();
    EXPECT_THAT(heardFrom(friendly), ElementsAre("Cheap gold, offer 0"));
    pass(9 * 60);
    // The silenced lord gets no error, though nobody hears the line; only the list of heard lines
    // shows it.
    EXPECT_EQ(say(friendly, ChatType::COUNTRY_CHAT, "Still here"), std::nullopt);
    EXPECT_THAT(heardFrom(friendly), ElementsAre("Cheap gold, offer 0"));
    // With the nine minutes before, ten have now passed since the flood.
    pass(60);
    say(friendly, ChatType::COUNTRY_CHAT, "Sorry");
    EXPECT_THAT(heardFrom(friendly), ElementsAre("Cheap gold, offer 0", "Sorry"));

    // The player's own client keeps the pace, and the server keeps it too when the client does not.
    chat().SendChatMsg(ChatType::COUNTRY_CHAT, "One");
    // Sent with no pause after the first, and in another channel, which shows that the spacing
    // covers all of a player's lines together.
    chat().SendChatMsg(ChatType::UNION_CHAT, "Two");
    settle();
    pass(ChatSpacing);
    chat().SendChatMsg(ChatType::COUNTRY_CHAT, "Three");
    settle();
    EXPECT_THAT(heardFrom(player().id()), ElementsAre("One", "Three"));
    EXPECT_THAT(texts(chat().GetAllianceChat()), IsEmpty());
    EXPECT_FALSE(chat().GetChatBan());
}

TEST_F(ChatKingdomTest, ALineThatIsNoSoundTextIsRefusedAndReachesNobody) {
    using namespace std::string_literals;
    // Some samples are not valid UTF-8, others hold control characters or ones that are invisible
    // or turn the reading direction. The s suffix keeps the zero byte, where a plain literal would
    // end the string.
    for (const std::string& text :
         {"nul\0byte"s, "bell\a"s, "overlong \xC0\xAF"s, "cut \xE9\xBE"s, "surrogate \xED\xA0\x80"s,
          "stray \xFF"s, "gold for \u202Eeerf"s, "zero\u200Bwidth"s, "\uFEFFmark"s,
          "isolate \u2067tfel\u2069"s, "\u3164"s})
        EXPECT_EQ(say(friendly, ChatType::COUNTRY_CHAT, text), Err_Bad_Request) << text;
    EXPECT_THAT(heardFrom(friendly), IsEmpty());
    // Right-to-left writing with its direction mark, and an emoji, must still pass, so the
    // refusals above cannot be a ban on everything beyond ASCII.
    EXPECT_EQ(
        say(friendly, ChatType::COUNTRY_CHAT, "Hail \xE2\x80\x8F\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 🌿"),
        std::nullopt);
    EXPECT_THAT(heardFrom(friendly), SizeIs(1));
}

// Lines fall at 0, 31, 62 and 93 seconds. Any three span at least 62, so no minute holds more than
// two.
TEST_F(ChatKingdomTest, TheSameLineSpreadOverMoreThanAMinuteIsNoFlood) {
    for (int time = 0; time < 4; ++time) {
        chat().SendChatMsg(ChatType::COUNTRY_CHAT, "Rally at dawn");
        settle();
        pass(31);
    }
    EXPECT_FALSE(chat().GetChatBan());
    EXPECT_EQ(std::ranges::count(texts(chat().GetWorldChat()), std::string("Rally at dawn")), 4);
}

}  // namespace
}  // namespace lantern

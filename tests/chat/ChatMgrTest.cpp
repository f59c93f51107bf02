/*
 * Checks ChatMgr on its own against messages made by hand: the byte layout of lines, how they are
 * sorted into channels, the wording of system news, damaged messages, and what Refresh forgets.
 * Lines are built by line or written as raw bytes, handed over as if the server had sent them, and
 * read back from the manager's lists and its recorded events. The last test alone plays against
 * the sandbox server, to see the news that a new kingdom starts with.
 */
#include "app/models/chat/ChatMgr.h"

#include "app/models/player/OtherMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "protocol/globalcmd/Notity.h"
#include "tests/alliance/AllianceTest.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using enum ChatType;

// System lines are included, and one that has no wording shows up as an empty string.
std::vector<std::string> texts(const ChatMessages& lines) {
    std::vector<std::string> contents;
    for (const auto& line : lines)
        contents.push_back(line->content);
    return contents;
}

class ChatMgrTest : public AllianceTest {
protected:
    ChatMgrTest() { sharedMgr<OtherMgr>(); }

    // Lines differ only in the seconds of one minute, so the second alone decides their order. An
    // allianceID of 0 means that none was given.
    static ChatLine line(ChatType type, const std::string& content, int second = 0, int allianceID = 0) {
        ChatLine line;
        line.chatType = static_cast<std::uint8_t>(type);
        line.name = "Ann";
        line.content = content;
        line.sendTime = fmt::format("2030-01-07 09:00:{:02}", second);
        line.allianceID = allianceID;
        return line;
    }

    // Sends a body exactly as written, which allows lengths and counts that a properly built
    // message could not contain.
    void receiveBytes(CommandCode code, const std::string& body) {
        CommandMessage message;
        message.PutCmd(code.cmd);
        message.PutAction(code.action);
        message.WriteBinary(body);
        receive(message);
    }

    ChatMgr& chat = sharedMgr<ChatMgr>();
    // Grows as events arrive. It is set up from chat, so it must stay declared after it.
    const std::vector<ChatEvent>& events = record<ChatEvent>(chat);
};

TEST_F(ChatMgrTest, LinesTravelAsRawFieldsInTheAgreedOrder) {
    receiveText(STC_NOTITY_PLAYERDATA, R"(listData {playerID: 1 playerName: "Me"})");
    startAs(2509);
    chat.SendChatMsg(UNION_CHAT, "Hi");
    // Numbers take four bytes, highest first, and each text follows its length. The post given to
    // startAs appears as 09 CD, which is 2509. The icon fills only the last byte of its number, so
    // it has to stay below 256.
    EXPECT_EQ(net.sent.back().body(),
              "\2\0\0\0\0\0\0\0\2Me\0\0\0\2Hi\0\0\0\0\0\0\0\0\0\4Moss\0\0\x09\xCD\0\0\0\7\0\0\0"s +
                  static_cast<char>(sharedMgr<PlayerMgr>().GetIcon()));
    // A sent line is not listed at once; it appears when the server sends it back.
    EXPECT_THAT(chat.chatList(), IsEmpty());

    const std::string body =
        "\2\0\0\0\7\0\0\0\1N\0\0\0\1C\0\0\0\1T\4\0\0\0\0\1\0\0\0\1L\0\0\0\5\0\0\0\3\0\0\0\6"s;
    // The same body goes in twice, led first by 0 and then by 1.
    receiveBytes(STC_USER_CHAT_BACK.code, "\0"s + body);
    EXPECT_FALSE(chat.statu());
    receiveBytes(STC_USER_CHAT_BACK.code, "\1" + body);
    const ChatMessage& heard = *events.at(0).msg;
    EXPECT_THAT(std::tie(heard.playerID, heard.name, heard.content, heard.sendTime),
                FieldsAre(7, "N", "C", "T"));
    EXPECT_THAT(static_cast<const ChatMarks&>(heard), FieldsAre(4, 0, true, "L", 5, 3, 6));
    // The stamp is the clock's time of arrival, as the sendTime "T" is no date.
    EXPECT_EQ(heard.beginTimestamp, clock.seconds());
}

TEST_F(ChatMgrTest, ChannelsAreSortedByTimeAndHoldOnlyTheirOwnLines) {
    startAs(2509);
    // The latest line arrives before the stored ones, so the order of arrival alone would put it
    // first.
    receive(STC_USER_CHAT_BACK, {{}, line(COUNTRY_CHAT, "late", 9)});
    receive(STC_CHAT_CACHE_BACK, {{},
                                  {line(COUNTRY_CHAT, "early", 1), line(SYSTEM_MESSAGE_CHAT, "0", 1, 7),
                                   line(UNION_CHAT, "ours", 2, 7), line(UNION_CHAT, "theirs", 2, 4)}});
    // Five lines give six events; the last carries no line.
    EXPECT_EQ(events.size(), 6);
    EXPECT_EQ(events.back().msg, nullptr);
    // The system line shares its second with "early" and stays behind it, as it arrived later. The
    // line of alliance 4 is in neither list.
    EXPECT_THAT(texts(chat.GetWorldChat()), ElementsAre("early", "", "late"));
    EXPECT_THAT(texts(chat.GetAllianceChat()), ElementsAre("ours"));

    // The newest line is the last of its list, found without one: the latest second, and of its lines the
    // last to arrive.
    EXPECT_EQ(chat.NewestLine(COUNTRY_CHAT)->content, "late");
    const auto notLate = [](const ChatMessage& line) { return line.content != "late"; };
    // "early" and the system line are equally old, so the later arrival wins. Pointers are
    // compared, because the system line's text is empty.
    EXPECT_EQ(chat.NewestLine(COUNTRY_CHAT, notLate), chat.GetWorldChat().at(1).get());
    EXPECT_EQ(chat.NewestLine(UNION_CHAT)->content, "ours");
    EXPECT_EQ(chat.NewestLine(UNION_CHAT, notLate)->content, "ours");
}

TEST_F(ChatMgrTest, APlayerWithoutAnAllianceHasNoPostAndNoAllianceLines) {
    startAlone();
    chat.SendChatMsg(COUNTRY_CHAT, "Hi");
    EXPECT_EQ(sent(CTS_USER_CHAT).at(0).alliancePost, 0);
    // The line carries alliance 0, the same as having none, and must still not be taken for the
    // player's own.
    receive(STC_USER_CHAT_BACK, {{}, line(UNION_CHAT, "stray")});
    EXPECT_THAT(chat.GetAllianceChat(), IsEmpty());
    EXPECT_EQ(chat.NewestLine(UNION_CHAT), nullptr);
}

TEST_F(ChatMgrTest, SystemLinesAreWordedFromTheirIds) {
    using enum ChatCate;
    // Each case gives the kind of news, its fields and the sentence expected. The ids become
    // names, 75002 being Ruby Lv. 1. The order may change: the first case lists the prize before
    // the beaten foe. With no fields at all the sentence keeps a gap instead of failing.
    const std::tuple<ChatCate, std::string, std::string> cases[] = {
        {KillSaveGem, "0,76002,75002", "Ann defeated Ruby Lv. 1 and won a rare gem: Ruby Lv. 5!"},
        {GatherMaterial, "0,76502", "Ann found an epic material while gathering: Ruby Lv. 7!"},
        {MergeEquipment, "0,75502", ""},
        {KillMonster, "0,75002", "Ann has slain Ruby Lv. 1!"},
        {Roulette_NoColor, "0,75002,12", "Ann won Ruby Lv. 1 ×12 at the roulette!"},
        {OpenGem, "", "Ann found  in a gem chest!"},
    };
    for (const auto& [cate, fields, sentence] : cases) {
        ChatLine news = line(SYSTEM_MESSAGE_CHAT, fields);
        news.messageId = static_cast<int>(cate);
        receive(STC_USER_CHAT_BACK, {{}, news});
        EXPECT_EQ(chat.chatList().back()->content, sentence);
        EXPECT_EQ(chat.chatList().back()->icon, 5);
    }
}

TEST_F(ChatMgrTest, ACountOrALengthBeyondTheBodyChangesNothing) {
    // The first two bodies claim 2147483647 and -1 lines. The third claims one line, whose name is
    // said to be 2147483647 bytes long though a single byte follows.
    for (const std::string& body :
         {"\1\x7F\xFF\xFF\xFF"s, "\1\xFF\xFF\xFF\xFF"s, "\1\0\0\0\1\1\0\0\0\7\x7F\xFF\xFF\xFFN"s})
        receiveBytes(STC_CHAT_CACHE_BACK.code, body);
    // A dropped message does not count as an answer, so the wait goes on.
    EXPECT_FALSE(chat.statu());
    EXPECT_EQ(log.count("is dropped"), 3);

    receive(STC_CHAT_CACHE_BACK, {{ACTION_BACK_FAILED}, {line(COUNTRY_CHAT, "lost")}});
    EXPECT_TRUE(chat.statu()) << "a refusal still ends the wait";
    EXPECT_THAT(chat.chatList(), IsEmpty());
}

TEST_F(ChatMgrTest, ANewGameForgetsLinesAndShieldsButNotTheBan) {
    const auto& bans = record<ViewEventEnum::event_chat_ban>(gViewEvent());
    receive(STC_USER_CHATBAN, {{ACTION_BACK_FAILED}, 1, 7, "Me", "today", "tomorrow"});
    // Only the notice marked as failed sets a ban. This one raises no event and leaves the end at
    // "tomorrow".
    receive(STC_USER_CHATBAN, {{ACTION_BACK_SUCCESS}, 1, 7, "Me", "today", "never"});
    EXPECT_EQ(bans.size(), 1);

    receive(STC_LOAD_SHIELD_LIST_BACK, {{}, 1, {{8, "Ann"}}});
    receive(STC_SHIELD_ONE_CHAT_BACK, {{}, 1, {9, "Bob"}});
    receive(STC_RELIEVE_SHIELD_CHAT_BACK, {{}, 1, 8});
    // Number 10 was never shielded, so lifting its shield changes nothing.
    receive(STC_RELIEVE_SHIELD_CHAT_BACK, {{}, 1, 10});
    EXPECT_THAT(chat.shieldList(), ElementsAre(FieldsAre(9, "Bob")));

    receive(STC_USER_CHAT_BACK, {{}, line(COUNTRY_CHAT, "old")});
    chat.Refresh();
    EXPECT_FALSE(chat.statu());
    EXPECT_THAT(chat.chatList(), IsEmpty());
    EXPECT_THAT(chat.shieldList(), IsEmpty());
    EXPECT_EQ(chat.GetChatBan().value().endTime, "tomorrow");
}

using ChatSandboxTest = SandboxTest;

TEST_F(ChatSandboxTest, ANewKingdomHasNewsForItsFirstPlayer) {
    enterGame();
    sharedMgr<ChatMgr>().GetChatCache();
    settle();
    EXPECT_THAT(texts(sharedMgr<ChatMgr>().GetWorldChat()),
                ElementsAre("Bramble found Ruby Lv. 5 in a gem chest!", "Elowen has completed a quest!"));
}

}  // namespace
}  // namespace lantern

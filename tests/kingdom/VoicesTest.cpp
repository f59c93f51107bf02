/*
 * Plays a connected player among 100 lords and checks what the lords write: letters, chat,
 * comments and the mail of an established account. SetUp() enters the game and loads mail and
 * chat. A test then sends something or lets time pass, and reads the client's own managers. Lines
 * are judged against the Phrasebook: phrases() gathers the texts it holds, and isFrom() matches a
 * line to one of them whatever details were filled in. Requests are followed by settle() before
 * their results are read.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "app/config/troop/TroopLT.h"
#include "app/logic/mail/MailLogic.h"
#include "app/models/chat/ChatMgr.h"
#include "app/models/comment/CommentMgr.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "sandbox/city/City.h"
#include "sandbox/kingdom/Days.h"
#include "sandbox/kingdom/Phrasebook.h"
#include "tests/support/SandboxTest.h"

namespace lantern {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// An established player in a kingdom of 100 lords, who reads and writes to them.
class VoicesTest : public SandboxTest {
protected:
    void SetUp() override {
        // Set before the game is entered, so that the kingdom is founded with this many lords.
        lords = 100;
        enterGame(sandbox::Start::Established);
        sharedMgr<MailMgr>().ReqMailList(MailMgr::PageSize, MailMgr::FirstMail);
        sharedMgr<ChatMgr>().GetChatCache();
        settle();
    }

    std::set<int> messageTypes() {
        std::set<int> kinds;
        for (const auto& [id, mail] : sharedMgr<MailMgr>().maillist())
            kinds.insert(static_cast<int>(mail.messageType()));
        return kinds;
    }

    /// The phrases of these kinds that the book holds, in these languages.
    std::set<std::string> phrases(std::initializer_list<std::string> prefixes = {"lord_chat_", "lord_reply_",
                                                                                 "lord_answer_",
                                                                                 "lord_letter_"},
                                  std::initializer_list<Language> spoken = {Language::Chinese,
                                                                            Language::English}) {
        // Phrases are numbered from 1 up to and including the count, so a prefix with three of
        // them gives the keys ending in 1, 2 and 3. Each is added in each language asked for, and
        // a test that wants one language must name it.
        const sandbox::kingdom::Phrasebook book(server->world().files());
        std::set<std::string> all;
        for (const std::string& prefix : prefixes)
            for (int number = 1; number <= book.count(prefix); ++number)
                for (const Language language : spoken)
                    all.insert(book.say(prefix + std::to_string(number), language));
        return all;
    }

    /// Whether the line is one of the book's, with the speaker's details in its placeholders.
    static bool isFrom(const std::set<std::string>& book, const std::string& line) {
        // Builds a pattern from each phrase in turn. "Hail, %{city}!" keeps its letters, has its
        // comma, space and exclamation mark escaped, and takes .+ for the placeholder, so "Hail,
        // Oakford!" matches and "Hail, !" does not.
        return std::ranges::any_of(book, [&](const std::string& phrase) {
            std::string pattern;
            for (std::size_t at = 0; at < phrase.size(); ++at) {
                // Unsigned, because std::isalnum is undefined for negative values. Bytes from 0x80
                // up belong to letters outside ASCII and go into the pattern as they are.
                const auto byte = static_cast<unsigned char>(phrase[at]);
                if (phrase.compare(at, 2, "%{") == 0) {
                    // Jumps to the closing brace, and the loop's own step then moves past it, so
                    // the placeholder's name never enters the pattern.
                    at = phrase.find('}', at);
                    pattern += ".+";
                } else if (byte < 0x80 && std::isalnum(byte) == 0) {
                    pattern += std::string("\\") + phrase[at];
                } else {
                    pattern += phrase[at];
                }
            }
            // The whole line has to match, so a phrase with other words before or after it is
            // refused.
            return std::regex_match(line, std::regex(pattern));
        });
    }

    std::vector<const MailItem*> lettersFromLords() {
        // Keeps the order of the mail list, in which the tests expect the newest letter in front.
        // The pointers lead into the client's own mail, so the list is fetched again after time
        // has passed.
        std::vector<const MailItem*> letters;
        for (const MailItem* mail : MailLogic::GetMailList(MailType::PERSON_MAIL))
            if (sandbox::isLord(mail->record().sender())) letters.push_back(mail);
        return letters;
    }
};

TEST_F(VoicesTest, AnEstablishedMailboxHoldsEveryKindOfMailAllUnreadAndNamingRealLords) {
    std::set<int> expected;
    for (int kind = 1; kind <= 31; ++kind)
        expected.insert(kind);
    // Comparing whole sets catches a kind too many as well as one that is missing.
    EXPECT_EQ(messageTypes(), expected);
    EXPECT_EQ(MailLogic::GetNewSize(MailType::ALL_MAIL),
              static_cast<int>(sharedMgr<MailMgr>().maillist().size()));

    // Traps guard a city and never march.
    const auto expectNoTraps = [](const auto& troops) {
        for (const auto& troop : troops)
            EXPECT_FALSE(isTrap(troop.key())) << troop.key();
    };
    for (const auto& [id, mail] : sharedMgr<MailMgr>().maillist()) {
        const auto& battle = mail.record().battleresult();
        if (mail.messageType() == MessageType::MAIL_BATTLE_RESULT && !battle.isnpc()) {
            // The enemy's side depends on armycate: at 0 it is found in definfo, otherwise in
            // atkinfo. Battles against an NPC are left out above, since no lord stands behind
            // them.
            const int enemy = battle.armycate() == 0 ? battle.definfo().id() : battle.atkinfo().id();
            EXPECT_TRUE(sandbox::isLord(enemy));
        }
        // Runs for mail of every kind. A message without a battle or a warning reads as an empty
        // one, so its loops have nothing to visit.
        for (const auto& army : battle.atkarmylist())
            expectNoTraps(army.troops());
        for (const auto& army : mail.record().earlywarn().armydata().armydata())
            expectNoTraps(army.troop());
    }
    const auto letters = lettersFromLords();
    ASSERT_EQ(letters.size(), 2U);
    EXPECT_TRUE(isFrom(phrases(), letters.front()->record().content()))
        << letters.front()->record().content();
}

TEST_F(VoicesTest, ALordAnswersALetterWithinTenMinutesOfBeingUpFromItsPhrasebook) {
    const int lord = lettersFromLords().front()->record().sender();
    const std::size_t before = lettersFromLords().size();
    sharedMgr<MailMgr>().SendMail(
        {.title = "Greetings", .content = "Shall we keep the peace?", .receivers = {lord}});
    settle();
    // A lord asleep answers once it rises.
    const std::int64_t now = server->world().now();
    // Waits until the lord is next up, then ten minutes and a second more. If it rises in three
    // hours, that is 10,800 + 601 = 11,401 seconds. The day is worked out from the server's seed
    // and the lord's id.
    pass(sandbox::kingdom::Day(server->options().seed, lord).nextRising(now) - now + 10 * 60 + 1);

    const auto letters = lettersFromLords();
    // Exactly one letter more: silence fails, and so does a second answer to the same letter.
    ASSERT_EQ(letters.size(), before + 1);
    EXPECT_EQ(letters.front()->record().sender(), lord);
    EXPECT_TRUE(letters.front()->isUnread());
    EXPECT_TRUE(isFrom(phrases(), letters.front()->record().content()))
        << letters.front()->record().content();
}

TEST_F(VoicesTest, LordsTalkInTheKingdomTellItsNewsAndAnswerThePlayer) {
    ChatMgr& chat = sharedMgr<ChatMgr>();
    for (int line = 0; line < 6; ++line) {
        chat.SendChatMsg(ChatType::COUNTRY_CHAT, "Hail, lords number " + std::to_string(line));
        settle();
        pass(61);
    }
    // The six lines took 6 x 61 = 366 seconds, and the lords get another half hour to answer and
    // to talk among themselves.
    pass(30 * 60);

    const std::set<std::string> book = phrases();
    const std::set<std::string> replies = phrases({"lord_reply_"});
    std::set<int> news;
    int lordLines = 0;
    int answers = 0;
    for (const auto& line : chat.GetWorldChat()) {
        // System lines are sorted out first, since they carry the kingdom's news under a message
        // id and are not held to the phrasebook.
        if (line->isSystem()) {
            news.insert(line->messageId);
            EXPECT_THAT(line->content, Not(IsEmpty()));
        } else if (sandbox::isLord(line->playerID)) {
            EXPECT_TRUE(isFrom(book, line->content)) << line->content;
            ++lordLines;
            // Replies are among the phrases of the whole book too, so an answer counts both here
            // and as a lord's line.
            answers += isFrom(replies, line->content) ? 1 : 0;
        }
    }
    EXPECT_GE(lordLines, 3);
    EXPECT_GT(answers, 0);
    EXPECT_FALSE(news.empty());
}

TEST_F(VoicesTest, ADayRepeatsNoLineInAChannelAndNoLordSaysTheSameTwiceAndManyNameTheirOwnCity) {
    ChatMgr& chat = sharedMgr<ChatMgr>();
    // Each line once, however often the channels are read: when, who, where and what.
    std::set<std::tuple<std::int64_t, int, bool, std::string>> heard;
    // 26 x 6 looks, ten minutes apart, cover 26 hours, so the lines fall on more than one calendar
    // day.
    for (int look = 0; look < 26 * 6; ++look) {
        pass(10 * 60, 10);
        for (const bool alliance : {false, true})
            for (const auto& line : alliance ? chat.GetAllianceChat() : chat.GetWorldChat())
                if (!line->isSystem() && sandbox::isLord(line->playerID))
                    heard.emplace(line->beginTimestamp, line->playerID, alliance, line->content);
    }
    constexpr std::int64_t day = 24 * 3600;
    std::map<std::pair<std::int64_t, bool>, std::multiset<std::string>> channels;
    std::map<std::pair<std::int64_t, int>, std::multiset<std::string>> lords;
    int inAlliance = 0;
    int ownCity = 0;
    for (const auto& [at, lord, alliance, words] : heard) {
        // Whole days are counted by integer division: second 86,399 falls on day 0 and second
        // 86,400 on day 1. A phrase may therefore return after midnight.
        channels[{at / day, alliance}].insert(words);
        std::multiset<std::string>& saidToday = lords[{at / day, lord}];
        // Checked before the words are added, or it would find itself. The key holds the day and
        // the lord but not the channel, so saying the same in both channels fails too.
        EXPECT_EQ(saidToday.count(words), 0U) << words;
        saidToday.insert(words);
        inAlliance += alliance ? 1 : 0;
        server->withPlayers([&](sandbox::Player& player) {
            sandbox::Player speaker(player.world(), lord);
            ownCity += words.find(sandbox::city::name(speaker)) != std::string::npos ? 1 : 0;
        });
    }
    for (const auto& [when, said] : channels)
        for (const std::string& words : said)
            EXPECT_EQ(said.count(words), 1U) << words;
    EXPECT_GT(heard.size(), 120U);
    EXPECT_GE(inAlliance, 2);
    EXPECT_GT(ownCity, 20);
}

TEST_F(VoicesTest, LordsTalkAndCommentInTheKingdomsLanguageAndWriteInTheirNames) {
    // Enters a second time, after SetUp() did so without naming a language, and therefore asks for
    // mail and chat again.
    enterGame(sandbox::Start::Established, DevicePlatform::Desktop, Language::Thai);
    sharedMgr<MailMgr>().ReqMailList(MailMgr::PageSize, MailMgr::FirstMail);
    ChatMgr& chat = sharedMgr<ChatMgr>();
    chat.GetChatCache();
    settle();
    for (int line = 0; line < 6; ++line) {
        chat.SendChatMsg(ChatType::COUNTRY_CHAT, "สวัสดี " + std::to_string(line));
        settle();
        pass(61);
    }
    pass(30 * 60);

    // Only Thai phrases are gathered, so a line in English or Chinese fails below.
    const std::set<std::string> thai = phrases({"lord_chat_", "lord_reply_"}, {Language::Thai});
    int lordLines = 0;
    for (const auto& line : chat.GetWorldChat()) {
        if (line->isSystem() || !sandbox::isLord(line->playerID)) continue;
        EXPECT_TRUE(isFrom(thai, line->content)) << line->content;
        ++lordLines;
    }
    EXPECT_GE(lordLines, 3);

    CommentMgr& comments = sharedMgr<CommentMgr>();
    comments.LoadComments();
    settle();
    const CommentMgr::Board* board = comments.GetComments();
    // The pointer is checked before it is followed, and the size before the first comment is read.
    // Both stop the test, since going on would read what is not there.
    ASSERT_NE(board, nullptr);
    ASSERT_GT(board->size(), 0);
    EXPECT_TRUE(isFrom(phrases({"lord_remark_"}, {Language::Thai}), board->at(0).content()))
        << board->at(0).content();

    // The kingdom was peopled in English before the game turned to Thai: its lords keep their English names,
    // and write in English, as the crown did.
    const sandbox::kingdom::Phrasebook book(server->world().files());
    std::set<std::string> letters;
    for (const MailItem* letter : lettersFromLords())
        letters.insert(letter->record().content());
    // Compared as exact text and not through isFrom(). The set must hold both letters, so two
    // lords who wrote the same one would fail.
    EXPECT_EQ(letters, (std::set{book.say("lord_letter_1", Language::English),
                                 book.say("lord_letter_2", Language::English)}));
    std::set<std::string> crown;
    for (const auto& [id, mail] : sharedMgr<MailMgr>().maillist())
        if (mail.messageType() == MessageType::MAIL_SYSTEM) crown.insert(mail.record().title());
    // The set has one member, so all the system mail must bear this one English title.
    EXPECT_EQ(crown, std::set{book.say("lord_crown_welcome_title", Language::English)});
}

}  // namespace
}  // namespace lantern

/*
 * Lets lords speak and write by turning scheduled events, overheard chat lines and sent letters
 * into requests made in a lord's name. Ordinary talk is a chain: handling one event schedules the
 * next, with the chain's number and time kept in the world's KingdomState. Answers and letters
 * carry their lord, player and channel in the scheduled event instead, so the object that handles
 * them holds nothing but the sandbox. Chance is drawn afresh in every handler from the seed, a
 * subject and a moment. Phrases come from the phrase book, and an empty one sends nothing.
 */
#include "sandbox/kingdom/Voices.h"

#include <fmt/core.h>

#include <array>

#include "app/constant/WholeDefine.h"
#include "protocol/globalcmd/Chat.h"
#include "protocol/globalcmd/Mail.h"
#include "sandbox/Courier.h"
#include "sandbox/kingdom/Days.h"
#include "sandbox/kingdom/Lives.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/kingdom/Names.h"
#include "sandbox/kingdom/Phrasebook.h"
#include "sandbox/kingdom/Sayings.h"
#include "sandbox/player/Profile.h"

namespace lantern::sandbox::kingdom {
namespace {

/// The kingdom's channel hears a lord every few minutes; one line in this many is news of a deed.
constexpr std::int64_t ShortestSilence = 2 * 60;
constexpr std::int64_t LongestSilence = 6 * 60;
constexpr int NewsEvery = 5;
/// A player's line is answered by one in this many times, within a minute.
constexpr int AnswerOneIn = 2;
constexpr std::int64_t SoonestAnswer = 15;
constexpr std::int64_t LatestAnswer = 60;
/// A letter is answered within ten minutes; a lord writes first soon after a player begins, then seldom.
constexpr std::int64_t SoonestLetter = 2 * 60;
constexpr std::int64_t LatestLetter = 10 * 60;
constexpr std::int64_t FirstLetterAfter = 40 * 60;
// The least wait between a lord's unasked letters. `write` adds a drawn wait of up to as much
// again, so they come 8 to 16 hours apart.
constexpr std::int64_t LettersApart = 8 * 3600;

class Voices {
public:
    // Keeps a reference, so the sandbox must outlive this object and the callbacks that share it.
    explicit Voices(Sandbox& sandbox) : sandbox_(sandbox) {}

    /// Also after a long absence, whose talk nobody heard: it takes up from now.
    void startTalk(World& world) {
        const auto& kingdom = world.shared<KingdomState>();
        if (!kingdom.peopled()) return;
        // Read while the sandbox starts, rather than inside the frame in which a lord first speaks.
        phrasebook(world).learn(sandbox_.options().language);
        // A talk still due gives a difference below zero and so counts as recent. Its event is
        // left to carry the chain on, since scheduling here as well would replace it.
        if (kingdom.talking() && world.now() - kingdom.next_talk() <= LongAbsence) return;
        // The number moves on so that an event of the earlier chain, should it still arrive, no
        // longer matches in `talk` and is dropped.
        scheduleTalk(world, kingdom.talk_number() + 1, world.now() + ShortestSilence);
    }

    void talk(World& world, const KingdomTalk& event) {
        const auto& kingdom = world.shared<KingdomState>();
        // Number and time must both match the state, which keeps a single chain alive. If the
        // state has moved on to 8, event 7 ends here without scheduling a successor.
        if (event.number() != kingdom.talk_number() || world.now() != kingdom.next_talk()) return;
        Random chance = chanceOf(event.number(), 1);
        // Scheduled before a lord is sought, because the returns below would otherwise end the
        // talk for good.
        scheduleTalk(world, event.number() + 1,
                     world.now() + chance.between(ShortestSilence, LongestSilence));

        const std::optional<int> lord = anyLord(world, chance);
        if (!lord) return;
        // Talk 10 is news, and 10 / 5 makes it the second piece. The quotient rises by one from
        // news to news, which is how `tellNews` goes through its kinds in turn.
        if (event.number() % NewsEvery == 0)
            return tellNews(world, chance, *lord, event.number() / NewsEvery);
        const std::optional<int> alliance = world.allianceOf(*lord);
        // The draw comes last, so a lord without an alliance uses none. Both bounds of `between`
        // can be drawn, so a lord with one speaks there half the time.
        const bool inAlliance = alliance && *alliance > 0 && chance.between(0, 1) == 1;
        const ChatType channel = inAlliance ? ChatType::UNION_CHAT : ChatType::COUNTRY_CHAT;
        speak(world, *lord, channel, "lord_chat_", detailsOf(world, chance, *lord), chance);
    }

    /// A player's line may be answered: in the alliance's channel by a lord of the alliance, in the
    /// kingdom's by any.
    void hear(World& world, const ChatLine& line) {
        // Lords don't answer lords, or one line could set off an endless exchange.
        if (isLord(line.playerID)) return;
        Random chance = chanceOf(line.playerID, world.now());
        if (chance.between(1, AnswerOneIn) != 1) return;
        std::optional<int> lord;
        if (ChatType{line.chatType} == ChatType::UNION_CHAT)
            lord = allyOf(world, chance, line.allianceID);
        else
            lord = anyLord(world, chance);
        if (!lord) return;
        LordAnswer answer;
        answer.set_lord_id(*lord);
        answer.set_channel(line.chatType);
        answer.set_player_id(line.playerID);
        world.schedule(world.now() + chance.between(SoonestAnswer, LatestAnswer), answer);
    }

    void answer(World& world, const LordAnswer& event) {
        Random chance = chanceOf(event.player_id(), world.now());
        speak(world, event.lord_id(), ChatType{event.channel()}, "lord_reply_",
              detailsOf(world, chance, event.lord_id(), event.player_id()), chance);
    }

    /// Every lord who is sent a letter answers it.
    void read(Player& sender, const std::vector<int>& receivers) {
        // A letter that `write` sends comes back here through the mail handler's `written`
        // callback, and stops at this check.
        if (isLord(sender.id())) return;
        World& world = sender.world();
        for (const int receiver : receivers) {
            if (!isLord(receiver)) continue;
            // The subject is the receiver, not the sender, so several lords named in one letter
            // draw their own waits.
            Random chance = chanceOf(receiver, world.now());
            LordLetter letter;
            letter.set_lord_id(receiver);
            letter.set_player_id(sender.id());
            letter.set_answer(true);
            // A lord asleep answers once it rises.
            const std::int64_t up = Day(sandbox_.options().seed, receiver).nextRising(world.now());
            world.schedule(up + chance.between(SoonestLetter, LatestLetter), letter);
        }
    }

    // Begins the player's chain of unasked letters. No lord is named yet, as `write` picks one
    // when the letter falls due.
    void welcome(Player& player) {
        if (isLord(player.id())) return;
        LordLetter first;
        first.set_player_id(player.id());
        first.set_number(1);
        player.world().schedule(player.now() + FirstLetterAfter, first);
    }

    // Serves two kinds of event. An answer already names its lord and happens once; an unasked
    // letter picks its lord now and schedules its successor.
    void write(World& world, const LordLetter& event) {
        Random chance = chanceOf(event.player_id(), event.number() + world.now());
        LordLetter letter = event;
        if (!event.answer()) {
            LordLetter next = event;
            next.set_number(event.number() + 1);
            // Comes before the steps that may give up, so a letter that can't be sent is skipped
            // without ending the chain.
            world.schedule(world.now() + LettersApart + chance.between(0, LettersApart), next);
            const std::optional<int> lord = anyLord(world, chance);
            if (!lord) return;
            letter.set_lord_id(*lord);
        }
        // The mail handler refuses a receiver without an account name, so no letter is composed
        // for one.
        if (!sandbox_.serves(CTS_MAIL_SEND_MAIL.code) || world.accountName(event.player_id()).empty()) return;
        const Language language = writingLanguage(world, letter.lord_id());
        const Details details = detailsOf(world, chance, letter.lord_id(), letter.player_id());
        const std::string_view kind = letter.answer() ? "lord_answer_" : "lord_letter_";
        std::string key;
        tutorial::Mail mail;
        mail.set_content(
            say(world, chance, kind, language, letter.lord_id(), letter.player_id(), details, &key));
        if (mail.content().empty()) return;
        // The title follows the phrase that `say` chose and stored in `key`, which must begin with
        // `kind`. A key of lord_letter_3 would give lord_letter_title_3, so both entries must be
        // in the phrase book.
        const std::string title =
            letter.answer() ? "lord_answer_title" : "lord_letter_title_" + key.substr(kind.size());
        mail.set_title(fill(world, title, language, details));
        mail.add_receiver(letter.player_id());
        Player writer(world, letter.lord_id());
        beSeen(writer);
        // Takes the same path as a player's mail, so the handler's limits on length, pace and the
        // receiver's room hold for lords too.
        world.request(letter.lord_id(), makeMessage(CTS_MAIL_SEND_MAIL, mail));
    }

private:
    // The state and the event must carry the same number and time, or `talk` drops the event and
    // the chain stops.
    static void scheduleTalk(World& world, int number, std::int64_t at) {
        auto& kingdom = world.shared<KingdomState>();
        kingdom.set_talking(true);
        kingdom.set_talk_number(number);
        kingdom.set_next_talk(at);
        KingdomTalk next;
        next.set_number(number);
        world.schedule(at, next);
    }

    /// Drawn from the kingdom's seed and the moment, apart from the lords' chance, so that what they say
    /// never changes what they do.
    Random chanceOf(std::int64_t subject, std::int64_t moment) const {
        // The same seed, subject and moment give the same draws. With seed 2, subject 3 and moment
        // 1 the sum is 2,000,066 + 23,781 + 1 = 2,023,848. It is unsigned, so a large one wraps
        // round.
        return Random(sandbox_.options().seed * 1'000'033 + static_cast<std::uint64_t>(subject) * 7927 +
                      static_cast<std::uint64_t>(moment));
    }

    bool isAwake(World& world, int lordID) const {
        return Day(sandbox_.options().seed, lordID).isAwake(world.now());
    }

    /// One who is up, if a few tries find one; else any of the kingdom's.
    std::optional<int> anyLord(World& world, Random& chance) const {
        const std::int64_t lords = world.ledger<Lord>().count();
        std::optional<int> found;
        // Twelve tries bound the cost however many lords there are, and the check for none keeps
        // the range below from being empty.
        for (int tries = 0; tries < 12 && lords > 0; ++tries) {
            const auto id = static_cast<int>(FirstLordID + chance.between(0, lords - 1));
            const auto lord = world.ledger<Lord>().find(id);
            if (!lord || lord->record.kingdom() != KingdomID) continue;
            if (isAwake(world, id)) return id;
            // Keeps the first sleeping lord drawn, as later ones don't replace it.
            found = found.value_or(id);
        }
        return found;
    }

    // Goes through the whole membership instead of trying at random, so it finds a lord whenever
    // the alliance has one. Those awake are preferred, and the early return keeps `pick` from an
    // empty list.
    std::optional<int> allyOf(World& world, Random& chance, int allianceID) const {
        std::vector<int> lords;
        std::vector<int> awake;
        for (const int member : world.membersOf(allianceID)) {
            if (!isLord(member)) continue;
            lords.push_back(member);
            if (isAwake(world, member)) awake.push_back(member);
        }
        if (lords.empty()) return std::nullopt;
        return chance.pick(awake.empty() ? lords : awake);
    }

    /// A letter is written in the language of the lord's own name, so that a player may want it translated.
    static Language writingLanguage(World& world, int lordID) {
        const auto lord = world.ledger<Lord>().find(lordID);
        Player player(world, lordID);
        return lord ? names::languageOf(lord->record, profile::name(player)) : Language::English;
    }

    /// What is said aloud is in the kingdom's language, and heard by the channel's alliance or the whole
    /// kingdom.
    void speak(World& world, int lordID, ChatType channel, std::string_view kind, const Details& details,
               Random& chance) {
        if (!sandbox_.serves(CTS_USER_CHAT.code)) return;
        const std::optional<int> alliance = world.allianceOf(lordID);
        // `say` takes an alliance or the whole kingdom as its audience here, where `write` gives
        // it a player's id.
        const int audience = channel == ChatType::UNION_CHAT && alliance ? *alliance : KingdomChannel;
        const std::string words =
            say(world, chance, kind, sandbox_.options().language, lordID, audience, details);
        if (words.empty()) return;
        Player lord(world, lordID);
        beSeen(lord);
        ChatRequest request;
        request.chatType = static_cast<std::uint8_t>(channel);
        request.content = words;
        world.request(lordID, makeMessage(CTS_USER_CHAT, request));
    }

    /// What a lord found, made or slew, as the kingdom's channel tells it: the `number`th piece of news, of
    /// each kind in turn.
    void tellNews(World& world, Random& chance, int lordID, int number) {
        // News is handed straight to the courier rather than requested as chat, so the speaker's
        // id and name are filled in here.
        const Courier& courier = world.service<Courier>();
        if (!courier.chat) return;
        struct News {
            ChatCate cate;
            std::array<int, 2> subjects;
            std::string detail;
        };
        constexpr int BlueGem = 76002;
        constexpr int PurpleGem = 76502;
        constexpr int BlueMaterial = 71000;
        constexpr int PurpleMaterial = 71500;
        constexpr int BlueBlade = 1020003;
        constexpr int PurpleBlade = 1030003;
        constexpr int Wolves = 30500;
        constexpr int Troll = 30506;
        constexpr int Shield = 42000;
        const std::array<News, 11> kinds{{
            {ChatCate::MergeGemstone, {BlueGem, PurpleGem}, ""},
            {ChatCate::MergeMaterial, {BlueMaterial, PurpleMaterial}, ""},
            {ChatCate::MergeEquipment, {BlueBlade, PurpleBlade}, ""},
            {ChatCate::GatherMaterial, {BlueMaterial, PurpleMaterial}, ""},
            {ChatCate::KillSaveGem, {BlueGem, PurpleGem}, std::to_string(Troll)},
            {ChatCate::OpenMaterial, {BlueMaterial, PurpleMaterial}, ""},
            {ChatCate::OpenGem, {BlueGem, PurpleGem}, ""},
            {ChatCate::CompleteQuest, {0, 0}, ""},
            {ChatCate::KillMonster, {Wolves, Troll}, ""},
            {ChatCate::BlessingGift, {0, 0}, ""},
            {ChatCate::Roulette_NoColor, {Shield, Shield}, "2"},
        }};
        // Wraps round after the eleventh kind: the twelfth piece of news takes index 1,
        // MergeMaterial. Reordering the list changes which news a given number tells.
        const News& news = kinds[static_cast<std::size_t>(number) % kinds.size()];
        Player lord(world, lordID);
        ChatLine line;
        line.chatType = static_cast<std::uint8_t>(ChatType::SYSTEM_MESSAGE_CHAT);
        line.messageId = static_cast<int>(news.cate);
        line.playerID = lordID;
        line.name = profile::name(lord);
        // One of the two subjects is drawn, and a detail follows if the kind has one. KillSaveGem
        // with the blue gem reads 0,76002,30506, and KillMonster with the wolves 0,30500.
        line.content = fmt::format("0,{}", news.subjects[static_cast<std::size_t>(chance.between(0, 1))]);
        if (!news.detail.empty()) line.content += "," + news.detail;
        courier.say(world, std::move(line));
    }

    Sandbox& sandbox_;
};

}  // namespace

void addVoices(Sandbox& sandbox) {
    // Shared by the callbacks below, which keep it alive after this function returns.
    auto voices = std::make_shared<Voices>(sandbox);
    Courier& courier = sandbox.world().service<Courier>();
    courier.heard = [voices](World& world, const ChatLine& line) { voices->hear(world, line); };
    // The mail itself is ignored: whether and when a lord answers depends on who wrote to whom,
    // not on the text.
    courier.written = [voices](Player& sender, const tutorial::Mail&, const std::vector<int>& receivers) {
        voices->read(sender, receivers);
    };
    sandbox.onEvent<KingdomTalk>(
        [voices](World& world, const KingdomTalk& event) { voices->talk(world, event); });
    sandbox.onEvent<LordAnswer>(
        [voices](World& world, const LordAnswer& event) { voices->answer(world, event); });
    sandbox.onEvent<LordLetter>(
        [voices](World& world, const LordLetter& event) { voices->write(world, event); });
    sandbox.onNewPlayer(Stage::Last, [voices](Player& player, Start) { voices->welcome(player); });
    sandbox.onStarted([&sandbox, voices] { sandbox.run([&] { voices->startTalk(sandbox.world()); }); });
}

}  // namespace lantern::sandbox::kingdom

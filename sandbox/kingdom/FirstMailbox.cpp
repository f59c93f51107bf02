/*
 * Fills the mailbox of a player who starts as established with one sample or more of many kinds of
 * mail. It first picks three lords as the cast and refreshes the power of all involved, then an
 * Archive builds each mail from the real cities, heroes and idle troops and hands it to the
 * Courier. The reports tell of events that never took place: no troops, heroes or resources are
 * changed by them. Without a full cast the player gets no mail at all.
 */
#include "sandbox/kingdom/FirstMailbox.h"

#include <fmt/core.h>

#include <limits>

#include "app/config/troop/TroopLT.h"
#include "app/constant/WholeDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/Pairs.h"
#include "sandbox/Courier.h"
#include "sandbox/city/City.h"
#include "sandbox/hero/HeroRoster.pb.h"
#include "sandbox/item/Goods.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/kingdom/Names.h"
#include "sandbox/kingdom/Phrasebook.h"
#include "sandbox/player/Power.h"
#include "sandbox/player/Profile.h"
#include "sandbox/troop/Troops.h"
#include "sandbox/world/Atlas.h"

namespace lantern::sandbox::kingdom {
namespace {

using tutorial::Mail;
using enum MessageType;
using namespace objectCateID;

// Ids shown in the sample mail. The last four go into buff() as property ids, the others into
// monster and item fields.
constexpr int Troll = 30506;
constexpr int ShieldItem = 42000;
constexpr int GemChisel = 102012;
constexpr int BlueBlade = 1020003;
constexpr int PurpleGem = 76502;
constexpr int BlueMaterial = 71000;
constexpr int InfantryAttack = 402;
constexpr int CavalryDefence = 408;
constexpr int TroopLoad = 420;
constexpr int GoldGathering = 423;

/// The lords whom the mail names: one who speaks the kingdom's language, one who speaks English, and one of
/// an alliance. In an English kingdom the first two are two English lords; in a kingdom that was peopled in
/// another language, the first is one who speaks that.
struct Cast {
    // 0 means not found yet, which is what castOf tests for.
    int native = 0;
    int english = 0;
    int ally = 0;
};

// Goes through the kingdom's lords once and gives each role to the first who fits, stopping when
// all three are filled. Returns nothing if a role stays empty, so callers never see a cast with a
// 0 in it.
std::optional<Cast> castOf(World& world, Language kingdom) {
    Cast cast;
    for (const auto& lord : world.ledger<Lord>().between(FirstLordID, std::numeric_limits<int>::max())) {
        if (lord.record.kingdom() != KingdomID) continue;
        const int id = static_cast<int>(lord.id);
        Player player(world, id);
        const Language tongue = names::languageOf(lord.record, profile::name(player));
        const bool native = tongue == kingdom || tongue != Language::English;
        // In an English kingdom the first English lord becomes the native. The second also counts
        // as native, but that place is taken, so it falls through to the English role, and the two
        // are never the same lord.
        if (native && cast.native == 0)
            cast.native = id;
        else if (tongue == Language::English && cast.english == 0)
            cast.english = id;
        const std::optional<int> alliance = world.allianceOf(id);
        // The ally may be the same lord as the native or the English one.
        if (cast.ally == 0 && alliance && *alliance > 0) cast.ally = id;
        if (cast.native && cast.english && cast.ally) return cast;
    }
    return std::nullopt;
}

/// A share of the city's idle troops, as a report counts them.
/// A part of what guards the city, traps among it.
Amounts share(Player& player, Amount divisor) {
    // Divides each kind by itself and rounds down; kinds that come to nothing are left out. With a
    // divisor of 4, 10 of a kind give 2 and 3 give no entry. A divisor of 1 gives everything idle,
    // and 0 is not allowed.
    Amounts troops;
    for (const auto& [kind, count] : troops::idle(player))
        if (count / divisor > 0) troops[kind] = count / divisor;
    return troops;
}

/// A part of the soldiers, which may march; traps stay at home.
Amounts marching(Player& player, Amount divisor) {
    Amounts troops = share(player, divisor);
    std::erase_if(troops, [](const auto& entry) { return isTrap(entry.first); });
    return troops;
}

// An index past the end gives the last hero, so asking for the second of a single hero gives that
// one. The empty check must come first, as the size less one would otherwise be -1. Without heroes
// the id is empty.
tutorial::ObjectID heroOf(Player& player, int index = 0) {
    const auto& heroes = player.read<HeroRoster>().heroes();
    if (heroes.empty()) return {};
    return heroes[std::min(index, heroes.size() - 1)].data().object();
}

// The power is read as it stands, which is why furnish refreshes it for everyone named before any
// report is built.
tutorial::BattleSidePB sideOf(Player& player) {
    tutorial::BattleSidePB side;
    side.set_id(player.id());
    side.set_name(profile::name(player));
    side.set_cityname(city::name(player));
    *side.mutable_cityid() = toMessage(city::id(player));
    *side.mutable_pos() = city::point(player);
    side.set_power(goods::count(player, POWER));
    *side.mutable_heroid() = heroOf(player);
    return side;
}

/// Of the troops that marched, a tenth fell and a fifth were wounded.
tutorial::BattleArmyPB armyOf(Player& player, const Amounts& troops, int heroIndex = 0) {
    tutorial::BattleArmyPB army;
    army.set_name(profile::name(player));
    *army.mutable_heroid() = heroOf(player, heroIndex);
    army.set_lv(20 + heroIndex);
    army.set_exp(1200);
    // The three lists add up to the troops sent. Of 25, 2 fall, 5 are wounded and 18 remain; since
    // both shares round down, 4 of a kind all remain.
    for (const auto& [kind, count] : troops) {
        *army.add_troops() = toPair(kind, count - count / 10 - count / 5);
        *army.add_wounded() = toPair(kind, count / 5);
        *army.add_death() = toPair(kind, count / 10);
    }
    return army;
}

// Builds the report as the reader sees it; the reader must be either the attacker or the defender.
// The place of battle is the defender's city.
Mail battle(Player& reader, Player& attacker, Player& defender, bool attackerWon) {
    Mail mail;
    tutorial::BattleResultPB& result = *mail.mutable_battleresult();
    const bool readerAttacked = reader.id() == attacker.id();
    // The reader wins when both are true or both false: an attacker whose side won, or a defender
    // whose attacker did not.
    result.set_win(readerAttacked == attackerWon);
    result.set_armycate(readerAttacked ? 0 : 1);
    *result.mutable_pos() = city::point(defender);
    *result.mutable_atkinfo() = sideOf(attacker);
    *result.mutable_definfo() = sideOf(defender);
    *result.add_resourcelist() = toPair(FOOD, 15'000);
    *result.add_resourcelist() = toPair(WOOD, 12'000);
    *result.add_resourcelist() = toPair(STONE, 1'500);
    *result.add_atkarmylist() = armyOf(attacker, marching(attacker, 4));
    // A reader who attacked gets a second army, led by the next hero, with an eighth of each kind
    // beside the first army's quarter.
    if (readerAttacked) *result.add_atkarmylist() = armyOf(attacker, marching(attacker, 8), 1);
    *result.add_defarmylist() = armyOf(defender, share(defender, 3));
    return mail;
}

// The monster is no player, so its side and army carry just the Troll id instead of going through
// sideOf and armyOf. Its lair is a copy of the reader's city point, moved three along x.
Mail huntReport(Player& reader) {
    Mail mail;
    tutorial::BattleResultPB& result = *mail.mutable_battleresult();
    result.set_win(true);
    result.set_isnpc(true);
    const tutorial::PointPB home = city::point(reader);
    tutorial::PointPB lair = home;
    lair.set_x(home.x() + 3);
    *result.mutable_pos() = lair;
    *result.mutable_atkinfo() = sideOf(reader);
    tutorial::BattleSidePB& monster = *result.mutable_definfo();
    monster.set_id(Troll);
    *monster.mutable_pos() = lair;
    *result.add_atkarmylist() = armyOf(reader, marching(reader, 6));
    tutorial::BattleArmyPB& beast = *result.add_defarmylist();
    beast.set_id(Troll);
    *result.add_resourcelist() = toPair(ORE, 4'000);
    return mail;
}

void addArmy(tutorial::InvestigatePB& report, int playerID, const Amounts& troops) {
    tutorial::ScoutedArmyPB& army = *report.add_armydata();
    army.set_playerid(playerID);
    *army.mutable_troop() = toPairs(troops);
}

tutorial::AddPropertyPB buff(int propertyID, double value) {
    tutorial::AddPropertyPB buff;
    buff.set_addpropertyid(propertyID);
    buff.set_value(value);
    return buff;
}

/// The scouts' look at a lord's city, with an ally's troops in it.
Mail scoutedCity(Player& target, Player& guest) {
    // The target's army is all that is idle in the city, traps included, while the guest's is a
    // fifth of its soldiers without traps. Resources and heroes are the target's real ones; the
    // buffs are made up.
    Mail mail;
    tutorial::InvestigatePB& report = *mail.mutable_investigate();
    *report.mutable_point() = city::point(target);
    report.set_invplayerid(target.id());
    report.mutable_blockdata()->set_blockcate(static_cast<int>(MapBlockCate::Block_City));
    *report.mutable_blockdata()->mutable_city() = toMessage(city::id(target));
    report.set_invdata(true);
    addArmy(report, target.id(), share(target, 1));
    addArmy(report, guest.id(), marching(guest, 5));
    for (const int resource : {FOOD, WOOD, STONE, ORE, SILVER})
        *report.add_resource() = toPair(resource, goods::count(target, resource));
    for (const SavedHero& hero : target.read<HeroRoster>().heroes()) {
        tutorial::ScoutedHeroPB& seen = *report.add_herodata();
        *seen.mutable_heroid() = hero.data().object();
        *seen.mutable_heroproperty() = hero.data().baseproperty();
    }
    *report.add_buffdata() = buff(InfantryAttack, 0.1);
    *report.add_buffdata() = buff(CavalryDefence, 0.05);
    *report.add_buffdata() = buff(GoldGathering, 0.2);
    return mail;
}

// With `seen` false the report stops after the place, its owner and its kind, and holds neither
// troops nor resources.
Mail scoutedPlace(Player& owner, WorldPoint place, MapBlockCate cate, bool seen) {
    Mail mail;
    tutorial::InvestigatePB& report = *mail.mutable_investigate();
    *report.mutable_point() = toPointPB(place);
    report.set_invplayerid(owner.id());
    report.mutable_blockdata()->set_blockcate(static_cast<int>(cate));
    report.set_invdata(seen);
    if (!seen) return mail;
    addArmy(report, owner.id(), marching(owner, 6));
    *report.add_resource() = toPair(WOOD, 24'000);
    return mail;
}

// The march has two armies of the same lord, the second with twice the divisor. With a divisor of
// 2 and 1000 idle of a kind, they show 500 and 250.
tutorial::SightedMarchPB marchOf(Player& marcher, Player& target, Amount divisor) {
    tutorial::SightedMarchPB march;
    march.set_playerid(marcher.id());
    *march.mutable_outpoint() = city::point(marcher);
    *march.mutable_targetpoint() = city::point(target);
    tutorial::ScoutedArmyPB& first = *march.add_armydata();
    first.set_playerid(marcher.id());
    *first.mutable_troop() = toPairs(marching(marcher, divisor));
    tutorial::ScoutedArmyPB& second = *march.add_armydata();
    second.set_playerid(marcher.id());
    *second.mutable_troop() = toPairs(marching(marcher, 2 * divisor));
    return march;
}

// A larger divisor means a smaller march. The hero is the marcher's first, but the level shown is
// a fixed one.
Mail warning(Player& reader, Player& marcher, Amount divisor) {
    Mail mail;
    tutorial::EarlyWarningPB& warning = *mail.mutable_earlywarn();
    *warning.mutable_cityid() = toMessage(city::id(reader));
    *warning.mutable_herodata()->mutable_heroid() = heroOf(marcher);
    warning.mutable_herodata()->mutable_heroproperty()->set_lv(24);
    *warning.mutable_armydata() = marchOf(marcher, reader, divisor);
    *warning.mutable_armydata()->add_buffdata() = buff(InfantryAttack, 0.15);
    *warning.mutable_armydata()->add_buffdata() = buff(TroopLoad, 0.1);
    return mail;
}

// Help on its way is told with the same message as a threat, so this starts from a warning with an
// eighth and a sixteenth of the ally's soldiers, and adds the resources they bring.
Mail help(Player& reader, Player& ally) {
    Mail mail = warning(reader, ally, 8);
    *mail.mutable_earlywarn()->mutable_armydata()->add_resource() = toPair(FOOD, 20'000);
    *mail.mutable_earlywarn()->mutable_armydata()->add_resource() = toPair(ORE, 6'000);
    return mail;
}

// `bePlayerID` is the lord whose hero it is and `playerID` the one on the other side. Swapping
// them would turn the story around.
Mail heroNews(const tutorial::ObjectID& hero, int playerID, int bePlayerID) {
    Mail mail;
    tutorial::HeroReleasePB& news = *mail.mutable_herorelease();
    *news.mutable_heroid() = hero;
    news.set_playerid(playerID);
    news.set_beplayerid(bePlayerID);
    return mail;
}

Mail declaration(Player& declarer, Player& target) {
    Mail mail;
    tutorial::WarDeclarationPB& declared = *mail.mutable_alliancedec();
    declared.set_atkplayerid(declarer.id());
    *declared.mutable_atkpos() = city::point(declarer);
    declared.set_defplayerid(target.id());
    *declared.mutable_defpos() = city::point(target);
    return mail;
}

// Title and content go in as given, and either may be empty. Items are attached only when some are
// passed.
Mail notice(std::string title, std::string content, const Amounts& items = {}) {
    Mail mail;
    mail.set_title(std::move(title));
    mail.set_content(std::move(content));
    *mail.mutable_item() = toPairs(items);
    return mail;
}

// Written in the lord's own language, not the kingdom's; a lord without a ledger record writes
// English. The number "1" picks the phrases lord_letter_title_1 and lord_letter_1.
Mail letter(World& world, Player& lord, const std::string& number) {
    const Phrasebook& book = phrasebook(world);
    const auto entry = world.ledger<Lord>().find(lord.id());
    const Language language =
        entry ? names::languageOf(entry->record, profile::name(lord)) : Language::English;
    Mail mail;
    mail.set_mailtype(static_cast<int>(MailType::PERSON_MAIL));
    mail.set_sender(lord.id());
    mail.set_title(book.say("lord_letter_title_" + number, language));
    mail.set_content(book.say("lord_letter_" + number, language));
    return mail;
}

// Looks for a resource block in rows ever farther from home on the side of greater y, each two
// points wider than the last: x-1 to x+1 in row y+1, then x-2 to x+2 in row y+2, up to row y+11.
// The first found is returned, or nothing. The map check stands before blockAt, so points beyond
// the edge are never looked up.
std::optional<WorldPoint> fieldNear(World& world, WorldPoint home) {
    const Atlas atlas(world);
    for (int radius = 1; radius < 12; ++radius)
        for (int dx = -radius; dx <= radius; ++dx) {
            const WorldPoint point{home.kingdom, home.x + dx, home.y + radius};
            if (Atlas::isOnMap(point) &&
                MapBlockCate{atlas.blockAt(point).cate()} == MapBlockCate::Block_Resources)
                return point;
        }
    return std::nullopt;
}

// Writes the whole set of mail for one reader. It refers to the reader and the phrase book but
// holds its own Player for each lord of the cast, and lives only as long as the call that fills
// the mailbox.
class Archive {
public:
    Archive(Player& reader, const Cast& cast, Language kingdom)
        : world_(reader.world()),
          reader_(reader),
          book_(phrasebook(world_)),
          kingdom_(kingdom),
          native_(world_, cast.native),
          english_(world_, cast.english),
          ally_(world_, cast.ally) {}

    // Sends in a fixed order: war, heroes, alliance, notices, then a letter from each of the two
    // speakers in the lord's own language.
    void fill() {
        fillWar();
        fillHeroes();
        fillAlliance();
        fillNotices();
        send(MAIL_CHAT, letter(world_, native_, "1"));
        send(MAIL_CHAT, letter(world_, english_, "2"));
    }

private:
    void fillWar() {
        send(MAIL_BATTLE_RESULT, battle(reader_, reader_, native_, true));
        // Here the reader is the defender and the attacker wins, so this report is a defeat, after
        // the victory above.
        send(MAIL_BATTLE_RESULT, battle(reader_, english_, reader_, true));
        send(MAIL_BATTLE_RESULT, huntReport(reader_));
        send(MAIL_INVESTIGATE, scoutedCity(native_, ally_));
        // This `home` is the English lord's city, not the reader's. It serves twice: two tiles
        // along x for the camp, and itself for the city that the scouts could not look into.
        const WorldPoint home = worldPoint(city::point(english_));
        send(MAIL_INVESTIGATE, scoutedPlace(english_, {home.kingdom, home.x + 2, home.y},
                                            MapBlockCate::Block_BeStationed, true));
        // Without a resource block near the reader's city this mail is left out and the rest still
        // go.
        if (const auto field = fieldNear(world_, worldPoint(city::point(reader_))))
            send(MAIL_INVESTIGATE, scoutedPlace(ally_, *field, MapBlockCate::Block_Resources, true));
        send(MAIL_INVESTIGATE, scoutedPlace(english_, home, MapBlockCate::Block_City, false));
        Mail scoutedBy;
        scoutedBy.mutable_investigate()->set_playerid(english_.id());
        *scoutedBy.mutable_investigate()->mutable_city() = toMessage(city::id(english_));
        send(MAIL_INVESTIGATE_EARLYWAPEN, std::move(scoutedBy));
        send(MAIL_EARLYWARN, warning(reader_, english_, 2));
        send(MAIL_ALLIANCE_HELP, help(reader_, ally_));
        send(MAIL_SYN_BATTLE, help(reader_, native_));
        Mail cancelled;
        cancelled.mutable_earlywarn()->set_playerid(ally_.id());
        send(MAIL_CANCEL_ALLIANCE_HELP, std::move(cancelled));
        fillGathering();
        Mail death;
        *death.mutable_deathtroop()->mutable_troop() = toPairs(share(reader_, 20));
        *death.mutable_deathtroop()->mutable_othertroop() = toPairs(share(ally_, 30));
        send(MAIL_TROOP_DEATH, std::move(death));
    }

    void fillGathering() {
        // The same search from the same city as in fillWar, so both mails speak of the same field.
        // The block id is read from the map, while the amounts gathered are fixed.
        const auto field = fieldNear(world_, worldPoint(city::point(reader_)));
        if (!field) return;
        Mail gathered;
        tutorial::GatherReportPB& report = *gathered.mutable_gatherdata();
        report.set_blockid(Atlas(world_).blockAt(*field).blockid());
        *report.mutable_pos() = toPointPB(*field);
        *report.add_resource() = toPair(WOOD, 36'000);
        *report.add_resource() = toPair(GOLD, 12);
        send(MAIL_GATHER, std::move(gathered));
    }

    void fillHeroes() {
        // The reader's second hero, or the only one; a reader without heroes gets these mails with
        // an empty hero id.
        const tutorial::ObjectID mine = heroOf(reader_, 1);
        const tutorial::ObjectID theirs = heroOf(native_);
        send(MAIL_HERO_BECAPTURED, heroNews(mine, english_.id(), reader_.id()));
        send(MAIL_HERO_RELEASE, heroNews(mine, english_.id(), reader_.id()));
        send(MAIL_HERO_RESCUE, heroNews(mine, english_.id(), reader_.id()));
        // The roles change here: the hero is the native lord's and the reader is the one who holds
        // it.
        send(MAIL_HERO_CAPTURED, heroNews(theirs, reader_.id(), native_.id()));
        send(MAIL_HERO_FLEE, heroNews(theirs, reader_.id(), native_.id()));
        send(MAIL_HERO_DEATH, heroNews(mine, english_.id(), reader_.id()));
    }

    void fillAlliance() {
        Mail joined;
        joined.mutable_alliancemessage()->set_optype(static_cast<int>(OpType::opType_Join));
        joined.mutable_alliancemessage()->set_playerid(ally_.id());
        send(MAIL_ALLIANCE_EVENT_MSG, std::move(joined));
        send(MAIL_ALLIANCE_DECLARE, declaration(native_, reader_));
        // The cancelled declaration names the English lord as its target, not the reader, so it
        // does not undo the one above.
        send(MAIL_CANCEL_ALLIANCE_DECLARE, declaration(native_, english_));
    }

    void fillNotices() {
        send(MAIL_SYSTEM, notice(crown("welcome_title"), crown("welcome")));
        send(MAIL_ITEM,
             notice(crown("gift_title"), crown("gift"), {{GemChisel, 2}, {ShieldItem, 1}, {GOLD, 200}}));
        send(MAIL_THRONE_WAR, notice("", crown("throne")));
        Mail soloRank;
        soloRank.mutable_rankinfo()->set_ranking(3);
        *soloRank.mutable_rankinfo()->mutable_reward() = toPairs({{PurpleGem, 1}, {GOLD, 300}});
        *soloRank.mutable_item() = soloRank.rankinfo().reward();
        send(MAIL_SOLO_EVENT_RANK, std::move(soloRank));
        Mail allianceRank;
        allianceRank.mutable_rankinfo()->set_ranking(7);
        *allianceRank.mutable_rankinfo()->mutable_reward() = toPairs({{BlueMaterial, 5}});
        send(MAIL_ALLIANCE_EVENT_RANK, std::move(allianceRank));
        // Nothing but the kind, which send fills in, is set for the two goal mails.
        send(MAIL_SOLO_EVENT_GOAL, Mail());
        send(MAIL_ALLIANCE_EVENT_GOAL, Mail());
        send(MAIL_ALLIANCE_REVENUE, notice("", "", {{SILVER, 50'000}}));
        Mail equipment;
        *equipment.mutable_equipment()->mutable_equipdata() = toPairs({{BlueBlade, 1}});
        *equipment.mutable_item() = equipment.equipment().equipdata();
        send(MAIL_ADD_EQUIPMENT, std::move(equipment));
        Mail goldGift;
        goldGift.mutable_getgoldgift()->set_lv(5);
        *goldGift.mutable_getgoldgift()->mutable_reward() = toPairs({{GOLD, 100}});
        *goldGift.mutable_item() = goldGift.getgoldgift().reward();
        send(MAIL_GETGOLD_GIFT, std::move(goldGift));
        // These titles are plain words rather than phrases from the book, so they are the same in
        // each language.
        send(MAIL_SEND_DEFAULT_ITEM, notice("welcome", "", {{ShieldItem, 2}}));
        send(MAIL_SEND_DEFAULT_ITEM, notice("compensation", "", {{GOLD, 100}}));
        send(MAIL_SEND_DEFAULT_ITEM, notice("maintenance", "", {}));
        Mail version = notice(crown("version_title"), crown("version"));
        tutorial::VersionMailPB& record = *version.mutable_version();
        *record.mutable_itemlist() = toPairs({{GOLD, 50}});
        record.set_iosdownloadlink("https://lantern-of-moss.example/ios");
        record.set_androiddownloadlink("https://lantern-of-moss.example/android");
        *version.mutable_item() = record.itemlist();
        send(MAIL_VERSION, std::move(version));
    }

    /// What the crown writes, in the kingdom's language.
    std::string crown(std::string_view what) const {
        // The key is the prefix and the name: "gift" looks up lord_crown_gift.
        return book_.say(fmt::format("lord_crown_{}", what), kingdom_);
    }

    // Every mail of the archive leaves through here, so the builders need not set the kind
    // themselves. The mail is taken by value and moved on to the Courier.
    void send(MessageType kind, Mail mail) {
        mail.set_messagetype(static_cast<int>(kind));
        world_.service<Courier>().sendMail(reader_, std::move(mail));
    }

    // Members are set up in this order, whatever the constructor's list says. The world must stay
    // first, since the phrase book and the three lords are made from it.
    World& world_;
    Player& reader_;
    const Phrasebook& book_;
    const Language kingdom_;
    /// Speaks the kingdom's language.
    Player native_;
    Player english_;
    Player ally_;
};

void furnish(Player& player, Start start, Language kingdom) {
    World& world = player.world();
    // Skips players who start new, the lords themselves, and a sandbox whose Courier has no mail
    // handler set.
    if (start != Start::Established || isLord(player.id()) || !world.service<Courier>().mail) return;
    const std::optional<Cast> cast = castOf(world, kingdom);
    if (!cast) return;
    // Must come before the archive is filled, because the battle reports copy each side's power. A
    // lord with two roles is simply refreshed twice.
    for (const int id : {player.id(), cast->native, cast->english, cast->ally}) {
        Player named(world, id);
        power::refresh(named);
    }
    Archive(player, *cast, kingdom).fill();
}

}  // namespace

void addFirstMailbox(Sandbox& sandbox) {
    // Runs at the last stage because the mail is drawn from the player's city, heroes and troops,
    // which have to be there by then. The language is read when a player is made, not when this is
    // registered.
    sandbox.onNewPlayer(Stage::Last, [&sandbox](Player& player, Start start) {
        furnish(player, start, sandbox.options().language);
    });
}

}  // namespace lantern::sandbox::kingdom

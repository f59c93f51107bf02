#include "sandbox/kingdom/Peopling.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "app/constant/AllianceDefine.h"
#include "app/constant/SpecialItem.h"
#include "app/constant/objectCateID.h"
#include "base/Log.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "protocol/globalcmd/GameInit.h"
#include "protocol/proto/AllianceBasePB.pb.h"
#include "protocol/proto/PlayInfoPB.pb.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/city/City.h"
#include "sandbox/city/CityState.pb.h"
#include "sandbox/item/Goods.h"
#include "sandbox/kingdom/Days.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/kingdom/Names.h"
#include "sandbox/kingdom/Upbringing.h"
#include "sandbox/player/ProfileState.pb.h"
#include "sandbox/world/Atlas.h"
#include "sandbox/world/MapState.pb.h"
#include "sandbox/world/Tiles.h"

namespace lantern::sandbox::kingdom {
namespace {

/// New cities are founded within this square; the lords keep out of it, so that a newcomer's site is
/// drawn as it always was, and settle on rings around it.
constexpr int HomelandLow = 100;
constexpr int HomelandHigh = 150;
/// The first ring lies this far outside the square; each further ring twice as far again.
constexpr int FirstRing = 12;
constexpr int RingStep = 2 * LandsRadius + 4;
constexpr int AlliancesPerRing = 24;
/// A lord's first turn comes within this many seconds of the kingdom's birth.
constexpr int FirstTurnWithin = 30 * 60;
constexpr int ShieldItem = 42000;
constexpr int BattleBuffItem = 44000;

struct Plan {
    int lords = 0;
    int alliances = 0;
    int foreigners = 0;
};

Plan planFor(int lords) {
    const int foreigners = std::max(lords / 25, std::min(lords, 3));
    const int alliances = std::min(lords - foreigners, std::max(20, lords * 22 / 100));
    return {lords, std::max(alliances, 0), foreigners};
}

/// The middle of an alliance's lands: on a square ring around the homeland.
WorldPoint landsOf(int alliance) {
    const int ring = alliance / AlliancesPerRing;
    const int low = HomelandLow - FirstRing - ring * RingStep;
    const int high = HomelandHigh + FirstRing + ring * RingStep;
    const int side = high - low;
    const int along = (alliance % AlliancesPerRing) * 4 * side / AlliancesPerRing;
    const int edge = along / side;
    const int step = along % side;
    switch (edge) {
        case 0: return {KingdomID, low + step, low};
        case 1: return {KingdomID, high, low + step};
        case 2: return {KingdomID, high - step, high};
        default: return {KingdomID, low, high - step};
    }
}

bool inHomeland(WorldPoint point) {
    return point.x >= HomelandLow - 1 && point.x <= HomelandHigh + 1 && point.y >= HomelandLow - 1 &&
           point.y <= HomelandHigh + 1;
}

class Settler {
public:
    explicit Settler(World& world) : world_(world), atlas_(world) {}

    /// A free tile near `middle`, out of the homeland and not yet given to another lord.
    WorldPoint near(WorldPoint middle) {
        Random& random = world_.random();
        for (int tries = 0; tries < 40; ++tries) {
            const WorldPoint point{middle.kingdom,
                                   middle.x + static_cast<int>(random.between(-LandsRadius, LandsRadius)),
                                   middle.y + static_cast<int>(random.between(-LandsRadius, LandsRadius))};
            if (fits(point)) return take(point);
        }
        WorldPoint point = middle;
        for (int step = 0; step < WholeDefine::MapMaxX;
             ++step, point.x = (point.x + 1) % WholeDefine::MapMaxX)
            if (fits(point)) return take(point);
        return nearestFree(middle);
    }

private:
    /// The first free tile on rings ever further from `middle`, for a crowded kingdom whose middle's row is
    /// full or off the map.
    WorldPoint nearestFree(WorldPoint middle) {
        const int widest = std::max(WholeDefine::MapMaxX, WholeDefine::MapMaxY);
        for (int distance = 1; distance < widest; ++distance)
            for (int dx = -distance; dx <= distance; ++dx)
                for (const int dy : {distance - std::abs(dx), std::abs(dx) - distance}) {
                    const WorldPoint point{middle.kingdom, middle.x + dx, middle.y + dy};
                    if (fits(point)) return take(point);
                }
        throw std::runtime_error("The kingdom has no free tile left for another lord");
    }

    bool fits(WorldPoint point) const {
        if (taken_.contains(point) || !Atlas::isOnMap({KingdomID, point.x, point.y})) return false;
        if (point.kingdom != KingdomID) return true;
        return !inHomeland(point) && atlas_.isFree(point);
    }

    WorldPoint take(WorldPoint point) {
        taken_.insert(point);
        return point;
    }

    World& world_;
    Atlas atlas_;
    std::set<WorldPoint> taken_;
};

/// Most lords speak the kingdom's language; the others English, which travellers of every kingdom share.
Language tongueOf(Language kingdom, bool ownTongue) {
    return ownTongue ? kingdom : Language::English;
}

/// The language that an alliance chose, which its lords are named in.
Language spokenIn(const Charter& charter) {
    const auto spoken = std::ranges::find_if(languages, [&](const LanguageInfo& info) {
        return static_cast<int>(info.device) == charter.language();
    });
    return spoken == languages.end() ? Language::English : spoken->language;
}

/// An alliance that takes whoever asks speaks the kingdom's language, as the newcomers it takes in do; of the
/// others most do, and the rest speak English.
Charter draw(World& world, names::Namer& namer, Language kingdom, int number) {
    Random& random = world.random();
    const bool ownTongue = random.fraction() < 0.6;
    Charter charter;
    charter.set_flag(static_cast<int>(random.between(1000, 1016)));
    charter.set_emblem(static_cast<int>(random.between(2000, 2078)));
    const double kind = random.fraction();
    charter.set_recruiting(kind < 0.5 ? OPEN : kind < 0.85 ? BY_APPLICATION : FULL);
    Language tongue = tongueOf(kingdom, ownTongue || charter.recruiting() == OPEN);
    std::optional<names::AllianceName> name = namer.alliance(tongue, number);
    // A language whose names within an alliance's bytes are all taken: the band speaks English.
    if (!name) name = namer.alliance(tongue = Language::English, number);
    const WorldPoint lands = landsOf(number);
    charter.set_name(name ? name->name : "");
    charter.set_tag(name ? name->tag : "");
    charter.set_language(static_cast<int>(languageInfo(tongue).device));
    charter.set_x(lands.x);
    charter.set_y(lands.y);
    charter.set_kingdom(KingdomID);
    return charter;
}

/// The first lords lead the alliances; of the others nine in ten join one.
int charterFor(Random& random, int number, const Plan& plan) {
    if (number < plan.alliances) return number + 1;
    if (random.between(0, 9) == 0) return 0;
    return static_cast<int>(random.between(1, plan.alliances));
}

/// Stronger lords hold more: the tier is 0 for a new city and up to 3. What its city, troops and stores came
/// to is its upbringing's.
void grow(Player& lord, const Upbringing& upbringing, int tier) {
    bringUp(lord, upbringing);
    if (tier == 0) return;
    goods::give(lord, {{ShieldItem, 2}, {SpecialItem::SENIOR_PORTIAL, 2}, {objectCateID::GOLD, 2000 * tier}});
    if (tier == 3) buffs::grant(lord, BattleBuffItem);
}

WorldPoint middleFor(Random& random, const Charter* charter, bool foreign, const Plan& plan) {
    if (charter) return {KingdomID, charter->x(), charter->y()};
    if (foreign)
        return {KingdomID + 1, static_cast<int>(random.between(20, 330)),
                static_cast<int>(random.between(20, 330))};
    return landsOf(static_cast<int>(random.between(0, plan.alliances - 1)));
}

/// The names of players who came before the lords, which no lord, city or alliance of theirs takes.
void takePlayersNames(World& world, names::Namer& namer) {
    for (const int id : world.playerIDs()) {
        if (isLord(id)) continue;
        namer.take(world.read<ProfileState>(id).name());
        namer.take(world.read<CityState>(id).name());
    }
}

void settle(Sandbox& sandbox, const std::vector<int>& ids, const std::vector<int>& tiers, const Plan& plan) {
    World& world = sandbox.world();
    world.actAs(FirstLordID);
    Random& random = world.random();
    // Names are drawn again while they are taken, as often as their language needs: from a chance of their
    // own, so that a kingdom is drawn alike whatever it speaks.
    Random naming(static_cast<std::uint64_t>(random.between(0, std::numeric_limits<std::int64_t>::max())));
    names::Namer namer(naming);
    takePlayersNames(world, namer);
    const Language spoken = sandbox.options().language;
    auto charters = world.ledger<Charter>();
    for (int number = 0; number < plan.alliances; ++number)
        charters.put(
            {.id = number + 1, .owner = 0, .place = 0, .record = draw(world, namer, spoken, number)});

    Settler settler(world);
    auto lords = world.ledger<Lord>();
    for (std::size_t index = 0; index < ids.size(); ++index) {
        const int number = static_cast<int>(index);
        const bool foreign = number >= plan.lords - plan.foreigners;
        const int charterID = foreign ? 0 : charterFor(random, number, plan);
        Player player(world, ids[index]);
        auto charter = charterID ? charters.find(charterID) : std::nullopt;
        if (charter && number < plan.alliances) {
            charter->record.set_leader(ids[index]);
            charters.put(*charter);
        }
        Lord lord;
        lord.set_flag(static_cast<int>(random.between(1000, 1016)));
        lord.set_emblem(static_cast<int>(random.between(2000, 2078)));
        lord.set_kingdom(foreign ? KingdomID + 1 : KingdomID);
        lord.set_temper(static_cast<int>(random.between(0, 3)));
        lord.set_charter(charterID);
        lord.set_next_turn(world.now() + random.between(1, FirstTurnWithin));
        const Language tongue =
            charter ? spokenIn(charter->record) : tongueOf(spoken, random.fraction() < 0.5);
        lord.set_language(static_cast<int>(tongue));
        player.state<ProfileState>().set_name(namer.lord(tongue));
        player.state<ProfileState>().set_logintime(
            Day(sandbox.options().seed, ids[index]).lastSeen(world.now()));
        player.state<CityState>().set_name(namer.city(tongue));

        const WorldPoint home =
            settler.near(middleFor(random, charter ? &charter->record : nullptr, foreign, plan));
        const WorldPoint founded = worldPoint(city::point(player));
        city::moveTo(player, toPointPB(home));
        tiles::moveCity(world, ids[index], founded, home);
        const Standing standing{.tier = tiers[index],
                                .renown = charterID ? renownOf(sandbox.options().seed, charterID) : 0,
                                .leads = charter && number < plan.alliances};
        grow(player, upbringingOf(sandbox.options().seed, ids[index], lord.temper(), standing), tiers[index]);
        lords.put({.id = ids[index], .owner = charterID, .place = placeOf(home), .record = lord});

        LordTurn turn;
        turn.set_lord_id(ids[index]);
        world.schedule(lord.next_turn(), turn);

        tutorial::AvatarPB avatar;
        avatar.set_avatarid(static_cast<int>(random.between(1, 8)));
        world.request(ids[index], makeMessage(CTS_SET_PLAYER_ICON, avatar));
    }
    auto& kingdom = world.shared<KingdomState>();
    kingdom.set_peopled(true);
    kingdom.set_born(world.now());
    kingdom.set_last_turn(world.now());
}

tutorial::AllianceBasePB askOf(int lordID) {
    tutorial::AllianceBasePB ask;
    ask.set_cid(lordID);
    return ask;
}

/// The leader names a vice president and two elites from the first who joined.
void rank(Sandbox& sandbox, const Charter& charter) {
    std::vector<int> members = sandbox.world().membersOf(charter.alliance_id());
    std::erase(members, charter.leader());
    for (std::size_t index = 0; index < std::min<std::size_t>(members.size(), 3); ++index) {
        tutorial::AllianceBasePB appoint = askOf(charter.leader());
        appoint.set_pid(members[index]);
        const auto& command = index == 0 ? CTS_ALLIANCE_APPOINT_VICEPRESIDENT : CTS_ALLIANCE_APPOINT_ELITE;
        sandbox.act(charter.leader(), makeMessage(command, appoint));
    }
}

/// Each alliance is founded by its leader, and its members apply; the leader takes those who wait.
void band(Sandbox& sandbox) {
    if (!sandbox.serves(CTS_ALLIANCE_CREATE.code)) return;
    World& world = sandbox.world();
    std::vector<Ledger<Charter>::Entry> charters;
    sandbox.run([&] { charters = world.ledger<Charter>().between(1, std::numeric_limits<int>::max()); });
    for (auto& charter : charters) {
        const Charter& record = charter.record;
        tutorial::AllianceBasePB found = askOf(record.leader());
        found.set_name(record.name());
        found.set_sign(record.tag());
        found.set_topurl(record.emblem());
        found.set_bottomurl(record.flag());
        found.set_language(record.language());
        sandbox.act(record.leader(), makeMessage(CTS_ALLIANCE_CREATE, found));
        sandbox.run([&] {
            charter.record.set_alliance_id(world.allianceOf(record.leader()).value_or(0));
            world.ledger<Charter>().put(charter);
        });
    }
    std::vector<Ledger<Lord>::Entry> lords;
    sandbox.run([&] { lords = world.ledger<Lord>().between(FirstLordID, std::numeric_limits<int>::max()); });
    for (const auto& lord : lords) {
        const int charterID = lord.record.charter();
        if (charterID == 0) continue;
        const Charter& charter = charters[static_cast<std::size_t>(charterID - 1)].record;
        if (charter.alliance_id() == 0 || charter.leader() == lord.id) continue;
        tutorial::AllianceBasePB apply = askOf(static_cast<int>(lord.id));
        apply.set_aid(charter.alliance_id());
        sandbox.act(static_cast<int>(lord.id), makeMessage(CTS_ALLIANCE_APPLY, apply));
        tutorial::AllianceBasePB agree = askOf(charter.leader());
        agree.set_pid(static_cast<int>(lord.id));
        if (!world.allianceOf(static_cast<int>(lord.id)))
            sandbox.act(charter.leader(), makeMessage(CTS_ALLIANCE_AGREE_APPLICATION, agree));
    }
    for (const auto& charter : charters) {
        if (charter.record.alliance_id() == 0) continue;
        tutorial::AllianceBasePB recruiting = askOf(charter.record.leader());
        recruiting.set_isautojoin(charter.record.recruiting() == OPEN ? 1 : 0);
        sandbox.act(charter.record.leader(), makeMessage(CTS_ALLIANCE_SET_AUTO_JOIN, recruiting));
        rank(sandbox, charter.record);
    }
}

}  // namespace

int lordsWanted(const Sandbox& sandbox) {
    if (sandbox.options().lords) return *sandbox.options().lords;
    const std::string setting = const_cast<Sandbox&>(sandbox).world().deployment().get("kingdom_lords");
    int lords = 0;
    const auto [end, error] = std::from_chars(setting.data(), setting.data() + setting.size(), lords);
    if (error != std::errc() || end != setting.data() + setting.size() || lords < 0)
        throw std::runtime_error(
            fmt::format("the setting kingdom_lords is no count of lords: \"{}\"", setting));
    return lords;
}

/// The map is drawn as it was before the kingdom had lords: from the players' chance, after the first
/// player's site, so that a player's surroundings do not depend on the lords.
void drawTheMap(Sandbox& sandbox) {
    sandbox.run([&] {
        auto& map = sandbox.world().shared<MapState>();
        if (map.has_seed()) return;
        Random players(sandbox.options().seed);
        for (int site = 0; site < 2; ++site)
            players.between(HomelandLow, HomelandHigh);
        map.set_seed(static_cast<std::uint32_t>(players.between(0, std::numeric_limits<int>::max())));
    });
}

void people(Sandbox& sandbox, int count) {
    World& world = sandbox.world();
    bool peopled = false;
    sandbox.run([&] { peopled = world.shared<KingdomState>().peopled(); });
    if (peopled || count == 0) return;
    drawTheMap(sandbox);

    const Plan plan = planFor(count);
    std::vector<int> ids;
    std::vector<int> tiers;
    world.actAs(FirstLordID);
    for (int number = 0; number < count; ++number) {
        const int tier = static_cast<int>(world.random().between(0, 9) * 4 / 10);
        const Start start = tier == 0 ? Start::New : Start::Established;
        if (const auto id = sandbox.addLord(fmt::format("lord-{:04}", number + 1), start)) {
            ids.push_back(*id);
            tiers.push_back(tier);
        }
    }
    sandbox.run([&] { settle(sandbox, ids, tiers, plan); });
    world.actAs(std::nullopt);
    band(sandbox);
}

}  // namespace lantern::sandbox::kingdom

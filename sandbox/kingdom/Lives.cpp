#include "sandbox/kingdom/Lives.h"

#include <algorithm>
#include <array>
#include <functional>

#include "app/config/troop/TroopLT.h"
#include "app/config/world/MarchTerms.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/SpecialItem.h"
#include "app/constant/StateDefine.h"
#include "app/constant/WholeDefine.h"
#include "protocol/Pairs.h"
#include "protocol/globalcmd/Alliance.h"
#include "protocol/globalcmd/Army.h"
#include "protocol/globalcmd/BlessingGifts.h"
#include "protocol/globalcmd/City.h"
#include "protocol/globalcmd/GameAlliance.h"
#include "protocol/globalcmd/StoreHouse.h"
#include "protocol/globalcmd/Technology.h"
#include "protocol/globalcmd/Troop.h"
#include "protocol/globalcmd/WorldMap.h"
#include "protocol/proto/InvestigatePB.pb.h"
#include "protocol/proto/MarchPB.pb.h"
#include "protocol/proto/PrisonPB.pb.h"
#include "protocol/proto/StoreHouse.pb.h"
#include "protocol/proto/TroopPB.pb.h"
#include "sandbox/Courier.h"
#include "sandbox/alliance/AllianceState.pb.h"
#include "sandbox/alliance/Alliances.h"
#include "sandbox/buff/Buffs.h"
#include "sandbox/city/City.h"
#include "sandbox/city/CityState.pb.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/hero/Prison.pb.h"
#include "sandbox/item/Goods.h"
#include "sandbox/kingdom/Days.h"
#include "sandbox/kingdom/Lords.pb.h"
#include "sandbox/kingdom/Peopling.h"
#include "sandbox/kingdom/Studies.h"
#include "sandbox/march/Army.pb.h"
#include "sandbox/march/Marches.h"
#include "sandbox/player/Power.h"
#include "sandbox/prayer/Blessings.h"
#include "sandbox/queue/Jobs.h"
#include "sandbox/troop/Troops.h"
#include "sandbox/world/Atlas.h"

namespace lantern::sandbox::kingdom {
namespace {

using namespace WholeDefine;
using enum MapBlockCate;
using enum BattleQueue_Cate;

constexpr std::int64_t ShortestWait = 20 * 60;
constexpr std::int64_t LongestWait = 50 * 60;
constexpr std::int64_t RaidsApart = 2 * 3600;
constexpr std::int64_t GiftsApart = 4 * 3600;
/// How long the members have to join a rally that a lord leads in answer to a player's.
constexpr std::int64_t AnsweringRallyTime = 15 * 60;
/// The rally window's gathering times that a lord chooses from for a rally of its own: long enough for
/// allies within ten minutes' march to come.
constexpr std::array<std::int64_t, 3> RallyGatherings{15 * 60, 30 * 60, 45 * 60};
/// A lord's rally on a player gathers for half an hour, so that the player sees it coming in time to act.
constexpr std::int64_t RallyOnPlayerTime = 30 * 60;
/// The lords' rallies on a player come this long after the account began, and then this long and up to
/// twice as long apart.
constexpr std::int64_t RalliesApart = 8 * 3600;
/// The leader calls its allies once its declaration has been served.
constexpr std::int64_t CallAfter = 60;
/// Allies join a rally with a quarter of their idle troops.
constexpr Amount JoinShare = 4;
/// A lord's gift is what a purchase of 3,000 to 10,000 gold would share.
constexpr Amount SmallestGift = 300;
constexpr Amount LargestGift = 1000;
/// How many of the lords go for a share of each earlier gift when a new one comes.
constexpr Amount MinClaimsAGift = 2;
constexpr Amount MaxClaimsAGift = 5;
constexpr int ShieldItem = 42000;
/// Ten minutes' march.
constexpr int Reach = 600 / Base_Move_Time;
constexpr int Seekings = 6;
/// A lord that moves against a player is at most half again as mighty, where one is near.
constexpr Amount MightierRaider = 3;
constexpr Amount RaiderMightOver = 2;
constexpr std::int64_t AllianceTurnEvery = 2;
/// Lords execute some captives: the heroes strong enough to fear. Weaker ones wait out their time.
constexpr int FearedHeroLevel = 15;
/// The lords that an established player's first alliance holds at least.
constexpr std::size_t FewestAllies = 4;
constexpr std::array<Amount, 4> GoldBought{500, 2000, 1000, 5000};
/// A scroll of speed-ups and a larger march, which a lord wishes the alliance would buy.
constexpr std::array FundGoodsMarked{124000, 124002};

enum class Deed { Build, Train, Shield, Move, Gather, Hunt, Scout, Attack, Reinforce, Rally, Trade, Study };

/// What a lord of each temper does, as weights in the order of `Deed`.
constexpr std::array<std::array<int, 12>, 4> tempers{{
    {6, 4, 1, 1, 4, 2, 1, 1, 1, 0, 1, 3},  // a builder
    {2, 5, 1, 1, 1, 3, 2, 4, 1, 2, 0, 2},  // a warlord
    {3, 3, 1, 1, 6, 1, 1, 1, 1, 0, 2, 2},  // a gatherer
    {3, 3, 3, 1, 1, 1, 2, 1, 3, 1, 1, 2},  // a guardian
}};

bool isShielded(Player& player) {
    return buffs::sum(player, PropertyAdditionID::WarFreeBuff) > 0.5;
}

std::int64_t distance(WorldPoint a, WorldPoint b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

WorldPoint home(Player& player) {
    return worldPoint(city::point(player));
}

/// The troop kind of the highest id that the lord may train; 0 for none.
int strongestKind(Player& lord) {
    int best = 0;
    for (const int kind : lord.lookup<TroopLT>().TroopIDList())
        if (!isTrap(kind) && troops::isUnlocked(lord, kind)) best = std::max(best, kind);
    return best;
}

/// A part of the idle soldiers (a half for a `share` of 2), up to `limit`, led by the first idle commander.
std::optional<tutorial::ArmyPB> armyWithin(Player& lord, Amount share, Amount limit) {
    Amount left = limit;
    tutorial::ArmyPB army;
    for (const auto& [kind, count] : troops::idle(lord)) {
        if (isTrap(kind) || left <= 0) continue;
        const Amount taken = std::min(left, count / share);
        if (taken > 0) *army.add_troop() = toPair(kind, taken);
        left -= taken;
    }
    for (const IdPair commander : city::heroesAt(lord, City_Position::Commander)) {
        const SavedHero* hero = heroes::look(lord, commander);
        if (!hero || HeroState{hero->data().baseproperty().state()} != HeroState::Idle) continue;
        *army.mutable_heroid() = toMessage(commander);
        break;
    }
    if (army.troop_size() == 0) return std::nullopt;
    return army;
}

/// Up to what one march takes.
std::optional<tutorial::ArmyPB> armyOf(Player& lord, Amount share) {
    return armyWithin(lord, share, city::marchSize(lord, Build_Cate::Build_Castle));
}

/// Up to what one march takes and the war hall holds.
std::optional<tutorial::ArmyPB> rallyArmyOf(Player& lord) {
    const Amount limit =
        std::min(city::marchSize(lord, Build_Cate::Build_Castle), marches::rallyCapacity(lord));
    return armyWithin(lord, 2, limit);
}

int slotsOf(const Rally& rally) {
    return rally.has_slots() ? rally.slots() : BaseHelpSlot;
}

/// A rally that still gathers and has a free slot.
bool isOpen(World& world, const Rally& rally) {
    return !rally.departed() && rally.departs() > world.now() && rally.joined_size() < slotsOf(rally);
}

/// A part of the ally's troops, without a hero, for the rally `declareID` from `from`, within the room that
/// the leader's war hall has left; none once it is full.
std::optional<tutorial::ArmyPB> joiningArmy(Player& ally, Amount room, const tutorial::PointPB& from,
                                            std::int64_t declareID) {
    const Amount limit = std::min(room, city::marchSize(ally, Build_Cate::Build_Castle));
    auto sent = limit > 0 ? armyWithin(ally, JoinShare, limit) : std::nullopt;
    if (!sent) return std::nullopt;
    sent->clear_heroid();
    sent->set_cate(static_cast<int>(BattleQueue_AllianceHelp));
    *sent->mutable_targetpos() = from;
    sent->set_declareid(static_cast<int>(declareID));
    return sent;
}

Amount roomIn(World& world, const Rally& rally) {
    Player leader(world, rally.declarer());
    return marches::rallyCapacity(leader) - rallies::soldiers(world, rally);
}

/// Declares a rally of the lord with `army` on the target's city, and calls the lord's allies to it once
/// the declaration has been served.
bool leadRally(Sandbox& sandbox, Player& lord, const tutorial::ArmyPB& army, Player& target,
               std::int64_t gathering) {
    if (!sandbox.serves(CTS_ALLIANCE_DECLARE_BATTLE.code)) return false;
    World& world = lord.world();
    tutorial::DeclareBattlePB request;
    *request.mutable_heroid() = army.heroid();
    *request.mutable_troop() = army.troop();
    *request.mutable_atkpos() = city::point(lord);
    *request.mutable_defpos() = city::point(target);
    request.set_time(gathering);
    world.request(lord.id(), makeMessage(CTS_ALLIANCE_DECLARE_BATTLE, request));
    RallyCall call;
    call.set_lord_id(lord.id());
    world.schedule(world.now() + CallAfter, call);
    return true;
}

class Turn {
public:
    Turn(Sandbox& sandbox, Player& lord, const Lord& record)
        : sandbox_(sandbox), world_(sandbox.world()), lord_(lord), record_(record) {}

    /// Every few turns a lord of an alliance does something for it in place of its own deed. A rally that a
    /// player's alliance gathers against it is answered before all else.
    void take() {
        executeCaptive();
        if (answerRally()) return;
        if (record_.turns() % AllianceTurnEvery == AllianceTurnEvery - 1 && serveAlliance()) return;
        const Deed deed = choose();
        if (!attempt(deed)) attempt(Deed::Train);
    }

private:
    Deed choose() {
        const auto& weights = tempers[static_cast<std::size_t>(record_.temper()) % tempers.size()];
        int total = 0;
        for (const int weight : weights)
            total += weight;
        auto mark = static_cast<int>(world_.random().between(0, total - 1));
        for (std::size_t deed = 0; deed < weights.size(); ++deed)
            if ((mark -= weights[deed]) < 0) return static_cast<Deed>(deed);
        return Deed::Train;
    }

    bool attempt(Deed deed) {
        switch (deed) {
            case Deed::Build: return build();
            case Deed::Train: return train();
            case Deed::Shield: return raiseShield();
            case Deed::Move: return move();
            case Deed::Gather: return march(Block_Resources);
            case Deed::Hunt: return march(Block_Monster);
            case Deed::Scout: return scout();
            case Deed::Attack: return attack();
            case Deed::Reinforce: return reinforce();
            case Deed::Rally: return rally();
            case Deed::Trade: return trade();
            case Deed::Study: return study();
        }
        return false;
    }

    /// A feared hero of a player in the lord's prison dies once its wait is over. It costs the lord no deed
    /// of the turn.
    void executeCaptive() {
        for (const Captive& captive : lord_.read<Prison>().captives()) {
            if (isLord(captive.owner()) || captive.hero_lv() < FearedHeroLevel) continue;
            if (captive.executable_at() > world_.now()) continue;
            tutorial::PrisonRequestPB request;
            request.set_index(captive.index());
            ask(CTS_EXECUTED_HERO, request);
            return;
        }
    }

    template <class Body>
    bool ask(const Command<Body>& command, const Body& body) {
        if (!sandbox_.serves(command.code)) return false;
        world_.request(lord_.id(), makeMessage(command, body));
        return true;
    }

    bool build() {
        const auto& buildings = lord_.read<CityState>().buildings();
        if (buildings.empty() || !jobs::running(lord_, QueueType::BuildingProQue).empty()) return false;
        const auto& chosen = world_.random().pick(buildings);
        tutorial::BuildingDataPB request;
        *request.mutable_buildingid() = toMessage({chosen.build_id(), chosen.instance()});
        request.set_productionmode(static_cast<int>(ProductionMode::PM_Resources));
        return ask(CTS_UPGRADE_BUILDING, request);
    }

    /// The strongest kind that the lord may train, as many as the barracks take.
    bool train() {
        if (!jobs::running(lord_, QueueType::ArmyProQue).empty()) return false;
        const int best = strongestKind(lord_);
        const Amount room = city::marchSize(lord_, Build_Cate::Build_Barrack);
        if (best == 0 || room <= 0) return false;
        tutorial::TroopProductPB request;
        *request.add_troop() = toPair(best, std::max<Amount>(1, room / 2));
        *request.mutable_city() = toMessage(city::id(lord_));
        request.set_productionmode(static_cast<int>(ProductionMode::PM_Resources));
        return ask(CTS_REQUEST_TROOP_PRODUCT, request);
    }

    bool raiseShield() {
        if (isShielded(lord_) || goods::count(lord_, ShieldItem) == 0) return false;
        tutorial::UsePB request;
        request.set_useid(ShieldItem);
        request.set_count(1);
        return ask(CTS_REQUEST_USE_OBJECT, request);
    }

    /// Back to the alliance's lands, if the lord has strayed from them.
    bool move() {
        const auto charter = world_.ledger<Charter>().find(record_.charter());
        if (!charter || goods::count(lord_, SpecialItem::SENIOR_PORTIAL) == 0) return false;
        const WorldPoint middle{KingdomID, charter->record.x(), charter->record.y()};
        if (distance(home(lord_), middle) <= 2 * LandsRadius) return false;
        const auto free = Atlas(world_).freeTileNear(middle);
        if (!free) return false;
        tutorial::MoveCityPB request;
        *request.mutable_cityid() = toMessage(city::id(lord_));
        *request.mutable_target() = toPointPB(*free);
        return ask(CTS_MOVE_CITY, request);
    }

    std::optional<tutorial::ArmyPB> army() { return armyOf(lord_, 2); }

    std::optional<WorldPoint> tileNear(MapBlockCate cate) {
        if (!sandbox_.serves(CTS_REQUEST_ARMY_EXPEDITION.code)) return std::nullopt;
        const Atlas atlas(world_);
        const WorldPoint from = home(lord_);
        for (int tries = 0; tries < 3 * Seekings; ++tries) {
            const WorldPoint point{KingdomID,
                                   from.x + static_cast<int>(world_.random().between(-Reach / 2, Reach / 2)),
                                   from.y + static_cast<int>(world_.random().between(-Reach / 2, Reach / 2))};
            if (Atlas::isOnMap(point) && MapBlockCate{atlas.blockAt(point).cate()} == cate) return point;
        }
        return std::nullopt;
    }

    bool march(MapBlockCate cate) {
        const auto target = tileNear(cate);
        auto sent = target ? army() : std::nullopt;
        if (!sent) return false;
        sent->set_cate(static_cast<int>(BattleQueue_Battle));
        *sent->mutable_targetpos() = toPointPB(*target);
        return ask(CTS_REQUEST_ARMY_EXPEDITION, *sent);
    }

    /// Another lord within ten minutes' march, of the alliance or not; players are left to the raids.
    std::optional<int> lordNear(bool ally) {
        const std::int64_t lords = world_.ledger<Lord>().count();
        const WorldPoint from = home(lord_);
        for (int tries = 0; tries < Seekings; ++tries) {
            const auto id = static_cast<int>(FirstLordID + world_.random().between(0, lords - 1));
            const auto other = world_.ledger<Lord>().find(id);
            if (!other || id == lord_.id() || other->record.kingdom() != KingdomID) continue;
            const bool sameCharter = record_.charter() != 0 && other->record.charter() == record_.charter();
            if (sameCharter != ally || distance(pointOf(other->place), from) > Reach) continue;
            return id;
        }
        return std::nullopt;
    }

    bool scout() {
        const auto foe = lordNear(false);
        if (!foe) return false;
        Player other(world_, *foe);
        if (isShielded(other)) return false;
        tutorial::InvestigatePB request;
        request.set_playerid(lord_.id());
        *request.mutable_city() = toMessage(city::id(lord_));
        *request.mutable_point() = city::point(other);
        return ask(CTS_INVESTIGATE_POINT, request);
    }

    /// Shielded cities are spared.
    bool attack() {
        const auto foe = lordNear(false);
        if (!foe || !sandbox_.serves(CTS_REQUEST_ARMY_EXPEDITION.code)) return false;
        Player other(world_, *foe);
        auto sent = isShielded(other) ? std::nullopt : army();
        if (!sent) return false;
        sent->set_cate(static_cast<int>(BattleQueue_Battle));
        *sent->mutable_targetpos() = city::point(other);
        return ask(CTS_REQUEST_ARMY_EXPEDITION, *sent);
    }

    bool reinforce() {
        const auto friendly = lordNear(true);
        if (!friendly || !sandbox_.serves(CTS_REQUEST_ARMY_EXPEDITION.code)) return false;
        Player other(world_, *friendly);
        auto sent = army();
        if (!sent) return false;
        sent->set_cate(static_cast<int>(BattleQueue_Help));
        *sent->mutable_targetpos() = city::point(other);
        sent->set_playerid(*friendly);
        *sent->mutable_cityid() = toMessage(city::id(other));
        return ask(CTS_REQUEST_ARMY_EXPEDITION, *sent);
    }

    /// On a lord of another alliance nearby, led with what the war hall holds; one rally at a time.
    bool rally() {
        const auto foe = record_.charter() ? lordNear(false) : std::nullopt;
        if (!foe || !sandbox_.serves(CTS_ALLIANCE_DECLARE_BATTLE.code)) return false;
        if (!world_.ledger<Rally>().ownedBy(lord_.id()).empty()) return false;
        Player other(world_, *foe);
        const auto sent = isShielded(other) ? std::nullopt : rallyArmyOf(lord_);
        if (!sent) return false;
        const std::int64_t gathering = world_.random().pick(RallyGatherings);
        return leadRally(sandbox_, lord_, *sent, other, gathering);
    }

    /// A rally that a player leads against a member of the lord's alliance, and that still gathers, is
    /// answered in kind: the lord rallies on the player's alliance, unless its own alliance already has a
    /// rally on its way there. It draws on no chance.
    bool answerRally() {
        const std::optional<int> aid = world_.allianceOf(lord_.id());
        if (!aid || !sandbox_.serves(CTS_ALLIANCE_DECLARE_BATTLE.code)) return false;
        if (!world_.ledger<Rally>().ownedBy(lord_.id()).empty()) return false;
        for (const int member : world_.membersOf(*aid)) {
            Player attacked(world_, member);
            for (const auto& rally : world_.ledger<Rally>().at(placeOf(home(attacked)))) {
                const auto leader = static_cast<int>(rally.record.declarer());
                if (isLord(leader) || rally.record.departed()) continue;
                if (const auto target = answerFor(*aid, leader)) return declareOn(*target);
            }
        }
        return false;
    }

    /// The fellow member of the leader who lives nearest the leader and is open to attack, else the leader;
    /// none once the lord's alliance has a rally on one of them.
    std::optional<int> answerFor(int aid, int leaderID) {
        const std::optional<int> theirs = world_.allianceOf(leaderID);
        if (!theirs || theirs == aid) return std::nullopt;
        Player leader(world_, leaderID);
        std::optional<int> nearest;
        std::int64_t best = 0;
        for (const int member : world_.membersOf(*theirs)) {
            Player other(world_, member);
            if (isAnswered(aid, other)) return std::nullopt;
            const std::int64_t apart = distance(home(other), home(leader));
            if (member == leaderID || isShielded(other) || (nearest && apart >= best)) continue;
            std::tie(best, nearest) = std::pair(apart, member);
        }
        if (!nearest && !isShielded(leader)) return leaderID;
        return nearest;
    }

    bool isAnswered(int aid, Player& target) {
        for (const auto& rally : world_.ledger<Rally>().at(placeOf(home(target))))
            if (world_.allianceOf(static_cast<int>(rally.record.declarer())) == aid) return true;
        return false;
    }

    bool declareOn(int targetID) {
        Player other(world_, targetID);
        const auto sent = rallyArmyOf(lord_);
        return sent && leadRally(sandbox_, lord_, *sent, other, AnsweringRallyTime);
    }

    bool study() {
        const std::optional<int> research = nextStudy(lord_, record_.temper());
        if (!research) return false;
        tutorial::TechnologyPB request;
        *request.mutable_technologyid() = toMessage({*research, 1});
        request.set_researchway(static_cast<int>(ProductionMode::PM_Resources));
        return ask(CTS_RESEARCH_TECHNOLOGY, request);
    }

    bool trade() {
        const auto friendly = lordNear(true);
        if (!friendly || !sandbox_.serves(CTS_REQUSET_ARMY_BUSINESS.code)) return false;
        Player other(world_, *friendly);
        tutorial::ArmyPB request;
        request.set_cate(static_cast<int>(BattleQueue_Business));
        *request.mutable_targetpos() = city::point(other);
        request.set_playerid(*friendly);
        *request.mutable_cityid() = toMessage(city::id(other));
        *request.add_resource() = toPair(objectCateID::WOOD, 10'000);
        return ask(CTS_REQUSET_ARMY_BUSINESS, request);
    }

    // What a lord does for its alliance: the first of these that there is a reason for. None draws on chance,
    // so that the lords' other deeds come out as they would without it.

    /// Calls for help are answered and made first; of the rest, each time the next comes first, so that all
    /// come round.
    bool serveAlliance() {
        const std::optional<int> aid = world_.allianceOf(lord_.id());
        if (!aid) return false;
        if (helpAllies(*aid) || askForHelp()) return true;
        const std::array<std::function<bool()>, 6> services{
            [&] { return joinRally(*aid); }, [&] { return askForResources(*aid); },
            [&] { return markGood(*aid); },  [&] { return buyGold(); },
            [&] { return upgradeLeast(); },  [&] { return reinforcePlayer(*aid); }};
        const auto first = static_cast<std::size_t>(record_.turns() / AllianceTurnEvery);
        for (std::size_t tried = 0; tried < services.size(); ++tried)
            if (services[(first + tried) % services.size()]()) return true;
        return false;
    }

    /// Every call of the others that this lord has not answered yet, in one request.
    bool helpAllies(int aid) {
        tutorial::AllianceHelpListPB request;
        for (const auto& call : world_.ledger<HelpCall>().ownedBy(aid)) {
            const bool helped = std::ranges::count(call.record.helpers(), lord_.id()) > 0;
            if (call.place != lord_.id() && !helped)
                request.add_helplist()->set_timeid(static_cast<int>(call.id));
        }
        return request.helplist_size() > 0 && ask(CTS_GET_ALLIANCE_ACCEPT_HELP, request);
    }

    bool askForHelp() {
        for (const QueueType queue : {QueueType::BuildingProQue, QueueType::TechProQue}) {
            for (const Job& job : jobs::running(lord_, queue)) {
                if (world_.ledger<HelpCall>().find(job.timeID)) continue;
                tutorial::AllianceRequestHelpPB request;
                request.set_timeid(job.timeID);
                request.set_type(static_cast<int>(queue));
                return ask(CTS_GET_ALLIANCE_REQUEST_HELP, request);
            }
        }
        return false;
    }

    /// So that a lord has a job to ask help for, it may start the upgrade of its least building.
    bool upgradeLeast() {
        const auto& buildings = lord_.read<CityState>().buildings();
        if (buildings.empty() || !jobs::running(lord_, QueueType::BuildingProQue).empty()) return false;
        const auto least =
            std::ranges::min_element(buildings, {}, [](const auto& building) { return building.lv(); });
        tutorial::BuildingDataPB request;
        *request.mutable_buildingid() = toMessage({least->build_id(), least->instance()});
        request.set_productionmode(static_cast<int>(ProductionMode::PM_Resources));
        return ask(CTS_UPGRADE_BUILDING, request);
    }

    /// A rally of another member that still gathers and has room, with a part of the lord's troops.
    bool joinRally(int aid) {
        if (!sandbox_.serves(CTS_REQUEST_ARMY_EXPEDITION.code)) return false;
        for (const int member : world_.membersOf(aid)) {
            if (member == lord_.id()) continue;
            for (const auto& rally : world_.ledger<Rally>().ownedBy(member)) {
                if (!isOpen(world_, rally.record)) continue;
                const auto sent =
                    joiningArmy(lord_, roomIn(world_, rally.record), rally.record.from(), rally.id);
                return sent && ask(CTS_REQUEST_ARMY_EXPEDITION, *sent);
            }
        }
        return false;
    }

    /// The alliance's players within reach are reinforced as the lords reinforce one another, while their
    /// embassies have room.
    bool reinforcePlayer(int aid) {
        if (!sandbox_.serves(CTS_REQUEST_ARMY_EXPEDITION.code)) return false;
        for (const int member : world_.membersOf(aid)) {
            if (isLord(member)) continue;
            Player other(world_, member);
            if (distance(home(other), home(lord_)) > Reach) continue;
            auto sent = army();
            if (!sent) return false;
            sent->set_cate(static_cast<int>(BattleQueue_Help));
            *sent->mutable_targetpos() = city::point(other);
            sent->set_playerid(member);
            *sent->mutable_cityid() = toMessage(city::id(other));
            return ask(CTS_REQUEST_ARMY_EXPEDITION, *sent);
        }
        return false;
    }

    bool askForResources(int aid) {
        const auto open = world_.ledger<ResourceCall>().find(lord_.id());
        if (open && open->record.ends() > world_.now()) return false;
        if (open && open->owner != aid) return false;
        tutorial::ResourceHelpPB request;
        request.set_playerid(lord_.id());
        request.add_resourceidlist(objectCateID::FOOD);
        request.add_resourceidlist(objectCateID::WOOD);
        return ask(CTS_ADD_RESOURCEHELP, request);
    }

    /// The fund goods in turn, one that the lord has not marked yet.
    bool markGood(int aid) {
        const alliance::Entry alliance = alliance::get(world_, aid);
        for (const int good : FundGoodsMarked) {
            const auto mark = std::ranges::find_if(
                alliance.record.marks(), [good](const auto& held) { return held.shopid() == good; });
            if (mark != alliance.record.marks().end() &&
                std::ranges::count(mark->playerlist(), lord_.id()) > 0)
                continue;
            tutorial::AllianceShopPB request;
            request.set_playerid(lord_.id());
            request.mutable_item()->set_key(good);
            return ask(CTS_MARK_FEAVES_SHOP_ITEM, request);
        }
        return false;
    }

    /// Now and then a lord buys gold, which brings every other member a gift.
    bool buyGold() {
        const Amount gold = GoldBought[static_cast<std::size_t>(record_.temper()) % GoldBought.size()];
        goods::give(lord_, {{objectCateID::GOLD, gold}});
        world_.service<Courier>().shareGift(lord_, gold);
        return true;
    }

    Sandbox& sandbox_;
    World& world_;
    Player& lord_;
    const Lord& record_;
};

void scheduleTurn(World& world, Ledger<Lord>::Entry& lord, std::int64_t at) {
    lord.record.set_next_turn(at);
    world.ledger<Lord>().put(lord);
    LordTurn turn;
    turn.set_lord_id(static_cast<int>(lord.id));
    world.schedule(at, turn);
}

void takeTurn(Sandbox& sandbox, World& world, const LordTurn& event) {
    auto lord = world.ledger<Lord>().find(event.lord_id());
    // A turn that a summary has replaced passes.
    if (!lord || lord->record.next_turn() != world.now()) return;
    world.actAs(event.lord_id());
    // A lord asleep takes its turn once it rises.
    const Day day(sandbox.options().seed, event.lord_id());
    if (!day.isAwake(world.now())) {
        scheduleTurn(world, *lord, day.nextRising(world.now()) + world.random().between(1, ShortestWait));
        return;
    }
    // What the lord asks brings it up to date; what it decides by (jobs, troops) is kept so by the jobs'
    // ends.
    Player player(world, event.lord_id());
    beSeen(player);
    if (lord->record.kingdom() == KingdomID) Turn(sandbox, player, lord->record).take();

    lord->record.set_turns(lord->record.turns() + 1);
    lord->place = placeOf(home(player));
    scheduleTurn(world, *lord, world.now() + world.random().between(ShortestWait, LongestWait));
    auto& kingdom = world.shared<KingdomState>();
    kingdom.set_last_turn(world.now());
    kingdom.set_turns(kingdom.turns() + 1);
}

/// The raid's chance is its own, drawn from the kingdom's seed, the player and the raid's number: the lords'
/// doings among themselves, summarised or not, never change it.
Random chanceOf(const Sandbox& sandbox, const Raid& raid) {
    return Random(sandbox.options().seed * 1'000'003 + static_cast<std::uint64_t>(raid.player_id()) * 7919 +
                  static_cast<std::uint64_t>(raid.number()));
}

/// Of a few lords drawn from within ten minutes' march, of another alliance than the player's, that are
/// `able` to go, the mightiest of about the player's might, since the kingdom's mightiest would crush it;
/// failing one, the least mighty of the others.
std::optional<int> mightiestNear(World& world, Random& chance, Player& player, bool (*able)(Player& lord)) {
    const std::int64_t lords = world.ledger<Lord>().count();
    const std::optional<int> alliance = world.allianceOf(player.id());
    const Amount ceiling = goods::count(player, objectCateID::POWER) * MightierRaider / RaiderMightOver;
    std::optional<int> chosen;
    std::pair<bool, Amount> best;
    for (int tries = 0; tries < 3 * Seekings && lords > 0; ++tries) {
        const auto id = static_cast<int>(FirstLordID + chance.between(0, lords - 1));
        const auto lord = world.ledger<Lord>().find(id);
        if (!lord || lord->record.kingdom() != KingdomID) continue;
        if (distance(pointOf(lord->place), home(player)) > Reach) continue;
        if (alliance && world.allianceOf(id) == alliance) continue;
        Player raider(world, id);
        const Amount power = goods::count(raider, objectCateID::POWER);
        const std::pair<bool, Amount> rank{power > ceiling, power > ceiling ? power : -power};
        if ((!chosen || rank < best) && able(raider)) std::tie(best, chosen) = std::pair(rank, id);
    }
    return chosen;
}

bool canRaid(Player& lord) {
    return armyOf(lord, 1).has_value();
}

void raid(Sandbox& sandbox, World& world, const Raid& event) {
    Random chance = chanceOf(sandbox, event);
    Player player(world, event.player_id());
    sandbox.bringUpToDate(player);
    Raid next = event;
    next.set_number(event.number() + 1);
    world.schedule(world.now() + RaidsApart + chance.between(0, 2 * RaidsApart), next);

    const bool served = sandbox.serves(CTS_REQUEST_ARMY_EXPEDITION.code);
    const auto raider =
        served && !isShielded(player) ? mightiestNear(world, chance, player, canRaid) : std::nullopt;
    if (!raider) return;
    Player lord(world, *raider);
    std::optional<tutorial::ArmyPB> sent = armyOf(lord, 1);
    if (!sent) return;
    tutorial::ArmyPB& army = *sent;
    army.set_cate(static_cast<int>(BattleQueue_Battle));
    *army.mutable_targetpos() = city::point(player);
    world.request(*raider, makeMessage(CTS_REQUEST_ARMY_EXPEDITION, army));
}

/// A lord of an alliance, with a war hall and troops for it, that leads no rally yet.
bool canLeadRally(Player& lord) {
    World& world = lord.world();
    return world.allianceOf(lord.id()) && world.ledger<Rally>().ownedBy(lord.id()).empty() &&
           rallyArmyOf(lord).has_value();
}

/// Now and then the mightiest lord nearby of another alliance leads a rally on the player's city, on a
/// chance of its own as the raids have theirs. Its allies join it at its call.
void rallyOnPlayer(Sandbox& sandbox, World& world, const PlayerRally& event) {
    Random chance(sandbox.options().seed * 1'000'037 + static_cast<std::uint64_t>(event.player_id()) * 7'933 +
                  static_cast<std::uint64_t>(event.number()));
    Player player(world, event.player_id());
    sandbox.bringUpToDate(player);
    PlayerRally next = event;
    next.set_number(event.number() + 1);
    world.schedule(world.now() + RalliesApart + chance.between(0, RalliesApart), next);

    const auto leader =
        isShielded(player) ? std::nullopt : mightiestNear(world, chance, player, canLeadRally);
    if (!leader) return;
    Player lord(world, *leader);
    if (const auto sent = rallyArmyOf(lord)) leadRally(sandbox, lord, *sent, player, RallyOnPlayerTime);
}

/// The lords of the leader's alliance within ten minutes' march of the rally join it, each with a part of
/// its troops, while it has slots and room. The alliance's players choose for themselves.
void callAllies(Sandbox& sandbox, World& world, const RallyCall& call) {
    const std::optional<int> aid = world.allianceOf(call.lord_id());
    if (!aid || !sandbox.serves(CTS_REQUEST_ARMY_EXPEDITION.code)) return;
    for (const auto& rally : world.ledger<Rally>().ownedBy(call.lord_id())) {
        if (!isOpen(world, rally.record)) continue;
        Amount room = roomIn(world, rally.record);
        int slots = slotsOf(rally.record) - rally.record.joined_size();
        for (const int member : world.membersOf(*aid)) {
            if (slots <= 0) return;
            if (!isLord(member) || member == call.lord_id()) continue;
            Player ally(world, member);
            if (distance(home(ally), worldPoint(rally.record.from())) > Reach) continue;
            const auto sent = joiningArmy(ally, room, rally.record.from(), rally.id);
            if (!sent) continue;
            world.request(member, makeMessage(CTS_REQUEST_ARMY_EXPEDITION, *sent));
            room -= soldiersIn(toAmounts(sent->troop()));
            --slots;
        }
        return;
    }
}

/// Now and then a lord of the kingdom shares a gift of gold at the prayer site, on a chance of its own, as
/// the raids have theirs.
void shareGift(Sandbox& sandbox, World& world, const LordGift& event) {
    Random chance(sandbox.options().seed * 1'000'033 +
                  static_cast<std::uint64_t>(event.player_id()) * 104'729 +
                  static_cast<std::uint64_t>(event.number()));
    LordGift next = event;
    next.set_number(event.number() + 1);
    world.schedule(world.now() + GiftsApart + chance.between(0, GiftsApart), next);

    const std::int64_t lords = world.ledger<Lord>().count();
    if (lords == 0 || !sandbox.serves(CTS_REQUEST_BLESSING_GIFTS_LIST.code)) return;
    const auto id = static_cast<int>(FirstLordID + chance.between(0, lords - 1));
    if (!world.ledger<Lord>().find(id)) return;
    Player lord(world, id);
    const std::vector<std::int64_t> earlier = blessings::undrained(world);
    blessings::share(lord, objectCateID::GOLD, chance.between(SmallestGift, LargestGift), chance);
    // The other lords take shares of the gifts that came before, a few of each, so that a gift runs dry.
    for (const std::int64_t gift : earlier) {
        for (Amount claims = chance.between(MinClaimsAGift, MaxClaimsAGift); claims > 0; --claims) {
            tutorial::BlessingGiftsPB claim;
            claim.set_uniqueid(gift);
            const auto taker = static_cast<int>(FirstLordID + chance.between(0, lords - 1));
            if (world.ledger<Lord>().find(taker))
                world.request(taker, makeMessage(CTS_GET_BLESSING_GIFTS_REWARD, claim));
        }
    }
}

/// An established player is made a member of the nearest open alliance, as a new account is furnished: a
/// request in their name would answer a client that never asked. One with a few lords in it comes before
/// the rest, as with fewer there would seldom be more than one to help or to share a gift at a time.
void recruit(World& world, const Recruit& event) {
    Player player(world, event.player_id());
    if (world.allianceOf(player.id())) return;
    const auto preference = [&](const Charter& charter) {
        const bool few = world.membersOf(charter.alliance_id()).size() < FewestAllies;
        return std::pair(few, distance({KingdomID, charter.x(), charter.y()}, home(player)));
    };
    std::optional<Charter> chosen;
    for (const auto& charter : world.ledger<Charter>().between(1, std::numeric_limits<int>::max())) {
        if (charter.record.alliance_id() == 0 || charter.record.recruiting() != OPEN) continue;
        if (!chosen || preference(charter.record) < preference(*chosen)) chosen = charter.record;
    }
    if (!chosen) return;
    alliance::join(world, chosen->alliance_id(), player.id());
    if (!event.leads()) return;
    tutorial::AllianceBasePB handOver;
    handOver.set_pid(player.id());
    const int president = alliance::get(world, chosen->alliance_id()).record.presidentid();
    world.request(president, makeMessage(CTS_ALLIANCE_DEMISE, handOver));
}

/// A player's account: its first raid comes when its grace is over, and an established one starts as a
/// member of the nearest open alliance, whose president hands it over if the sandbox says so.
void welcome(Player& player, Start start, bool leads) {
    World& world = player.world();
    if (isLord(player.id())) return;
    Raid first;
    first.set_player_id(player.id());
    first.set_number(1);
    world.schedule(world.now() + GraceSeconds, first);
    LordGift gift;
    gift.set_player_id(player.id());
    gift.set_number(1);
    world.schedule(world.now() + GiftsApart, gift);
    PlayerRally rally;
    rally.set_player_id(player.id());
    rally.set_number(1);
    world.schedule(world.now() + RalliesApart, rally);
    if (start != Start::Established) return;
    Recruit recruit;
    recruit.set_player_id(player.id());
    recruit.set_leads(leads);
    world.schedule(world.now(), recruit);
}

}  // namespace

void addLives(Sandbox& sandbox) {
    sandbox.onEvent<LordTurn>(
        [&sandbox](World& world, const LordTurn& turn) { takeTurn(sandbox, world, turn); });
    sandbox.onEvent<Raid>([&sandbox](World& world, const Raid& event) { raid(sandbox, world, event); });
    sandbox.onEvent<LordGift>(
        [&sandbox](World& world, const LordGift& event) { shareGift(sandbox, world, event); });
    sandbox.onEvent<PlayerRally>(
        [&sandbox](World& world, const PlayerRally& event) { rallyOnPlayer(sandbox, world, event); });
    sandbox.onEvent<RallyCall>(
        [&sandbox](World& world, const RallyCall& call) { callAllies(sandbox, world, call); });
    sandbox.onEvent<Recruit>(recruit);
    sandbox.onNewPlayer(Stage::Last, [&sandbox](Player& player, Start start) {
        welcome(player, start, sandbox.options().leads);
    });
}

void summariseAbsence(Sandbox& sandbox) {
    World& world = sandbox.world();
    sandbox.run([&] {
        auto& kingdom = world.shared<KingdomState>();
        if (!kingdom.peopled() || world.now() - kingdom.last_turn() <= LongAbsence) return;
        world.actAs(FirstLordID);
        for (auto& lord : world.ledger<Lord>().between(FirstLordID, std::numeric_limits<int>::max())) {
            Player player(world, static_cast<int>(lord.id));
            const std::int64_t missed =
                (world.now() - lord.record.next_turn()) / ((ShortestWait + LongestWait) / 2);
            const int best = strongestKind(player);
            // About a half of the turns train, each a half of what the barracks take.
            const Amount trained = missed / 2 * (city::marchSize(player, Build_Cate::Build_Barrack) / 2);
            if (best != 0 && trained > 0) troops::addIdle(player, {{best, trained}});
            power::refresh(player);
            lord.record.set_turns(lord.record.turns() + static_cast<int>(missed));
            scheduleTurn(world, lord, world.now() + world.random().between(1, ShortestWait));
        }
        kingdom.set_last_turn(world.now());
        kingdom.set_summaries(kingdom.summaries() + 1);
    });
}

}  // namespace lantern::sandbox::kingdom

/*
 * Keeps the captives of battles, and frees or executes them. A capture is stored on two sides: a
 * `Captive` entry in the captor's `Prison`, and a state with the captor's id on the owner's hero.
 * `imprison` writes the first and `setHeroState` the second, so the two are called together, and
 * ending a capture must likewise change both. No timer runs here: release times are compared with
 * the clock in `freeDue`, which `catchUp` calls for the player's own prison and for the captors of
 * the player's heroes. `recallPastWars` builds a ready-made past from the same helpers.
 */
#include "sandbox/hero/Captivity.h"

#include <algorithm>
#include <set>

#include "app/config/buildingdata/BuildLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/StateDefine.h"
#include "app/constant/objectCateID.h"
#include "protocol/globalcmd/City.h"
#include "sandbox/Courier.h"
#include "sandbox/city/City.h"
#include "sandbox/hero/Heroes.h"
#include "sandbox/player/Profile.h"
#include "sandbox/queue/Jobs.h"
#include "sandbox/shop/Shops.h"

namespace lantern::sandbox::captivity {
namespace {

/// The castle that an execution needs.
constexpr int ExecutionCastleLevel = 15;

/// Tells a player of a hero's fate, when mail is delivered at all.
void sendNews(Player& receiver, MessageType kind, IdPair heroID, int playerID, int bePlayerID) {
    // Whoever receives the letter, callers pass the captor's id first and the owner's second, so
    // both sides' letters name the two roles alike.
    const Courier& courier = receiver.world().service<Courier>();
    if (!courier.mail) return;
    tutorial::Mail mail;
    mail.set_mailtype(static_cast<int>(MailType::NOTICE_MAIL));
    mail.set_messagetype(static_cast<int>(kind));
    tutorial::HeroReleasePB& news = *mail.mutable_herorelease();
    *news.mutable_heroid() = toMessage(heroID);
    news.set_playerid(playerID);
    news.set_beplayerid(bePlayerID);
    courier.sendMail(receiver, std::move(mail));
}

int prisonLevel(Player& captor) {
    return city::buildingLevel(captor, Build_Cate::Build_Prison);
}

/// A time record of no queue, for what runs from `since` to `until`.
tutorial::TimeInfoPB span(const Player& player, std::int64_t since, std::int64_t until) {
    // The job exists only to be turned into a time record. From 100 to 160 the interval is 60, and
    // an end before the start gives 0 instead of a negative length.
    Job job;
    job.beginTime = since;
    job.endTime = until;
    job.interval = std::max<std::int64_t>(until - since, 0);
    return jobs::timeInfo(player, job);
}

// Looks for the captive's lasting number, not its place in the list. The iterator is meant for an
// `erase` on that same list, after which it must not be used.
auto findCaptive(Player& captor, int index) {
    auto& held = *captor.state<Prison>().mutable_captives();
    const auto captive = std::ranges::find(held, index, &Captive::index);
    require(captive != held.end(), Err_Bad_Request);
    return captive;
}

}  // namespace

void showOwners(Player& captor) {
    // A set, so that an owner with several heroes in the prison is shown once.
    std::set<int> owners;
    for (const Captive& captive : captor.read<Prison>().captives())
        owners.insert(captive.owner());
    for (const int ownerID : owners) {
        Player owner(captor.world(), ownerID);
        profile::show(captor, owner);
    }
}

void announce(Player& captor) {
    showOwners(captor);
    tutorial::CityDataPB city;
    *city.mutable_cityid() = toMessage(city::id(captor));
    *city.mutable_prisondata() = record(captor);
    captor.push(STC_UPDATE_PRISON_DATA, city);
}

namespace {

/// The owner's side of a capture or its end.
void setHeroState(Player& owner, IdPair heroID, HeroState state, std::optional<int> holderID) {
    // A holder is stored for a captured hero and also for a dead one, where it names the executor.
    // Without a holder both captor fields are cleared, so a freed hero keeps no trace of the
    // prison. If the owner no longer has the hero, nothing happens.
    SavedHero* hero = heroes::find(owner, heroID);
    if (!hero) return;
    tutorial::HeroPropertyPB& base = *hero->mutable_data()->mutable_baseproperty();
    base.set_state(static_cast<int>(state));
    if (holderID) {
        Player holder(owner.world(), *holderID);
        base.set_capturedplayerid(*holderID);
        *base.mutable_capturedcityid() = toMessage(city::id(holder));
    } else {
        base.clear_capturedplayerid();
        base.clear_capturedcityid();
    }
    heroes::announce(owner, *hero);
}

// The count must be below the room, while the hero's level may equal the highest. With room for 3,
// two captives leave a place and three do not. A prison level without configured values counts as
// room 0 and so takes nobody.
bool hasRoom(Player& captor, const SavedHero& hero) {
    const BuildLT& buildings = captor.lookup<BuildLT>();
    const int level = prisonLevel(captor);
    const int room = buildings.GetCapturedCount(Build_Cate::Build_Prison, level).value_or(0);
    const int highest = buildings.GetCapturedMaxLv(Build_Cate::Build_Prison, level).value_or(0);
    return captor.read<Prison>().captives_size() < room && hero.data().baseproperty().lv() <= highest;
}

// Writes the captor's side only and does not check for room, so callers ask `hasRoom` first and
// set the hero's state themselves.
void imprison(Player& captor, Player& owner, const SavedHero& hero) {
    const BuildLT& buildings = captor.lookup<BuildLT>();
    const int level = prisonLevel(captor);
    Prison& prison = captor.state<Prison>();
    Captive& captive = *prison.add_captives();
    // The number only grows and is not taken from the list's size, so a later captive does not get
    // the number of one already gone.
    prison.set_last_index(prison.last_index() + 1);
    captive.set_index(prison.last_index());
    captive.set_owner(owner.id());
    *captive.mutable_hero() = hero.data().object();
    // Copied at capture, so `record` can show the level without reading the owner's roster.
    captive.set_hero_lv(hero.data().baseproperty().lv());
    captive.set_captured_at(captor.now());
    // Both times are fixed now from the prison's present level, so a later upgrade does not change
    // them for this captive.
    captive.set_executable_at(captor.now() +
                              buildings.GetExecutedReduction(Build_Cate::Build_Prison, level).value_or(0));
    captive.set_released_at(captor.now() +
                            buildings.GetCapturedTime(Build_Cate::Build_Prison, level).value_or(0));
}

// Ends the capture on both sides and writes to the owner, but does not push the prison. Callers do
// that once, after as many releases as they make.
void letGo(Player& captor, int index) {
    auto& held = *captor.state<Prison>().mutable_captives();
    const auto captive = findCaptive(captor, index);
    Player owner(captor.world(), captive->owner());
    // Copied out because the letter is sent after `erase`, when `captive` is no longer valid.
    const IdPair heroID = idPair(captive->hero());
    setHeroState(owner, heroID, HeroState::Idle, std::nullopt);
    held.erase(captive);
    sendNews(owner, MessageType::MAIL_HERO_RELEASE, heroID, captor.id(), owner.id());
}

/// The captive of that owner's hero, or none.
std::optional<int> captiveIndex(Player& captor, int ownerID, IdPair heroID) {
    for (const Captive& captive : captor.read<Prison>().captives()) {
        if (captive.owner() == ownerID && idPair(captive.hero()) == heroID) return captive.index();
    }
    return std::nullopt;
}

void freeDue(Player& captor) {
    // The numbers are gathered first because `letGo` erases from the list being walked. A captive
    // is due at the very second of its release time.
    std::vector<int> due;
    for (const Captive& captive : captor.read<Prison>().captives()) {
        if (captive.released_at() <= captor.now()) due.push_back(captive.index());
    }
    for (const int index : due)
        letGo(captor, index);
    if (!due.empty()) announce(captor);
}

}  // namespace

std::vector<IdPair> settleBattle(Player& winner, Player& loser, const std::vector<IdPair>& heroesAtStake) {
    std::vector<IdPair> taken;
    for (const IdPair heroID : heroesAtStake) {
        // Room is asked again for each hero, since each capture uses a place. With one place left
        // and three heroes at stake, the first that fits is taken. One above the highest level is
        // passed over without ending the search.
        const SavedHero* hero = heroes::look(loser, heroID);
        if (!hero || heroes::state(*hero) == HeroState::Dead ||
            heroes::state(*hero) == HeroState::BeCaptured || !hasRoom(winner, *hero))
            continue;
        imprison(winner, loser, *hero);
        setHeroState(loser, heroID, HeroState::BeCaptured, winner.id());
        sendNews(loser, MessageType::MAIL_HERO_BECAPTURED, heroID, winner.id(), loser.id());
        sendNews(winner, MessageType::MAIL_HERO_CAPTURED, heroID, winner.id(), loser.id());
        taken.push_back(heroID);
    }
    // One push covers all the captives, and none is sent when nobody was taken. The loser has
    // already had each hero's record from `setHeroState`.
    if (!taken.empty()) announce(winner);
    return taken;
}

std::optional<IdPair> cityDefender(Player& defender) {
    // Commanders are tried in the order given, and one that is away, captured or dead is passed
    // over. With none idle, the city loses no hero.
    for (const IdPair heroID : heroes::at(defender, City_Position::Commander)) {
        const HeroState state = heroes::state(*heroes::look(defender, heroID));
        if (state == HeroState::Idle) return heroID;
    }
    return std::nullopt;
}

void release(Player& captor, int index) {
    letGo(captor, index);
    announce(captor);
}

void execute(Player& captor, int index) {
    require(city::buildingLevel(captor, Build_Cate::Build_Castle) >= ExecutionCastleLevel, Err_Building_Cond);
    auto& held = *captor.state<Prison>().mutable_captives();
    const auto captive = findCaptive(captor, index);
    // Execution is possible from the exact second at which the wait ends.
    require(captive->executable_at() <= captor.now(), Err_Not_Finished);

    Player owner(captor.world(), captive->owner());
    const IdPair heroID = idPair(captive->hero());
    // The hero stays in its owner's roster as dead and keeps the captor's id.
    setHeroState(owner, heroID, HeroState::Dead, captor.id());
    held.erase(captive);
    sendNews(owner, MessageType::MAIL_HERO_DEATH, heroID, captor.id(), owner.id());
    // Lords get no revenge offer.
    if (!isLord(owner.id())) shops::openRevenge(owner, objectCateID::HERO_DEATH_SHOP_ITEM);

    const int altar = city::buildingLevel(captor, Build_Cate::Build_Altar);
    // Without an altar an earlier bonus is left untouched. Otherwise the new period replaces the
    // old one and does not add to it: with a length of 200, an execution at 400 ends the bonus at
    // 600, even if the earlier one ran until 500.
    if (altar > 0) {
        Prison& prison = captor.state<Prison>();
        prison.set_bonus_since(captor.now());
        prison.set_bonus_until(
            captor.now() + captor.lookup<BuildLT>().GetBuffTime(Build_Cate::Build_Altar, altar).value_or(0));
    }
    announce(captor);
}

// Works first as captor, then as owner. Bringing the captors' prisons up to date as well lets an
// overdue hero come home without its captor doing anything.
void catchUp(Player& player) {
    freeDue(player);
    // Ids are copied out first because the second loop changes the states that this one tests.
    std::vector<IdPair> lost;
    for (const SavedHero& hero : player.read<HeroRoster>().heroes()) {
        if (heroes::state(hero) == HeroState::BeCaptured) lost.push_back(idPair(hero.data().object()));
    }
    for (const IdPair heroID : lost) {
        Player captor(player.world(), heroes::find(player, heroID)->data().baseproperty().capturedplayerid());
        freeDue(captor);
        if (!captiveIndex(captor, player.id(), heroID))
            setHeroState(player, heroID, HeroState::Idle, std::nullopt);
    }
}

namespace {

constexpr int ExecutedHeroType = 10002;
constexpr int HeldHeroType = 10001;
// The most that `takePrisoners` takes, with one hero from each lord.
constexpr int PastPrisoners = 2;

std::optional<IdPair> heroOfType(Player& player, int heroType) {
    for (const SavedHero& hero : player.read<HeroRoster>().heroes()) {
        if (hero.data().object().objectid() == heroType) return idPair(hero.data().object());
    }
    return std::nullopt;
}

/// The first hero that could be taken now, neither dead, nor held, nor away, and of a kind that the captor
/// does not hold yet.
const SavedHero* idleHero(Player& player, Player& captor) {
    // Kinds are compared by `objectid` alone, so heroes of the same type from two different lords
    // are not both picked.
    const auto& held = captor.read<Prison>().captives();
    for (const SavedHero& hero : player.read<HeroRoster>().heroes()) {
        const int kind = hero.data().object().objectid();
        const bool heldAlready = std::ranges::any_of(
            held, [kind](const Captive& captive) { return captive.hero().objectid() == kind; });
        if (heroes::state(hero) == HeroState::Idle && !heldAlready) return &hero;
    }
    return nullptr;
}

/// Without letters: the established mailbox already tells of wars long past.
void capture(Player& captor, Player& owner, const SavedHero& hero) {
    const IdPair heroID = idPair(hero.data().object());
    imprison(captor, owner, hero);
    setHeroState(owner, heroID, HeroState::BeCaptured, captor.id());
}

/// As if it had been taken so long ago that it can be executed now.
void backdateWait(Captive& captive) {
    // Moves all three times back by the length of the wait. Captured at 1000, executable at 1600
    // and released at 4600 become 400, 1000 and 4000, so the wait ends at the moment of capture
    // and the periods between the times stay the same.
    const std::int64_t wait = captive.executable_at() - captive.captured_at();
    captive.set_captured_at(captive.captured_at() - wait);
    captive.set_executable_at(captive.executable_at() - wait);
    captive.set_released_at(captive.released_at() - wait);
}

void takePrisoners(Player& player, const std::vector<int>& lordIDs) {
    int taken = 0;
    for (const int lordID : lordIDs) {
        if (taken == PastPrisoners) return;
        Player lord(player.world(), lordID);
        const SavedHero* hero = idleHero(lord, player);
        // A lord with no suitable hero is skipped and does not count, so the search goes on to the
        // next.
        if (!hero || !hasRoom(player, *hero)) continue;
        capture(player, lord, *hero);
        // `imprison` appends, so the last entry is the captive just made. Only the first has its
        // wait shortened; the second must still be waited for.
        if (++taken == 1) backdateWait(*player.state<Prison>().mutable_captives()->rbegin());
    }
}

/// The first lord strong enough to have executed one of the player's heroes and to hold another.
void loseHeroes(Player& player, const std::vector<int>& lordIDs) {
    const std::optional<IdPair> doomedID = heroOfType(player, ExecutedHeroType);
    const std::optional<IdPair> heldID = heroOfType(player, HeldHeroType);
    // Both heroes are needed: if either is missing, neither is lost.
    if (!doomedID || !heldID) return;
    for (const int lordID : lordIDs) {
        Player lord(player.world(), lordID);
        const SavedHero& held = *heroes::find(player, *heldID);
        // One lord must meet both conditions, because it is named as the executor of one hero and
        // the captor of the other.
        if (city::buildingLevel(lord, Build_Cate::Build_Castle) < ExecutionCastleLevel ||
            !hasRoom(lord, held))
            continue;
        // The dead hero is marked directly and never enters the prison, so no letter, revenge
        // offer or altar bonus comes of it.
        setHeroState(player, *doomedID, HeroState::Dead, lord.id());
        capture(lord, player, held);
        return;
    }
}

}  // namespace

void recallPastWars(Player& player) {
    // Lords are the other side of these wars, so a lord gets no such past.
    if (isLord(player.id())) return;
    std::vector<int> lordIDs;
    std::ranges::copy_if(player.world().playerIDs(), std::back_inserter(lordIDs), isLord);
    takePrisoners(player, lordIDs);
    loseHeroes(player, lordIDs);
    announce(player);
}

tutorial::PrisonDataPB record(Player& captor) {
    const Prison& prison = captor.read<Prison>();
    tutorial::PrisonDataPB data;
    *data.mutable_timeinfo() = span(captor, prison.bonus_since(), prison.bonus_until());
    for (const Captive& captive : prison.captives()) {
        tutorial::PrisonerPB& prisoner = *data.add_prisondata();
        prisoner.set_index(captive.index());
        prisoner.set_playerid(captive.owner());
        *prisoner.mutable_heroid() = captive.hero();
        prisoner.set_herolv(captive.hero_lv());
        *prisoner.mutable_executedtime() = span(captor, captive.captured_at(), captive.executable_at());
        *prisoner.mutable_releasetime() = span(captor, captive.captured_at(), captive.released_at());
    }
    return data;
}

double executionBonus(Player& player, int propertyID) {
    // A player who has never executed anyone has an end of 0 and gets nothing here. The bonus also
    // stops at the exact second of its end.
    if (player.read<Prison>().bonus_until() <= player.now()) return 0;
    // The size of the bonus follows the altar's level now, while its length was fixed at the
    // execution. Raising the altar in between can change the bonus but not when it ends.
    const int altar = city::buildingLevel(player, Build_Cate::Build_Altar);
    const std::optional<Rates> bonus =
        player.lookup<BuildLT>().GetExecuteBuff(Build_Cate::Build_Altar, altar);
    return bonus ? valueOf(*bonus, propertyID) : 0;
}

}  // namespace lantern::sandbox::captivity

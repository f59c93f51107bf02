/*
 * Turns a scouting record into a report whose detail depends on a research level. sightAt
 * translates the level into a Sight once, and the section methods follow that instead of testing
 * levels themselves. The record's armies are told apart by player id: those of the scouted player
 * feed the troop and trap sections, the others the reinforcements. The scouted player's armies
 * hold troops and traps together, so those two sections filter by item category. showReport fixes
 * the order of the sections.
 */
#include "app/controllers/mail/MailInvestigateController.h"

#include <algorithm>
#include <array>

#include "app/config/ItemLibClassify.h"
#include "app/config/troop/TroopLT.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/ModuleMgr.h"
#include "app/models/mail/MailItem.h"
#include "app/models/player/OtherMgr.h"
#include "app/models/research/ResearchInstituteMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/util/view/worldJump.h"
#include "app/views/WindowView/SimpleWindow.h"
#include "app/views/main/MainEvents.h"
#include "engine/Label.h"
#include "framework/ui/UIListView.h"

namespace lantern {

/// How the troops of one part of the report are told.
enum class Telling { Nothing, Presence, ByKind, Sizes, Exact };

/// What the scouts can tell at one level of the research.
struct MailInvestigateController::Sight {
    bool silver = true;
    Telling troops = Telling::Nothing;
    // Starts at Presence, since even the lowest level learns whether a city has traps.
    Telling traps = Telling::Presence;
    Telling reinforcements = Telling::Nothing;
    // Whether the number of allied armies is told; this is not about the number of troops.
    bool reinforcementCount = false;
    bool reinforcementSizes = false;
    // Once set, reinforcements are listed army by army, and the count and size flags above are no
    // longer consulted.
    bool byPlayer = false;
    // Read only when byPlayer is set.
    bool reinforcementExact = false;
    bool heroes = false;
    bool heroLevels = false;
    bool buffs = false;
};

namespace {

using enum Telling;
constexpr int SilverID = objectCateID::SILVER;
// Levels above this are cut down to it, so it is also the step at which everything is told.
constexpr int BestLevel = 10;
/// A buff of the battles' aftermath that scouts do not report, like the revenge shops' and war frenzy.
constexpr int AfterBattleBuff = 471;
// Traps are left out because sumByKind does not filter by item category: traps in the scouted
// player's armies are summed as well and must not appear among the troops.
constexpr std::array OwnKinds{TroopType::Infantry, TroopType::Cavalry, TroopType::Ranged};
constexpr std::array AllKinds{TroopType::Infantry, TroopType::Cavalry, TroopType::Ranged, TroopType::Siege,
                              TroopType::Trap};

// Later steps overwrite earlier ones, so the blocks must stay in rising order. Example: level 5
// sets troops to Presence, then ByKind, then Sizes, while reinforcements stop at ByKind with their
// sizes still unknown.
MailInvestigateController::Sight sightAt(int level) {
    MailInvestigateController::Sight sight;
    sight.silver = level >= 2;
    if (level >= 2) sight.troops = Presence;
    if (level >= 3) sight.reinforcements = Presence;
    if (level >= 4) {
        sight.troops = ByKind;
        sight.reinforcements = ByKind;
    }
    if (level >= 5) {
        sight.troops = Sizes;
        sight.traps = Sizes;
        sight.heroes = true;
    }
    // From level 4 on, reinforcements stays at ByKind, and these flags alone refine it.
    sight.reinforcementSizes = level >= 6;
    sight.reinforcementCount = level >= 7;
    sight.byPlayer = level >= 8;
    if (level >= 9) {
        sight.troops = Exact;
        sight.traps = Exact;
        sight.heroLevels = true;
    }
    // Allied troops become exact one level later than the scouted player's own.
    sight.reinforcementExact = level >= BestLevel;
    sight.buffs = level >= BestLevel;
    return sight;
}

bool isOfCategory(int objectID, int category) {
    return ItemLibClassify::GetCateIDOID(objectID) == category;
}

/// The troops of the armies that `counts` picks, summed by kind.
template <class Armies, class Picks>
Amounts sumByKind(const Armies& armies, Picks counts) {
    // Example: two picked armies with 100 and 50 infantry give one entry of 150. A troop without a
    // known kind is left out of the sums.
    Amounts byKind;
    const TroopLT& troops = lookup<TroopLT>();
    for (const auto& army : armies) {
        if (!counts(army)) continue;
        for (const auto& troop : army.troop())
            if (const auto kind = troops.GetTroopCate(troop.key()))
                byKind[static_cast<int>(*kind)] += troop.value();
    }
    return byKind;
}

/// The armies of players other than the scouted one: a report without the own army still counts right.
int alliesIn(const tutorial::InvestigatePB& report) {
    // Counts armies, not players: someone with two armies here counts twice.
    return static_cast<int>(std::ranges::count_if(
        report.armydata(), [&](const auto& army) { return army.playerid() != report.invplayerid(); }));
}

std::string presenceWord(Amount count) {
    return i18n(count > 0 ? "mail_have" : "troop_lab_no_strongvs");
}

}  // namespace

void MailInvestigateController::showReport(const MailItem& mail) {
    const tutorial::InvestigatePB& report = mail.record().investigate();
    // The level is the reader's own and is read each time the report is built.
    const int level = std::min(
        sharedMgr<ResearchInstituteMgr>().GetTechnologyLevel(WholeDefine::InvestigateTec), BestLevel);
    const Sight sight = sightAt(level);
    const auto cate = MapBlockCate{report.blockdata().blockcate()};
    const bool isCity = cate == MapBlockCate::Block_City;

    addTop(mail);
    addResources(report, sight.silver);
    addOwnTroops(report, sight);
    // Only a city has a trap section and, further down, a reinforcement section; for a camp or a
    // tile both are left out whatever the level.
    if (isCity) addTraps(report, sight);
    if (sight.heroes) addHeroes(report, sight.heroLevels);
    if (isCity) addReinforcements(report, sight);
    if (sight.buffs && !report.buffdata().empty()) {
        using namespace PropertyAdditionID;
        addHeader({.title = i18n("mail_city_buff")});
        addBuffLines(report.buffdata(), {GoldGathering, PVPLostShopBuff, TroopDeathShopBuff, NewPlayer,
                                         AfterBattleBuff, WarFrenzy});
    }
    // Below level 2 addOwnTroops adds nothing, so for a stationed camp this line takes the place
    // of the troop section.
    if (level < 2 && cate == MapBlockCate::Block_BeStationed) addLine({.title = i18n("mail_investigatelv")});
}

void MailInvestigateController::addTop(const MailItem& mail) {
    auto& top = list("list_rows").addRow<LayoutView>("zen_ca_bao_gao.json");
    top.label("lab_title").setText(mail.content());
    // Without a point the title is plain text that does not react to a tap.
    if (!mail.point()) return;
    const tutorial::PointPB point = *mail.point();
    // The point is captured by value, so a later tap does not depend on the mail still being
    // there.
    addWidgetTouchEventListener(top.label("lab_title"), [point] { askToJumpTo(worldPoint(point)); });
}

void MailInvestigateController::addResources(const tutorial::InvestigatePB& report, bool silverShown) {
    if (report.resource().empty()) return;
    addHeader({.left = i18n("items_type_resource"), .right = i18n("mail_resourcecount")});
    for (const auto& resource : report.resource()) {
        // The silver row stays in the list and only its amount is withheld; other resources show
        // their amounts at every level.
        const bool hidden = resource.key() == SilverID && !silverShown;
        addResource(resource.key(), hidden ? i18n("mail_unknown") : amountText(resource.value()));
    }
}

void MailInvestigateController::addOwnTroops(const tutorial::InvestigatePB& report, const Sight& sight) {
    if (sight.troops == Nothing) return;
    Amount total = 0;
    Amounts byKind;
    const TroopLT& troops = lookup<TroopLT>();
    for (const auto& army : report.armydata()) {
        if (army.playerid() != report.invplayerid()) continue;
        for (const auto& troop : army.troop()) {
            // Traps sit in the same armies and have a section of their own, so they must not count
            // towards this total.
            if (!isOfCategory(troop.key(), objectCateID::ARMY)) continue;
            total += troop.value();
            if (const auto kind = troops.GetTroopCate(troop.key()))
                byKind[static_cast<int>(*kind)] += troop.value();
        }
    }
    // The header carries the total for all troops: whether there are any at Presence, otherwise a
    // size word, even when the lines below are exact.
    addHeader({.left = i18n("mail_defarmy"),
               .right = sight.troops == Presence ? presenceWord(total) : sizeWord(total)});
    if (sight.troops == ByKind) {
        const auto own = [&](const auto& army) { return army.playerid() == report.invplayerid(); };
        // The lines use the shared summing by kind, limited to the scouted player's armies.
        return addKindLines(sumByKind(report.armydata(), own), OwnKinds, sizeWord);
    }
    if (sight.troops == Presence) return;
    // Only Sizes and Exact get this far. Example: level 5 gives each troop a size word, level 9
    // its number.
    for (const auto& army : report.armydata()) {
        if (army.playerid() != report.invplayerid()) continue;
        for (const auto& troop : army.troop())
            if (isOfCategory(troop.key(), objectCateID::ARMY))
                addLine(
                    {.left = nameOf(troop.key()),
                     .right = sight.troops == Exact ? amountText(troop.value()) : sizeWord(troop.value())});
    }
}

void MailInvestigateController::addTraps(const tutorial::InvestigatePB& report, const Sight& sight) {
    // Summed over all the scouted player's armies first, because the header with the total comes
    // before the lines.
    Amount total = 0;
    for (const auto& army : report.armydata())
        if (army.playerid() == report.invplayerid())
            for (const auto& trap : army.troop())
                if (isOfCategory(trap.key(), objectCateID::TRAP_ARMY)) total += trap.value();
    addHeader({.left = i18n("mail_traparmy"),
               .right = sight.traps == Presence ? presenceWord(total) : sizeWord(total)});
    // Below level 5 the header is the whole section.
    if (sight.traps == Presence) return;
    for (const auto& army : report.armydata()) {
        if (army.playerid() != report.invplayerid()) continue;
        for (const auto& trap : army.troop())
            if (isOfCategory(trap.key(), objectCateID::TRAP_ARMY))
                addLine({.left = nameOf(trap.key()),
                         .right = sight.traps == Exact ? amountText(trap.value()) : sizeWord(trap.value())});
    }
}

void MailInvestigateController::addReinforcements(const tutorial::InvestigatePB& report, const Sight& sight) {
    if (sight.reinforcements == Nothing) return;
    const int others = alliesIn(report);
    // Level 3 learns only whether any allied army is there; the word is chosen by the number of
    // armies, not of troops.
    if (sight.reinforcements == Presence)
        return addHeader({.left = i18n("mail_helparmy"), .right = presenceWord(others)});
    // From level 8 the list by player takes over, so the code below serves levels 4 to 7.
    if (sight.byPlayer) return addReinforcementsByPlayer(report, sight.reinforcementExact);

    // Levels 4 and 5 name the kinds but give neither count nor sizes; level 6 adds a size word for
    // each kind, and level 7 the number of armies.
    addHeader({.left = i18n("mail_helparmy"),
               .right = sight.reinforcementCount ? i18n("mail_helparmy_count", {{"count", others}})
                                                 : i18n("mail_unknown")});
    // Gives the same word whatever the count, so a line shows that the kind is present without
    // telling how many.
    const auto hidden = [](Amount) { return i18n("mail_unknown"); };
    const auto isAlly = [&](const auto& army) { return army.playerid() != report.invplayerid(); };
    if (sight.reinforcementSizes)
        addKindLines(sumByKind(report.armydata(), isAlly), AllKinds, sizeWord);
    else
        addKindLines(sumByKind(report.armydata(), isAlly), AllKinds, hidden);
}

void MailInvestigateController::addReinforcementsByPlayer(const tutorial::InvestigatePB& report, bool exact) {
    addHeader(
        {.left = i18n("mail_helparmy"), .right = i18n("mail_helparmy_count", {{"count", alliesIn(report)}})});
    for (const auto& army : report.armydata()) {
        // An army without troops would leave a name with nothing under it, so it is skipped.
        if (army.playerid() == report.invplayerid() || army.troop().empty()) continue;
        const auto* player = sharedMgr<OtherMgr>().GetPlayerData(army.playerid());
        // A player whose data is not at hand is shown by the bare id.
        addLine({.title = player ? player->playername() : std::to_string(army.playerid())});
        if (exact) {
            addTroopLines(army.troop());
            continue;
        }
        // Wrapping the single army in an array lets sumByKind serve here too; the predicate
        // accepts it because the choice was made above.
        addKindLines(sumByKind(std::array{army}, [](const auto&) { return true; }), AllKinds, sizeWord);
    }
}

void MailInvestigateController::addKindLines(const Amounts& byKind, std::span<const TroopType> kinds,
                                             const std::function<std::string(Amount)>& word) {
    // The order on screen follows kinds, not the map. A kind that is absent or sums to 0 gets no
    // line.
    for (const TroopType kind : kinds)
        if (const auto found = byKind.find(static_cast<int>(kind));
            found != byKind.end() && found->second > 0)
            addLine({.left = nameOf(static_cast<int>(kind)), .right = word(found->second)});
}

void MailInvestigateController::addHeroes(const tutorial::InvestigatePB& report, bool levelShown) {
    // Without heroes the section is dropped along with its header.
    if (report.herodata().empty()) return;
    addHeader(
        {.title = i18n("level"), .left = i18n("text_moreinfo_castle_hero"), .right = i18n("support_state")});
    // The name and state show as soon as heroes are told at level 5; the hero's own level stays
    // unknown until level 9.
    for (const auto& hero : report.herodata())
        addLine({.title = levelShown ? std::to_string(hero.heroproperty().lv()) : i18n("mail_unknown"),
                 .left = nameOf(hero.heroid().objectid()),
                 .right = heroStateWord(hero.heroproperty().state())});
}

}  // namespace lantern

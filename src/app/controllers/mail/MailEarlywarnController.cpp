/*
 * Builds the report on an approaching march, adding sections as the watchtower level rises.
 * showReport looks the level up once and compares it with the thresholds below; the other methods
 * only add the part they are told to.
 */
#include "app/controllers/mail/MailEarlywarnController.h"

#include "app/config/troop/TroopLT.h"
#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/models/city/CityMgr.h"
#include "app/models/mail/MailItem.h"
#include "app/util/rules/i18n.h"

namespace lantern {
namespace {

// The watchtower's levels at which a warning tells more.
constexpr int KnowsWho = 5;
// From here to the next step the reader gets a size word for each kind, not for each troop.
constexpr int KnowsKinds = 9;
constexpr int KnowsTroops = 13;
constexpr int KnowsCounts = 17;
constexpr int KnowsBonuses = 19;

// Also the order of the lines; a troop of any other kind gets none.
constexpr std::array Kinds{TroopType::Infantry, TroopType::Cavalry, TroopType::Ranged, TroopType::Siege};

int watchtowerLevel(const MailItem& mail) {
    const CityItem* city =
        sharedMgr<CityMgr>().GetCityItemByCityID(idPair(mail.record().earlywarn().cityid()));
    // A city that is not found counts as level 0, which tells the least.
    return city ? city->GetBuildingLevel(Build_Cate::Build_Watchtower).lv : 0;
}

}  // namespace

void MailEarlywarnController::showReport(const MailItem& mail) {
    const int level = watchtowerLevel(mail);
    addMessage(mail.tabSubTitle(), level < KnowsWho ? i18n("mail_earlywarn_notice") : mail.content());
    // The higher step is tested first, since the troop list replaces the list of kinds. Example:
    // level 15 shows the mail's own text and a size word for each troop, but no hero; level 17
    // gives exact counts and the hero.
    if (level >= KnowsTroops)
        addTroops(mail, level >= KnowsCounts);
    else if (level >= KnowsKinds)
        addKinds(mail);
    if (level >= KnowsCounts) addHero(mail);
    const auto& buffs = mail.record().earlywarn().armydata().buffdata();
    if (level < KnowsBonuses || buffs.empty()) return;
    addHeader({.title = i18n("mail_city_buff")});
    addBuffLines(buffs, {PropertyAdditionID::GoldGathering});
}

void MailEarlywarnController::addKinds(const MailItem& mail) {
    addHeader({.left = i18n("mail_army"), .right = i18n("mail_resourcecount")});
    const TroopLT& troops = lookup<TroopLT>();
    for (const TroopType kind : Kinds) {
        Amount count = 0;
        // Troops of one kind are summed before the size word is chosen: 300 and 200 infantry give
        // one line for 500.
        for (const auto& [troop, troopCount] : mail.army())
            if (troops.GetTroopCate(troop) == kind) count += troopCount;
        if (count > 0) addLine({.left = nameOf(static_cast<int>(kind)), .right = sizeWord(count)});
    }
}

void MailEarlywarnController::addTroops(const MailItem& mail, bool exact) {
    addHeader({.left = i18n("mail_army"), .right = i18n("mail_resourcecount")});
    for (const auto& [troop, count] : mail.army())
        if (count > 0) addLine({.left = nameOf(troop), .right = exact ? amountText(count) : sizeWord(count)});
}

void MailEarlywarnController::addHero(const MailItem& mail) {
    const tutorial::ScoutedHeroPB& hero = mail.record().earlywarn().herodata();
    addHeader(
        {.title = i18n("level"), .left = i18n("text_moreinfo_castle_hero"), .right = i18n("support_state")});
    // The header above is added even when the march has no hero.
    if (!mail.record().earlywarn().has_herodata()) return;
    addLine({.title = std::to_string(hero.heroproperty().lv()),
             .left = nameOf(hero.heroid().objectid()),
             .right = heroStateWord(hero.heroproperty().state())});
}

}  // namespace lantern

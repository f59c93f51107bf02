/*
 * Turns a PopInfo into the title, text, pictures and colours of a notice. noticeOf() chooses by
 * the type and leaves the longer cases to the helpers above it, which read names, icons and values
 * from the config tables. The fields of PopInfo change their meaning with the type: itemID may be
 * an item, a hero, a gem, a player's portrait or a queue type. Nothing is stored between calls.
 */
#include "app/views/main/Notice.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/config/ItemLibClassify.h"
#include "app/config/equipment/EquipGemLT.h"
#include "app/config/general/PlayerLT.h"
#include "app/config/item/ObjectLT.h"
#include "app/constant/macros.h"
#include "app/constant/objectCateID.h"
#include "app/models/ModuleMgr.h"
#include "app/models/Presenter.h"
#include "app/util/rules/descriptions.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/holdings.h"
#include "app/util/view/palette.h"

namespace lantern {
namespace {

constexpr const char* allianceIcon = "icon_alliance.png";

// One item ID gives both the icon and the quality frame around it.
Notice itemNotice(int itemID, std::string_view titleKey, std::string text) {
    return {i18n(titleKey), std::move(text), objectIcon(itemID),
            std::string(ItemLibClassify::getQualityFrame(itemID))};
}

Notice taskNotice(std::string_view categoryKey, std::string icon) {
    return {i18n("bottom_pop_info_finish_task"),
            i18n("bottom_pop_info_finish_type", {{"name", i18n(categoryKey)}}), std::move(icon)};
}

std::string getAllianceHelpIcon(QueueType queueType) {
    switch (queueType) {
        case QueueType::ArmyProQue: return "icon_expedition.png";
        case QueueType::TechProQue: return "icon_academy.png";
        case QueueType::TrapProQue: return "icon_city_defense.png";
        case QueueType::EquipMergeProQue: return "icon_blacksmith.png";
        case QueueType::CureProQue: return "status_heal.png";
        case QueueType::DailyQuestProQue: return "icon_quest.png";
        // The queue type is cast from a plain number, so a value without a case of its own also
        // ends here, with the alliance icon.
        default: return allianceIcon;
    }
}

// Takes the points as finished text, so that a caller can append a count to them first.
std::string heroExpText(int heroID, std::string exp) {
    return i18n("bottom_pop_info_hero_exp", {{"heroname", objectName(heroID)}, {"count", std::move(exp)}});
}

Amount getHeroExp(int expItemID) {
    const auto result = lookup<ObjectLT>().GetResult(expItemID);
    // An item without a row, or with an empty result, counts as 0 points. Of several results, only
    // the first is used.
    return result && !result->empty() ? result->front().value : 0;
}

Notice heroExpNotice(const PopInfo& info) {
    // Here num holds the ID of the experience item and itemID the hero, so the icon is the item's
    // and the name the hero's.
    const int expItemID = static_cast<int>(info.num);
    std::string exp = convertkDecimalStyle(getHeroExp(expItemID));
    // The count is appended, not multiplied in: points that read 500 become 500X3 for three items.
    if (info.count) exp += fmt::format("X{}", *info.count);
    return itemNotice(expItemID, "mail_getexp", heroExpText(info.itemID, exp));
}

Notice helpedNotice(const PopInfo& info) {
    // ID 0 stands for no portrait and skips the lookup. An empty name from the table falls back to
    // the alliance icon in the same way.
    const std::string avatar = info.itemID == 0 ? "" : lookup<PlayerLT>().GetIcon(info.itemID);
    return {i18n("alliance_alliance_help"), i18n("alliance_alliance_help_back", {{"name", info.name}}),
            avatar.empty() ? allianceIcon : avatar};
}

/// It shows the level at which the points were gained.
Notice vipNotice(const PopInfo& info) {
    // The amount owned already includes the levels just gained, so they are taken off: at level 5
    // after a gain of 1, the picture is vip_lv4.png. A result below 0 is raised to 0.
    const Amount level = ownedAmount(objectCateID::VIP_LV) - info.viplv_add;
    return {"VIP", i18n("vip_exp_add", {{"count", info.num}}),
            fmt::format("vip_lv{}.png", std::max<Amount>(level, 0)), "vip_lv_cell_bk.png"};
}

/// It names the gem's first property.
Notice gemNotice(int gemID, std::string_view textKey) {
    constexpr double percent = 100;
    const Rates properties = lookup<EquipGemLT>().GetGemProperty(gemID).value_or(Rates{});
    // A gem without properties in the table is shown by its own name, as there is no first entry
    // to read.
    if (properties.empty()) return itemNotice(gemID, "equipinfo_property_add", objectName(gemID));
    const auto [property, value] = *properties.begin();
    // The table holds fractions: 0.05 is shown as 5.
    return itemNotice(gemID, "equipinfo_property_add",
                      i18n(textKey, {{"name", objectName(property)}, {"count", value * percent}}));
}

Notice inRed(Notice notice) {
    notice.titleColor = palette::red;
    notice.descColor = palette::red;
    return notice;
}

}  // namespace

Notice noticeOf(const PopInfo& info) {
    const int id = info.itemID;
    // There is no default, so a compiler that checks enum switches can point out a new InfoType
    // that has no case here.
    switch (info.type) {
        case InfoType::EmpireTask: return taskNotice("task_cate_2610", "icon_empire_quest.png");
        case InfoType::DailyTask: return taskNotice("task_cate_2611", "icon_quest.png");
        case InfoType::AllianceTask: return taskNotice("task_cate_2612", allianceIcon);
        case InfoType::UseItem:
            return itemNotice(id, "bottom_pop_info_use_item",
                              objectName(id) + i18n("bottom_pop_info_use_name"));
        case InfoType::SkillUp:
            return {i18n("bottom_pop_info_skill_up"),
                    i18n("bottom_pop_info_skill_info", {{"name", objectName(id)}, {"level", info.num}}),
                    objectIcon(id)};
        case InfoType::ChangeName:
            return itemNotice(id, "bottom_pop_info_change_name",
                              i18n("bottom_pop_info_new_name", {{"name", info.name}}));
        case InfoType::CityMove:
            return itemNotice(id, "bottom_pop_info_city_move",
                              i18n("bottom_pop_info_city_info",
                                   {{"k", info.place.k}, {"x", info.place.x}, {"y", info.place.y}}));
        case InfoType::AllianceHelp:
            // For this type, itemID carries the queue type that was helped.
            return {i18n("alliance_alliance_help"), i18n("bottom_pop_info_alliance_help"),
                    getAllianceHelpIcon(QueueType{id})};
        case InfoType::HeroExp: return heroExpNotice(info);
        case InfoType::AllianceHelpBK: return helpedNotice(info);
        case InfoType::VIP_EXP: return vipNotice(info);
        case InfoType::Monster_warning:
            return inRed({.strTitle = i18n("bottom_pop_title_monster_warning"),
                          .strDesc = i18n("bottom_pop_desc_monster_warning"),
                          .fileIcon = objectIcon(id),
                          .low = true});
        case InfoType::Favorites: return {info.name, i18n("collect_ok")};
        case InfoType::Goto:
            return {.strDesc = i18n("goto_content"), .descColor = Color(macros::COLOR_ORANGE)};
        case InfoType::LimitedChallenge:
            return {i18n("limited_title"), i18n("limited_finish_tip", {{"desc", objectName(id)}})};
        case InfoType::EquipGem: return gemNotice(id, "bottom_pop_desc_equip_gem");
        // Differs from setting a gem only in the text key and the red colour.
        case InfoType::DownGem: return inRed(gemNotice(id, "bottom_pop_desc_down_gem"));
        // Unlike HeroExp, num is the number of points itself, so no item is looked up and there is
        // no icon.
        case InfoType::PrayExp: return {i18n("mail_getexp"), heroExpText(id, convertkDecimalStyle(info.num))};
        // GetItem gets no text here: it leaves the switch and yields an empty Notice.
        case InfoType::GetItem: break;
    }
    return {};
}

}  // namespace lantern

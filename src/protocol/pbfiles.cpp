/*
 * Looks up which descriptor files a protocol module needs, from one fixed table of names. The
 * caller gets a pointer into that table, so nothing is copied and there is nothing to free. A file
 * that several modules need is listed under each of them, since an entry does not refer to
 * another.
 */
#include "protocol/pbfiles.h"

#include <map>

namespace lantern {

const std::vector<std::string_view>* pbfiles(std::string_view module) {
    // Built once, on the first call, and kept until the program ends, which is what keeps the
    // returned pointers valid. The views point at string literals, so they do not dangle; a name
    // built at run time could not be stored here this way. Should two entries share a name, only
    // one would survive, without an error.
    static const std::map<std::string_view, std::vector<std::string_view>> modules{
        {"login", {"LoginPB.pb"}},
        {"architect", {"ObjectID.pb", "TimeInfoPB.pb", "ArmyPB.pb", "BuildPB.pb"}},
        {"itemcenter",
         {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "BelongPB.pb", "EquipPB.pb", "HeroData.pb",
          "TechnologyPB.pb", "NamePB.pb", "ArmyPB.pb", "BuildPB.pb", "TroopPB.pb", "StoreHouse.pb"}},
        {"citybuilding",
         {"ObjectID.pb", "PrisonPB.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "BelongPB.pb", "NamePB.pb",
          "ArmyPB.pb", "BuildPB.pb"}},
        {"Shop", {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "ShopPB.pb"}},
        {"ResearchInstitute", {"ObjectID.pb", "TimeInfoPB.pb", "TechnologyPB.pb"}},
        {"Troop", {"ObjectID.pb", "SingleDataPB.pb", "TimeInfoPB.pb", "TroopPB.pb"}},
        {"Task", {"ObjectID.pb", "TimeInfoPB.pb", "QuestPB.pb", "GameTask.pb"}},
        {"EquipCard",
         {"ObjectID.pb", "SingleDataPB.pb", "TimeInfoPB.pb", "MergeGemPB.pb", "MergeEquipPB.pb",
          "BelongPB.pb", "EquipPB.pb", "HeroData.pb"}},
        {"Hero", {"ObjectID.pb", "SingleDataPB.pb", "BelongPB.pb", "EquipPB.pb", "HeroData.pb"}},
        {"TimeUpdate", {"ObjectID.pb", "TimeInfoPB.pb", "TimeUpdatePB.pb"}},
        {"Buff", {"ObjectID.pb", "TimeInfoPB.pb", "BuffPB.pb"}},
        {"Army",
         {"ObjectID.pb", "SingleDataPB.pb", "TimeInfoPB.pb", "ArmyPB.pb", "BuildPB.pb", "MarchPB.pb"}},
        {"AllianceBase",
         {"ObjectID.pb", "SingleDataPB.pb", "PlayerMessagePB.pb", "AllianceBasePB.pb",
          "AllianceNotifyPB.pb"}},
        {"AllianceLogic",
         {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "PlayerMessagePB.pb", "AllianceLogic.pb",
          "AllianceShopPB.pb", "BadgePB.pb", "AllianceHelp.pb", "AllianceMessageBoardPB.pb",
          "AllianceNotifyPB.pb", "AllianceThroneWarPB.pb"}},
        {"WorldMap", {"ObjectID.pb", "SingleDataPB.pb", "MarchPB.pb", "WorldMapPB.pb"}},
        {"Notity", {"ObjectID.pb", "NotityDataPB.pb", "SingleDataPB.pb", "PlayInfoPB.pb"}},
        {"VIP", {}},
        {"Mail",
         {"ObjectID.pb", "TimeInfoPB.pb", "SingleDataPB.pb", "BuffPB.pb", "BelongPB.pb", "EquipPB.pb",
          "HeroData.pb", "InvestigatePB.pb", "EarlyWarningPB.pb", "MailPB.pb"}},
        {"Rank", {"RankingListPB.pb"}},
        {"Player",
         {"ObjectID.pb", "NamePB.pb", "SingleDataPB.pb", "PlayInfoPB.pb", "PushDataPB.pb", "DailyPB.pb"}},
        {"Investigate", {"ObjectID.pb", "SingleDataPB.pb", "BuffPB.pb", "HeroData.pb", "InvestigatePB.pb"}},
        {"Comment", {"AllianceMessageBoardPB.pb"}},
        {"Guide", {"StepStatePB.pb"}},
        {"Recharge", {"RechargePB.pb"}},
        {"Activity", {"GameTask.pb", "RoulettePB.pb", "SingleDataPB.pb", "MiracleEventPB.pb"}},
        {"CollectSite", {"CollectSitePB.pb", "SingleDataPB.pb", "PlayInfoPB.pb"}},
        {"BlessingGifts", {"BlessingGiftsPB.pb", "MoonBayPB.pb", "SingleDataPB.pb"}},
    };
    // The match is exact, including case: "login" and "Shop" are found, "Login" and "shop" are
    // not.
    const auto found = modules.find(module);
    // Null means an unknown name, while a known module without files, such as "VIP", gives a
    // pointer to an empty list. Callers must therefore test the pointer and not only the size. The
    // `find` also keeps an unknown name from being added, as `operator[]` would do.
    return found == modules.end() ? nullptr : &found->second;
}

}  // namespace lantern

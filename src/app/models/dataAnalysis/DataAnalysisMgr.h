#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/constant/WholeDefine.h"
#include "app/models/Manager.h"
#include "base/Numbers.h"

namespace lantern {

/// Turns moments of the player's life into analytics events. They are sent with the request and not with its
/// reply, so they count attempts. A few go out once per installation.
class DataAnalysisMgr : public Manager {
public:
    using Counts = std::map<int, Amount>;

    /// What the events of a march need to know of the map block it goes to.
    struct MarchTarget {
        MapBlockCate cate = MapBlockCate::Block_err;
        int ownerID = 0;
        std::optional<int> monsterLevel;
        int resourceID = 0;
    };

    void Refresh() override {}

    // The way into the game.
    void BeforeLogin() { sendAndFlag("BeforeLogin"); }
    void LoginPage() { sendAndFlag("LoginPage"); }
    void Register() { sendOnce("Register_SDK", "Register_SDK"); }
    void AfterLogin() { sendAndFlag("AfterLogin"); }
    void SecondCheckVersionBefore() { onEvent("SecondCheckVersionBefore"); }
    void SecondCheckVersionFinsih() { onEvent("SecondCheckVersionFinish"); }
    void LoginGatewayCheckBefore() { onEvent("LoginGatewayCheckBefore"); }
    void LoginGatewayCheckFinish() { onEvent("LoginGatewayCheckFinish"); }
    void GatewayCheck() { onEvent("GateWayCheck"); }
    void GatewayCheckFinish() { onEvent("GatewayCheckFinish"); }
    /// Notes the time of this login, and reports the first one that falls on the day after the one before.
    void NextDayLogin();

    void firstPaySuccess() { sendOnce("firstPaySuccess", "firstPaySuccess"); }
    void DoGuideStep(guideID guide, int step, std::string_view token);
    void sendGuideQuest() { sendOnce("GuideQuest", "GuideQuest"); }

    // Play.
    void ProductTroop(int troopID, Amount count) { sendPerObject("Product", troopID, count); }
    void CureTroopList(const Counts& troops);
    void UseItem(int itemID, Amount count = 1);
    void ShopBuyItem(int shopID, Amount count = 1);
    /// Takes what the good holds.
    void BuyAndUseItem(const Counts& contents);
    void ReliveHero() { onEvent("ReliveHero"); }
    void KillPrisoner() { onEvent("KillPrisoner"); }
    void AllianceHelp(Amount count);
    void RefreshTask(int taskCate);
    void FinishTask(int taskCate);
    /// Only the first twenty of the task index, which counts from 1, are reported.
    void FinishEmpireTask(int taskID, int taskIndex);
    void Investigate() { onEvent("Scouting"); }
    void BattleToBlockData(BattleQueue_Cate cate, const std::optional<MarchTarget>& target);
    void SupportPlayer(BattleQueue_Cate cate, const Counts& troops, const Counts& resources);

private:
    static void onEvent(const std::string& name, std::optional<Amount> value = std::nullopt);
    static void sendAndFlag(const std::string& name);
    static void sendOnce(const std::string& flag, const std::string& name);
    static void sendPerObject(std::string_view action, int objectID, Amount count);
};

}  // namespace lantern

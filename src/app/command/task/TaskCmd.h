#pragma once

#include "protocol/IdPair.h"

/// Builds the requests of quests, empire tasks and the limited challenge.
namespace lantern::TaskCmd {

void registerallpbfiles();

void sendGetTaskList(int cateid);
void sendStarDailyTask(IdPair quest);
void sendStarAllianceTask(IdPair quest);
void sendGetDailyReward(IdPair quest);
void sendGetAllianceReward(IdPair quest);
void sendGetOnlineReward(IdPair quest);
void sendAutoFinishTask(IdPair quest);
/// `isAtonce`: the refresh item is bought and used in one go.
void sendRefreshDailyTaskList(bool isAtonce);
void sendRefreshAllianceTaskList(bool isAtonce);

void sendGetEmpireTaskList();
void sendGetEmpireTaskReward(int taskid);

void sendgetLimtChallengeList();
void sendBeginLimtChallenge();
void sendgetLimtChallengeReward();

}  // namespace lantern::TaskCmd

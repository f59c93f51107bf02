/*
 * Sends the requests for quests, empire tasks and the limited challenge. Requests about one quest
 * share the body built by `questRequest`, so the command passed to `send` is all that tells
 * starting, rewarding and finishing apart. The two refreshes share `refreshRequest` in the same
 * way. Requests that need no argument go out as a bare command without a message.
 */
#include "app/command/task/TaskCmd.h"

#include "app/command/CmdPB.h"
#include "protocol/globalcmd/GameTask.h"
#include "protocol/globalcmd/Quest.h"

namespace lantern::TaskCmd {
namespace {

tutorial::QuestPB questRequest(IdPair quest) {
    tutorial::QuestPB request;
    *request.mutable_questid() = toMessage(quest);
    return request;
}

// Key and value both carry the same flag, so the generic pair message serves here without a type
// of its own. With `isAtonce` true both are set from true, otherwise both from false.
tutorial::SingleDataPB refreshRequest(bool isAtonce) {
    tutorial::SingleDataPB request;
    request.set_key(isAtonce);
    request.set_value(isAtonce);
    return request;
}

}  // namespace

void registerallpbfiles() {
    registerpbformodule("Task");
}

void sendGetTaskList(int cateid) {
    tutorial::QuestCatePB request;
    request.set_cate(cateid);
    send(CTS_GET_QUESTLIST, request);
}

void sendStarDailyTask(IdPair quest) {
    send(CTS_START_DAILY_QUEST, questRequest(quest));
}

void sendStarAllianceTask(IdPair quest) {
    send(CTS_START_ALLIANCE_QUEST, questRequest(quest));
}

void sendGetDailyReward(IdPair quest) {
    send(CTS_GET_DAILY_REWARD, questRequest(quest));
}

void sendGetAllianceReward(IdPair quest) {
    send(CTS_GET_ALLIANCE_REWARD, questRequest(quest));
}

void sendGetOnlineReward(IdPair quest) {
    send(CTS_GET_ONLINE_REWARD, questRequest(quest));
}

// Has the same body as the start and reward requests; a wrong command here would still build and
// send a well-formed message.
void sendAutoFinishTask(IdPair quest) {
    send(CTS_AUTO_COMPLETE, questRequest(quest));
}

void sendRefreshDailyTaskList(bool isAtonce) {
    send(CTS_REFRESH_DAILY_QUESTLIST, refreshRequest(isAtonce));
}

void sendRefreshAllianceTaskList(bool isAtonce) {
    send(CTS_REFRESH_ALLIANCE_QUESTLIST, refreshRequest(isAtonce));
}

void sendGetEmpireTaskList() {
    send(CTS_TASK_GET_TASK_LIST);
}

// Empire tasks are named by a plain number, unlike quests, which need an `IdPair`.
void sendGetEmpireTaskReward(int taskid) {
    tutorial::TaskPB request;
    request.set_taskid(taskid);
    send(CTS_TASK_CLAIM_PRIZE, request);
}

void sendgetLimtChallengeList() {
    send(CTS_REQUEST_LIMIT_CHALLENGE);
}

void sendBeginLimtChallenge() {
    send(CTS_BEGIN_LIMIT_CHALLENGE);
}

void sendgetLimtChallengeReward() {
    send(CTS_GET_CHALLENGE_REWARD);
}

}  // namespace lantern::TaskCmd

#include <vector>

#include "app/config/ItemLibClassify.h"
#include "app/config/task/TaskLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/Quest.h"
#include "sandbox/Sandbox.h"
#include "sandbox/queue/Jobs.h"
#include "sandbox/task/TaskState.pb.h"

namespace lantern::sandbox {
namespace {

using objectCateID::ALLIANCE_TASK;
using objectCateID::DAILY_TASK;
using objectCateID::ONLINE_TASK;

std::vector<const QuestRow*> questsOf(const Player& player, int cateid) {
    std::vector<const QuestRow*> quests;
    for (const auto& [questID, quest] : player.lookup<TaskLT>().Quest())
        if (ItemLibClassify::GetCateIDOID(questID) == cateid) quests.push_back(quest);
    return quests;
}

tutorial::QuestPB newQuest(Player& player, const QuestRow& kind, TaskStates questState) {
    QuestState& state = player.state<QuestState>();
    state.set_last_instance(state.last_instance() + 1);
    tutorial::QuestPB quest;
    *quest.mutable_questid() = toMessage({kind.Index, state.last_instance()});
    quest.set_state(static_cast<int>(questState));
    return quest;
}

void renew(Player& player, int cateid, QuestBoard& board) {
    const QuestRefreshRow& rule = *player.lookup<TaskLT>().QuestRefreshList().at(cateid);
    std::vector<const QuestRow*> pool = questsOf(player, cateid);
    board.clear_quests();
    while (board.quests_size() < rule.BaseCount && !pool.empty()) {
        const auto drawn = pool.begin() + player.world().random().between(0, std::ssize(pool) - 1);
        *board.add_quests() = newQuest(player, **drawn, TaskStates::CanStart);
        pool.erase(drawn);
    }
    board.set_renews_at(player.now() + rule.NeedTime);
}

tutorial::QuestCatePB boardList(Player& player, int cateid) {
    QuestState& state = player.state<QuestState>();
    QuestBoard& board = cateid == DAILY_TASK ? *state.mutable_daily() : *state.mutable_alliance();
    if (board.renews_at() <= player.now()) renew(player, cateid, board);

    tutorial::QuestCatePB list;
    list.set_cate(cateid);
    *list.mutable_questlist() = board.quests();
    list.mutable_refreshtime()->set_remaining(board.renews_at() - player.now());
    return list;
}

void startFirstChest(Player& player) {
    const QuestRow& first = *questsOf(player, ONLINE_TASK).front();
    const tutorial::QuestPB chest = newQuest(player, first, TaskStates::Starting);
    *player.state<QuestState>().mutable_online() = chest;
    jobs::start(player, QueueType::OnlineQuestProQue, first.NeedTime, {.subject = idPair(chest.questid())});
}

tutorial::QuestCatePB onlineList(Player& player) {
    if (!player.state<QuestState>().has_online()) startFirstChest(player);
    tutorial::QuestCatePB list;
    list.set_cate(ONLINE_TASK);
    *list.add_questlist() = player.state<QuestState>().online();
    for (const Job& job : jobs::running(player, QueueType::OnlineQuestProQue))
        *list.mutable_timeinfo() = jobs::timeInfo(player, job);
    return list;
}

void chestIsReady(Player& player, const Job&) {
    player.state<QuestState>().mutable_online()->set_state(static_cast<int>(TaskStates::Collect));
    player.push(STC_QUEST_FINISH, onlineList(player));
}

tutorial::QuestCatePB questList(Player& player, const tutorial::QuestCatePB& request) {
    if (request.cate() == ONLINE_TASK) return onlineList(player);
    require(request.cate() == DAILY_TASK || request.cate() == ALLIANCE_TASK, Err_Bad_Request);
    return boardList(player, request.cate());
}

}  // namespace

void addQuestFamily(Sandbox& sandbox) {
    jobs::define(sandbox.world(), QueueType::OnlineQuestProQue, {.onEnd = chestIsReady});
    sandbox.on(CTS_GET_QUESTLIST, STC_GET_QUESTLIST_BACK, questList);
}

}  // namespace lantern::sandbox

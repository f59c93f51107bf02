/*
 * Runs the two quest boards and the chain of online chests, with QuestState holding both boards,
 * the current chest and the counter that numbers quests. A board quest goes from CanStart to
 * Starting when its job begins and to Collect when the job ends; claiming pays it and takes it off
 * the board. A chest begins at Starting, and its claim starts the next one. Boards are renewed by
 * a scheduled event or, if that is due but has not yet run, by boardList, so even reading a list
 * can replace its quests.
 */
#include <algorithm>
#include <vector>

#include "app/config/ItemLibClassify.h"
#include "app/config/shop/ShopLT.h"
#include "app/config/task/TaskLT.h"
#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/Quest.h"
#include "sandbox/Deeds.h"
#include "sandbox/Lessons.h"
#include "sandbox/Sandbox.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/Vip.h"
#include "sandbox/queue/Jobs.h"
#include "sandbox/task/TaskState.pb.h"

// The daily and alliance quests are boards drawn anew every six hours, one quest of each running at a time as
// a job; the online chests follow one another, each a job of its own. Every answer carries the category's
// whole list, a refusal too, so that the client never waits on a stale one.
namespace lantern::sandbox {
namespace {

using objectCateID::ALLIANCE_TASK;
using objectCateID::DAILY_TASK;
using objectCateID::ONLINE_TASK;

// Ties a quest category to its job queue and its VIP rights, so that both boards share the same
// code.
struct BoardKind {
    int cateid;
    QueueType queueType;
    Vip_cate countRight;
    Vip_cate autoCompleteRight;
    /// What the events' point tasks name a finished quest of this board by.
    int finishedDeed;
};

constexpr std::array<BoardKind, 2> Boards{{
    {DAILY_TASK, QueueType::DailyQuestProQue, Vip_cate::DailyQuestsCount, Vip_cate::DailyQuestAutoComplete,
     objectCateID::RIGHT_AUTO_DAILY_TASK},
    {ALLIANCE_TASK, QueueType::AllianceQuestProQue, Vip_cate::AllianceQuestCount,
     Vip_cate::AllianceQuestAutoComplete, objectCateID::RIGHT_ALLIANCE_TASK},
}};

// Null for a category without a board, the online chests included; questList and autoComplete use
// this to turn down requests.
const BoardKind* boardKind(int cateid) {
    const auto kind = std::ranges::find(Boards, cateid, &BoardKind::cateid);
    return kind == Boards.end() ? nullptr : &*kind;
}

// The quests come in the order of the configured table, and startChest relies on that order for
// the sequence of chests.
std::vector<const QuestRow*> questsOf(const Player& player, int cateid) {
    std::vector<const QuestRow*> quests;
    for (const auto& [questID, quest] : player.lookup<TaskLT>().Quest())
        if (ItemLibClassify::GetCateIDOID(questID) == cateid) quests.push_back(quest);
    return quests;
}

// A category other than DAILY_TASK gets the alliance board, so callers must pass one of the two
// board categories.
QuestBoard& boardOf(Player& player, int cateid) {
    QuestState& state = player.state<QuestState>();
    return cateid == DAILY_TASK ? *state.mutable_daily() : *state.mutable_alliance();
}

// Pairs the quest's id with a number that grows by one for each quest made, so the same quest
// drawn twice gives two distinct ids. With last_instance at 7, the new quest is numbered 8.
tutorial::QuestPB newQuest(Player& player, int questID, TaskStates questState) {
    QuestState& state = player.state<QuestState>();
    state.set_last_instance(state.last_instance() + 1);
    tutorial::QuestPB quest;
    *quest.mutable_questid() = toMessage({questID, state.last_instance()});
    quest.set_state(static_cast<int>(questState));
    return quest;
}

// Collect counts as under way too: a finished but unclaimed quest survives a redraw, and with it
// the reward.
bool isUnderWay(const tutorial::QuestPB& quest) {
    const TaskStates state{quest.state()};
    return state == TaskStates::Starting || state == TaskStates::Collect;
}

int questCount(Player& player, const BoardKind& kind) {
    const QuestRefreshRow& rule = *player.lookup<TaskLT>().QuestRefreshList().at(kind.cateid);
    // The VIP right replaces the base count when it is larger and is not added to it: a base of 5
    // and a right of 8 give 8 quests, not 13.
    return std::max(rule.BaseCount, vip::right(player, kind.countRight));
}

/// Draws a new set; a quest under way stays on the board.
void redraw(Player& player, int cateid) {
    QuestBoard& board = boardOf(player, cateid);
    // Copied out before the board is cleared, since clearing removes the originals.
    std::vector<tutorial::QuestPB> kept;
    std::ranges::copy_if(board.quests(), std::back_inserter(kept), isUnderWay);
    std::vector<const QuestRow*> pool = questsOf(player, cateid);
    board.clear_quests();
    for (const tutorial::QuestPB& quest : kept)
        *board.add_quests() = quest;
    // Kept quests take up places. With 1 kept, 6 places and a pool of 10, 5 are drawn; with a pool
    // of 3, the board ends at 4.
    while (board.quests_size() < questCount(player, *boardKind(cateid)) && !pool.empty()) {
        const auto drawn = pool.begin() + player.world().random().between(0, std::ssize(pool) - 1);
        *board.add_quests() = newQuest(player, (*drawn)->Index, TaskStates::CanStart);
        // Taken out of the pool so that one draw cannot pick it twice. The row of a kept quest
        // does stay in the pool, and the instance number tells the two apart.
        pool.erase(drawn);
    }
}

// The same moment goes into the board and into the event, and renewOnTime compares the two to
// recognise the latest schedule.
void scheduleRenewal(Player& player, int cateid) {
    QuestBoard& board = boardOf(player, cateid);
    const QuestRefreshRow& rule = *player.lookup<TaskLT>().QuestRefreshList().at(cateid);
    board.set_renews_at(player.now() + rule.NeedTime);
    QuestRenewal renewal;
    renewal.set_player_id(player.id());
    renewal.set_cate(cateid);
    renewal.set_at(board.renews_at());
    player.world().schedule(board.renews_at(), renewal);
}

void renew(Player& player, int cateid) {
    redraw(player, cateid);
    scheduleRenewal(player, cateid);
}

// Not a plain read: a board that is due is redrawn first, which invalidates pointers obtained
// earlier from findQuest. A board never drawn has renews_at 0, so its first listing fills it.
tutorial::QuestCatePB boardList(Player& player, int cateid) {
    QuestBoard& board = boardOf(player, cateid);
    if (board.renews_at() <= player.now()) renew(player, cateid);

    tutorial::QuestCatePB list;
    list.set_cate(cateid);
    list.set_err(Err_None);
    *list.mutable_questlist() = board.quests();
    list.mutable_refreshtime()->set_remaining(board.renews_at() - player.now());
    // start allows one job in this queue at a time, so there is a single time to report.
    for (const Job& job : jobs::running(player, boardKind(cateid)->queueType))
        *list.mutable_timeinfo() = jobs::timeInfo(player, job);
    return list;
}

// The code is set last because boardList fills in Err_None.
tutorial::QuestCatePB refused(Player& player, int cateid, int code) {
    tutorial::QuestCatePB list = boardList(player, cateid);
    list.set_err(code);
    return list;
}

// Both parts of the id must match, so a request naming an earlier instance of the same quest finds
// nothing. The pointer leads into the board and is good until the board's quests are redrawn or
// removed.
tutorial::QuestPB* findQuest(Player& player, int cateid, const tutorial::ObjectID& questID) {
    auto& quests = *boardOf(player, cateid).mutable_quests();
    const auto quest = std::ranges::find_if(
        quests, [&](const tutorial::QuestPB& held) { return idPair(held.questid()) == idPair(questID); });
    return quest == quests.end() ? nullptr : &*quest;
}

/// The refusal that a request on the board meets, if any.
std::optional<int> barrier(Player& player, int cateid) {
    if (cateid == ALLIANCE_TASK && !player.world().allianceOf(player.id())) return Err_Alliance_Not_Member;
    return std::nullopt;
}

void removeQuest(Player& player, int cateid, const tutorial::ObjectID& questID) {
    auto& quests = *boardOf(player, cateid).mutable_quests();
    const auto gone = std::ranges::remove_if(
        quests, [&](const tutorial::QuestPB& held) { return idPair(held.questid()) == idPair(questID); });
    // remove_if only gathers the matching quests at the end; erase drops them. Without a match the
    // range is empty and the board is unchanged.
    quests.erase(gone.begin(), gone.end());
}

/// A quest counts as finished once it is paid, whether claimed or completed by the VIP right.
void payQuest(Player& player, int questID) {
    // A quest without a configured reward pays nothing but is still finished.
    goods::give(player, player.lookup<TaskLT>().GetQuestReward(questID).value_or(Amounts{}));
    const BoardKind* kind = boardKind(ItemLibClassify::GetCateIDOID(questID));
    // Online chests are paid here as well, but they have no BoardKind and so tell no such deed.
    if (kind) tellDeed(player, {.kind = TaskClass::FINISH_COUNT, .subject = kind->finishedDeed, .amount = 1});
}

tutorial::QuestCatePB start(Player& player, int cateid, const tutorial::QuestPB& request) {
    if (const std::optional<int> code = barrier(player, cateid)) return refused(player, cateid, *code);
    // Called for its renewal, not its result: a board that is due must be redrawn before the quest
    // is looked up, or the pointer below could go stale.
    boardList(player, cateid);
    tutorial::QuestPB* quest = findQuest(player, cateid, request.questid());
    if (!quest || TaskStates{quest->state()} != TaskStates::CanStart)
        return refused(player, cateid, Err_Quest);
    const QueueType queueType = boardKind(cateid)->queueType;
    // One quest of a board runs at a time. A quest waiting to be claimed does not block the next,
    // as the test looks at jobs and not at states.
    if (!jobs::running(player, queueType).empty()) return refused(player, cateid, Err_Quest);

    const int seconds = player.lookup<TaskLT>().GetQuestNeedTime(quest->questid().objectid()).value_or(0);
    quest->set_state(static_cast<int>(TaskStates::Starting));
    // The job carries the quest's full id, by which questDone finds it on the board again.
    jobs::start(player, queueType, seconds, {.subject = idPair(quest->questid())});
    return boardList(player, cateid);
}

tutorial::QuestCatePB claim(Player& player, int cateid, const tutorial::QuestPB& request) {
    if (const std::optional<int> code = barrier(player, cateid)) return refused(player, cateid, *code);
    const tutorial::QuestPB* quest = findQuest(player, cateid, request.questid());
    if (!quest || TaskStates{quest->state()} != TaskStates::Collect)
        return refused(player, cateid, Err_Quest);
    // Paid before it is removed, because the id is read from the quest on the board. The removal
    // goes by the request's id, which does not lie in the list being changed.
    payQuest(player, quest->questid().objectid());
    removeQuest(player, cateid, request.questid());
    if (cateid == DAILY_TASK) tellLesson(player, guideID::op_FinishDailyQuest);
    return boardList(player, cateid);
}

/// Under the VIP right a quest not yet begun is paid at once. The client asks for the list again.
tutorial::QuestPB autoComplete(Player& player, const tutorial::QuestPB& request) {
    // One request serves both boards, so the category comes from the quest's id.
    const int cateid = ItemLibClassify::GetCateIDOID(request.questid().objectid());
    const BoardKind* kind = boardKind(cateid);
    require(kind != nullptr, Err_Bad_Request);
    require(!barrier(player, cateid), Err_Alliance_Not_Member);
    require(vip::right(player, kind->autoCompleteRight) > 0, Err_Not_Allowed);
    const tutorial::QuestPB* quest = findQuest(player, cateid, request.questid());
    // A quest that is running or waiting to be claimed is refused: the first still has its job,
    // and the second is paid through claim.
    require(quest && !isUnderWay(*quest), Err_Quest);
    payQuest(player, quest->questid().objectid());
    removeQuest(player, cateid, request.questid());
    tutorial::QuestPB reply = request;
    reply.set_err(Err_None);
    return reply;
}

/// With `key` 1 the refresh item is bought with gold and used at once; else one is taken from the bag.
tutorial::QuestCatePB refresh(Player& player, int cateid, const tutorial::SingleDataPB& request) {
    if (const std::optional<int> code = barrier(player, cateid)) return refused(player, cateid, *code);
    const Amounts cond = player.lookup<TaskLT>().GetRefreshCond(cateid).value_or(Amounts{});
    Amounts cost = cond;
    // The price is the item count times the gold asked by a shop good that yields just that item.
    // With one such good at 50 gold, a count of 2 costs 100.
    if (request.key() == 1) {
        Amount gold = 0;
        for (const auto& [itemID, count] : cond)
            for (const ShopRow* good : player.lookup<ShopLT>().goods(objectCateID::SHOP_ITEM))
                if (good->Result.size() == 1 && good->Result.front().key == itemID)
                    gold += count * valueOf(good->Cond, objectCateID::GOLD);
        cost = {{objectCateID::GOLD, gold}};
    }
    // Tested ahead of take so that a shortage is answered with the list and a code that suits the
    // way of paying. A category without a refresh cost cannot be refreshed.
    if (cost.empty() || !goods::has(player, cost))
        return refused(player, cateid, request.key() == 1 ? Err_Gold : Err_Not_Enough);
    goods::take(player, cost, Err_Not_Enough);
    // Only the quests are redrawn. The board keeps its renews_at, so a paid refresh does not put
    // off the regular renewal.
    redraw(player, cateid);
    return boardList(player, cateid);
}

void questDone(Player& player, const Job& job) {
    const int cateid = ItemLibClassify::GetCateIDOID(job.subject.ObjectID);
    tutorial::QuestPB* quest = findQuest(player, cateid, toMessage(job.subject));
    // Nothing is pushed when the quest is not on the board. A redraw does not cause this, since it
    // keeps quests that are Starting.
    if (!quest) return;
    quest->set_state(static_cast<int>(TaskStates::Collect));
    player.push(STC_QUEST_FINISH, boardList(player, cateid));
}

// The quest's state is unchanged; the list is sent again for its new time.
void questShortened(Player& player, const Job& job) {
    const int cateid = ItemLibClassify::GetCateIDOID(job.subject.ObjectID);
    player.push(STC_AUTOREFREH_BACK, boardList(player, cateid));
}

void renewOnTime(World& world, const QuestRenewal& renewal) {
    world.actAs(renewal.player_id());
    Player player(world, renewal.player_id());
    // The board may already have been renewed by boardList, which scheduled a later event. If the
    // board due at 21'600 was renewed on reading and is now due at 43'200, the event of 21'600 is
    // dropped, or the fresh quests would be replaced.
    if (boardOf(player, renewal.cate()).renews_at() != renewal.at()) return;
    renew(player, renewal.cate());
    player.push(STC_AUTOREFREH_BACK, boardList(player, renewal.cate()));
}

// The online chests.

void startChest(Player& player, std::int64_t moment) {
    QuestState& state = player.state<QuestState>();
    const std::vector<const QuestRow*> chests = questsOf(player, ONLINE_TASK);
    // The chests go round in a circle: with 5 of them and 7 opened, the next is at index 2, the
    // third.
    const QuestRow& next = *chests.at(state.chests_opened() % chests.size());
    *state.mutable_online() = newQuest(player, next.Index, TaskStates::Starting);
    jobs::startAt(player, moment, QueueType::OnlineQuestProQue, next.NeedTime,
                  {.subject = idPair(state.online().questid())});
}

// The first request for the list starts the first chest, so its time runs from then. Later calls
// find the chest in the state and leave it alone.
tutorial::QuestCatePB onlineList(Player& player) {
    if (!player.state<QuestState>().has_online()) startChest(player, player.now());
    tutorial::QuestCatePB list;
    list.set_cate(ONLINE_TASK);
    list.set_err(Err_None);
    *list.add_questlist() = player.state<QuestState>().online();
    for (const Job& job : jobs::running(player, QueueType::OnlineQuestProQue))
        *list.mutable_timeinfo() = jobs::timeInfo(player, job);
    return list;
}

void chestIsReady(Player& player, const Job&) {
    player.state<QuestState>().mutable_online()->set_state(static_cast<int>(TaskStates::Collect));
    player.push(STC_QUEST_FINISH, onlineList(player));
}

tutorial::QuestCatePB claimChest(Player& player, const tutorial::QuestPB& request) {
    QuestState& state = player.state<QuestState>();
    const bool isReady = state.has_online() &&
                         idPair(state.online().questid()) == idPair(request.questid()) &&
                         TaskStates{state.online().state()} == TaskStates::Collect;
    // Covers a missing chest, an outdated id and a chest that is not ready; the answer still
    // carries the current chest.
    if (!isReady) {
        tutorial::QuestCatePB list = onlineList(player);
        list.set_err(Err_Quest);
        return list;
    }
    // The chest must be paid before startChest overwrites it, and the counter must rise before
    // that call, because it chooses the next chest.
    payQuest(player, state.online().questid().objectid());
    state.set_chests_opened(state.chests_opened() + 1);
    startChest(player, player.now());
    tellLesson(player, guideID::op_GetGift);
    return onlineList(player);
}

tutorial::QuestCatePB questList(Player& player, const tutorial::QuestCatePB& request) {
    if (request.cate() == ONLINE_TASK) return onlineList(player);
    require(boardKind(request.cate()) != nullptr, Err_Bad_Request);
    if (const std::optional<int> code = barrier(player, request.cate())) refuse(*code);
    return boardList(player, request.cate());
}

// The request does not say which board it means, so the handler registered for it carries the
// category as a template argument.
template <int cateid>
tutorial::QuestCatePB startOn(Player& player, const tutorial::QuestPB& request) {
    return start(player, cateid, request);
}

template <int cateid>
tutorial::QuestCatePB claimOn(Player& player, const tutorial::QuestPB& request) {
    return claim(player, cateid, request);
}

template <int cateid>
tutorial::QuestCatePB refreshOn(Player& player, const tutorial::SingleDataPB& request) {
    return refresh(player, cateid, request);
}

}  // namespace

void addQuestFamily(Sandbox& sandbox) {
    World& world = sandbox.world();
    jobs::define(world, QueueType::OnlineQuestProQue, {.onEnd = chestIsReady});
    // Both boards share these callbacks, which tell the boards apart by the quest id in the job.
    // Chests have their own onEnd, as they live outside the boards.
    for (const BoardKind& kind : Boards)
        jobs::define(world, kind.queueType, {.onEnd = questDone, .onShorten = questShortened});
    sandbox.onEvent<QuestRenewal>(renewOnTime);

    sandbox.on(CTS_GET_QUESTLIST, STC_GET_QUESTLIST_BACK, questList);
    sandbox.on(CTS_START_DAILY_QUEST, STC_START_DAILY_QUEST_BACK, startOn<DAILY_TASK>);
    sandbox.on(CTS_START_ALLIANCE_QUEST, STC_START_ALLIANCE_QUEST_BACK, startOn<ALLIANCE_TASK>);
    sandbox.on(CTS_GET_DAILY_REWARD, STC_GET_DAILY_REWARD_BACK, claimOn<DAILY_TASK>);
    sandbox.on(CTS_GET_ALLIANCE_REWARD, STC_GET_ALLIANCE_REWARD_BACK, claimOn<ALLIANCE_TASK>);
    sandbox.on(CTS_GET_ONLINE_REWARD, STC_GET_ONLINE_REWARD_BACK, claimChest);
    sandbox.on(CTS_REFRESH_DAILY_QUESTLIST, STC_REFRESH_DAILY_QUESTLIST_BACK, refreshOn<DAILY_TASK>);
    sandbox.on(CTS_REFRESH_ALLIANCE_QUESTLIST, STC_REFRESH_ALLIANCE_QUESTLIST_BACK, refreshOn<ALLIANCE_TASK>);
    sandbox.on(CTS_AUTO_COMPLETE, STC_AUTO_COMPLETE_BACK, autoComplete);
}

}  // namespace lantern::sandbox

/*
 * Works out which reminders are due by running one check per category from a constant table,
 * against the current state of other managers. `refreshStatus` compares each result with the
 * stored set and dispatches an event when it differs; the plain getters just read what the last
 * refresh left. Apart from that, the class remembers which revenge pops the player has sent away.
 */
#include "app/models/todo/ToDoMgr.h"

#include <algorithm>
#include <array>

#include "app/constant/Build_Cate.h"
#include "app/logic/queue/QueueLogic.h"
#include "app/logic/troop/HospitalLogic.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/city/CityMgr.h"
#include "app/models/hero/HeroMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/roulette/RouletteMgr.h"
#include "app/models/troop/BarracksMgr.h"
#include "app/util/rules/i18n.h"
#include "base/Runtime.h"

namespace lantern {
namespace {

using QueueLogic::CheckQueue;

// A solo event of either sort, the player's or the alliance's, is enough.
bool anEventRuns() {
    const ActivityMgr& activities = sharedMgr<ActivityMgr>();
    return activities.isRunning(soloType::Solo_Player) || activities.isRunning(soloType::Solo_Alliance);
}

bool bonusWaits() {
    return sharedMgr<PlayerMgr>().CheckCanCheckIn(DailyLoginCate::DailyLogin_Bonus);
}

bool canSpin() {
    return sharedMgr<RouletteMgr>().checkGoblinSign();
}

// Each queue type yields a plain function without arguments, which is what the `isDue` pointer in
// the table needs.
template <QueueType queueType>
bool isIdle() {
    return CheckQueue(queueType);
}

/// Traps that a reward gave may fill the wall beyond its room; then there is no room to fill.
bool canBuildTraps() {
    // Without a current city there is nothing to defend. The comparison is strict: room for 100 is
    // due at 99 traps, but not at 100 or 130.
    const CityItem* city = sharedMgr<CityMgr>().GetCurrentCityItem();
    return city && CheckQueue(QueueType::TrapProQue) &&
           sharedMgr<BarracksMgr>().GetIdleTroopTotalCount(objectCateID::TRAP_ARMY) <
               city->GetMarchSize(Build_Cate::Build_Wall);
}

// Needs a free march queue, at least one idle troop and an idle hero who holds the commander's
// position; lacking one of them, no march is suggested.
bool canMarch() {
    const auto isCommander = [](const auto& hero) { return hero->GetPosition() == City_Position::Commander; };
    return CheckQueue(QueueType::MarchQue) && sharedMgr<BarracksMgr>().GetIdleTroopTotalCount() > 0 &&
           std::ranges::any_of(sharedMgr<HeroMgr>().GetHeroListByState(HeroState::Idle), isCommander);
}

bool canHeal() {
    return CheckQueue(QueueType::CureProQue) && HospitalLogic::GetHospitalInfo().InjuredCount > 0;
}

struct Reminder {
    todoCate cate;
    std::string_view titleKey;
    std::string_view icon;
    bool (*isDue)();
};

constexpr std::array<Reminder, 9> reminders{{
    {todoCate::activity, "todo_activity_title", "icon_events.png", anEventRuns},
    {todoCate::reward, "todo_reward_title", "icon_todo_reward.png", bonusWaits},
    {todoCate::lottery, "todo_lottery_title", "icon_todo_lottery.png", canSpin},
    {todoCate::build, "todo_build_title", "icon_building_condition.png", isIdle<QueueType::BuildingProQue>},
    {todoCate::tech, "todo_tech_title", "icon_academy.png", isIdle<QueueType::TechProQue>},
    {todoCate::barrack, "todo_barrack_title", "icon_expedition.png", isIdle<QueueType::ArmyProQue>},
    {todoCate::defence, "todo_defence_title", "icon_queue_trap.png", canBuildTraps},
    {todoCate::march, "todo_march_title", "icon_world.png", canMarch},
    {todoCate::hospital, "todo_hospital_title", "icon_queue_heal.png", canHeal},
}};

// Value 1 reads row 0 and value 9 reads row 8. A value of 0 wraps to a huge index, so `at` throws
// for it as it does for 10.
const Reminder& reminderOf(todoCate cate) {
    return reminders.at(static_cast<std::size_t>(cate) - 1);
}

}  // namespace

// Runs all the checks at once, so the managers they ask are already used while this one is being
// built.
ToDoMgr::ToDoMgr() {
    refreshStatus();
}

// Clears without dispatching, so whatever is still due is announced again by the next refresh.
void ToDoMgr::Refresh() {
    todo_status_list_.clear();
    dismissedRevenge_.clear();
}

void ToDoMgr::dismissRevenge(RevengeCate cate, std::string opening) {
    dismissedRevenge_[cate] = std::move(opening);
}

// A stored empty time adopts the first opening asked about. After a dismissal with an empty time,
// asking for "100" stores it and gives true; asking for "200" then gives false.
bool ToDoMgr::isRevengeDismissed(RevengeCate cate, const std::string& opening) {
    const auto dismissed = dismissedRevenge_.find(cate);
    if (dismissed == dismissedRevenge_.end()) return false;
    if (dismissed->second.empty()) dismissed->second = opening;
    return dismissed->second == opening;
}

void ToDoMgr::refreshStatus(todoCate cate) {
    const bool isDue = reminderOf(cate).isDue();
    // `insert` reports true only for a new member and `erase` a count above zero only for one that
    // was there, so a repeated result raises no event.
    const bool hasChanged = isDue ? todo_status_list_.insert(cate).second : todo_status_list_.erase(cate) > 0;
    if (hasChanged) gViewEvent().dispatch(ViewEventEnum::event_todo_status_change{cate, isDue});
}

void ToDoMgr::refreshStatus() {
    for (const Reminder& reminder : reminders)
        refreshStatus(reminder.cate);
}

// The set iterates in the order of the enum's values, and that gives the list its ranking. The
// returned reference shows new contents after the next call.
const std::vector<todoCate>& ToDoMgr::refreshToDoList() {
    refreshStatus();
    canDo_.assign(todo_status_list_.begin(), todo_status_list_.end());
    return canDo_;
}

// The empty case must leave first, since the upper bound would otherwise be -1. With three entries
// the index is drawn from 0 to 2.
std::optional<todoCate> ToDoMgr::getRandomTodo(const std::vector<todoCate>& among) {
    if (among.empty()) return std::nullopt;
    return among[static_cast<std::size_t>(runtime().random.between(0, std::ssize(among) - 1))];
}

std::string_view ToDoMgr::getToDoIcon(todoCate cate) {
    return reminderOf(cate).icon;
}

std::string ToDoMgr::getToDoTitle(todoCate cate) {
    return i18n(reminderOf(cate).titleKey);
}

std::string ToDoMgr::getToDoTitle(RevengeCate cate) {
    switch (cate) {
        case RevengeCate::pvplost: return i18n("todo_pvplost_title");
        case RevengeCate::hero_death: return i18n("todo_hero_death_title");
        case RevengeCate::troop_death: return i18n("todo_troop_death_title");
    }
    // Reached for a value outside the three cases, which gets an empty title.
    return {};
}

}  // namespace lantern

/*
 * Keeps the two login series and pays their rewards. Each series stores the days reached and the
 * number of the last paid day, and it is always reached through seriesOf, which first resets a run
 * that has lapsed. Opening the list pays the VIP series when it is due, and checkIn pays on
 * request. Both build their answer after paying, so the player sees today as already done.
 */
#include <algorithm>

#include "app/config/vip/VIPLT.h"
#include "app/constant/ErrDefine.h"
#include "app/constant/macros.h"
#include "protocol/globalcmd/GameInit.h"
#include "sandbox/Sandbox.h"
#include "sandbox/item/Goods.h"
#include "sandbox/player/ProfileState.pb.h"

// Two series reward days of login in a row; a day turns at midnight UTC. The VIP series pays by itself and
// stays at its last day. The bonus must be claimed, and starts over after its last.
namespace lantern::sandbox {
namespace {

using enum DailyLoginCate;

// Days are counted from the epoch, so two moments fall on one day exactly when this number is the
// same. With 86400 seconds to a day, 172799 is in day 1 and 172800 begins day 2.
std::int64_t today(const Player& player) {
    return floorDiv(player.now(), macros::ONE_DAY_SEC);
}

int lengthOf(const Player& player, DailyLoginCate cate) {
    return player.lookup<VIPLT>().GetVIPLoginMaxDay(cate);
}

// A day without a configured reward gives empty amounts, so it counts as a day but pays nothing.
Amounts rewardOf(const Player& player, DailyLoginCate cate, int day) {
    return player.lookup<VIPLT>().GetVIPReward(day, cate).value_or(Amounts{});
}

/// The series as it stands today.
LoginSeries& seriesOf(Player& player, DailyLoginCate cate) {
    // Looking at a series may change it, because a lapsed count is set to 0 here. lastday is left
    // alone, so the day still counts as unpaid.
    DailyLoginState& state = player.state<DailyLoginState>();
    LoginSeries& series = cate == DailyLogin_VIP ? *state.mutable_vip() : *state.mutable_bonus();
    const std::int64_t daysSince = today(player) - series.lastday();
    const bool hasRunOut = cate == DailyLogin_Bonus && series.days() == lengthOf(player, cate);
    // With a last paid day of 100, day 101 continues the run and day 102 starts it over. A full
    // bonus series is reset only on the next day; on the day of its last reward it still shows all
    // its days.
    if (daysSince > 1 || (daysSince == 1 && hasRunOut)) series.set_days(0);
    return series;
}

// Tells whether today's reward has been paid, by comparing day numbers and not the hours passed.
bool isPaidToday(Player& player, DailyLoginCate cate) {
    return seriesOf(player, cate).lastday() >= today(player);
}

// Callers must ask isPaidToday first, as a second call on the same day would count and pay again.
void payToday(Player& player, DailyLoginCate cate) {
    LoginSeries& series = seriesOf(player, cate);
    series.set_days(series.days() + 1);
    series.set_lastday(today(player));
    // The VIP count goes on growing past the end of its table, so it is capped for the reward:
    // with 7 days in the table, day 9 pays what day 7 does.
    goods::give(player, rewardOf(player, cate, std::min(series.days(), lengthOf(player, cate))));
}

tutorial::DailyLoginInfoPB recordOf(Player& player, DailyLoginCate cate) {
    tutorial::DailyLoginInfoPB record;
    record.set_id(static_cast<int>(cate));
    record.set_days(seriesOf(player, cate).days());
    record.set_checked(isPaidToday(player, cate));
    // A day is counted and paid in one step, so checked and claimed are the same here.
    record.set_claimed(record.checked());
    record.set_err(Err_None);
    for (int day = 1; day <= lengthOf(player, cate); ++day) {
        // An entry is added even for a day without rewards, so the position in the list stays
        // equal to the day.
        tutorial::DailyRewardPB& rewards = *record.add_dailyrewardlist();
        for (const auto& [objectID, amount] : rewardOf(player, cate, day)) {
            tutorial::SingleDataPB& reward = *rewards.add_rewardlist();
            reward.set_key(objectID);
            reward.set_value(amount);
        }
    }
    return record;
}

// The VIP reward is paid by the first request of a day, and later requests that day only list the
// series.
tutorial::DailyPB listSeries(Player& player, const NoBody&) {
    if (!isPaidToday(player, DailyLogin_VIP)) payToday(player, DailyLogin_VIP);
    tutorial::DailyPB reply;
    for (const DailyLoginCate cate : {DailyLogin_VIP, DailyLogin_Bonus})
        *reply.add_dailylogininfolist() = recordOf(player, cate);
    return reply;
}

// The VIP series is accepted here too, but it is refused as done once the list has been opened
// that day.
tutorial::DailyLoginInfoPB checkIn(Player& player, const tutorial::DailyLoginInfoPB& request) {
    const DailyLoginCate cate{request.id()};
    require(cate == DailyLogin_VIP || cate == DailyLogin_Bonus, Err_Bad_Request);
    require(!isPaidToday(player, cate), Err_Aready_Done);
    payToday(player, cate);
    return recordOf(player, cate);
}

}  // namespace

void addDailyLoginFamily(Sandbox& sandbox) {
    sandbox.on(CTS_REQUEST_DAILY_LOGIN_INFO, STC_REQUEST_DAILY_LOGIN_INFO_BACK, listSeries);
    sandbox.on(CTS_DAILY_LOGIN_CHECK_IN, STC_DAILY_LOGIN_CHECK_IN_BACK, checkIn);
}

}  // namespace lantern::sandbox

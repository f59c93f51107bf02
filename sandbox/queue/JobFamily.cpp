#include "app/constant/ErrDefine.h"
#include "protocol/globalcmd/TimeUpdate.h"
#include "sandbox/Sandbox.h"
#include "sandbox/item/Goods.h"
#include "sandbox/queue/Jobs.h"

namespace lantern::sandbox {
namespace {

void speedUpJob(Player& player, const tutorial::SpeedUpPB& request) {
    const int itemID = request.speeditem().objectid();
    goods::take(player, {{itemID, request.count()}}, Err_Not_Enough);
    jobs::speedUp(player, request.timeinfo().timeid(), itemID, request.count());
}

/// The reply goes first: the client looks for the job that it names, which the owner's pushes may remove.
void cancelJob(Player& player, tutorial::TimeInfoPB request) {
    request.set_err(Err_None);
    player.push(STC_TIME_CANCEL_BACK, request);
    jobs::cancel(player, request.timeid());
}

}  // namespace

void addJobFamily(Sandbox& sandbox) {
    sandbox.onTimePassed(jobs::catchUp);
    sandbox.on(CTS_TIME_SPEED_UP, STC_TIME_SPEED_UP_BACK, speedUpJob);
    sandbox.on(CTS_TIME_CANCEL, STC_TIME_CANCEL_BACK, cancelJob);
}

}  // namespace lantern::sandbox

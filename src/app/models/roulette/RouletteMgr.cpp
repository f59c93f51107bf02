/*
 * Keeps the latest roulette record and refreshes it from the server's replies. The requests only
 * send; the three kinds of reply all end in RouletteListBack, which stores the record and then
 * tells the screens.
 */
#include "app/models/roulette/RouletteMgr.h"

#include "app/command/roulette/RouletteCmd.h"
#include "app/constant/ErrDefine.h"
#include "app/logic/ErrHandle.h"
#include "app/models/player/PlayerMgr.h"

namespace lantern {

RouletteMgr::RouletteMgr() {
    RouletteCmd::registerallpbfiles();
    onReply(STC_REQUEST_ROULETTE_LIST_BACK, &RouletteMgr::RouletteListBack);
    onReply(STC_BEGIN_RAND_ROULETTE_BACK, &RouletteMgr::RouletteListBack);
    onReply(STC_GET_ROULETTE_REWARD_BACK, &RouletteMgr::RouletteListBack);
}

void RouletteMgr::RequestRouletteList() {
    RouletteCmd::sendRouletteList();
}

void RouletteMgr::RequestStartRoulette(RouletteType type) {
    RouletteCmd::sendStartRoulette(type);
}

void RouletteMgr::RequestGetReward() {
    RouletteCmd::sendGetReward();
}

const tutorial::SingleDataPB& RouletteMgr::getNeedResource(RouletteType type) const {
    return type == RouletteType::RouletteBase ? rouletteData_.basecost() : rouletteData_.excost();
}

// A waiting prize is enough by itself. The has_basecost test matters before the first reply and
// after Refresh, when the cost would read as a default object and amount.
bool RouletteMgr::checkGoblinSign() const {
    if (rouletteData_.rewardflag()) return true;
    const tutorial::SingleDataPB& cost = rouletteData_.basecost();
    return rouletteData_.has_basecost() && sharedMgr<PlayerMgr>().ObjectEnough(cost.key(), cost.value());
}

// A refusal overwrites only `err`, so the prices and any waiting prize from the last accepted
// reply stay readable.
void RouletteMgr::RouletteListBack(const tutorial::RoulettePB& reply) {
    if (reply.err() == Err_None) {
        rouletteData_ = reply;
    } else {
        ErrHandle::Handle(reply.err());
        rouletteData_.set_err(reply.err());
    }
    gViewEvent().dispatch(ViewEventEnum::event_roulettedata_success{});
}

}  // namespace lantern

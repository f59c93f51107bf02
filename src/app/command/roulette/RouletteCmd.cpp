/*
 * Asks for the roulette list, starts a spin and collects its reward. Only the start carries a
 * message, which holds the roulette's type as an integer.
 */
#include "app/command/roulette/RouletteCmd.h"

#include "app/command/CmdPB.h"

namespace lantern::RouletteCmd {

void registerallpbfiles() {
    registerpbformodule("Activity");
}

void sendRouletteList() {
    send(CTS_REQUEST_ROULETTE_LIST);
}

void sendStartRoulette(RouletteType type) {
    tutorial::RoulettePB request;
    request.set_rewardtype(static_cast<int>(type));
    send(CTS_BEGIN_RAND_ROULETTE, request);
}

void sendGetReward() {
    send(CTS_GET_ROULETTE_REWARD);
}

}  // namespace lantern::RouletteCmd

#include <algorithm>
#include <array>

#include "app/constant/WholeDefine.h"
#include "protocol/globalcmd/Guide.h"
#include "sandbox/Sandbox.h"
#include "sandbox/guide/GuideState.pb.h"

namespace lantern::sandbox {
namespace {

using enum guideID;

constexpr std::array AllGuides{op_Welcome,          op_BuildFarm,          op_BuildStone, op_BuildBarrack,
                               op_BuildAcademy,     op_BuildThirdIn,       op_Gather,     op_Expedition,
                               op_ShowHero,         op_EquipCard,          op_AddSkill,   op_ChangeHero,
                               op_ProductTroop,     op_ResearchTechnology, op_MergeEquip, op_GetGift,
                               op_FinishDailyQuest, op_JoinAlliance,       op_Recommended};

tutorial::StepStatePB guideStates(Player& player, const NoBody& = {}) {
    const auto& open = player.state<GuideState>().open();
    tutorial::StepStatePB reply;
    for (const guideID guide : AllGuides) {
        tutorial::GuideStatePB& entry = *reply.add_stepstate();
        entry.set_step(static_cast<int>(guide));
        entry.set_state(std::ranges::count(open, entry.step()) == 0);
    }
    return reply;
}

tutorial::StepStatePB finishGuides(Player& player, const tutorial::StepStatePB& request) {
    auto& open = *player.state<GuideState>().mutable_open();
    for (const tutorial::GuideStatePB& entry : request.stepstate())
        open.erase(std::remove(open.begin(), open.end(), entry.step()), open.end());
    return guideStates(player);
}

}  // namespace

void addGuideFamily(Sandbox& sandbox) {
    sandbox.on(CTS_GUILD_UPDATE_STEP, STC_GUILD_UPDATE_STEP_BACK, guideStates);
    sandbox.on(CTS_GUILD_FINISH_STEP, STC_GUILD_UPDATE_STEP_BACK, finishGuides);
}

}  // namespace lantern::sandbox

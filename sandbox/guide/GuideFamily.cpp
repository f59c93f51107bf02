#include <algorithm>
#include <array>

#include "app/constant/Build_Cate.h"
#include "app/constant/WholeDefine.h"
#include "protocol/globalcmd/Guide.h"
#include "sandbox/Deeds.h"
#include "sandbox/Lessons.h"
#include "sandbox/Sandbox.h"
#include "sandbox/guide/GuideState.pb.h"

// The server's half of the tutorial: which guides a player has still to go through. The client reports the
// guides that only it can see done; the rest are marked here when the player has done what they ask.
namespace lantern::sandbox {
namespace {

using enum guideID;

constexpr std::array AllGuides{op_Welcome,          op_BuildFarm,          op_BuildStone, op_BuildBarrack,
                               op_BuildAcademy,     op_BuildThirdIn,       op_Gather,     op_Expedition,
                               op_ShowHero,         op_EquipCard,          op_AddSkill,   op_ChangeHero,
                               op_ProductTroop,     op_ResearchTechnology, op_MergeEquip, op_GetGift,
                               op_FinishDailyQuest, op_JoinAlliance,       op_Recommended};

/// The first buildings of the tutorial, each the lesson of one guide.
constexpr std::array<std::pair<int, guideID>, 4> GuidedBuildings{
    {{Build_Cate::Build_Farm, op_BuildFarm},
     {Build_Cate::Build_Quarry, op_BuildStone},
     {Build_Cate::Build_Barrack, op_BuildBarrack},
     {Build_Cate::Build_Institute, op_BuildAcademy}}};

tutorial::StepStatePB guideStates(Player& player, const NoBody& = {}) {
    const auto& open = player.read<GuideState>().open();
    tutorial::StepStatePB reply;
    for (const guideID guide : AllGuides) {
        tutorial::GuideStatePB& entry = *reply.add_stepstate();
        entry.set_step(static_cast<int>(guide));
        entry.set_state(std::ranges::count(open, entry.step()) == 0);
    }
    return reply;
}

/// True if the guide was still open.
bool close(Player& player, guideID guide) {
    auto& open = *player.state<GuideState>().mutable_open();
    const auto kept = std::remove(open.begin(), open.end(), static_cast<int>(guide));
    const bool wasOpen = kept != open.end();
    open.erase(kept, open.end());
    return wasOpen;
}

/// The hero whom the gathering guide introduces has then been shown.
void closeReported(Player& player, guideID guide) {
    close(player, guide);
    if (guide == op_Gather) close(player, op_ShowHero);
}

tutorial::StepStatePB finishGuides(Player& player, const tutorial::StepStatePB& request) {
    for (const tutorial::GuideStatePB& entry : request.stepstate())
        closeReported(player, guideID{entry.step()});
    return guideStates(player);
}

void learn(Player& player, guideID guide) {
    if (close(player, guide)) player.push(STC_GUILD_UPDATE_STEP_BACK, guideStates(player));
}

void countBuilding(Player& player, const Deed& deed) {
    if (deed.kind != TaskClass::BUILDING_COUNT) return;
    const auto guided = std::ranges::find(GuidedBuildings, deed.subject, &std::pair<int, guideID>::first);
    if (guided != GuidedBuildings.end()) learn(player, guided->second);
}

void openTutorial(Player& player) {
    auto& open = *player.state<GuideState>().mutable_open();
    for (const guideID guide : AllGuides)
        open.Add(static_cast<int>(guide));
}

}  // namespace

void addGuideFamily(Sandbox& sandbox) {
    World& world = sandbox.world();
    world.service<Lessons>().learnt = learn;
    world.service<Deeds>().listeners.push_back(countBuilding);
    if (sandbox.options().tutorial)
        sandbox.onNewPlayer(Stage::Player, [](Player& player, Start start) {
            if (start == Start::New) openTutorial(player);
        });
    sandbox.on(CTS_GUILD_UPDATE_STEP, STC_GUILD_UPDATE_STEP_BACK, guideStates);
    sandbox.on(CTS_GUILD_FINISH_STEP, STC_GUILD_UPDATE_STEP_BACK, finishGuides);
}

}  // namespace lantern::sandbox

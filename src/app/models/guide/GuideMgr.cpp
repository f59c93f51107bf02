/*
 * Keeps the set of finished guides in step with the server and derives from it which guide may
 * start. Requests go out through GuideCmd, and the set changes only when GuideDataRsp handles a
 * reply or push, or when Refresh clears it.
 */
#include "app/models/guide/GuideMgr.h"

#include <array>

#include "app/command/guide/GuideCmd.h"
#include "app/command/world/WorldMapCmd.h"
#include "app/models/ViewEvents.h"
#include "app/models/city/CityMgr.h"
#include "protocol/globalcmd/Guide.h"

namespace lantern {
namespace {

constexpr std::array guideOrder{guideID::op_BuildThirdIn, guideID::op_ProductTroop,
                                guideID::op_ResearchTechnology, guideID::op_MergeEquip, guideID::op_GetGift};

}  // namespace

GuideMgr::GuideMgr() {
    GuideCmd::registerallpbfiles();
    onReplyOrPush(STC_GUILD_UPDATE_STEP_BACK, &GuideMgr::GuideDataRsp);
}

void GuideMgr::RequestGuideData() {
    GuideCmd::sendRequestGuideList();
}

void GuideMgr::FinishGuideStep(guideID guide) {
    GuideCmd::sendFinishStep({guide});
}

void GuideMgr::ReqCreateNewResource() {
    WorldMapCmd::sendCreateNewResource(sharedMgr<CityMgr>().GetCurrentCityID());
}

// A guide may start when all before it in guideOrder are finished. With only op_BuildThirdIn
// finished, op_ProductTroop may start and op_ResearchTechnology may not. A guide's own finished
// state is not looked at.
bool GuideMgr::CanStartGuide(guideID guide) const {
    for (const guideID next : guideOrder) {
        if (next == guide) return true;
        if (!GuideIsFinish(next)) return false;
    }
    return false;
}

// Guides that the message does not list keep their state. The notice follows the loop, so its
// listeners see all entries applied.
void GuideMgr::GuideDataRsp(const tutorial::StepStatePB& reply) {
    for (const tutorial::GuideStatePB& entry : reply.stepstate())
        ResetData(guideID{entry.step()}, entry.state());
    gViewEvent().dispatch(ViewEventEnum::event_initnotice{"GuideMgr"});
}

void GuideMgr::ResetData(guideID guide, bool isFinished) {
    // insert reports whether the guide was new, so repeating a finished state sends no second
    // event.
    if (!isFinished)
        finished_.erase(guide);
    else if (finished_.insert(guide).second)
        dispatch(GuideFinishEvent{guide});
}

}  // namespace lantern

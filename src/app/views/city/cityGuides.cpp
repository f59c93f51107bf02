/*
 * Ties the guides to the city view, its buildings and the drum of building types. addGuide
 * registers the plots that the building guides point at, sets the camera by how far the player has
 * come, and listens for guides that finish later. The other functions serve later moments:
 * pointing at finished buildings, at the drum's build button, and opening the dialogue before the
 * player's own choice. What has been done is always asked of the guide manager; nothing is stored
 * here.
 */
#include "app/views/city/cityGuides.h"

#include <algorithm>
#include <array>
#include <utility>

#include "app/config/buildingdata/CityPlots.h"
#include "app/constant/Build_Cate.h"
#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/guide/GuideScreens.h"
#include "app/models/ModuleMgr.h"
#include "app/models/city/BuildingItem.h"
#include "app/models/guide/GuideMgr.h"
#include "app/views/city/BuildingsLayer.h"
#include "app/views/city/CityCamera.h"
#include "app/views/city/CityPlot.h"
#include "app/views/city/MainCityLayer.h"

namespace lantern {
namespace {

using namespace Build_Cate;
using enum guideID;

/// A guide that has the player put up a building, and the step at which it points at the plot.
struct BuildGuide {
    guideID guide;
    int buildID;
    // Counts from 1, as MainCityLayer::plot does.
    int plotIndex;
    int plotStep;
};

constexpr std::array<BuildGuide, 4> buildGuides{{{op_BuildFarm, Build_Farm, 9, 2},
                                                 {op_BuildStone, Build_Quarry, 20, 3},
                                                 {op_BuildBarrack, Build_Barrack, 39, 3},
                                                 {op_BuildAcademy, Build_Institute, 40, 3}}};
constexpr int buildButtonStep = 5;
constexpr int ownChoicePlot = 41;
constexpr double moveDelay = 0.2;

constexpr std::array<std::pair<int, guideID>, 3> pointerGuides{{{Build_Barrack, op_ProductTroop},
                                                                {Build_Institute, op_ResearchTechnology},
                                                                {Build_Smithy, op_MergeEquip}}};

bool isFinished(guideID guide) {
    return sharedMgr<GuideMgr>().GuideIsFinish(guide);
}

void pointInOrder(guideID guide, Node& widget) {
    // The pointer gets only a weak reference, so it does not keep the widget alive.
    openScreen(GuidePointerRoute{.guide = guide, .widget = weak(widget), .inOrder = true});
}

void moveSoon(MainCityLayer& city, void (CityCamera::*move)()) {
    // The timer belongs to the city, and the bound camera is the city's own.
    city.after(moveDelay, std::bind_front(move, &city.camera()));
}

}  // namespace

void addGuide(MainCityLayer& city) {
    for (const BuildGuide& lesson : buildGuides) {
        CityPlot& plot = city.plot(lesson.plotIndex);
        // Brings the plot into view and then takes the same path as a real tap on it. City and
        // plot are held by reference, so this must not run once the view is gone.
        openScreen(GuideTargetRoute{lesson.guide, lesson.plotStep, weak(plot), [&city, &plot] {
                                        city.camera().focusOnPoint(plot.position());
                                        city.btnGroundCheck(plot);
                                    }});
    }

    // The order matters: while the quarry guide is open the view starts outside, with only the
    // academy guide open it starts inside, and after both the camera takes its usual location.
    if (!isFinished(op_BuildStone))
        moveSoon(city, &CityCamera::moveToOutside);
    else if (!isFinished(op_BuildAcademy))
        moveSoon(city, &CityCamera::moveToInside);
    else
        city.camera().setLocation();

    // The hero has been shown before this view was built: on a later visit, or after a new start.
    if (isFinished(op_ShowHero)) pointInOrder(op_BuildThirdIn, city.plot(ownChoicePlot));
    // A new login announces every finished guide again, which must not pull the camera away.
    const bool isInFields = !isFinished(op_BuildStone);
    city.listen(sharedMgr<GuideMgr>(), [&city, isInFields](const GuideFinishEvent& event) {
        // isInFields was fixed when the view was built. If the quarry guide was finished by then,
        // hearing of it again moves nothing; if not, finishing it takes the camera inside.
        if (event.guide == op_BuildStone && isInFields) moveSoon(city, &CityCamera::moveToInside);
        if (event.guide == op_ShowHero) pointInOrder(op_BuildThirdIn, city.plot(ownChoicePlot));
    });
}

void addBuildingGuide(const MainCityLayer& city) {
    for (int index = 1; index <= CityPlots::blockNum; ++index) {
        BuildingsLayer* building = city.plot(index).building();
        const BuildingItem* record = building ? building->record() : nullptr;
        // Skips empty plots, buildings without a record, and those in any state but the normal
        // one, such as during work on them.
        if (!record || record->blockState() != BlockState::Normal_State) continue;
        // Each standing building of a listed type asks for a pointer, so two of one type ask
        // twice.
        for (const auto& [buildID, guide] : pointerGuides)
            if (buildID == record->id().ObjectID) pointInOrder(guide, *building);
    }
}

// Returns the first offered type whose guide is still open, in the order of the offer and not of
// the table. Offered a farm and a quarry with only the farm guide finished, it registers the
// button for both and returns the quarry. Types after the returned one are not looked at.
std::optional<int> addDrumGuide(const std::vector<int>& offered, Node& buildButton,
                                const std::function<void()>& build) {
    for (const int buildID : offered) {
        const auto lesson = std::ranges::find(buildGuides, buildID, &BuildGuide::buildID);
        if (lesson == buildGuides.end()) continue;
        openScreen(GuideTargetRoute{lesson->guide, buildButtonStep, weak(buildButton), build});
        if (!isFinished(lesson->guide)) return buildID;
    }
    return std::nullopt;
}

void greetOwnChoice() {
    // Speaks only between two guides: the academy's must be finished and op_BuildThirdIn must not
    // be.
    if (!isFinished(op_BuildAcademy) || isFinished(op_BuildThirdIn)) return;
    openScreen(GuideDialogueRoute{op_BuildThirdIn});
    sharedMgr<GuideMgr>().FinishGuideStep(op_BuildThirdIn);
}

}  // namespace lantern

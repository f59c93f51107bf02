#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/views/city/CityWalkers.h"
#include "engine/Node.h"
#include "protocol/IdPair.h"

namespace lantern {

class BuildingItem;
class CityCamera;
class CityPlot;
class LayoutView;
struct BuildingEvent;

/// The player's current city, between the bars of the main scene: the ground with its plots, buildings and
/// walkers, seen through a camera. It mirrors the city manager, also while it is hidden, and turns taps into
/// screens.
class MainCityLayer : public Node {
public:
    CityCamera& camera() const { return *camera_; }
    /// By its index in the layout, from 1.
    CityPlot& plot(int index) const { return *plots_.at(index - 1); }

    /// What a tap on the plot does.
    void btnGroundCheck(CityPlot& plot);

private:
    void setUp() override;
    void onExit() override;

    void initWidget();
    void addPlots();
    void addFountains();
    void listenToCity();
    void listenToRequests();

    // Following the city.
    void placeBuildings(const std::function<bool(int buildID)>& isDue);
    void delayLoadBuildings();
    void addNewBuilding(const BuildingItem& building, bool isNew);
    void updateBuildingData(const BuildingEvent& event);
    void redrawCity();
    void setCityState();
    void showFireOverlay(bool shown);
    void initPraylayer();

    // Taps and tasks.
    void tapBuilding(CityPlot& plot);
    void afterFlash(std::function<void()> open);
    void delayBlockCheck(const CityPlot& plot);
    void openBuildingLayer(IdPair building);
    void mapMoveToEmptyBlock(bool isInside, int buildID);
    void mapMoveToBuildBlock(IdPair building);

    CityPlot* plotOfTag(int tag) const;
    CityPlot* plotOf(IdPair building) const;

    Node* ground_ = nullptr;
    LayoutView* layout_ = nullptr;
    CityCamera* camera_ = nullptr;
    std::vector<CityPlot*> plots_;
    std::optional<CityWalkers> walkers_;
    Node* prayerSite_ = nullptr;
    Node* fireOverlay_ = nullptr;
    /// The type that a task last asked for. Every later drum that holds it starts on it.
    std::optional<int> task_buildID_;
    /// The screen that the last tap is about to open.
    Ticket pendingTap_;
};

}  // namespace lantern

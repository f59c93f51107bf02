#pragma once

#include <string_view>

#include "app/controllers/general/UIViewController.h"
#include "protocol/IdPair.h"

namespace lantern {

class BuildingItem;
class BuildingJobPanel;
struct BuildingEvent;

/// The base of every building's own screen. Its header shows the building's picture and level, and either the
/// buttons to upgrade and demolish it or its running job.
///
/// It takes the type's name for a title, disables the buttons that the type does not allow, and closes when
/// the building is gone. A screen's own layout has the root style `buildingScreen`, which leaves room for the
/// header:
///
///     FarmViewController::FarmViewController(IdPair farm) : BuildingBaseController(farm, "farm.json") {}
///
///     void FarmViewController::refreshView() {
///         BuildingBaseController::refreshView();
///         label("lab_output").setText(...);
///     }
///
/// An override of any hook calls the base's first.
class BuildingBaseController : public UIViewController {
public:
    explicit BuildingBaseController(IdPair building, std::string_view layoutFile = {});

protected:
    IdPair buildingID() const { return building_; }
    /// Null when the city does not hold it. Any push may replace the record, so it is not to be kept.
    const BuildingItem* building() const;
    /// 0 without the building.
    int buildingLevel() const;

    /// Runs when the screen is pushed, when it is uncovered, and whenever any building changes meanwhile.
    virtual void refreshView();
    /// Disables the demolish button.
    void setbtnDeconstructBright();

    void viewDidLoad() override;
    void onEnter() override;

private:
    void onBuildingEvent(const BuildingEvent& event);
    void checkTimeQueue();

    void btnDeconstructCallback();
    void btnUpgradeCallback();

    /// A view of its own, so that its widgets' names cannot clash with those of the screen's layout.
    LayoutView* header_ = nullptr;
    BuildingJobPanel* job_ = nullptr;
    IdPair building_;
};

}  // namespace lantern

#pragma once

#include <optional>

#include "app/controllers/general/UIViewController.h"

namespace lantern {

class BuildingDrum;

/// Offers the building types that fit an empty plot. It has no background: the city stays in sight behind it
/// and shows the chosen type standing on the plot.
class NewBuildingListViewController : public UIViewController {
public:
    /// `taskBuildID` is the type that a task asked for, which the drum then starts on.
    NewBuildingListViewController(int plotTag, std::optional<int> taskBuildID);

private:
    void viewDidLoad() override;
    void onEnter() override;
    void viewDidDisappear() override;

    void offer(int buildID);
    void showTerms();
    void gotoBuildViewController() const;
    void instantBuild() const;

    int plotTag_;
    std::optional<int> taskBuildID_;
    int buildID_ = 0;
    BuildingDrum* drum_ = nullptr;
};

}  // namespace lantern

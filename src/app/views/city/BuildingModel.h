#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/util/view/effects.h"
#include "framework/ui/LayoutView.h"

namespace lantern {

/// How a building type looks at one level: its picture and level plate, its flags and smoke, and the places
/// for people, scaffolds and fire. Level 0 looks like level 1 without a plate.
class BuildingModel : public LayoutView {
public:
    BuildingModel(int buildID, int lv);

    int lv() const { return lv_; }
    /// "20000_2": the layout and the pictures are named after it.
    const std::string& modelID() const { return modelID_; }

    // Asking for what already shows changes nothing.
    void showPeople(bool shown) { show(people_, shown); }
    void showScaffold(bool shown) { show(scaffold_, shown); }
    void showFire(bool shown) { show(fire_, shown); }

    void addLevelUpEffect();

private:
    /// A layer whose effects only exist, and so only cost time, while it shows.
    struct Overlay {
        Node* layer = nullptr;
        std::vector<Effect> effects{};
        EffectList running{};
    };

    Overlay readOverlay(std::string_view layer);
    void showLevelPlate();
    void addTrainingDummy();
    static void show(Overlay& overlay, bool shown);

    int lv_;
    std::string modelID_;
    Overlay people_;
    Overlay scaffold_;
    Overlay fire_;
};

}  // namespace lantern

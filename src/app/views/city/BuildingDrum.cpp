/*
 * Derives the place, size and opacity of the cells from one number, the distance the strip has
 * been pushed up. A drag changes that number freely within its bounds, while letting go, the wheel
 * and turnTo all end in settleOn, which sets it to a whole multiple of the cell height, moves the
 * highlight and announces the type.
 */
#include "app/views/city/BuildingDrum.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/util/view/effects.h"
#include "framework/ui/LayoutView.h"

namespace lantern {
namespace {

constexpr double cellHeight = 160;
constexpr double dragThreshold = 5;
/// The cell at rest stands this far above the line at which cells are largest, so the next type comes a
/// little more readily than the one before.
constexpr double restOffset = 20;

// What each point of distance from that line does to a cell.
constexpr double slideFactor = 0.2;
// At rest the centred cell is 20 away, giving scale 0.97 and opacity 239. The next one is 140
// away, with 0.79 and 143, and the one before is 180 away, with 0.73 and 111.
constexpr double scaleFactor = 0.0015;
constexpr double opacityFactor = 0.8;

}  // namespace

class NewBuildingCell : public LayoutView {
public:
    explicit NewBuildingCell(int buildID) : LayoutView("jian_zhu_lie_biao_cell.json"), buildID_(buildID) {
        setName(fmt::format("cell_{}", buildID));
        setAnchorPoint(anchor::center);
        image("img_building").setImage(fmt::format("{}_1.png", buildID));
    }

    int buildID() const { return buildID_; }
    void lock() { widget("img_lock").setVisible(true); }

    void setLit(bool lit) {
        Node& background = widget("img_cell_bk");
        background.removeAllChildren();
        if (lit) addHighLightSpriteForever(background, "jian_zhu_cell_bk.png");
    }

    // Opacity reaches zero at a distance of about 319. Past about 667 the scale would turn
    // negative and mirror the cell, hence the lower bounds.
    void recede(double distance) {
        setScale(std::max(0.0, 1 - scaleFactor * distance));
        setOpacity(int(std::max(0.0, 255 - opacityFactor * distance)));
    }

private:
    int buildID_;
};

BuildingDrum::BuildingDrum(Size size, const std::vector<int>& buildIDs) {
    setName("drum");
    setSize(size);
    setClipRect(Rect(size));
    setTouchEnabled(true);
    setWheelHandler([this](const WheelEvent& event) {
        roll(event.steps);
        return true;
    });
    for (const int buildID : buildIDs)
        cells_.push_back(&add<NewBuildingCell>(buildID));
}

void BuildingDrum::turnTo(std::optional<int> buildID) {
    if (cells_.empty()) return;
    const auto wanted = std::ranges::find(cells_, buildID.value_or(0), &NewBuildingCell::buildID);
    settleOn(wanted == cells_.end() ? 0 : int(wanted - cells_.begin()));
}

// Needs a drum with cells; on an empty one at() throws.
void BuildingDrum::lockCentred() {
    cells_.at(centred_)->lock();
}

bool BuildingDrum::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) return !cells_.empty() && hitTest(event.position);
    if (event.phase == TouchPhase::Moved) {
        if ((event.position - event.start).length() >= dragThreshold) dragging_ = true;
        // One event turns the drum by at most one cell, however far the finger jumped.
        if (dragging_) turnBy(std::clamp(event.delta().y, -cellHeight, cellHeight));
    } else if (std::exchange(dragging_, false)) {
        snap();
    }
    return true;
}

/// A notch of the wheel is one type; a touchpad's fractions add up.
void BuildingDrum::roll(double steps) {
    // Three steps of 0.4 make 1.2: one notch is used and 0.2 is kept. Positive notches lead to
    // earlier types.
    double notches = 0;
    unusedWheelSteps_ = std::modf(unusedWheelSteps_ + steps, &notches);
    if (notches != 0 && !cells_.empty()) settleOn(std::clamp(centred_ - int(notches), 0, lastIndex()));
}

// The strip may go one cell height past the last resting place. With three cells that is 480
// against 320, and snap brings it back to the last index.
void BuildingDrum::turnBy(double distance) {
    turned_ = std::clamp(turned_ + distance, 0.0, cellHeight * double(cells_.size()));
    placeCells();
}

// From rest at 0, a push of 60 gives (60 + 20) / 160 = 0.5, which rounds up to the next type.
// Going back from 160 takes more than 100.
void BuildingDrum::snap() {
    settleOn(std::min(int(std::lround((turned_ + restOffset) / cellHeight)), lastIndex()));
}

// Needs at least one cell. The old cell is unlit before centred_ changes, and the signal comes
// last, so a listener finds the new cell in place and may call lockCentred.
void BuildingDrum::settleOn(int index) {
    cells_[centred_]->setLit(false);
    centred_ = index;
    cells_[centred_]->setLit(true);
    turned_ = cellHeight * index;
    placeCells();
    settled.emit(cells_[centred_]->buildID());
}

void BuildingDrum::placeCells() {
    for (int index = 0; index <= lastIndex(); ++index) {
        const double height = turned_ - cellHeight * index;
        const double distance = std::abs(height + restOffset);
        cells_[index]->setPosition(size().center() + Vec2(-slideFactor * distance, height));
        cells_[index]->recede(distance);
    }
}

}  // namespace lantern

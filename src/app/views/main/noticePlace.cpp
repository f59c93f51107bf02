#include "app/views/main/noticePlace.h"

#include <algorithm>

#include "app/controllers/general/UINavigationController.h"
#include "app/util/view/scene.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {
namespace {

/// A finger of the tutorial, or of the recommended quest, whose host is what the player is asked to tap.
constexpr std::string_view fingerName = "img_finger";

/// The tutorial's button in the hole of its shade.
constexpr std::string_view holeName = "btn_guide";

/// A button that says what it does, as the window's deeds do; not a picture that opens more about itself.
bool isDeed(const Node& node) {
    if (!dynamic_cast<const UIPushButton*>(&node)) return false;
    if (node.name() == holeName) return true;
    return std::ranges::any_of(node.children(), [](const NodePtr& child) {
        const auto* title = dynamic_cast<const Label*>(child.get());
        return title && title->isVisible() && !title->text().empty();
    });
}

/// What the player is asked to tap weighs more than a button that only closes or tells more.
constexpr int deedWeight = 10;
constexpr int buttonWeight = 1;

void addButtons(const Node& node, std::vector<PlaceToKeepClear>& places) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const UIPushButton*>(&node) && node.isShown())
        places.push_back({node.screenBox(), isDeed(node) ? deedWeight : buttonWeight});
    for (const NodePtr& child : node.children())
        addButtons(*child, places);
}

/// The finger lies in a pointer that lies on its host. A host as large as the screen, such as the
/// tutorial's shade, points at its own button.
void addPointedAt(const Node& node, std::vector<PlaceToKeepClear>& places) {
    if (!node.isVisible()) return;
    if (node.name() == fingerName && node.isShown()) {
        places.push_back({node.screenBox(), deedWeight});
        const Node* pointer = node.parent();
        const Node* host = pointer ? pointer->parent() : nullptr;
        const Rect box = host ? host->screenBox() : Rect{};
        if (host && box.width * box.height < screenSize().width * screenSize().height / 2)
            places.push_back({box, deedWeight});
    }
    for (const NodePtr& child : node.children())
        addPointedAt(*child, places);
}

int weightCovered(const Rect& notice, const std::vector<PlaceToKeepClear>& places) {
    int weight = 0;
    for (const PlaceToKeepClear& place : places)
        if (notice.intersects(place.box)) weight += place.weight;
    return weight;
}

}  // namespace

/// A window or the tutorial over the scene is what the player attends to; without one, the scene itself.
std::vector<PlaceToKeepClear> placesToKeepClear(const Node& scene) {
    const Node* front = &scene;
    for (const NodePtr& layer : scene.children())
        if (layer->zOrder() >= DrawOrder::window && layer->zOrder() != DrawOrder::notice && layer->isShown())
            front = layer.get();

    std::vector<PlaceToKeepClear> places;
    if (front != &scene) {
        addButtons(*front, places);
        addPointedAt(*front, places);
        return places;
    }
    // The screens beneath the top one are hidden by it, and so is what they point at.
    const UINavigationController* screens = gNavigationController();
    const UIViewController* top = screens ? screens->topViewController() : nullptr;
    addPointedAt(top ? static_cast<const Node&>(*top) : scene, places);
    return places;
}

double clearHeight(Size notice, std::span<const double> heights,
                   const std::vector<PlaceToKeepClear>& places) {
    return *std::ranges::min_element(heights, {}, [&](double height) {
        return weightCovered(Rect(0, height, notice.width, notice.height), places);
    });
}

}  // namespace lantern

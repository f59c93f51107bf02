#include "app/views/main/noticePlace.h"

#include <algorithm>
#include <cmath>

#include "app/controllers/general/UINavigationController.h"
#include "app/util/rules/formats.h"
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

/// The quest bar over the city, which leads the player on as a finger does.
constexpr std::string_view questBarName = "empire_recommend_task";
constexpr std::string_view questBarGround = "img_bk";

/// What the player is asked to tap weighs more than a timer, that more than a button that only closes or
/// tells more, and that as much as a text of the window.
constexpr int deedWeight = 10;
constexpr int timerWeight = 4;
constexpr int buttonWeight = 1;
constexpr int textWeight = 1;

/// Room between a notice that stands aside and what it stands aside for.
constexpr double gap = 4;

/// A button that says what it does, as the window's deeds do; not a picture that opens more about itself.
bool isDeed(const Node& node) {
    if (!dynamic_cast<const UIPushButton*>(&node)) return false;
    if (node.name() == holeName) return true;
    return std::ranges::any_of(node.children(), [](const NodePtr& child) {
        const auto* title = dynamic_cast<const Label*>(child.get());
        return title && title->isVisible() && !title->text().empty();
    });
}

/// What a walk over a layer looks for besides fingers.
struct Wanted {
    bool buttons = false;
    bool timers = false;
    bool texts = false;
    bool questBar = false;
};

/// The finger lies in a pointer that lies on its host. A host as large as the screen, such as the
/// tutorial's shade, points at its own button.
void addPointedAt(const Node& finger, std::vector<PlaceToKeepClear>& places) {
    places.push_back({finger.screenBox(), deedWeight});
    const Node* pointer = finger.parent();
    const Node* host = pointer ? pointer->parent() : nullptr;
    const Rect box = host ? host->screenBox() : Rect{};
    if (host && box.width * box.height < screenSize().width * screenSize().height / 2)
        places.push_back({box, deedWeight});
}

/// The quest bar counts where it shows a quest.
void addQuestBar(const Node& bar, std::vector<PlaceToKeepClear>& places) {
    const Node* ground = bar.find<Node>(questBarGround);
    if (ground && ground->isShown()) places.push_back({ground->screenBox(), deedWeight});
}

/// A text is where its letters are, which may lie well inside its box.
void addText(const Node& node, Wanted wanted, std::vector<PlaceToKeepClear>& places) {
    const auto* label = dynamic_cast<const Label*>(&node);
    if (!label || label->text().empty()) return;
    const Rect letters = label->transformToScreen().apply(label->textBounds());
    if (wanted.timers && readsAsCountdown(label->text()))
        places.push_back({letters, timerWeight});
    else if (wanted.texts)
        places.push_back({letters, textWeight});
}

/// What is hidden hides what it holds.
void addPlaces(const Node& node, Wanted wanted, std::vector<PlaceToKeepClear>& places) {
    if (!node.isVisible()) return;
    if (node.isShown()) {
        if (node.name() == fingerName) addPointedAt(node, places);
        if (wanted.questBar && node.name() == questBarName) addQuestBar(node, places);
        if (wanted.buttons && dynamic_cast<const UIPushButton*>(&node))
            places.push_back({node.screenBox(), isDeed(node) ? deedWeight : buttonWeight});
        addText(node, wanted, places);
    }
    for (const NodePtr& child : node.children())
        addPlaces(*child, wanted, places);
}

bool isShownLayer(const Node& layer, int from, int below) {
    return layer.zOrder() >= from && layer.zOrder() < below && layer.zOrder() != DrawOrder::notice &&
           layer.isShown();
}

/// Without a window, what the player reads and taps is on the screen in front. On the main screen beneath the
/// windows' layers only its timers and the quest bar count, so that a notice may go down over the chat strip
/// and its buttons; under a step that the tutorial forces, the quest bar cannot be tapped, and only the
/// timers count. The screens beneath the top one are hidden by it, and so is what they point at. Under a
/// window, whose backdrop leaves them in sight, only the timers count.
void addGroundPlaces(const Node& scene, bool underWindow, bool forced,
                     std::vector<PlaceToKeepClear>& places) {
    const UINavigationController* screens = gNavigationController();
    const UIViewController* top = screens ? screens->topViewController() : nullptr;
    if (top) return addPlaces(*top, {.buttons = !underWindow, .timers = true}, places);
    const Wanted wanted{.timers = true, .questBar = !underWindow && !forced};
    for (const NodePtr& layer : scene.children())
        if (layer->zOrder() < DrawOrder::window) addPlaces(*layer, wanted, places);
}

int weightCovered(const Rect& notice, const std::vector<PlaceToKeepClear>& places) {
    int weight = 0;
    for (const PlaceToKeepClear& place : places)
        if (notice.intersects(place.box)) weight += place.weight;
    return weight;
}

/// The usual place first, then the ends of the room and the places just above and below each that it
/// stands aside for, in whole points, nearest first.
std::vector<double> candidateHeights(Size notice, const NoticeRoom& room,
                                     const std::vector<PlaceToKeepClear>& places) {
    std::vector<double> heights{room.lowest, room.highest};
    for (const PlaceToKeepClear& place : places) {
        heights.push_back(std::ceil(place.box.top() + gap));
        heights.push_back(std::floor(place.box.y - notice.height - gap));
    }
    std::erase_if(heights, [&](double height) { return height < room.lowest || height > room.highest; });
    std::ranges::stable_sort(heights, {}, [&](double height) {
        const bool above = height > room.usual;
        return std::pair(room.downFirst && above, std::abs(height - room.usual));
    });
    heights.insert(heights.begin(), room.usual);
    return heights;
}

}  // namespace

NoticeGround groundOfNotice(const Node& scene) {
    NoticeGround ground;
    bool forced = false;
    // A small window, such as a tip, leaves the one beneath it in sight.
    for (const NodePtr& layer : scene.children()) {
        if (isShownLayer(*layer, DrawOrder::window, DrawOrder::tutorial)) {
            ground.overWindow = true;
            addPlaces(*layer, {.buttons = true, .timers = true, .texts = true}, ground.places);
        }
        if (isShownLayer(*layer, DrawOrder::tutorial, DrawOrder::blocker)) {
            forced = true;
            addPlaces(*layer, {.buttons = true}, ground.places);
        }
    }
    addGroundPlaces(scene, ground.overWindow, forced, ground.places);
    return ground;
}

bool coversWhatIsAsked(const Rect& box, const std::vector<PlaceToKeepClear>& places) {
    return std::ranges::any_of(places, [&](const PlaceToKeepClear& place) {
        return place.weight >= deedWeight && box.intersects(place.box);
    });
}

double clearHeight(Size notice, const NoticeRoom& room, const std::vector<PlaceToKeepClear>& places) {
    const std::vector<double> heights = candidateHeights(notice, room, places);
    return *std::ranges::min_element(heights, {}, [&](double height) {
        return weightCovered(Rect(0, height, notice.width, notice.height), places);
    });
}

}  // namespace lantern

#include "tools/driver/tidiness.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/controllers/general/UIViewController.h"
#include "app/util/rules/formats.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/WindowBase.h"
#include "app/views/guide/GuidePointer.h"
#include "app/views/guide/GuideShade.h"
#include "engine/Engine.h"
#include "engine/NineSlice.h"
#include "engine/TextNode.h"
#include "framework/ui/LayoutView.h"
#include "framework/ui/UIButton.h"
#include "framework/ui/UIListViewEx.h"
#include "framework/ui/UIListViewItem.h"
#include "framework/ui/UIPushButton.h"
#include "framework/ui/UIScrollView.h"
#include "tools/driver/Survey.h"

namespace lantern::driver {
namespace {

/// Letters that come closer than this only touch.
constexpr double tolerance = 1.5;

bool sticksOut(const Rect& letters, const Rect& room) {
    const Rect allowed = room.inset(-tolerance);
    return !allowed.containsPoint(letters.origin()) ||
           !allowed.containsPoint({letters.right(), letters.top()});
}

/// The button or stretched panel that the label is written on. One that only hangs beside it has none.
const Node* backingOf(const Sighting& label) {
    const Node* parent = label.node->parent();
    const bool backs = dynamic_cast<const NineSlice*>(parent) || dynamic_cast<const UIButton*>(parent);
    return backs && parent->screenBox().containsPoint(label.box.center()) ? parent : nullptr;
}

std::optional<std::string> faultOf(const Sighting& label) {
    const std::string who = describe(*label.node);
    if (static_cast<const TextNode*>(label.node)->overflows()) return who + " is too long for its box";
    // What scrolls is meant to pass the edges.
    if (!label.clipper && sticksOut(label.box, Rect(screenSize()))) return who + " runs off the screen";
    const Node* backing = backingOf(label);
    if (backing && sticksOut(label.box, backing->screenBox()))
        return fmt::format("{} sticks out of {}", who, describe(*backing));
    return std::nullopt;
}

/// Whether `lower` merely scrolls or pans beneath a panel on which `upper` is written.
bool passesBeneath(const Sighting& lower, const Sighting& upper, Vec2 point, const Survey& survey) {
    if (!lower.clipper || lower.clipper->contains(*upper.node)) return false;
    return std::ranges::any_of(survey.sightings(), [&](const Sighting& between) {
        return dynamic_cast<const Sprite*>(between.node) && between.shownBox().containsPoint(point) &&
               !lower.clipper->contains(*between.node) && survey.isDrawnBefore(*lower.node, *between.node) &&
               survey.isDrawnBefore(*between.node, *upper.node);
    });
}

bool overlap(const Sighting& lower, const Sighting& upper, const Survey& survey) {
    const Rect shared = lower.shownBox().intersection(upper.shownBox());
    return shared.width > tolerance && shared.height > tolerance &&
           !passesBeneath(lower, upper, shared.center(), survey);
}

bool isControl(const Sighting& sighting) {
    return dynamic_cast<const UIButton*>(sighting.node) || dynamic_cast<const UIListViewItem*>(sighting.node);
}

/// The layout that places the control, or the list that it scrolls in.
const Node* layoutOf(const Sighting& control) {
    const Node* placed = control.clipper ? control.clipper : control.node;
    for (const Node* ancestor = placed->parent(); ancestor; ancestor = ancestor->parent())
        if (dynamic_cast<const LayoutView*>(ancestor)) return ancestor;
    return nullptr;
}

/// Whether `node` is another panel of the layout, and not the control, its own list or one of its rows.
bool isOtherPanel(const Node& node, const Sighting& control, const Node& layout) {
    if (!layout.contains(node) || node.contains(*control.node) || control.node->contains(node)) return false;
    return !control.clipper || !control.clipper->contains(node);
}

const Node* panelAt(Vec2 point, const Sighting& control, const Node& layout, const Survey& survey) {
    for (const Sighting& other : survey.sightings()) {
        const bool isPicture = dynamic_cast<const Sprite*>(other.node);
        if (isPicture && other.shownBox().containsPoint(point) && isOtherPanel(*other.node, control, layout))
            return other.node;
    }
    return nullptr;
}

/// Whether the control's list shows the start of its content, as it does when it opens. Once scrolled, rows
/// pass beneath the panels around it.
bool restsAtItsStart(const Sighting& control) {
    const auto* list = dynamic_cast<const UIScrollView*>(control.clipper);
    if (!list) return true;
    const Rect content = list->getScrollNodeRect();
    const Rect window = list->getViewRect();
    return std::abs(content.top() - window.top()) < tolerance && std::abs(content.x - window.x) < tolerance;
}

/// A button or row is buried when a finger on its middle would meet another panel of its layout instead.
std::optional<std::string> burialOf(const Sighting& control, const Survey& survey) {
    const Node* layout = layoutOf(control);
    if (!layout || !restsAtItsStart(control)) return std::nullopt;
    const Vec2 middle = control.box.center();
    // A row that its list cuts off is only scrolled away, whatever lies beyond the list, and so is all of a
    // recycling list's row, as such a list is made to be longer than its view; a button of a short list
    // there cannot be pressed where it shows.
    const bool isRow = dynamic_cast<const UIListViewItem*>(control.node);
    const bool recycles = dynamic_cast<const UIListViewEx*>(control.clipper);
    if ((isRow || recycles) && !control.clip.containsPoint(middle)) return std::nullopt;
    const Node* cover = survey.coverOf(control, middle);
    if (cover && isOtherPanel(*cover, control, *layout))
        return fmt::format("{} is covered by {}", describe(*control.node), describe(*cover));
    if (cover || isRow || control.clip.containsPoint(middle)) return std::nullopt;
    if (const Node* panel = panelAt(middle, control, *layout, survey))
        return fmt::format("{} is buried under {}", describe(*control.node), describe(*panel));
    return std::nullopt;
}

std::vector<std::string> buriedControls(const Survey& survey) {
    std::vector<std::string> faults;
    for (const Sighting& sighting : survey.sightings()) {
        if (!isControl(sighting) || !survey.isOnTopmostScreen(sighting)) continue;
        if (const auto fault = burialOf(sighting, survey)) faults.push_back(*fault);
    }
    return faults;
}

/// The list or map that carries the node, if any.
const Node* groundOf(const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent())
        if (dynamic_cast<const UIScrollView*>(above)) return above;
    return nullptr;
}

/// Whether the control is of what a guide points at: the target itself, a part of it, or another spot of the
/// ground that it stands on, such as the next plot.
bool isOfTarget(const Node& control, const Node& target) {
    const Node* ground = groundOf(target);
    return control.contains(target) || target.contains(control) || (ground && ground->contains(control));
}

/// Under a guide's shade, what it points at lies in sight, and no control of the screen lies over it in the
/// hole.
std::vector<std::string> hiddenGuideTargets(const Survey& survey) {
    std::vector<std::string> faults;
    for (const Sighting& sighting : survey.sightings()) {
        const auto* shade = dynamic_cast<const GuideShade*>(sighting.node);
        const Node* target = shade ? shade->target() : nullptr;
        if (!target) continue;
        const Rect hole = shade->hole();
        if (!std::ranges::any_of(survey.sightings(),
                                 [&](const Sighting& seen) { return seen.node == target; }))
            faults.push_back(fmt::format("the guide points at {}, which is out of sight", describe(*target)));
        for (const Sighting& other : survey.sightings()) {
            const Rect shared = other.shownBox().intersection(hole);
            const bool inHole = shared.width > tolerance && shared.height > tolerance;
            const bool inFront = survey.isDrawnBefore(*target, *other.node) && !shade->contains(*other.node);
            if (inHole && inFront && isControl(other) && !isOfTarget(*other.node, *target))
                faults.push_back(fmt::format("the guide's hole over {} shows {} too", describe(*target),
                                             describe(*other.node)));
        }
    }
    return faults;
}

/// The glove fills the middle of its picture; the rest is clear.
constexpr double gloveMargin = 0.15;

/// Where a hand goes over the whole of its bounce, which lifts it from where it rests.
Rect sweepOf(const Sighting& hand) {
    const double lift = hand.node->position().y;
    return {hand.box.x, hand.box.y - lift, hand.box.width, hand.box.height + GuidePointer::bounceHeight};
}

/// A guide's hand leaves the words of the button or row that it points at readable.
std::vector<std::string> wordsUnderTheHand(const Survey& survey) {
    std::vector<std::string> faults;
    for (const Sighting& hand : survey.sightings()) {
        const Node* pointer = hand.node->parent();
        if (!dynamic_cast<const GuidePointer*>(pointer) || !pointer->parent()) continue;
        // A shade's hand points at what shows through its hole.
        const auto* shade = dynamic_cast<const GuideShade*>(pointer->parent());
        const Node* pointedAt = shade ? shade->target() : pointer->parent();
        // On a picture, such as a card's, the hand points at its middle.
        if (!pointedAt || !GuidePointer::wordsOf(*pointedAt)) continue;
        const Rect sweep = sweepOf(hand);
        const Rect glove = sweep.inset(gloveMargin * std::min(hand.box.width, hand.box.height));
        for (const Sighting& words : survey.sightings()) {
            const auto* label = dynamic_cast<const TextNode*>(words.node);
            if (!label || label->textBounds().empty() || !pointedAt->contains(*label)) continue;
            const Rect shared = glove.intersection(words.shownBox());
            if (shared.width > tolerance && shared.height > tolerance)
                faults.push_back(fmt::format("the guide's hand covers {}", describe(*label)));
        }
    }
    return faults;
}

/// What a hand points at: the host of its pointer.
std::string pointedAtBy(const Sighting& hand) {
    const Node* pointer = hand.node->parent();
    const Node* host = pointer && pointer->parent() ? pointer->parent() : pointer;
    return describe(host ? *host : *hand.node);
}

/// One hand points at a time, wholly on the screen, over the whole of its bounce; one that a window's
/// backdrop dims is still seen.
std::vector<std::string> strayHands(const Survey& survey) {
    std::vector<const Sighting*> hands;
    for (const Sighting& sighting : survey.sightings())
        if (sighting.node->name() == "img_finger" && !sighting.shownBox().empty()) hands.push_back(&sighting);
    std::vector<std::string> faults;
    for (const Sighting* hand : hands) {
        const Rect sweep = sweepOf(*hand);
        const Rect screen = Rect(screenSize()).inset(-tolerance);
        if (!screen.containsPoint(sweep.origin()) || !screen.containsPoint({sweep.right(), sweep.top()}))
            faults.push_back(fmt::format("the hand {} runs off the screen", pointedAtBy(*hand)));
    }
    if (hands.size() > 1)
        faults.push_back(fmt::format("{} hands show at once, on {} and {}", hands.size(),
                                     pointedAtBy(*hands[0]), pointedAtBy(*hands[1])));
    return faults;
}

/// A picture's edges are mostly clear: only its middle counts as lying over anything.
constexpr double pictureMargin = 0.1;

/// Whether the picture is a guide's hand, which is judged on its own, or a panel or frame, whose stretching
/// border rings what it holds rather than hiding it.
bool isFrameOrHand(const Sprite& picture) {
    const Node* parent = picture.parent();
    return dynamic_cast<const GuidePointer*>(parent) || dynamic_cast<const NineSlice*>(&picture) ||
           picture.frame().capInsets.has_value();
}

/// The window or full screen that the node belongs to, if any.
const Node* holderOf(const Node& node) {
    for (const Node* above = node.parent(); above; above = above->parent())
        if (dynamic_cast<const WindowBase*>(above) || dynamic_cast<const UIViewController*>(above))
            return above;
    return nullptr;
}

/// No picture of the screen lies in front of a label's letters, as an icon laid over the start of a text
/// would; what merely scrolls beneath a panel's picture passes.
std::vector<std::string> picturesOverWords(const Survey& survey, const std::vector<Sighting>& labels) {
    std::vector<std::string> faults;
    for (const Sighting& picture : survey.sightings()) {
        const auto* sprite = dynamic_cast<const Sprite*>(picture.node);
        if (!sprite || sprite->image().empty() || dynamic_cast<const TextNode*>(sprite) ||
            isFrameOrHand(*sprite) || !survey.isOnTopmostScreen(picture))
            continue;
        const Rect middle =
            picture.shownBox().inset(pictureMargin * std::min(picture.box.width, picture.box.height));
        // What comes and goes over every screen, such as the busy spinner, belongs to none.
        const Node* holder = holderOf(*picture.node);
        if (!holder) continue;
        for (const Sighting& words : labels) {
            if (holderOf(*words.node) != holder || !survey.isDrawnBefore(*words.node, *picture.node))
                continue;
            if (words.clipper && !words.clipper->contains(*picture.node)) continue;
            const Rect shared = middle.intersection(words.shownBox());
            if (shared.width > tolerance && shared.height > tolerance)
                faults.push_back(fmt::format("the picture {} lies over the letters of {}", sprite->image(),
                                             describe(*words.node)));
        }
    }
    return faults;
}

/// What passes over the screen for a moment to tell the player something: a notice, or the herald's bubble.
bool isPassingWord(const Node& node) {
    if (node.name() == "notice") return true;
    if (node.name() != "panel_chat") return false;
    for (const Node* above = node.parent(); above; above = above->parent())
        if (above->name() == "limited_challenge_tip") return true;
    return false;
}

/// What the player is asked to tap: the hole of a guide's shade, or a finger's place.
std::vector<std::pair<Rect, const Node*>> pointedAt(const Survey& survey) {
    std::vector<std::pair<Rect, const Node*>> places;
    for (const Sighting& sighting : survey.sightings()) {
        const auto* shade = dynamic_cast<const GuideShade*>(sighting.node);
        if (shade && shade->target()) places.emplace_back(shade->hole(), shade->target());
        if (sighting.node->name() == "img_finger") places.emplace_back(sighting.shownBox(), sighting.node);
    }
    return places;
}

/// The quest bar over the city, where it shows a quest: it leads the player on as a finger does, unless a
/// step that the tutorial forces shades it.
std::optional<Rect> questBar(const Survey& survey) {
    const auto shaded = [](const Sighting& sighting) {
        return dynamic_cast<const GuideShade*>(sighting.node);
    };
    if (std::ranges::any_of(survey.sightings(), shaded)) return std::nullopt;
    for (const Sighting& sighting : survey.sightings()) {
        if (sighting.node->name() != "img_bk") continue;
        for (const Node* above = sighting.node->parent(); above; above = above->parent())
            if (above->name() == "empire_recommend_task") return sighting.shownBox();
    }
    return std::nullopt;
}

bool covers(const Rect& upper, const Rect& lower) {
    const Rect shared = upper.intersection(lower);
    return shared.width > tolerance && shared.height > tolerance;
}

/// Whether the node lies in a window over the scene, and not on a screen or the main screen beneath.
bool isInWindow(const Node& node) {
    const Node* layer = &node;
    while (layer->parent() && layer->parent()->parent())
        layer = layer->parent();
    return layer->zOrder() >= DrawOrder::window && layer->zOrder() < DrawOrder::tutorial &&
           layer->zOrder() != DrawOrder::notice;
}

/// A button of a window that says what it does, as "Attack" or "Learn" do.
bool isWindowsDeed(const Node& node) {
    if (!dynamic_cast<const UIPushButton*>(&node) || !isInWindow(node)) return false;
    return std::ranges::any_of(node.children(), [](const NodePtr& child) {
        const auto* title = dynamic_cast<const TextNode*>(child.get());
        return title && title->isShown() && !title->text().empty();
    });
}

/// What a notice must leave in sight beneath it: a timer, or a deed of the window it lies over.
bool mustStayInSight(const Node& node) {
    const auto* label = dynamic_cast<const TextNode*>(&node);
    return (label && readsAsCountdown(label->text())) || isWindowsDeed(node);
}

/// A notice or bubble leaves in sight what the guide points at, the timers of the screen that it lies on,
/// beneath any shade of the guide, and the deeds of a window beneath it.
std::vector<std::string> coveredByPassingWords(const Survey& survey) {
    const auto targets = pointedAt(survey);
    const std::optional<Rect> bar = questBar(survey);
    std::vector<std::string> faults;
    for (const Sighting& word : survey.sightings()) {
        if (!isPassingWord(*word.node)) continue;
        const Rect box = word.shownBox();
        if (bar && covers(box, *bar))
            faults.push_back(fmt::format("{} lies over the quest bar", describe(*word.node)));
        for (const auto& [place, target] : targets)
            if (covers(box, place))
                faults.push_back(fmt::format("{} lies over {}, which the guide points at",
                                             describe(*word.node), describe(*target)));
        // What lies beneath the word is not seen while the word shows, which is the fault.
        for (const Sighting& beneath : survey.drawn()) {
            if (!mustStayInSight(*beneath.node) || !survey.isDrawnBefore(*beneath.node, *word.node)) continue;
            if (survey.wouldBeSeenWithout(beneath, *word.node) &&
                survey.isOnTopmostScreen(beneath, word.node) && covers(box, beneath.shownBox()))
                faults.push_back(
                    fmt::format("{} lies over {}", describe(*word.node), describe(*beneath.node)));
        }
    }
    return faults;
}

}  // namespace

std::vector<std::string> untidyLabels(const Survey& survey) {
    std::vector<Sighting> labels;
    for (const Sighting& sighting : survey.sightings()) {
        const auto* label = dynamic_cast<const TextNode*>(sighting.node);
        if (label && !label->textBounds().empty() && survey.isOnTopmostScreen(sighting))
            labels.push_back(sighting);
    }

    std::vector<std::string> faults;
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        if (const auto fault = faultOf(*label)) faults.push_back(*fault);
        for (auto upper = std::next(label); upper != labels.end(); ++upper)
            if (overlap(*label, *upper, survey))
                faults.push_back(
                    fmt::format("{} overlaps {}", describe(*label->node), describe(*upper->node)));
    }
    std::ranges::move(buriedControls(survey), std::back_inserter(faults));
    std::ranges::move(hiddenGuideTargets(survey), std::back_inserter(faults));
    std::ranges::move(wordsUnderTheHand(survey), std::back_inserter(faults));
    std::ranges::move(strayHands(survey), std::back_inserter(faults));
    std::ranges::move(picturesOverWords(survey, labels), std::back_inserter(faults));
    std::ranges::move(coveredByPassingWords(survey), std::back_inserter(faults));
    return faults;
}

}  // namespace lantern::driver

#include "tools/driver/tidiness.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/Engine.h"
#include "engine/NineSlice.h"
#include "engine/TextNode.h"
#include "framework/ui/UIButton.h"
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
    return faults;
}

}  // namespace lantern::driver

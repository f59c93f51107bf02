/*
 * Walks the running scene in drawing order and works out what a player can see and touch. The
 * constructor's steps build on each other: visit() lists the visible nodes, that list yields the
 * drawing order and the shields that swallow touches, and dropUnseen() then leaves out what solid
 * pictures hide. The queries only read these lists. Sightings point at live nodes, so a survey
 * must not be used once the scene has changed.
 */
#include "tools/driver/Survey.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <typeinfo>

#include "engine/ClipNode.h"
#include "engine/ColorLayer.h"
#include "engine/Engine.h"
#include "engine/NineSlice.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextNode.h"
#include "engine/Texture.h"

namespace lantern::driver {
namespace {

constexpr double solidOpacity = 0.9;
/// Smaller pictures are not taken to hide anything: a label behind a button is a fault for `tidy` to find.
constexpr double leastSolidShare = 0.05;
constexpr double wholeScreenShare = 0.95;
/// How far round its emitter a particle system is taken to show, in its own points.
constexpr double emitterReach = 2;

/// The middle first.
constexpr std::array<Vec2, 9> probes{{{0.5, 0.5},
                                      {0.5, 0.15},
                                      {0.5, 0.85},
                                      {0.15, 0.5},
                                      {0.85, 0.5},
                                      {0.1, 0.1},
                                      {0.9, 0.1},
                                      {0.1, 0.9},
                                      {0.9, 0.9}}};

// In a box at (10, 20) of 200 by 100, the fraction {0.1, 0.9} is the point (30, 110).
Vec2 pointOf(const Rect& box, Vec2 fraction) {
    return box.origin() + box.size().at(fraction);
}

double shareOfScreen(const Rect& box) {
    return box.width * box.height / (screenSize().width * screenSize().height);
}

// In doubt the answer is no, so that a node is rather taken as seen than as hidden. The cheap
// tests come first, since isSolid() may have to read pixels.
bool hidesWhatIsBehind(const Sighting& sighting, SolidPictures& solids) {
    if (sighting.opacity < solidOpacity || shareOfScreen(sighting.shownBox()) < leastSolidShare) return false;
    if (sighting.clipper && !sighting.clipper->childLimit()) return false;  // It has a hole.
    if (const auto* sprite = dynamic_cast<const Sprite*>(sighting.node)) return solids.isSolid(*sprite);
    return dynamic_cast<const ColorLayer*>(sighting.node) && !sighting.node->size().empty();
}

// A sighting's clip is only the rectangle left by its ancestors' childLimit(). This asks each
// ancestor about the very point, in that ancestor's own coordinates.
bool isClippedAt(const Node& node, Vec2 point) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent())
        if (!ancestor->showsChildrenAt(ancestor->fromScreen(point))) return true;
    return false;
}

}  // namespace

bool SolidPictures::isSolid(const Sprite& sprite) {
    const SpriteFrame& frame = sprite.frame();
    if (!frame || sprite.image().empty()) return false;
    if (frame.texture->isOpaque()) return true;

    // A nine-slice is nearly all middle.
    const bool stretches = dynamic_cast<const NineSlice*>(&sprite);
    // The verdict is kept per picture, so its pixels are read once. The key also holds whether it
    // is a nine-slice, because the two cases probe different points.
    const auto [verdict, isNew] = verdicts_.try_emplace(fmt::format("{} {}", sprite.image(), stretches));
    if (isNew) {
        std::vector<Vec2> points;
        for (std::size_t i = 0; i < (stretches ? 1 : probes.size()); ++i)
            points.push_back(pointOf(frame.source, probes[i]));
        // 0.9 of 255 is 229.5, so the faintest probed pixel needs an alpha of at least 230.
        verdict->second = frame.texture->leastAlpha(points) >= solidOpacity * 255;
    }
    return verdict->second;
}

Survey::Survey(SolidPictures& solids) {
    if (Scene* scene = engine().runningScene())
        visit(*scene, {}, {.clip = Rect(screenSize()), .opacity = 1}, drawn_);
    for (const Sighting& sighting : drawn_) {
        // The size before the insertion is the node's place: 0 for what is drawn first, and higher
        // the nearer it is to the front.
        drawOrder_.emplace(sighting.node, drawOrder_.size());
        // Taken from all that is drawn, before anything is dropped: a shield swallows touches even
        // where it is not seen.
        if (sighting.node->isTouchEnabled() && sighting.node->swallowsTouches()) shields_.push_back(sighting);
    }
    dropUnseen(solids);
}

void Survey::visit(Node& node, const Transform& parentToScreen, Sighting inherited,
                   std::vector<Sighting>& all) {
    if (!node.isVisible()) return;
    const Transform toScreen = parentToScreen * node.transformToParent();
    const auto* label = dynamic_cast<const TextNode*>(&node);

    // Two records part here: `own` describes this node, and `inherited` is changed further for its
    // children. A node's own limit therefore clips its children but not itself.
    Sighting own = inherited;
    own.node = &node;
    own.opacity *= node.opacity() / 255.0;
    own.box = toScreen.apply(label && !label->textBounds().empty() ? label->textBounds() : Rect(node.size()));
    if (own.box.empty()) own.box = node.getCascadeBoundingBox();
    // Sparks have no box of their own: they are seen where they fly from.
    if (own.box.empty() && dynamic_cast<const ParticleSystem*>(&node))
        own.box = toScreen.apply(Rect().inset(-emitterReach));

    ++inherited.depth;
    // With parent and child both at 128 of 255, the child shows at about 0.25. If the parent does
    // not cascade, the child starts from what the parent itself inherited.
    if (node.cascadesOpacity()) inherited.opacity = own.opacity;
    if (dynamic_cast<const ClipNode*>(&node)) inherited.clipper = &node;
    if (const auto limit = node.childLimit())
        inherited.clip = inherited.clip.intersection(toScreen.apply(*limit));

    const auto& children = node.children();
    // Children below zero are drawn behind their parent and the rest in front, so the parent is
    // listed between them. This relies on children being sorted by zOrder().
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child)
        visit(**child, toScreen, inherited, all);
    all.push_back(own);
    for (; child != children.end(); ++child)
        visit(**child, toScreen, inherited, all);
}

void Survey::dropUnseen(SolidPictures& solids) {
    // From front to back, so that whatever could hide a sighting is already in solids_ when its
    // turn comes.
    for (auto sighting = drawn_.rbegin(); sighting != drawn_.rend(); ++sighting) {
        // A clear panel that takes touches is there to be tapped.
        if (sighting->shownBox().empty() || (sighting->opacity == 0 && !sighting->node->isTouchEnabled()))
            continue;
        if (isBuried(*sighting)) continue;
        sightings_.push_back(*sighting);
        if (hidesWhatIsBehind(*sighting, solids)) solids_.push_back(*sighting);
    }
    // Back to drawing order, which callers of sightings() get; solids_ stays front first.
    std::ranges::reverse(sightings_);
}

// Each probe may be hidden by a different solid, so two panels side by side can bury a label
// together. What a node contains does not bury it. The test of drawing order matters for calls
// after the constructor, when solids_ also holds what lies behind the sighting.
bool Survey::isBuried(const Sighting& sighting, const Node* apartFrom) const {
    const Rect shown = sighting.shownBox();
    return std::ranges::all_of(probes, [&](Vec2 probe) {
        return std::ranges::any_of(solids_, [&](const Sighting& solid) {
            return solid.shownBox().containsPoint(pointOf(shown, probe)) &&
                   !sighting.node->contains(*solid.node) && isDrawnBefore(*sighting.node, *solid.node) &&
                   !(apartFrom && apartFrom->contains(*solid.node));
        });
    });
}

bool Survey::wouldBeSeenWithout(const Sighting& sighting, const Node& cover) const {
    return !sighting.shownBox().empty() && sighting.opacity > 0 && !isBuried(sighting, &cover);
}

// A second node that the survey does not know counts as drawn later. If it is known, the first
// must be too, or at() throws.
bool Survey::isDrawnBefore(const Node& first, const Node& second) const {
    const auto place = drawOrder_.find(&second);
    return place == drawOrder_.end() || drawOrder_.at(&first) < place->second;
}

bool Survey::blocks(const Node& shield, const Sighting& target) const {
    const Node& node = *target.node;
    if (!shield.swallowsTouches() || !isDrawnBefore(node, shield)) return false;
    if (shield.contains(node) || node.contains(shield)) return false;
    // A caption or picture is tapped through the clear button that its own row or panel lays over it.
    const Node* panel = shield.parent();
    // The limit of half the screen tells a button from a veil: one over a tenth of the screen lets
    // its row's caption through, one over 60 % blocks it. A panel without a parent does not count,
    // as the whole scene would then be one row.
    const bool isOwnButton = !node.isTouchEnabled() && panel && panel->parent() && panel->contains(node) &&
                             shareOfScreen(shield.getCascadeBoundingBox()) < 0.5;
    return !isOwnButton;
}

const Node* Survey::coverOf(const Sighting& target, Vec2 point) const {
    for (auto shield = shields_.rbegin(); shield != shields_.rend(); ++shield) {
        const Node& node = *shield->node;
        // Shields are visited from the front, so all the remaining ones lie behind the target as
        // well.
        if (!isDrawnBefore(*target.node, node)) break;
        // The frontmost shield that takes this point decides alone. If it does not block the
        // target, those beneath it are not asked, for the touch would not get to them.
        if (shield->clip.containsPoint(point) && node.isTouchedAt(point) && !isClippedAt(node, point))
            return blocks(node, target) ? &node : nullptr;
    }
    return nullptr;
}

std::optional<Vec2> Survey::reachablePoint(const Sighting& target) const {
    // The middle is preferred, and the edges serve when it is covered. No answer means that all
    // nine probes are.
    for (const Vec2 probe : probes)
        if (const Vec2 point = pointOf(target.shownBox(), probe); !coverOf(target, point)) return point;
    return std::nullopt;
}

// Looks for a shield over at least 95 % of the screen in front of the sighting that does not
// contain it. With `below`, only shields drawn before that node count, so that it and what lies in
// front of it are disregarded.
bool Survey::isOnTopmostScreen(const Sighting& sighting, const Node* below) const {
    return std::ranges::none_of(shields_, [&](const Sighting& shield) {
        return shareOfScreen(shield.shownBox()) >= wholeScreenShare &&
               isDrawnBefore(*sighting.node, *shield.node) && !shield.node->contains(*sighting.node) &&
               (!below || isDrawnBefore(*shield.node, *below));
    });
}

std::string typeName(const Node& node) {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and the
    // raw name then serves.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view full = name ? name.get() : typeid(node).name();
    // Template arguments go first, since they may hold colons of their own: "a::Box<b::Item>"
    // becomes "a::Box" and then "Box".
    const std::string_view plain = full.substr(0, full.find('<'));
    return std::string(plain.substr(plain.rfind(':') + 1));
}

std::string describe(const Node& node) {
    const std::string name = node.name().empty() ? typeName(node) : node.name();
    const auto text = node.shownText();
    return text ? fmt::format("{} \"{}\"", name, *text) : name;
}

// Among siblings named row, gap and row, the last one has place 1.
int placeAmongNamesakes(const Node& node) {
    if (!node.parent()) return 0;
    int place = 0;
    for (const NodePtr& sibling : node.parent()->children()) {
        if (sibling.get() == &node) return place;
        if (sibling->name() == node.name()) ++place;
    }
    return place;
}

std::optional<std::string> pictureSeen(const Survey& survey, const Node& node) {
    // The first match in drawing order wins, so of several pictures in the node it is the one
    // furthest back.
    for (const Sighting& sighting : survey.sightings()) {
        const auto* sprite = dynamic_cast<const Sprite*>(sighting.node);
        if (!sprite || sprite->image().empty() || !node.contains(*sprite)) continue;
        std::string_view name = sprite->image();
        // "icons/#gold.png" becomes "gold". Without a slash, rfind() gives npos, and adding 1
        // makes that 0, which keeps the whole name.
        name = name.substr(name.rfind('/') + 1);
        if (name.starts_with('#')) name.remove_prefix(1);
        return std::string(name.substr(0, name.find('.')));
    }
    return std::nullopt;
}

}  // namespace lantern::driver

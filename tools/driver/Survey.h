#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace lantern {
class Sprite;
}

namespace lantern::driver {

/// One node as a player would find it on the screen.
struct Sighting {
    Node* node;
    /// On the screen: a label's letters, a group's descendants, or else the node's own box.
    Rect box;
    /// What its clipping ancestors and the screen's edges leave.
    Rect clip;
    const Node* clipper;  ///< The nearest clipping ancestor, if any.
    double opacity;       ///< From 0 to 1, with that of its ancestors.
    std::size_t depth;

    Rect shownBox() const { return box.intersection(clip); }
};

/// Knows which pictures hide what lies behind them, by looking at their pixels once.
class SolidPictures {
public:
    bool isSolid(const Sprite& sprite);

private:
    std::map<std::string, bool> verdicts_;
};

/// What can be seen on the running scene at this moment, worked out without drawing. It is stale after a
/// frame.
class Survey {
public:
    explicit Survey(SolidPictures& solids);

    /// From back to front: the nodes that are not hidden, faded out, clipped away or behind something solid.
    const std::vector<Sighting>& sightings() const { return sightings_; }
    /// From back to front: the nodes that are not hidden, whether or not something lies in front of them.
    const std::vector<Sighting>& drawn() const { return drawn_; }
    /// Whether the node would be seen if `cover` and what it holds were gone.
    bool wouldBeSeenWithout(const Sighting& sighting, const Node& cover) const;

    /// Whether `shield`, by swallowing a touch, would keep it from `target`.
    bool blocks(const Node& shield, const Sighting& target) const;
    /// The node that would take a touch at this point away from `target`, or null.
    const Node* coverOf(const Sighting& target, Vec2 point) const;
    /// A point of the target that a finger can reach, near its middle.
    std::optional<Vec2> reachablePoint(const Sighting& target) const;

    /// Whether the node is drawn after the last one that keeps touches from the whole screen; with `below`,
    /// the last one drawn before that.
    bool isOnTopmostScreen(const Sighting& sighting, const Node* below = nullptr) const;
    bool isDrawnBefore(const Node& first, const Node& second) const;

private:
    void visit(Node& node, const Transform& parentToScreen, Sighting inherited, std::vector<Sighting>& all);
    void dropUnseen(SolidPictures& solids);
    /// Whether pictures in front of it hide it, but for those of `apartFrom`.
    bool isBuried(const Sighting& sighting, const Node* apartFrom = nullptr) const;

    std::vector<Sighting> sightings_;
    std::vector<Sighting> drawn_;
    std::vector<Sighting> solids_;   ///< Seen, and hiding what lies behind them.
    std::vector<Sighting> shields_;  ///< From back to front, seen or not.
    std::map<const Node*, std::size_t> drawOrder_;
};

/// The node's class, without its namespaces.
std::string typeName(const Node& node);
/// A node for a message: its name or class, and its text.
std::string describe(const Node& node);
/// Rows of one menu often share their names, and each leads somewhere else: they differ by their place among
/// their namesakes.
int placeAmongNamesakes(const Node& node);
/// The picture that a player sees on the node: its own, or else the first seen inside it, such as a button's
/// face. It is named as a layout names it, without folder or extension: "switch_on".
std::optional<std::string> pictureSeen(const Survey& survey, const Node& node);

}  // namespace lantern::driver

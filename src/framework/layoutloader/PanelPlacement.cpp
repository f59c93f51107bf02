/*
 * Works out the positions of a panel's children from their rules. A child placed by a sibling
 * first has that sibling placed, by recursion, so the order of the children in the file does not
 * matter. The progress marks keep a child from being placed twice, and the chain of children still
 * waiting shows when their rules lead back to one of them.
 */
#include "framework/layoutloader/PanelPlacement.h"

#include <algorithm>
#include <array>

#include "base/Log.h"

namespace lantern {
namespace {

// The values are the file's own numbers for "type", so their order must stay. A missing type reads
// as 0, which keeps the child's position.
enum RuleType { absoluteRule, linearRule, relativeRule };

/// Where a child stands on one axis against a span: outside it, or inside at either end or in the middle.
enum class Side { Below, Low, Middle, High, Above };
using enum Side;

// An axis without a side is left as it was. Gravity 1 sets only x, and gravity 2 only y.
struct Sides {
    std::optional<Side> x;
    std::optional<Side> y;
};

/// By `gravity`, from 1.
constexpr std::array<Sides, 6> gravities{
    {{Low, {}}, {{}, High}, {High, {}}, {{}, Low}, {{}, Middle}, {Middle, {}}}};

/// By `align`, from 1: nine places within the panel, then twelve around a sibling.
constexpr int placesWithinPanel = 9;
// clang-format off
constexpr std::array<Sides, 21> alignments{{
    {Low, High},   {Middle, High},   {High, High},
    {Low, Middle}, {Middle, Middle}, {High, Middle},
    {Low, Low},    {Middle, Low},    {High, Low},
    {Low, Above},  {Middle, Above},  {High, Above},
    {Below, High}, {Below, Middle},  {Below, Low},
    {Above, High}, {Above, Middle},  {Above, Low},
    {Low, Below},  {Middle, Below},  {High, Below},
}};
// clang-format on

constexpr std::size_t longestChain = 256;

struct Span {
    double low;
    double high;
};

/// The low edge of a child of this length. `margins` are those on its low and its high side.
double lowEdge(Side side, Span span, double length, Span margins) {
    // For a span from 0 to 100, a length of 20 and margins of 5 (low) and 10 (high), the results
    // are -30, 5, 40, 70 and 105 in the order of the cases. Outside the span, the margin that
    // counts is the one facing it, and the middle ignores both.
    switch (side) {
        case Below: return span.low - margins.high - length;
        case Low: return span.low + margins.low;
        case Middle: return (span.low + span.high - length) / 2;
        case High: return span.high - margins.high - length;
        case Above: return span.high + margins.low;
    }
    return span.low;
}

void put(LayoutNode& child, const Sides& sides, const Rect& against, const LayoutOptions& margins) {
    // A position is that of the anchor point, not of the low edge, so the anchor's offset is added
    // back. This is the reverse of LayoutNode::box().
    const Vec2 anchorOffset = child.size.at(child.anchorPoint);
    if (sides.x) {
        const Span gaps{margins.number("marginLeft"), margins.number("marginRight")};
        child.position.x =
            lowEdge(*sides.x, {against.x, against.right()}, child.size.width, gaps) + anchorOffset.x;
    }
    if (sides.y) {
        // The y axis points up, so the lower margin belongs to the low end.
        const Span gaps{margins.number("marginDown"), margins.number("marginTop")};
        child.position.y =
            lowEdge(*sides.y, {against.y, against.top()}, child.size.height, gaps) + anchorOffset.y;
    }
}

}  // namespace

PanelPlacement::PanelPlacement(std::string_view file, LayoutNode& panel)
    : file_(file), panel_(panel), progress_(panel.children.size(), Progress::Waiting) {}

void PanelPlacement::placeChildren() {
    for (const LayoutNode& child : panel_.children) {
        // Children are looked up by name, as sibling targets are, so among children of one name
        // only the first is placed. The lookup cannot fail, since the child itself is in the list.
        if (child.options.has("layoutParameter")) place(*firstNamed(child.name));
    }
}

void PanelPlacement::place(std::size_t index) {
    // Returns for a child that is already done, which happens when a sibling's rule had it placed
    // earlier.
    if (progress_[index] != Progress::Waiting) return;
    progress_[index] = Progress::Placing;
    chain_.push_back(index);

    const LayoutOptions rule = panel_.children[index].options.record("layoutParameter");
    switch (const int type = rule.integer("type")) {
        case absoluteRule: break;
        case linearRule: placeLinear(panel_.children[index], rule.integer("gravity")); break;
        case relativeRule: placeRelative(index, rule); break;
        default: reportUnsupported("type", type);
    }

    chain_.pop_back();
    progress_[index] = Progress::Placed;
}

void PanelPlacement::placeLinear(LayoutNode& child, int gravity) const {
    if (gravity < 1 || gravity > std::ssize(gravities)) return reportUnsupported("gravity", gravity);
    // The empty options make both margins 0 for this kind of rule.
    put(child, gravities[gravity - 1], Rect(panel_.size), LayoutOptions());
}

void PanelPlacement::placeRelative(std::size_t index, const LayoutOptions& rule) {
    const int align = rule.integer("align");
    if (align < 1 || align > std::ssize(alignments)) return reportUnsupported("align", align);
    // Up to 9 the child stands within the panel; 10, the first around a sibling, puts it above
    // that one with their left edges in line.
    const auto against =
        align <= placesWithinPanel ? Rect(panel_.size) : targetBox(index, rule.text("relativeToName"));
    if (against) put(panel_.children[index], alignments[align - 1], *against, rule);
}

std::optional<Rect> PanelPlacement::targetBox(std::size_t index, std::string_view name) {
    const std::string& childName = panel_.children[index].name;
    const auto target = firstNamed(name);
    if (!target) {
        logProblem("{}: \"{}\" is placed by \"{}\", which is not its sibling", file_, childName, name);
        return std::nullopt;
    }

    const auto circle = std::ranges::find(chain_, *target);
    // The second test limits the depth of recursion for a long chain without a circle. Then no
    // child is marked, and only this one keeps its position.
    if (circle != chain_.end() || chain_.size() > longestChain) {
        logProblem("{}: the rules that place \"{}\" and \"{}\" never end", file_, childName, name);
        // Marks the circle alone, not the children that led into it. If C is placed by A, and A
        // and B by each other, the chain is C, A, B and the marks go to A and B. Both keep their
        // positions, and C is still placed beside A.
        std::for_each(circle, chain_.end(),
                      [this](std::size_t member) { progress_[member] = Progress::Circular; });
        return std::nullopt;
    }

    place(*target);
    // Checked only after the recursion, because placing the target may have found that this child
    // is part of a circle.
    if (progress_[index] == Progress::Circular) return std::nullopt;
    return panel_.children[*target].box();
}

std::optional<std::size_t> PanelPlacement::firstNamed(std::string_view name) const {
    const auto found = std::ranges::find(panel_.children, name, &LayoutNode::name);
    if (found == panel_.children.end()) return std::nullopt;
    return found - panel_.children.begin();
}

void PanelPlacement::reportUnsupported(std::string_view what, int value) const {
    logProblem("LayoutBuilder - modifyLayoutChildPos_ not support {}:{} in {}", what, value, file_);
}

}  // namespace lantern

/*
 * Builds the tutorial's script from the rows of the guide table. Each row becomes one step whose
 * kind follows from its type number, and optional cells fall back to defaults. A row that does not
 * fit throws, so a caller gets the whole script or none.
 */
#include "app/controllers/guide/GuideScript.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/config/guide/GuideLT.h"

namespace lantern {
namespace {

using namespace GuideStepType;

// An empty cell means no hole of its own; any other count than four throws and names the guide and
// step.
std::optional<Rect> holeOf(const GuideStepRow& row) {
    if (row.Hole.empty()) return std::nullopt;
    if (row.Hole.size() != 4)
        throw std::runtime_error(
            fmt::format("guide {} step {}: a hole has four sides", row.GuideID, row.Step));
    return Rect(row.Hole[0], row.Hole[1], row.Hole[2], row.Hole[3]);
}

// Type 5 is not among the cases, so it throws like any unknown number.
GuideStepRecord::Kind kindOf(const GuideStepRow& row) {
    switch (row.Type) {
        case 1: return type_dialogue{};
        case 2:
            return type_shade{.aname = row.AName.value_or(""),
                              .begin = row.Begin.value_or(0),
                              .anum = row.ANum.value_or(0),
                              .hole = holeOf(row)};
        case 3: return type_delay{row.Time.value_or(type_delay{}.time)};
        case 4: return type_wait{};
        case 6: return type_sendCmd{};
        case 7: return type_showhero{row.HeroID.value_or(0)};
        default:
            throw std::runtime_error(
                fmt::format("guide {} step {} is of no kind the tutorial knows", row.GuideID, row.Step));
    }
}

}  // namespace

GuideScript readGuideScript(const GuideLT& table) {
    GuideScript script;
    for (const auto& [id, steps] : table.Steps()) {
        GuideRecord& guide = script[guideID{id}];
        for (const auto& [number, row] : steps) {
            // Steps must come as 1, 2, 3 without gaps, so that step n lies at index n - 1. With
            // rows 1, 2 and 4, two steps are stored when 4 arrives, and the error names step 3.
            if (number != std::ssize(guide.steps) + 1)
                throw std::runtime_error(fmt::format("guide {} lacks step {}", id, guide.steps.size() + 1));
            guide.steps.push_back({kindOf(*row), row->Token.value_or("")});
        }
        if (const std::optional<int> next = table.GetNextGuide(id)) guide.nextGuide = guideID{*next};
    }
    return script;
}

}  // namespace lantern

#pragma once

#include <optional>
#include <string_view>

#include "app/views/WindowView/WindowBase.h"

namespace lantern {

struct TechEntry;

/// What the popups of a research and of a skill have in common: name, picture, description and level.
class TechPopBase : public WindowBase {
protected:
    TechPopBase(int objectID, std::string_view layoutFile);

    void showLevel(const TechEntry& entry);

    /// In per cent. A level raises one property, or none when it unlocks something.
    template <class Row>
    static std::optional<double> bonusOf(const Row* level) {
        if (!level || level->Result.empty()) return std::nullopt;
        return level->Result.begin()->second * 100;
    }
};

}  // namespace lantern

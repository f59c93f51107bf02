#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "app/config/Tables.h"
#include "base/Random.h"

namespace lantern {

/// The hints of the loading screen, in the current language.
class TipLT {
public:
    explicit TipLT(const Tables& tables) : tips_(tables.translatedRows<TipRow>("L_Tip")) {}

    std::string drawTip(Random& random) const {
        return tips_.empty() ? "" : tips_[random.between(0, std::ssize(tips_) - 1)].Tip;
    }

private:
    struct TipRow {
        std::string Tip;

        LANTERN_COLUMNS(Tip)
    };

    const std::vector<TipRow>& tips_;
};

}  // namespace lantern

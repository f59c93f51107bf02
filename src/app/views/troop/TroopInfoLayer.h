#pragma once

#include <functional>

#include "app/views/WindowView/WindowBase.h"
#include "base/Numbers.h"

namespace lantern {

struct TroopRow;

/// The stats of one kind, with what research, barracks and heroes add to them. Idle units are dismissed here,
/// without a question.
class TroopInfoLayer : public WindowBase {
public:
    explicit TroopInfoLayer(int kind, std::function<void()> dismissListener = {});

private:
    void showFigures(const TroopRow& row);
    void showStars(std::string_view figure, int rank);
    void showBonuses(const TroopRow& row);
    void addHeroGains();

    void setDismissCount(Amount count);
    void dismiss();
    Amount idleCount() const;

    int kind_;
    Amount dismissCount_ = 0;
    std::function<void()> dismissListener_;
};

}  // namespace lantern

/*
 * Four arrows step two ids, and each step ends in a setter that checks the id against its range,
 * stores it and swaps the picture. Choosing a badge also decides whether the flag and its two
 * arrows are seen. Both ids are first set in the constructor, so the getters give a usable pair
 * from then on.
 */
#include "app/views/alliance/AllianceChangeBadgeWidget.h"

#include <fmt/core.h>

#include "app/config/alliance/AllianceRules.h"
#include "app/models/ModuleMgr.h"
#include "app/util/view/input.h"
#include "base/Runtime.h"

namespace lantern {

namespace {

using AllianceLogic::BadgeIdRange;

// Emblems up to LastEmblemOnFlag lie over a flag, so the next id is the first badge that stands
// alone.
constexpr int firstWholeBadge = AllianceLogic::LastEmblemOnFlag + 1;

}  // namespace

AllianceChangeBadgeWidget::AllianceChangeBadgeWidget() : LayoutView("widget_change_badge.json") {
    const BadgeIdRange flags = AllianceLogic::flag_range;
    setFlag(static_cast<int>(runtime().random.between(flags.begin_id, flags.end_id)));
    setBadge(firstWholeBadge);
    const auto bind = [this](std::string_view name, auto step) {
        UIPushButton& arrow = button(name);
        arrow.setSwallowsTouches(false);
        onClick(arrow, step);
    };
    bind("btn_left", [this] { stepBadge(-1); });
    bind("btn_right", [this] { stepBadge(1); });
    bind("btn_up", [this] { stepFlag(-1); });
    bind("btn_down", [this] { stepFlag(1); });
}

void AllianceChangeBadgeWidget::stepFlag(int step) {
    setFlag(AllianceLogic::flag_range.step(flagID_, step));
}

void AllianceChangeBadgeWidget::stepBadge(int step) {
    setBadge(AllianceLogic::badge_range.step(badgeID_, step));
}

void AllianceChangeBadgeWidget::setFlag(int flagID) {
    if (!AllianceLogic::flag_range.holds(flagID)) return;
    flagID_ = flagID;
    image("img_flag").setImage(fmt::format("{}.png", flagID));
}

void AllianceChangeBadgeWidget::setBadge(int badgeID) {
    if (!AllianceLogic::badge_range.holds(badgeID)) return;
    badgeID_ = badgeID;
    image("img_badge").setImage(fmt::format("{}.png", badgeID));
    // A hidden flag keeps its id: getCurFlagID still returns it, and stepping back to an emblem
    // shows the same flag again.
    const bool onFlag = badgeID <= AllianceLogic::LastEmblemOnFlag;
    image("img_flag").setVisible(onFlag);
    button("btn_up").setVisible(onFlag);
    button("btn_down").setVisible(onFlag);
}

}  // namespace lantern

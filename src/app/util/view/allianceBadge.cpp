/*
 * Draws an alliance badge as a flag picture with an emblem added after it, both named by their
 * ids.
 */
#include "app/util/view/allianceBadge.h"

#include <fmt/core.h>

#include "app/config/alliance/AllianceRules.h"
#include "app/models/ModuleMgr.h"
#include "base/Runtime.h"
#include "engine/Sprite.h"

namespace lantern::AllianceLogic {
namespace {

// A given id is passed on unchecked; the caller tests its range.
int givenOrAny(std::optional<int> id, BadgeIdRange range) {
    return id ? *id : static_cast<int>(runtime().random.between(range.begin_id, range.end_id));
}

Sprite& addPicture(Node& badge, int id) {
    return badge.addChild(make<Sprite>(fmt::format("{}.png", id)));
}

}  // namespace

BadgeImage getAllianceBadgeImage(std::optional<int> flag_id, std::optional<int> badge_id) {
    // The ids are settled first and returned even when nothing is drawn for them.
    BadgeImage badge{make<Node>(), givenOrAny(flag_id, flag_range), givenOrAny(badge_id, badge_range)};
    if (!flag_range.holds(badge.flag_id)) return badge;
    // A higher emblem id stands alone: its flag is added but hidden.
    addPicture(*badge.node, badge.flag_id).setVisible(badge.badge_id <= LastEmblemOnFlag);
    if (badge_range.holds(badge.badge_id)) addPicture(*badge.node, badge.badge_id);
    return badge;
}

BadgeImage getDefaultBadgeImg() {
    return getAllianceBadgeImage(flag_range.begin_id, badge_range.begin_id);
}

}  // namespace lantern::AllianceLogic

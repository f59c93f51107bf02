#include "app/config/alliance/AllianceRules.h"
#include "app/util/view/allianceBadge.h"
#include "engine/Node.h"
#include "tests/support/screens/ScreenTest.h"

namespace lantern::AllianceLogic {
namespace {

using Badge = ScreenTest;

// A picture that is missing is a problem in the log, which fails the test.
TEST_F(Badge, EveryIdIsDrawnAndOnlyCompleteBadgesHideTheFlag) {
    for (int flag = flag_range.begin_id; flag <= flag_range.end_id; ++flag)
        EXPECT_EQ(getAllianceBadgeImage(flag).node->children().size(), 2u);
    for (int emblem = badge_range.begin_id; emblem <= badge_range.end_id; ++emblem) {
        const BadgeImage badge = getAllianceBadgeImage(std::nullopt, emblem);
        EXPECT_EQ(badge.node->children().at(0)->isVisible(), emblem <= 2056) << emblem;
    }
    EXPECT_TRUE(getAllianceBadgeImage(1017, 2000).node->children().empty());
}

}  // namespace
}  // namespace lantern::AllianceLogic

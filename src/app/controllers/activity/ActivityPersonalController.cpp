/*
 * Builds the personal event's screen as one list of three blocks for the event that sign_ picks.
 * The place in the list is first turned into an event id, and that id selects the stored ranking.
 */
#include "app/controllers/activity/ActivityPersonalController.h"

#include "app/models/activity/ActivityMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/activity/ActivityPointLayer.h"
#include "app/views/activity/ActivityRankLayer.h"
#include "app/views/activity/ActivityRewardLayer.h"
#include "framework/ui/UIListView.h"

namespace lantern {

using enum soloType;

ActivityPersonalController::ActivityPersonalController(int sign)
    : SimpleControllerBase("activity_event.json"), sign_(sign) {}

void ActivityPersonalController::viewDidLoad() {
    setTitle(i18n("activity_title_personal"));
    const RankingListType type = RankingListType::RL_SOLO_EVENT;
    const std::optional<int> eventID = sharedMgr<ActivityMgr>().getSoloID(type, sign_);
    // Null when the event has no id; the ranking block is added all the same and has to cope with
    // null.
    const RankingList* ranking = eventID ? sharedMgr<RankingMgr>().GetRankList(type, *eventID) : nullptr;
    UIListView& blocks = list("list_blocks");
    blocks.addRow<ActivityPointLayer>(Solo_Player, sign_);
    blocks.addRow<ActivityRewardLayer>(Solo_Player, sign_);
    blocks.addRow<ActivityRankLayer>(type, ranking, false, sign_);
}

}  // namespace lantern

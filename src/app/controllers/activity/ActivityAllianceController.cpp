/*
 * Builds the alliance event's screen as one list of four blocks, all for the event that sign_
 * picks. The rankings are looked up once, while the view loads, and handed to the blocks as
 * pointers; nothing here asks the server or listens for changes.
 */
#include "app/controllers/activity/ActivityAllianceController.h"

#include "app/models/activity/ActivityMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "app/util/rules/i18n.h"
#include "app/views/activity/ActivityPointLayer.h"
#include "app/views/activity/ActivityRankLayer.h"
#include "app/views/activity/ActivityRewardLayer.h"
#include "framework/ui/UIListView.h"

namespace lantern {

using enum soloType;
using enum RankingListType;

ActivityAllianceController::ActivityAllianceController(int sign)
    : SimpleControllerBase("activity_event.json"), sign_(sign) {}

void ActivityAllianceController::viewDidLoad() {
    setTitle(i18n("activity_title_alliance"));
    const RankingMgr& rankings = sharedMgr<RankingMgr>();
    const std::optional<int> eventID = sharedMgr<ActivityMgr>().getSoloID(RL_ALLIANCE_EVENT, sign_);
    // Without an event id there is nothing to look up, and the block gets null, as it may when no
    // such ranking is stored.
    const RankingList* alliances = eventID ? rankings.GetRankList(RL_ALLIANCE_EVENT, *eventID) : nullptr;
    UIListView& blocks = list("list_blocks");
    blocks.addRow<ActivityPointLayer>(Solo_Alliance, sign_);
    blocks.addRow<ActivityRewardLayer>(Solo_Alliance, sign_);
    blocks.addRow<ActivityRankLayer>(RL_ALLIANCE_EVENT, alliances, false, sign_);
    blocks.addRow<ActivityRankLayer>(RL_AllianceMemberEvent, rankings.GetRankList(RL_AllianceMemberEvent),
                                     true, sign_);
}

}  // namespace lantern

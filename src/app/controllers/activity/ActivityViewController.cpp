/*
 * Lists the events that can be opened now. The constructor sends one request for each of the three
 * kinds, viewDidLoad draws what is already held, and each answer then leads to a full redraw
 * through refreshView.
 */
#include "app/controllers/activity/ActivityViewController.h"

#include "app/controllers/activity/ActivityTypeCell.h"
#include "app/models/ViewEvents.h"
#include "app/models/activity/ActivityEvents.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/util/rules/i18n.h"
#include "framework/ui/UIListView.h"

namespace lantern {

using enum soloType;

ActivityViewController::ActivityViewController() : SimpleControllerBase("activity_view.json") {
    ActivityMgr& activities = sharedMgr<ActivityMgr>();
    for (const soloType kind : {Comment_Star, Solo_Player, Solo_Alliance})
        activities.RequestData(kind);
}

void ActivityViewController::viewDidLoad() {
    setTitle(i18n("activity_view_title"));
    listen(gViewEvent(), [this](const ViewEventEnum::event_solo_event_data&) { refreshView(); });
    refreshView();
}

void ActivityViewController::refreshView() {
    const ActivityMgr& activities = sharedMgr<ActivityMgr>();
    UIListView& rows = list("list_events");
    // The rows are made anew each time; without this, every answer would add the same events
    // again.
    rows.removeAllItems();
    const ActivityMgr::EventCounts counts = activities.getSoloNum();
    // Signs count from 1: with counts.personal at 2, rows 1 and 2 are added. A kind that is not
    // running gets no rows, whatever its count.
    if (activities.isRunning(Solo_Player))
        for (int sign = 1; sign <= counts.personal; ++sign)
            rows.addRow<ActivityTypeCell>(Solo_Player, sign);
    if (activities.isRunning(Solo_Alliance))
        for (int sign = 1; sign <= counts.alliance; ++sign)
            rows.addRow<ActivityTypeCell>(Solo_Alliance, sign);
    // The sign is 0 because this kind of row never reads it.
    if (activities.GetCommentStarStatus()) rows.addRow<ActivityTypeCell>(Comment_Star, 0);
}

}  // namespace lantern

/*
 * Puts counts on the mail, quest and alliance buttons and shows the gift image while gifts wait.
 * Each refresh function reads its total afresh from the shared managers and ignores what the event
 * carries, so repeated events cannot make a count drift. addBottomBadges runs them all once and
 * then ties each to the events that can change its result.
 */
#include "app/views/main/bottomBadges.h"

#include <algorithm>
#include "app/logic/alliance/AllianceExtLogic.h"
#include "app/logic/mail/MailLogic.h"
#include "app/models/ViewEvents.h"
#include "app/models/alliance/AllianceEvents.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/mail/MailEvents.h"
#include "app/models/mail/MailMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/models/task/TaskEvents.h"
#include "app/models/task/TaskMgr.h"
#include "app/views/general/BadgeLayer.h"

namespace lantern {
namespace {

/// Requests for help and resources from the other members, and rallies for and against the alliance.
int allianceNewsCount() {
    // The player's own resource requests are left out. With 2 help entries, 3 requests of which 1
    // is the player's own, 1 rally declared and none against, the badge shows 2 + 2 + 1 + 0 = 5.
    const auto& alliance = sharedMgr<AllianceExtMgr>();
    const int self = sharedMgr<PlayerMgr>().GetPlayerid();
    const auto needs = std::ranges::count_if(alliance.GetAllMemberResList(),
                                             [self](const auto& need) { return need.playerid() != self; });
    return static_cast<int>(std::ssize(alliance.AllianceHelpList()) + needs) +
           AllianceExtLogic::GetDeclareSize() + AllianceExtLogic::GetBeDeclareSize();
}

void refreshMailBadge(LayoutView& bar) {
    BadgeLayer::showOn(bar.button("btn_mail"), MailLogic::GetNewSize(MailType::ALL_MAIL));
}

void refreshQuestBadge(LayoutView& bar) {
    int finished = 0;
    for (const int category : TaskMgr::GetAllTaskCateID())
        finished += sharedMgr<TaskMgr>().GetTaskFinishCount(category);
    BadgeLayer::showOn(bar.button("btn_quest"), finished);
}

void refreshAllianceBadge(LayoutView& bar) {
    BadgeLayer::showOn(bar.button("btn_alliance"), allianceNewsCount());
}

void refreshGiftChest(LayoutView& bar) {
    bar.image("img_gift").setVisible(!sharedMgr<AllianceExtMgr>().GetAllianceGiftList().empty());
}

}  // namespace

void addBottomBadges(LayoutView& bar) {
    using namespace ViewEventEnum;
    // The listeners below act only on later events, so this pass supplies the state at the start.
    for (const auto refresh : {refreshMailBadge, refreshQuestBadge, refreshAllianceBadge, refreshGiftChest})
        refresh(bar);

    bar.listen(sharedMgr<MailMgr>(), [&bar](const MailEvent&) { refreshMailBadge(bar); });
    bar.listen(sharedMgr<TaskMgr>(), [&bar](const TaskEvent&) { refreshQuestBadge(bar); });
    // Three separate events lead to the same badge because its number sums help, rallies and
    // resource requests.
    bar.listen(gViewEvent(), [&bar](const event_refresh_alliance_helplist&) { refreshAllianceBadge(bar); });
    bar.listen(gViewEvent(), [&bar](const event_declaredata_back&) { refreshAllianceBadge(bar); });
    bar.listen(gViewEvent(), [&bar](const event_alliance_res_need_receive&) { refreshAllianceBadge(bar); });
    bar.listen(gViewEvent(), [&bar](const event_refresh_alliance_giftlist&) { refreshGiftChest(bar); });
}

}  // namespace lantern

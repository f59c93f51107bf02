/*
 * Fills one row of the event list and decides whether a tap may open it. The constructor sets the
 * captions that depend on the kind alone; setUp then wires the taps, asks for the first ranking
 * and starts the countdown. A tap goes through open, which either opens the event at once or
 * leaves it to waitForRankings, where each ranking event tests hasRankings again. The rating offer
 * leaves setUp and open early and so never reaches the code for times and rankings.
 */
#include "app/controllers/activity/ActivityTypeCell.h"

#include "app/controllers/ScreenRegistry.h"
#include "app/controllers/activity/ActivityScreens.h"
#include "app/controllers/activity/CommentStarWindow.h"
#include "app/controllers/general/WaitingView.h"
#include "app/models/activity/ActivityMgr.h"
#include "app/models/ranking/RankingMgr.h"
#include "app/util/rules/formats.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"

namespace lantern {
namespace {

using enum RankingListType;

// Any kind but the personal one counts as the alliance's, so Comment_Star must be turned away
// before this is called.
RankingListType rankingOf(soloType kind) {
    return kind == soloType::Solo_Player ? RL_SOLO_EVENT : RL_ALLIANCE_EVENT;
}

// A ranking without entries still counts as stored when its head carries data. Otherwise an event
// that nobody has entered yet would keep the player waiting for a list that has already come.
bool isStored(const RankingList* reply) {
    return reply && (reply->size() > 0 || reply->head().ByteSizeLong() > 0);
}

}  // namespace

ActivityTypeCell::ActivityTypeCell(soloType kind, int sign)
    : LayoutView("activity_type_cell.json"), kind_(kind), sign_(sign) {
    showKind();
}

void ActivityTypeCell::setUp() {
    addWidgetTouchEventListener(image("img_bk"), [this] { open(); });
    onClick(button("btn_to"), [this] { open(); });
    if (kind_ == soloType::Comment_Star) return;
    askForRankings();
    showTimeState();
}

void ActivityTypeCell::showKind() {
    if (kind_ == soloType::Comment_Star) {
        label("lab_title").setText(i18n("activity_comment_star_title"));
        image("img_icon").setImage("icon_activity_star.png");
        label("lab_time").setVisible(false);
        label("lab_state").setText(i18n("activity_state_active"));
        image("img_bk").setImage("activity_green_bk.png");
        image("Image_3").setVisible(false);
        label("lab_time_title").setText(i18n("activity_comment_star_desc"));
        return;
    }
    const bool personal = kind_ == soloType::Solo_Player;
    label("lab_title").setText(i18n(personal ? "activity_title_personal" : "activity_title_alliance"));
    image("img_icon").setImage(personal ? "icon_activity_personal.png" : "icon_activity_alliance.png");
    label("lab_time_title").setText(i18n("activity_ending_time"));
}

// Sets the whole look from the time left, then only the label is renewed each second. When a tick
// finds 0 or less, it calls this method again, which stops the timer and turns the row to its
// ended look: no button, no touch on the ground, yellow instead of green.
void ActivityTypeCell::showTimeState() {
    const Amount left = sharedMgr<ActivityMgr>().GetLastTime(kind_, sign_);
    label("lab_time").setText(getTimeStringBySeconds(static_cast<double>(left)));
    const bool ended = left <= 0;
    image("img_bk").setTouchEnabled(!ended);
    button("btn_to").setVisible(!ended);
    label("lab_state").setText(i18n(ended ? "activity_state_soon" : "activity_state_active"));
    image("img_bk").setImage(ended ? "activity_yellow_bk.png" : "activity_green_bk.png");
    // Comes before the return below, so that an ended event keeps no timer running.
    timerKey_.cancel();
    if (ended) return;
    timerKey_ = every(1, [this] {
        const Amount now = sharedMgr<ActivityMgr>().GetLastTime(kind_, sign_);
        label("lab_time").setText(getTimeStringBySeconds(static_cast<double>(now)));
        if (now <= 0) showTimeState();
    });
}

void ActivityTypeCell::open() {
    if (kind_ == soloType::Comment_Star) {
        openWindow<CommentStarWindow>(sharedMgr<ActivityMgr>().GetCommentStarReward());
        return;
    }
    // The look is renewed only once a second, so the time may have run out since the last tick.
    if (sharedMgr<ActivityMgr>().GetLastTime(kind_, sign_) <= 0) return;
    if (hasRankings()) return openEvent();
    waitForRankings();
}

// A personal event needs one list, an alliance event two: the alliances' and the members'. The
// member list is looked up without an event id.
bool ActivityTypeCell::hasRankings() const {
    const RankingMgr& rankings = sharedMgr<RankingMgr>();
    const std::optional<int> eventID = sharedMgr<ActivityMgr>().getSoloID(rankingOf(kind_), sign_);
    if (!isStored(rankings.GetRankList(rankingOf(kind_), eventID))) return false;
    return kind_ == soloType::Solo_Player || isStored(rankings.GetRankList(RL_AllianceMemberEvent));
}

void ActivityTypeCell::askForRankings() const {
    const std::optional<int> eventID = sharedMgr<ActivityMgr>().getSoloID(rankingOf(kind_), sign_);
    sharedMgr<RankingMgr>().ReqActivityRankingList(rankingOf(kind_), RankingMgr::TopTen, eventID.value_or(0));
}

void ActivityTypeCell::openEvent() const {
    if (kind_ == soloType::Solo_Player)
        openScreen(ActivityPersonalRoute{sign_});
    else
        openScreen(ActivityAllianceRoute{sign_});
}

/// Asks for what is missing and opens once both lists are stored; a wait that the blocker ends opens nothing
/// later.
void ActivityTypeCell::waitForRankings() {
    askForRankings();
    // The member list is asked for only when it is missing, whereas the event's own ranking is
    // asked for again on each wait.
    if (kind_ == soloType::Solo_Alliance &&
        !isStored(sharedMgr<RankingMgr>().GetRankList(RL_AllianceMemberEvent))) {
        const std::optional<int> eventID = sharedMgr<ActivityMgr>().getSoloID(RL_AllianceMemberEvent, sign_);
        sharedMgr<RankingMgr>().ReqActivityRankingList(RL_AllianceMemberEvent, RankingMgr::TopTen,
                                                       eventID.value_or(0));
    }
    WaitingView::startWaiting(button("btn_to"));
    // Drops the listener of an earlier wait, so that one answer cannot open the event twice.
    rKey_.cancel();
    rKey_ = listen(sharedMgr<RankingMgr>(), [this](const RankingEvent&) {
        // The event does not say which list came, so both are tested; for an alliance event the
        // first answer may leave the wait going.
        if (!hasRankings()) return;
        rKey_.cancel();
        WaitingView::stopWaiting();
        openEvent();
    });
    // The blocker can outlast this row, since the event list rebuilds its rows on every answer.
    // The weak pointer is tested before the row is touched.
    WaitingView::whenEnded([this, alive = weak_from_this()] {
        if (alive.lock()) rKey_.cancel();
    });
}

}  // namespace lantern

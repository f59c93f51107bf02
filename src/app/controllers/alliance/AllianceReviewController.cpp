/*
 * Shows a message board that AllianceExtMgr holds; the rows here carry only message ids. Opening
 * the screen, scrolling past an end and a successful post ask the manager for a page, and the
 * board event then fills the rows from its list. Writing takes two steps: the block list is
 * requested first, and the event that follows decides between the input screen and a notice.
 */
#include "app/controllers/alliance/AllianceReviewController.h"

#include "app/controllers/alliance/InputAllianceDiscussController.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/logic/ErrHandle.h"
#include "app/logic/alliance/AllianceLogic.h"
#include "app/models/ModuleMgr.h"
#include "app/models/alliance/AllianceBaseMgr.h"
#include "app/models/alliance/AllianceExtMgr.h"
#include "app/models/player/PlayerMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/emptyLines.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/WindowView/SimpleTipWindow.h"
#include "app/views/alliance/ReviewInfoWindow.h"
#include "framework/ui/UIListViewEx.h"
#include "framework/ui/UIPushButton.h"

namespace lantern {

namespace {

AllianceExtMgr& services() {
    return sharedMgr<AllianceExtMgr>();
}

}  // namespace

AllianceReviewController::AllianceReviewController(std::optional<int> aid)
    : SimpleControllerBase("lian_meng_ping_lun.json"),
      aid_(aid.value_or(sharedMgr<AllianceBaseMgr>().GetAllianceID().value_or(0))) {}

void AllianceReviewController::viewDidLoad() {
    setTitle(i18n("alliance_discuss"));
    rows_.bind(recycler("list_messages"), aid_);
    rows_.onClicked([this](int messageID) { openAuthor(messageID); });
    recycler("list_messages").onScroll([this](const ScrollEvent& event) {
        // The first argument is where the page starts: 0 for the newest messages, the number
        // already held for the next older ones.
        if (event.type == ScrollEvent::Type::ScrollToTopEnd) services().LoadAllianceMessageBoard(0, aid_);
        if (event.type == ScrollEvent::Type::ScrollToBottomEnd) loadNextPage();
    });
    onClick(button("btn_send"), [this] { checkBlockAndWrite(); });
    listen(gViewEvent(),
           [this](const ViewEventEnum::event_refresh_message_board& event) { onBoard(event.deleted); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_leave_message_board_success&) {
        // Set before the request, so that onBoard finds it when the answer comes and returns to
        // the top, where the new message stands.
        needReload_ = true;
        services().LoadAllianceMessageBoard(0, aid_);
    });
    // Without the list there is no telling whether the player may write, so the refusal is shown instead.
    listen(gViewEvent(), [this](const ViewEventEnum::event_blacklist_refused& refusal) {
        // A refusal concerns this screen only while its own check is waiting. Cancelling the check
        // lets the next tap start a new one.
        if (!blockCheck_.active()) return;
        blockCheck_.cancel();
        ErrHandle::Handle(refusal.code);
    });
    // Comes after the listeners are in place, so even an immediate answer reaches onBoard.
    services().LoadAllianceMessageBoard(0, aid_);
}

/// Later pages keep the place that the player has scrolled to; the first, and the one after a post, start
/// from the top.
void AllianceReviewController::onBoard(const std::optional<std::vector<int>>&) {
    // Only an answer can tell that the board is empty.
    sayWhenEmpty(recycler("list_messages"), i18n("alliance_board_empty"));
    // The flag starts out true, so the first answer takes this branch. It is cleared here so that
    // later pages go to update() below.
    if (needReload_) {
        needReload_ = false;
        rows_.show(services().AllianceMessageList(aid_));
        return;
    }
    rows_.update(services().AllianceMessageList(aid_));
}

void AllianceReviewController::loadNextPage() {
    const std::vector<int> held = services().AllianceMessageList(aid_);
    // Emptiness is tested first because back() needs an element. A last id of 0 or less also ends
    // the paging.
    if (held.empty() || held.back() <= 0) return;
    // With 20 messages held, the next page is asked for from 20 on.
    services().LoadAllianceMessageBoard(static_cast<int>(held.size()), aid_);
}

void AllianceReviewController::openAuthor(int messageID) {
    // The message may have left the board since its row was drawn, which gives null. The player's
    // own messages open no window either.
    const MessageBoard::Message* message = services().board(aid_).getMsgByMID(messageID);
    if (!message || message->playerid() == sharedMgr<PlayerMgr>().GetPlayerid()) return;
    addWidgetToCurWindow(make<ReviewInfoWindow>(aid_, *message));
}

/// Only the board alliance's block list answers the check, and a second tap waits for the same answer.
void AllianceReviewController::checkBlockAndWrite() {
    // Two quick taps send two requests but register one listener: the first matching answer
    // cancels it, so the second opens nothing more.
    if (!blockCheck_.active())
        blockCheck_ = listen(gViewEvent(), [this](const ViewEventEnum::event_add_blacklist_success& event) {
            if (event.aid != aid_) return;
            // Cancelled before either outcome, so a later block list event cannot open the input
            // screen unasked.
            blockCheck_.cancel();
            if (AllianceLogic::CheckAllianceBlockList(aid_, sharedMgr<PlayerMgr>().GetPlayerid())) {
                openWindow<SimpleTipWindow>(SimpleTipWindow::Options{
                    .title = i18n("tip_default_title"), .content = i18n("tip_error_be_screened")});
                return;
            }
            pushScreen<InputAllianceDiscussController>(aid_);
        });
    // Sent after the listener is registered, so the answer finds it waiting.
    sharedMgr<AllianceBaseMgr>().RsqAllianceBlockList(aid_);
}

}  // namespace lantern

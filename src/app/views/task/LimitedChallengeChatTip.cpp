/*
 * Decides when the herald's bubble speaks and what it says. Records from TaskMgr arrive as view
 * events and go through refresh, which sets the local countdown and speaks on a change of state;
 * tick adds the warning near the end. Each text played to its end by say starts a repeat timer,
 * and repeatCheck picks the text that fits by then. The flags isguild_ and guildend_, together
 * with a bare city, decide through mayShow whether the bubble is visible.
 */
#include "app/views/task/LimitedChallengeChatTip.h"

#include "app/controllers/Stage.h"
#include "app/controllers/general/UINavigationController.h"
#include "app/models/task/TaskMgr.h"
#include "app/util/rules/i18n.h"
#include "app/util/view/input.h"
#include "app/util/view/scene.h"
#include "app/views/main/MainEvents.h"
#include "app/views/main/MainLayer.h"
#include "app/views/main/noticePlace.h"
#include "app/views/task/TaskViewEvents.h"
#include "app/views/task/openChallenge.h"
#include "engine/Action.h"

namespace lantern {
namespace {

constexpr double repeatSeconds = 20;
/// How often it looks whether what the guide points at has come under the bubble.
constexpr double lookAgainSeconds = 0.25;
/// Above the chest and the challenge button.
constexpr Vec2 place{5, 352};
// In the unit of counter_, which drops by one each second, so the warning comes with ten minutes
// left.
constexpr Amount endingSoon = 600;

const tutorial::LimitChallengePB* record() {
    const auto& held = sharedMgr<TaskMgr>().getLimtChallengeTable();
    return held ? &*held : nullptr;
}

// Excludes a finished record, so a waiting reward never gets the start text even when its time
// left is 0.
bool isReadyToBegin(const tutorial::LimitChallengePB& shown) {
    return !shown.isfinish() && shown.timeinfo().remaining() == 0;
}

/// No full screen covers the city, and the world map is not shown.
bool isCityBare() {
    // A missing navigation controller counts as no open screen, and a main layer that is gone
    // counts as no map.
    const UINavigationController* navigation = gNavigationController();
    const auto main = stage().mainLayer.lock();
    const bool onMap = main && main->layerWorldMap();
    return (!navigation || navigation->depth() == 0) && !onMap;
}

}  // namespace

void LimitedChallengeChatTip::setUp() {
    setName("limited_challenge_tip");
    setPosition(place);
    // Full screens lie under the bubble's layer, so the herald steps aside while one is open, from the
    // screen's first frame on.
    everyFrame([this](double) { widget("img_tip_head").parent()->setVisible(isCityBare()); });
    every(lookAgainSeconds, [this] { keepClear(); });
    onClick(button("img_tip_head"), [this] { openWindow(); });
    onClick(button("lab_chat_button"), [this] { openWindow(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_limit_challenge_list_receive&) { refresh(); });
    listen(gViewEvent(), [this](const ViewEventEnum::event_limit_challenge_reward_receive&) {
        repeat_.cancel();
        // Rearms the start text, so the next record that is ready to begin is spoken for by
        // refresh.
        starttask_ = true;
        refresh();
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_limit_challenge_stop_chat& event) {
        onStopChat(event.state, event.mark);
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_hide_challenge_chat&) {
        // isguild_ stays false after this until a stop chat event arrives with state true.
        hideBubble();
        isguild_ = false;
    });
    listen(gViewEvent(), [this](const ViewEventEnum::event_main_view_change&) {
        if (!mayShow()) hideBubble();
    });
    sharedMgr<TaskMgr>().getLimtChallengeList();
}

bool LimitedChallengeChatTip::mayShow() const {
    return isguild_ && guildend_ && isCityBare();
}

void LimitedChallengeChatTip::say(std::string_view key) {
    Node& bubble = widget("panel_chat");
    // Ends an earlier text first; otherwise its closing call would hide the new one halfway
    // through.
    bubble.stopAllActions();
    bubble.setVisible(mayShow());
    label("lab_chat").setText(i18n(key));
    bubble.setOpacity(0);
    // The sequence takes 4 s and only then starts the 20 s timer, so an undisturbed bubble speaks
    // about every 24 s.
    bubble.runAction(sequence(delay(0.5), fadeIn(1), delay(1), fadeOut(1), delay(0.5), call([this] {
                                  widget("panel_chat").setVisible(false);
                                  startRepeat();
                              })));
}

void LimitedChallengeChatTip::keepClear() {
    Node& bubble = widget("panel_chat");
    if (!bubble.isShown() || !coversWhatIsAsked(bubble.screenBox(), groundOfNotice(currentScene()).places))
        return;
    hideBubble();
    // hideBubble has stopped the sequence whose last step would have started the timer, so it is
    // started here to keep the next turn.
    startRepeat();
}

void LimitedChallengeChatTip::hideBubble() {
    Node& bubble = widget("panel_chat");
    bubble.stopAllActions();
    bubble.setVisible(false);
}

void LimitedChallengeChatTip::refresh() {
    const tutorial::LimitChallengePB* shown = record();
    if (!shown) return;
    const Amount remaining = shown->timeinfo().remaining();
    if (shown->isfinish()) {
        countdown_.cancel();
        say("limited_reward_tip");
        // Rearms the time warning for the next challenge.
        timeend_ = true;
    }
    if (remaining != 0) {
        counter_ = remaining;
        if (!countdown_.active()) countdown_ = every(1, [this] { tick(); });
        // With 600 s or more left there is no warning to repeat yet, so a repeat left from an
        // earlier text is dropped.
        if (*counter_ >= endingSoon && repeat_.active()) {
            repeat_.cancel();
            hideBubble();
        }
    }
    if (isReadyToBegin(*shown)) {
        // Nothing runs out before it begins, whatever the one before had left.
        countdown_.cancel();
        // Without a value tick returns at once, and repeatCheck cannot take an old count for a
        // time running out.
        counter_.reset();
        // The flag lets refresh speak the start text once; further records of the same waiting
        // challenge stay quiet and the repeat timer takes over.
        if (starttask_) {
            say("limited_start_tip");
            starttask_ = false;
        }
        if (!isguild_) hideBubble();
    }
}

void LimitedChallengeChatTip::tick() {
    if (!counter_) return;
    --*counter_;
    // timeend_ makes this a single warning: going from 601 to 600 speaks and clears it, and 599
    // passes silently. Both flags are set again when the count reaches 0.
    if (*counter_ <= endingSoon && timeend_) {
        timeend_ = false;
        say("limited_time_end_tip");
    }
    if (*counter_ > 0) return;
    countdown_.cancel();
    timeend_ = true;
    starttask_ = true;
}

void LimitedChallengeChatTip::startRepeat() {
    if (!repeat_.active()) repeat_ = every(repeatSeconds, [this] { repeatCheck(); });
}

void LimitedChallengeChatTip::repeatCheck() {
    if (!isguild_ || !guildend_) hideBubble();
    const tutorial::LimitChallengePB* shown = record();
    // While the city is covered the timer is left running, so the next try comes 20 s later.
    if (!mayShow() || !shown) return;
    // Cancelled before speaking, since startRepeat does nothing while a timer is active and the
    // full wait should follow the new text. A challenge with 900 s left matches no case below and
    // the herald falls silent until another call starts it.
    repeat_.cancel();
    if (isReadyToBegin(*shown))
        say("limited_start_tip");
    else if (shown->isfinish())
        say("limited_reward_tip");
    else if (counter_ && *counter_ <= endingSoon)
        say("limited_time_end_tip");
}

void LimitedChallengeChatTip::openWindow() {
    hideBubble();
    startRepeat();
    openLimitedChallenge();
}

void LimitedChallengeChatTip::onStopChat(bool state, const std::string& mark) {
    hideBubble();
    // The challenge window sends false when it opens and true when it closes, so mayShow holds the
    // bubble back in between.
    isguild_ = state;
    guildend_ = true;
    if (mark == "guideover") openLimitedChallenge();
}

}  // namespace lantern

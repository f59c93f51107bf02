/*
 * Binds callbacks to clicks, touches and the back key, and wraps each in one gate that is checked
 * when the input arrives, not when it is bound. Past the gate the sound plays first, then the
 * callback runs.
 */
#include "app/util/view/input.h"

#include <cmath>
#include <string>

#include "app/models/ModuleMgr.h"
#include "app/models/ViewEvents.h"
#include "framework/ui/UIButton.h"

namespace lantern {

namespace {

/// One step of the finger this long, along either axis, makes a drag.
constexpr double dragStep = 5;
/// So does a way this long, since a mouse may go all of it in steps of one point.
constexpr double dragWay = 20;

std::function<void()> gated(std::function<void()> callback, std::string_view sound) {
    // The sound's name is copied, because the view may not outlive this call.
    return [callback = std::move(callback), sound = std::string(sound)] {
        if (!global().btnStatus) return;
        if (!sound.empty()) playSoundDeffect(sound);
        callback();
    };
}

bool isDrag(const TouchEvent& move) {
    const Vec2 step = move.delta();
    // A step of (3, 4) is no drag, as each axis is tested alone; twenty steps of 1 in one
    // direction are, by their way of 20 from the start.
    return std::abs(step.x) >= dragStep || std::abs(step.y) >= dragStep ||
           (move.position - move.start).length() >= dragWay;
}

}  // namespace

Ticket onClick(UIButton& button, std::function<void()> callback, std::string_view sound) {
    return button.onButtonClicked(gated(std::move(callback), sound));
}

void addWidgetTouchEventListener(Node& node, std::function<void()> callback, TouchPhase phase,
                                 std::string_view sound) {
    node.setTouchHandler(
        [fire = gated(std::move(callback), sound), phase, dragged = false](const TouchEvent& event) mutable {
            if (event.phase == TouchPhase::Began) dragged = false;
            if (event.phase == TouchPhase::Moved && isDrag(event)) dragged = true;
            // A drag holds back only a handler bound to Ended; one bound to another phase fires
            // regardless.
            if (event.phase == phase && !(phase == TouchPhase::Ended && dragged)) fire();
            return true;
        });
}

void addBackEventView(Node& view, std::function<void()> callback) {
    const auto goBack = [callback = std::move(callback)] {
        gViewEvent().dispatch(ViewEventEnum::event_back{});
        callback();
    };
    view.setKeyHandler([&view, fire = gated(goBack, Sound::BUTTON_COMMON)](Key key) {
        // A hidden view leaves the key unanswered. A shown one answers it even when the gate drops
        // the callback.
        if (key != Key::Back || !view.isShown()) return false;
        fire();
        return true;
    });
}

}  // namespace lantern

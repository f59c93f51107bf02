#pragma once

#include <functional>
#include <string_view>

#include "app/util/view/sounds.h"
#include "base/Subscription.h"
#include "engine/Touch.h"

namespace lantern {

class Node;
class UIButton;

// While the busy blocker is up, whatever is bound here is dropped without a sound.

/// Each call adds a listener.
Ticket onClick(UIButton& button, std::function<void()> callback,
               std::string_view sound = Sound::BUTTON_COMMON);

/// Makes any node a target for taps, in place of its touch handler. A drag is no tap.
void addWidgetTouchEventListener(Node& node, std::function<void()> callback,
                                 TouchPhase phase = TouchPhase::Ended,
                                 std::string_view sound = Sound::BUTTON_COMMON);

/// Lets the view answer the back key whenever it is the topmost shown one that does.
void addBackEventView(Node& view, std::function<void()> callback);

}  // namespace lantern

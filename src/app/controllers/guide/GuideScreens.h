#pragma once

#include <functional>
#include <memory>

#include "app/constant/WholeDefine.h"

namespace lantern {

class Node;

/// Offers a widget to the tutorial, which puts its pointer on it unless that guide is finished.
struct GuidePointerRoute {
    guideID guide{};
    std::weak_ptr<Node> widget{};
    bool needHide = false;
    /// The pointer goes into the widget's parent, at the widget's position.
    bool addToParent = false;
};

/// Names the widget that a step of a guide leaves unshaded. While the widget lives, a tap there calls
/// `onTap`.
struct GuideTargetRoute {
    guideID guide{};
    int step = 1;
    std::weak_ptr<Node> widget{};
    std::function<void()> onTap{};
};

/// One dialogue of a guide, shown by itself unless that guide is finished.
struct GuideDialogueRoute {
    guideID guide{};
    int step = 1;
};

}  // namespace lantern

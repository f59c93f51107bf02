#pragma once

#include <functional>
#include <memory>

#include "app/constant/WholeDefine.h"

namespace lantern {

class Node;

/// Starts the tutorial of the first game at its first unfinished guide, if there is one.
struct StartGuideRoute {};
/// The same for the guides of the hero screen.
struct StartHeroGuideRoute {};
/// Runs one guide from its first step, even if it is finished.
struct DoGuideRoute {
    guideID guide{};
};

/// Offers a widget to the tutorial, which puts its pointer on it unless that guide is finished.
struct GuidePointerRoute {
    guideID guide{};
    std::weak_ptr<Node> widget{};
    bool needHide = false;
    /// The pointer goes into the widget's parent, at the widget's position.
    bool addToParent = false;
    /// In place of `needHide`: the pointer stays hidden until it is this guide's turn.
    bool inOrder = false;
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

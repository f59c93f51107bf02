#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "engine/Node.h"

namespace lantern {

/// The bands in which things lie over the running scene.
namespace DrawOrder {
inline constexpr int window = 99;
inline constexpr int windowOverWindow = 100;
inline constexpr int notice = 110;
inline constexpr int tip = 150;
inline constexpr int tutorial = 253;
inline constexpr int curtain = 254;
inline constexpr int loading = 255;
inline constexpr int aboveLoading = 256;
inline constexpr int blocker = 999;
}  // namespace DrawOrder

/// The running scene; before there is one, the scene that is about to be entered.
Node& currentScene();

template <std::derived_from<Node> T>
T& addWidgetToCurWindow(std::shared_ptr<T> node, int order = DrawOrder::window) {
    return currentScene().addChild(std::move(node), order);
}

/// Makes a window and shows it above those that are open: `openWindow<SimpleTipWindow>({.content = text})`.
template <std::derived_from<Node> Window, class... Args>
Window& openWindow(Args&&... args) {
    return addWidgetToCurWindow(make<Window>(std::forward<Args>(args)...), DrawOrder::windowOverWindow);
}

template <std::derived_from<Node> Window>
Window& openWindow(const typename Window::Options& options) {
    return addWidgetToCurWindow(make<Window>(options), DrawOrder::windowOverWindow);
}

/// The topmost thing of that kind that lies over the running scene, or null.
template <std::derived_from<Node> T>
T* findOnScene() {
    const auto& children = currentScene().children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (auto* found = dynamic_cast<T*>(child->get())) return found;
    return nullptr;
}

}  // namespace lantern

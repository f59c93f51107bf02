#pragma once

#include <functional>

namespace lantern {

class Node;

// Panels that drop in from above and leave the same way. Input is blocked while one moves.

struct SlideOptions {
    /// Darkens and shields what lies below the panel, for as long as the panel is there.
    bool backdrop = true;
    bool sound = true;
};

/// Drops a panel that has been added to the scene to the place where it stands.
void runSlideDownAction(Node& panel, SlideOptions options = {});
/// Drops the login panel from where it is to just below the top edge.
void runSlideDownActionLoginView(Node& panel, SlideOptions options = {});
/// `finished` usually removes the panel.
void runSlideUpAction(Node& panel, std::function<void()> finished = {}, bool sound = true);

void addBlackBackground(Node& panel);
void RemoveBlackBackground(Node& panel);

}  // namespace lantern

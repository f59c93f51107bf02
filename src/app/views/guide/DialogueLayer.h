#pragma once

#include <functional>
#include <string>

#include "framework/ui/LayoutView.h"

namespace lantern {

/// Someone speaks over the dimmed screen. Any tap closes it; it begins without a speaker.
class DialogueLayer : public LayoutView {
public:
    /// `dismissed` runs after the tap has closed it.
    DialogueLayer(std::string text, std::function<void()> dismissed);

    void showAdvisor();
    void showGoblin();
    /// With the hero's name, and a burst of light behind.
    void showHero(int heroID);
    /// It closes the dialogue too, and runs `go` in place of `dismissed`.
    void addGoButton(std::string title, std::function<void()> go);

private:
    void setSpeaker(NodePtr speaker);
    std::function<void()> closingBefore(std::function<void()> callback);
};

}  // namespace lantern

#pragma once

#include "app/views/WindowView/WindowBase.h"
#include "protocol/Pairs.h"

namespace lantern {

/// The offer for rating the game: its rewards and a button that asks for them and opens the store's page.
/// Once the player has gone to rate, closing it closes every screen too, so that the list asks again.
class CommentStarWindow : public WindowBase {
public:
    explicit CommentStarWindow(const Pairs& reward);

    void closeWindow() override;

private:
    void rate();

    bool rated_ = false;
};

}  // namespace lantern

#pragma once

#include "engine/Node.h"

namespace lantern {

/// Opens what greets the player on the main scene: an offer, the news of an exile and the day's bonus. It
/// draws nothing itself.
class StartUpPopUps : public Node {
public:
    StartUpPopUps();

private:
    void showDailyPopUps();

    bool isFirstPop_ = true;
};

}  // namespace lantern

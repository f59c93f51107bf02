#pragma once

#include "app/views/WindowView/WindowBase.h"
#include "protocol/IdPair.h"

namespace lantern {

/// The four posts. A post other than the hero's present one is asked for; the window closes either way, and
/// the hero screen draws the new post when the reply comes.
class PosSelectLayer : public WindowBase {
public:
    explicit PosSelectLayer(IdPair hero);

private:
    void choose(int post);

    IdPair hero_;
};

}  // namespace lantern

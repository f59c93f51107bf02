#pragma once

#include <functional>

#include "app/constant/WholeDefine.h"
#include "sandbox/Player.h"

namespace lantern::sandbox {

/// How the rings below the tutorial tell that a player has done what one of its guides asks
/// (`world.service<Lessons>()`); the guide family listens and marks that guide finished. With no listener
/// nothing is marked.
struct Lessons {
    std::function<void(Player&, guideID)> learnt;
};

inline void tellLesson(Player& player, guideID guide) {
    if (const auto& learnt = player.world().service<Lessons>().learnt) learnt(player, guide);
}

}  // namespace lantern::sandbox

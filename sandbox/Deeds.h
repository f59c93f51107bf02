#pragma once

#include <functional>
#include <vector>

#include "app/constant/WholeDefine.h"
#include "base/Numbers.h"
#include "sandbox/Player.h"

namespace lantern::sandbox {

/// Something a player has done that tasks and challenges count: troops trained, a level reached, a monster
/// slain. `subject` is what it concerns (a building type, a resource), 0 where nothing is named.
struct Deed {
    TaskClass kind{};
    int subject = 0;
    /// How many, or for a level the level reached.
    Amount amount = 0;
};

/// How the rings below society tell of deeds (`world.service<Deeds>()`); the task family listens. With no
/// listener a deed is simply not counted.
struct Deeds {
    std::vector<std::function<void(Player&, const Deed&)>> listeners;

    void tell(Player& player, const Deed& deed) const {
        if (deed.amount <= 0) return;
        for (const auto& listener : listeners)
            listener(player, deed);
    }
};

inline void tellDeed(Player& player, const Deed& deed) {
    player.world().service<Deeds>().tell(player, deed);
}

}  // namespace lantern::sandbox

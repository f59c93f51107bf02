#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <span>
#include <vector>

#include "app/config/Amounts.h"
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
    /// Told of the deeds that come together, such as a harvest's five, at once, before `listeners` hear of
    /// each: what follows from all of them, such as a place in a ranking, is worked out once.
    std::vector<std::function<void(Player&, std::span<const Deed>)>> batchListeners;
    std::vector<std::function<void(Player&, const Deed&)>> listeners;

    void tell(Player& player, std::span<const Deed> deeds) const {
        std::vector<Deed> done;
        std::ranges::copy_if(deeds, std::back_inserter(done),
                             [](const Deed& deed) { return deed.amount > 0; });
        if (done.empty()) return;
        for (const auto& listener : batchListeners)
            listener(player, done);
        for (const Deed& deed : done)
            for (const auto& listener : listeners)
                listener(player, deed);
    }
};

inline void tellDeeds(Player& player, std::span<const Deed> deeds) {
    player.world().service<Deeds>().tell(player, deeds);
}

inline void tellDeed(Player& player, const Deed& deed) {
    tellDeeds(player, {&deed, 1});
}

/// A deed of one kind for each subject, such as each resource gathered, told together.
inline void tellDeeds(Player& player, TaskClass kind, const Amounts& bySubject) {
    std::vector<Deed> deeds;
    for (const auto& [subject, amount] : bySubject)
        deeds.push_back({.kind = kind, .subject = subject, .amount = amount});
    tellDeeds(player, deeds);
}

}  // namespace lantern::sandbox

#pragma once

#include <cstdint>

#include "sandbox/Player.h"

namespace lantern::sandbox::kingdom {

/// What a lord had made of itself by the kingdom's first day. A kingdom holds a few mighty lords, many of
/// the middle and a long tail of those who have barely begun; how far each came is its own luck, lifted by
/// its alliance's renown and by leading it, and what it spent its years on is its temper.
struct Upbringing {
    /// The level of its castle, which the rest of its city follows.
    int castle = 1;
    /// A Temper, as the lord's record keeps it: 0 a builder, 1 a warlord, 2 a gatherer, 3 a guardian.
    int temper = 0;
    /// How the lord's years went beside its castle's level, from 0.5 to 1.5: its troops, stores and heroes.
    double fortune = 1;
    /// Sows the chance that the details of the lord's city are drawn from.
    std::uint64_t chance = 0;
};

/// What a lord's start promises: 0 a new city, up to 3 one of the mightiest.
struct Standing {
    int tier = 0;
    /// Of the alliance it belongs in, from 0 to 1; 0 without one.
    double renown = 0;
    bool leads = false;
};

/// Drawn from a chance of the lord's own, from the kingdom's seed and the lord's id, so that what the
/// kingdom draws besides stays as it was.
Upbringing upbringingOf(std::uint64_t seed, int lordID, int temper, const Standing& standing);

/// An alliance's renown, from the kingdom's seed and the alliance's number: a few are far ahead of the rest.
double renownOf(std::uint64_t seed, int charter);

/// Raises the lord's city, troops, heroes and stores to what its upbringing made of them, from what its
/// start furnished: buildings to their levels, those it would not have built yet left out, its soldiers
/// by its temper, its wounded, and its stores. Its commander is a kind that no castle brings.
void bringUp(Player& lord, const Upbringing& upbringing);

}  // namespace lantern::sandbox::kingdom

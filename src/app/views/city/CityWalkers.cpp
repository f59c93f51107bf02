/*
 * Reads the walking routes out of the layout once, at construction, and then refills the same
 * street nodes whenever the city turns to peace or to battle. Both ways begin by clearing the
 * streets, so townspeople and fighters never share one. The animals are made once and afterwards
 * just shown or hidden.
 */
#include "app/views/city/CityWalkers.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "app/util/view/effects.h"
#include "app/views/city/placeholders.h"
#include "engine/Sprite.h"

namespace lantern {
namespace {

constexpr int busyStreets = 14;
constexpr int animalCount = 2;
constexpr double battleSeconds = 30;
constexpr int fightFrames = 12;

/// A street that carries a file of soldiers, whose routes are numbered on from `firstRoute`.
struct SoldierFile {
    int street;
    int firstRoute;
};
// The first routes lie five numbers apart, so street 12 has 12 to 16 for its file before street 13
// starts at 17.
constexpr std::array<SoldierFile, 3> soldierFiles{{{12, 12}, {13, 17}, {14, 22}}};

struct Fighter {
    std::string_view frames;
    Vec2 position;
    Vec2 shadow;
    bool mirrored = false;
};
using Duel = std::array<Fighter, 2>;
constexpr std::array duels{
    Duel{{{"soldier_attack_f_", {0, 40}, {0, 40}}, {"soldier_attack_b_", {0, 20}, {0, 20}}}},
    Duel{{{"soldier_attack_fi_", {-15, 35}, {-10, 35}, true}, {"soldier_attack_bi_", {0, 20}, {10, 20}}}},
    Duel{{{"soldier_attack_lr_", {15, 20}, {25, 20}}, {"soldier_attack_lr_", {-15, 20}, {-25, 20}, true}}},
};

// Gives nothing unless both ends exist, for example "people_start_12" and "people_end_12";
// readStreets relies on that to end its loop.
std::optional<WalkerRoute> takeRoute(const Node& layout, std::string_view walkers, int number) {
    const auto start = takePlaceholder(layout, fmt::format("{}_start_{}", walkers, number));
    const auto end = takePlaceholder(layout, fmt::format("{}_end_{}", walkers, number));
    if (!start || !end) return std::nullopt;
    return WalkerRoute{start->position, end->position};
}

void addDuel(Node& street) {
    // The numbers from randomIndex count from 1, so a draw of 3 picks duels[2].
    for (const Fighter& fighter : duels[randomIndex(duels.size(), 1).front() - 1]) {
        street.add<Sprite>("shadow.png").setPosition(fighter.shadow);
        addEffect(street, {fighter.frames, fightFrames, fighter.position, {fighter.mirrored ? -1 : 1, 1}});
    }
}

void soldierDead(Node& street) {
    street.removeAllChildren();
    street.add<Sprite>("shadow.png").setPosition({15, 30});
    auto& fallen = street.add<Sprite>("soldier_dead.png");
    fallen.setName("soldier_dead");
    fallen.setPosition({10, 20});
}

}  // namespace

CityWalkers::CityWalkers(const Node& layout) {
    readStreets(layout);
    addCityAnimal(layout);
}

void CityWalkers::addCityPeople() {
    clearStreets();
    showAnimals(true);
    // The streets are drawn anew on each call, so the crowd moves about between calls; streets
    // that are not drawn stay empty after the clearing.
    for (const int number : randomIndex(int(streets_.size()), busyStreets)) {
        const Street& street = streets_[number - 1];
        for (const WalkerRoute& route : street.routes)
            street.node->add<MainCityAnime>(route, street.type);
    }
}

void CityWalkers::addCityPeopleBattle() {
    clearStreets();
    showAnimals(false);
    for (const Street& street : streets_) {
        addDuel(*street.node);
        // The callback holds its own copy of the node pointer, since the loop's reference to the
        // street is gone when the delay ends.
        street.node->performWithDelay(battleSeconds, [node = street.node] { soldierDead(*node); });
    }
}

void CityWalkers::readStreets(const Node& layout) {
    for (int number = 1; Node * node : numberedNodes(layout, "people_walking_")) {
        const auto file = std::ranges::find(soldierFiles, number, &SoldierFile::street);
        const bool isFile = file != soldierFiles.end();
        Street street{node, isFile ? AnimeType::duilie : AnimeType::people, {}};
        // An ordinary street starts at its own number, a file at firstRoute. The search stays
        // within this street's node and stops at the first number that lacks an end, so a gap in
        // the numbering hides the routes after it.
        for (int next = isFile ? file->firstRoute : number;
             const auto route = takeRoute(*node, "people", next); ++next)
            street.routes.push_back(*route);
        streets_.push_back(std::move(street));
        ++number;
    }
}

void CityWalkers::addCityAnimal(const Node& layout) {
    pastures_ = numberedNodes(layout, "animal_walking_");
    for (const int number : randomIndex(int(pastures_.size()), animalCount)) {
        Node& pasture = *pastures_[number - 1];
        // The route carries the number of the pasture, and a pasture without one stays empty.
        if (const auto route = takeRoute(pasture, "animal", number))
            pasture.add<MainCityAnime>(*route, AnimeType::animal);
    }
}

void CityWalkers::clearStreets() {
    for (const Street& street : streets_) {
        // Removing the children does not end actions that run on the street node itself, so those
        // are stopped separately.
        street.node->stopAllActions();
        street.node->removeAllChildren();
    }
}

void CityWalkers::showAnimals(bool shown) {
    for (Node* pasture : pastures_)
        pasture->setVisible(shown);
}

}  // namespace lantern

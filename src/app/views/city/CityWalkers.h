#pragma once

#include <vector>

#include "app/views/city/MainCityAnime.h"

namespace lantern {

/// Peoples the streets and the pasture of the city's layout, which must outlive it.
class CityWalkers {
public:
    /// Reads the routes and lets the animals out.
    explicit CityWalkers(const Node& layout);

    /// Fills the streets with new townspeople and files of soldiers.
    void addCityPeople();
    /// Hides the animals and puts a fight in every street; half a minute later only the fallen are left.
    void addCityPeopleBattle();

private:
    /// A container of the layout, with one route, or one for each soldier of a file.
    struct Street {
        Node* node;
        AnimeType type;
        std::vector<WalkerRoute> routes;
    };

    void readStreets(const Node& layout);
    void addCityAnimal(const Node& layout);
    void clearStreets();
    void showAnimals(bool shown);

    std::vector<Street> streets_;
    std::vector<Node*> pastures_;
};

}  // namespace lantern

#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "app/constant/Build_Cate.h"
#include "app/constant/PropertyAdditionID.h"
#include "app/constant/objectCateID.h"
#include "base/Numbers.h"

namespace lantern {

class BuildLT;

/// A resource, the building type that makes it, and the addition that raises its output.
struct Producer {
    int resourceID;
    int buildID;
    std::optional<int> additionID;
};

inline constexpr std::array producers{
    Producer{objectCateID::FOOD, Build_Cate::Build_Farm, PropertyAdditionID::FoodProduction},
    Producer{objectCateID::WOOD, Build_Cate::Build_Loggingfield, PropertyAdditionID::WoodProduction},
    Producer{objectCateID::STONE, Build_Cate::Build_Quarry, PropertyAdditionID::StoneProduction},
    Producer{objectCateID::ORE, Build_Cate::Build_Ore, PropertyAdditionID::OreProduction},
    Producer{objectCateID::SILVER, Build_Cate::Build_Villa, PropertyAdditionID::SliverProduction},
    Producer{objectCateID::GOLD, Build_Cate::Build_Gold, std::nullopt},
};

/// The type that makes a resource; `Build_Err` when none does.
int ResourceToBuild(int resourceID);
/// The addition that raises a type's output.
std::optional<int> BuildToAddition(int buildID);

/// What the buildings of a city add up to. The client and the sandbox each fill one from their own records.
class CityFigures {
public:
    /// What a city stores of each resource before any building adds to it.
    static constexpr Amount BaseCapacity = 200'000;

    explicit CityFigures(const BuildLT& buildLT) : buildLT_(buildLT) {}

    void add(int buildID, int lv) { buildings_.push_back({buildID, lv}); }

    /// The highest level of a type; 0 without one.
    int level(int buildID) const;
    /// Whether the type's placement class allows one more. A building still under construction counts.
    bool allowsAnother(int buildID) const;
    Amount marchSize(int buildID) const;
    /// The buildings' share of an addition, as a fraction.
    double benefit(int propertyID) const;
    /// Those of several properties, each as `benefit` gives it, with the buildings walked once.
    void benefits(std::span<const int> propertyIDs, std::span<double> shares) const;
    Amount power() const;
    /// What all buildings of a producing type make in an hour, with `addition` on top.
    Amount hourlyOutput(int buildID, double addition) const;
    /// How much of that type's resource the city stores. It takes no addition.
    Amount capacity(int buildID) const;

private:
    struct Standing {
        int buildID;
        int lv;
    };

    template <class Figure>
    Figure sum(int buildID, Figure (BuildLT::*figure)(int, int) const) const;

    const BuildLT& buildLT_;
    std::vector<Standing> buildings_;
};

}  // namespace lantern

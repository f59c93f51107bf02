#pragma once

#include <functional>
#include <optional>
#include <vector>

// The city's part in the tutorial.

namespace lantern {

class MainCityLayer;
class Node;

/// Offers the tutorial its plots, and turns the camera to where the next one lies. With the first buildings
/// up, the camera returns to where the player left it.
void addGuide(MainCityLayer& city);
/// Offers the tutorial's pointers the barracks, the academy and the smithy that stand; those that have one
/// keep it.
void addBuildingGuide(const MainCityLayer& city);

/// Offers the tutorial the build button of the drum, and gives the first of its types that a guide waits for.
std::optional<int> addDrumGuide(const std::vector<int>& offered, Node& buildButton,
                                const std::function<void()>& build);
/// The first time the player picks a town plot unaided, the advisor has a word to say.
void greetOwnChoice();

}  // namespace lantern

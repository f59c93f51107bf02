#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/views/city/BuildingsLayer.h"

namespace lantern {

/// The city wall: one building, drawn as a gate and many pieces round the town. Since it reaches far beyond
/// its plot, each of them takes taps itself, and they all flash together.
class CityWallLayer : public BuildingsLayer {
public:
    CityWallLayer(IdPair id, std::function<void()> onTap) : BuildingsLayer(id), onTap_(std::move(onTap)) {}

    void buildingHighLight() override;

private:
    struct Piece {
        Node* node;
        std::string picture;
    };

    void equipModel() override;

    std::function<void()> onTap_;
    std::vector<Piece> pieces_;
};

}  // namespace lantern

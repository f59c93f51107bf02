#pragma once

#include <string_view>

#include "app/controllers/resource/ResourceScreenBase.h"

namespace lantern {

/// What a building yields, and what the city makes and stores of its resource. The four screens of this form
/// differ in their layout and their resource alone.
class ResourceHomeController : public ResourceScreenBase {
public:
    ResourceHomeController(IdPair building, std::string_view layoutFile, int resourceID);

private:
    void refreshView() override;
};

}  // namespace lantern

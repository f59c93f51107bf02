#pragma once

#include <string_view>

#include "app/controllers/city/BuildingBaseController.h"
#include "base/Numbers.h"

namespace lantern {

/// The base of the screens of the buildings that make or guard resources. It fills in the type's description.
class ResourceScreenBase : public BuildingBaseController {
public:
    ResourceScreenBase(IdPair building, std::string_view layoutFile);

protected:
    /// Lets "btn_moreinfo" open the building's information panel.
    void offerMoreInfo();
    /// Lets a button lead to the items that give a resource.
    void offerResource(std::string_view buttonName, int resourceID);
    void showAmount(std::string_view labelName, Amount amount);
};

}  // namespace lantern

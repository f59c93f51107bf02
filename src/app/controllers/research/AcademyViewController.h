#pragma once

#include "app/controllers/city/BuildingBaseController.h"

namespace lantern {

/// The academy: the running research, and the three trees to choose the next one from.
class AcademyViewController : public BuildingBaseController {
public:
    explicit AcademyViewController(IdPair academy);

private:
    void viewDidLoad() override;
    void listCategories();
    void showResearch();
    void addGuide();
};

}  // namespace lantern

#pragma once

#include "app/controllers/city/BuildingBaseController.h"

namespace lantern {

class TabBarThreeBtnLayer;

/// The castle's screen: the city's figures, its buildings and the level gifts, on a tab each. A tab is built
/// afresh whenever it is chosen.
class MainBuildViewController : public BuildingBaseController {
public:
    explicit MainBuildViewController(IdPair castle);

private:
    /// As the tab bar tags them.
    enum Tab { details, overview, levelGifts };

    void viewDidLoad() override;
    void showTab(int tab);
    NodePtr makeTab(int tab, Size room) const;

    TabBarThreeBtnLayer& tabs_;
    int shownTab_ = details;
};

}  // namespace lantern

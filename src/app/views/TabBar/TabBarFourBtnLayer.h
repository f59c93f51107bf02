#pragma once

#include "app/views/TabBar/TabBar.h"

namespace lantern {

/// The bag's tabs, tagged 1, 2, 3 and 5: those of the shop without the fourth.
class TabBarFourBtnLayer : public TabBar {
public:
    TabBarFourBtnLayer()
        : TabBar("shang_dian_bei_bao.json", {{"btn_1", &Titles::title1},
                                             {"btn_2", &Titles::title2},
                                             {"btn_3", &Titles::title3},
                                             {"btn_5", &Titles::title5}}) {}
};

}  // namespace lantern

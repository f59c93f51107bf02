/*
 * Names the five buttons of the shop layout and pairs each with its title; the first one listed
 * starts out selected, and TabBar does the rest.
 */
#pragma once

#include "app/views/TabBar/TabBar.h"

namespace lantern {

/// The shop's tabs, tagged 1 to 5.
class TabBarFiveBtnLayer : public TabBar {
public:
    TabBarFiveBtnLayer()
        : TabBar("shang_dian_1.json", {{"btn_1", &Titles::title1},
                                       {"btn_2", &Titles::title2},
                                       {"btn_3", &Titles::title3},
                                       {"btn_4", &Titles::title4},
                                       {"btn_5", &Titles::title5}}) {}
};

}  // namespace lantern
